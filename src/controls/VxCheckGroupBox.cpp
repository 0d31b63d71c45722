/*
 * Draws an etched frame with a check box over its top edge and carries the box's state to the
 * enabled state and edit colour of the widgets inside. A user's tick and a programmatic change
 * meet in CheckBoxClick, reached through the box's toggled signal, which applies the state to the
 * children and then calls the owner. Position, height and width live in the check box itself, and
 * painting reads them from there to place the frame and its gap.
 */
#include "VxCheckGroupBox.h"

#include "VxPanel.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool jestEdycja(const QWidget *C)
{
    if (qobject_cast<const QLineEdit *>(C) || qobject_cast<const QTextEdit *>(C)
        || qobject_cast<const QPlainTextEdit *>(C))
        return true;
    // A spin edit is an edit; a date or time picker is not.
    return qobject_cast<const QAbstractSpinBox *>(C) && !qobject_cast<const QDateTimeEdit *>(C);
}

bool jestPanelemLubGrupa(const QWidget *C)
{
    // The meta-object comparisons match the exact class, because a qobject_cast to QFrame would
    // also accept labels and other widgets derived from it.
    const QMetaObject *m = C->metaObject();
    return qobject_cast<const TVxPanel *>(C) || qobject_cast<const QGroupBox *>(C)
        || qobject_cast<const TVxCheckGroupBox *>(C) || m == &QWidget::staticMetaObject
        || m == &QFrame::staticMetaObject;
}

void obrys(QPainter &Canvas, const QRect &R, TColor Kolor)
{
    Canvas.setPen(Kolor::DoRGB(Kolor));
    Canvas.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one column and row more than its size, so a width of 10
    // is passed as 9 to touch columns 0 to 9.
    Canvas.drawRect(R.x(), R.y(), R.width() - 1, R.height() - 1);
}

} // namespace

void UstawEnabled(QWidget *C, bool E, const QList<QWidget *> &Pomin)
{
    if (!Pomin.contains(C)) {
        C->setEnabled(E);
        if (jestEdycja(C)) {
            QPalette p = C->palette();
            p.setColor(QPalette::Base, Kolor::DoRGB(E ? Kolor::clWindow : Kolor::clBtnFace));
            C->setPalette(p);
        }
    }
    // Tested for controls in Pomin too, so a skipped container still passes the state down.
    if (!jestPanelemLubGrupa(C))
        return;
    // A dialog parented to a panel is among its children but is a window of its own, so it is left
    // alone.
    for (QWidget *dziecko : C->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!dziecko->isWindow())
            UstawEnabled(dziecko, E, Pomin);
}

TVxCheckGroupBox::TVxCheckGroupBox(QWidget *parent)
    : QWidget(parent)
    , FCheckBox(new QCheckBox(this))
{
    FCheckBox->setGeometry(8, 0, 100, 21);
    connect(FCheckBox, &QCheckBox::toggled, this, [this] { CheckBoxClick(); });
    AdjustClientRect();
}

QString TVxCheckGroupBox::Caption() const
{
    return FCheckBox->text();
}

void TVxCheckGroupBox::SetCaption(const QString &Value)
{
    // The text goes in first because sizeHint() below is worked out from it.
    FCheckBox->setText(Value);
    // 20 pixels are the box and the gap on a classic desktop; a style may need more.
    FCheckBox->resize(qMax(QFontMetrics(FCheckBox->font()).horizontalAdvance(Value) + 20, FCheckBox->sizeHint().width()),
                      FCheckBox->height());
    update();
}

bool TVxCheckGroupBox::Checked() const
{
    return FCheckBox->isChecked();
}

void TVxCheckGroupBox::SetChecked(bool Value)
{
    // A change of state runs CheckBoxClick first, through the check box's notification.
    if (FCheckBox->isChecked() != Value)
        FCheckBox->setChecked(Value);
    // The group and its check box are left out: disabling either would leave the user unable to
    // tick it again. When the call above changed the state, this runs a second time, after
    // OnCheckboxClick, and overrides what the handler did to the children's enabled state.
    if (FChildrenAutoEnable)
        UstawEnabled(this, FCheckBox->isChecked(), {this, FCheckBox});
}

void TVxCheckGroupBox::CheckBoxClick()
{
    // The state already matches here, so this only applies the enable rule and does not toggle
    // again.
    SetChecked(FCheckBox->isChecked());
    if (OnCheckboxClick)
        OnCheckboxClick(this);
}

void TVxCheckGroupBox::SetShowFrame(bool Value)
{
    FShowFrame = Value;
    update();
}

void TVxCheckGroupBox::SetChildrenAutoEnable(bool Value)
{
    FChildrenAutoEnable = Value;
    // Switching on brings the children into line at once, without OnCheckboxClick; switching off
    // leaves them as they are.
    SetChecked(Checked());
}

int TVxCheckGroupBox::CheckBoxLeft() const
{
    return FCheckBox->x();
}

int TVxCheckGroupBox::CheckBoxTop() const
{
    return FCheckBox->y();
}

int TVxCheckGroupBox::CheckBoxHeight() const
{
    return FCheckBox->height();
}

void TVxCheckGroupBox::ustawCheckBox(int Left, int Top, int Height)
{
    FCheckBox->setGeometry(Left, Top, FCheckBox->width(), Height);
    update();
}

void TVxCheckGroupBox::SetCheckBoxLeft(int Value)
{
    ustawCheckBox(Value, CheckBoxTop(), CheckBoxHeight());
}

void TVxCheckGroupBox::SetCheckBoxTop(int Value)
{
    ustawCheckBox(CheckBoxLeft(), Value, CheckBoxHeight());
}

void TVxCheckGroupBox::SetCheckBoxHeight(int Value)
{
    ustawCheckBox(CheckBoxLeft(), CheckBoxTop(), Value);
}

void TVxCheckGroupBox::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TVxCheckGroupBox::AdjustClientRect()
{
    // A group box keeps aligned children below its caption line and off its frame; the
    // check box takes 8 pixels more.
    const int tekst = QFontMetrics(font()).height();
    setContentsMargins(2, tekst + 2 + 8, 2, 2);
}

void TVxCheckGroupBox::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::FontChange)
        AdjustClientRect();
    QWidget::changeEvent(Event);
}

void TVxCheckGroupBox::paintEvent(QPaintEvent *)
{
    if (!FShowFrame)
        return;
    QPainter canvas(this);
    const int h = CheckBoxHeight() / 2;
    // Light line one pixel down and right of the dark one: an etched frame.
    QRect r(QPoint(1, h + 1), QPoint(width() - 1, height() - 1));
    obrys(canvas, r, Kolor::clBtnHighlight);
    r.translate(-1, -1);
    obrys(canvas, r, Kolor::clBtnShadow);
    // The frame's top line does not run behind the check box.
    const int l = CheckBoxLeft();
    const int t = CheckBoxTop();
    // Drawn after both outlines to cover them; a box at 8 with width 100 clears columns 6 to 111.
    canvas.fillRect(QRect(QPoint(l - 2, t), QPoint(l + FCheckBox->width() + 3, t + CheckBoxHeight() - 1)),
                    Kolor::DoRGB(FColor));
}
