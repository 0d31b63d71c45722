/*
 * Edits a whole number with the line edit's text as its only state: Value parses it anew at each
 * call, and SetValue and the arrows write it back after clamping.
 */
#include "TSpinEdit.h"

#include <QLineEdit>

TSpinEdit::TSpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

int TSpinEdit::Value() const
{
    bool ok = false;
    const int v = text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

int TSpinEdit::wZakresie(int v) const
{
    // Both limits start at 0, so a new box is unlimited. With 50..200, 30 becomes 50.
    return FMaxValue == FMinValue ? v : qBound(FMinValue, v, FMaxValue);
}

void TSpinEdit::SetValue(int v)
{
    const QString tekst = QString::number(wZakresie(v));
    // Text is compared, not the number, so "007" becomes "7", while identical text keeps its
    // cursor and selection.
    if (tekst != text())
        lineEdit()->setText(tekst);
}

QValidator::State TSpinEdit::validate(QString &input, int &) const
{
    for (const QChar c : input)
        if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

void TSpinEdit::stepBy(int steps)
{
    SetValue(Value() + steps);
    selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    if (FMaxValue == FMinValue)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled e;
    if (Value() < FMaxValue)
        e |= StepUpEnabled;
    if (Value() > FMinValue)
        e |= StepDownEnabled;
    return e;
}
