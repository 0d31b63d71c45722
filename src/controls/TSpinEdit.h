#pragma once

#include "TZdarzenie.h"

#include <QAbstractSpinBox>

// A number box as the settings dialog needs it: Value() is the number typed, whatever the
// limits (0 when the text is no number); SetValue and the arrows keep within
// MinValue..MaxValue, and equal limits mean no limit. Only digits and signs can be typed.
class TSpinEdit final : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    int MinValue() const { return FMinValue; }
    void SetMinValue(int v) { FMinValue = v; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int v) { FMaxValue = v; }
    int Value() const;
    void SetValue(int v);

    // After every change of the text, typed or set.
    TZdarzenie<void(TSpinEdit *Sender)> OnChange;

    QValidator::State validate(QString &input, int &pos) const override;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int wZakresie(int v) const;

    int FMinValue = 0;
    int FMaxValue = 0;
};
