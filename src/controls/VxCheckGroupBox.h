#pragma once

#include "TColor.h"
#include "TZdarzenie.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;

// A group box whose caption is a check box: ticking it enables everything inside the
// group, at any depth through panels and group boxes, clearing it disables them.
class TVxCheckGroupBox final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool ShowFrame READ ShowFrame WRITE SetShowFrame)
    Q_PROPERTY(bool ChildrenAutoEnable READ ChildrenAutoEnable WRITE SetChildrenAutoEnable)
    Q_PROPERTY(int CheckBoxLeft READ CheckBoxLeft WRITE SetCheckBoxLeft)
    Q_PROPERTY(int CheckBoxTop READ CheckBoxTop WRITE SetCheckBoxTop)
    Q_PROPERTY(int CheckBoxHeight READ CheckBoxHeight WRITE SetCheckBoxHeight)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)

public:
    using TNotifyEvent = TZdarzenie<void(TVxCheckGroupBox *Sender)>;

    explicit TVxCheckGroupBox(QWidget *parent = nullptr);

    // After the check box changed state, by the user or through Checked.
    TNotifyEvent OnCheckboxClick;

    QString Caption() const;
    // The check box becomes as wide as the caption plus room for the box.
    void SetCaption(const QString &Value);
    bool Checked() const;
    // Applies the enable rule on every write, also when nothing changed.
    void SetChecked(bool Value);
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool Value);
    bool ChildrenAutoEnable() const { return FChildrenAutoEnable; }
    void SetChildrenAutoEnable(bool Value);
    int CheckBoxLeft() const;
    void SetCheckBoxLeft(int Value);
    int CheckBoxTop() const;
    void SetCheckBoxTop(int Value);
    int CheckBoxHeight() const;
    void SetCheckBoxHeight(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    QCheckBox *CheckBox() const { return FCheckBox; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void CheckBoxClick();
    void AdjustClientRect();
    void ustawCheckBox(int Left, int Top, int Height);

    QCheckBox *FCheckBox;
    bool FChildrenAutoEnable = true;
    bool FShowFrame = true;
    TColor FColor = Kolor::clBtnFace;
};

// Enables or disables C and, through panels and group boxes, everything inside it;
// page controls are not entered. Edits turn window colour, or button face when disabled.
// Controls in Pomin keep their state, but their children are still visited.
void UstawEnabled(QWidget *C, bool E, const QList<QWidget *> &Pomin);
