// TNotatkaForm: the presses on the title or the body that move the note (the middle button
// collapses it), and sizing it by its edges.
#include "wk_NotatkaForm.h"

#include <QMouseEvent>

void TNotatkaForm::lTytulMouseDown(Qt::MouseButton Button, TShiftState Shift)
{
    if (Button == Qt::MiddleButton) {
        SetZlozona(!FZlozona);
        return;
    }
    if (Button != Qt::LeftButton)
        return; // the right button opens the label's menu
    FPrzec.reset();
    if (!Shift.testFlag(ssDouble))
        FPrzec = std::make_unique<TPrzeciaganie>(*this);
}

void TNotatkaForm::lTytulMouseMove(TShiftState Shift)
{
    if (FPrzec && Shift.testFlag(ssLeft))
        FPrzec->Krok(Shift);
}

void TNotatkaForm::lTytulMouseUp()
{
    FPrzec.reset();
}

// Made when the mouse first comes onto the frame of a note sized by hand: most never need it.
TKrawedzie &TNotatkaForm::Krawedzie()
{
    if (!FKrawedzie)
        FKrawedzie = std::make_unique<TKrawedzie>(*this);
    return *FKrawedzie;
}

// The edges size the window in screen coordinates; what stays is the other edges' place.
void TNotatkaForm::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!FMyResize || event->button() != Qt::LeftButton)
        return;
    TKrawedzie &k = Krawedzie();
    const TKrawedzie::TPoleResize pole = k.PoleW(event->position().toPoint());
    if (pole == TKrawedzie::prNil)
        return;
    k.UstawPole(pole);
    k.Zacznij(event->globalPosition().toPoint(), geometry());
}

void TNotatkaForm::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!FMyResize)
        return;
    TKrawedzie &k = Krawedzie();
    if (!k.Trwa()) {
        k.UstawPole(k.PoleW(event->position().toPoint()));
        return;
    }
    // The screen position as the event has it: the window moved by the drag may not have
    // reached the window system yet, so mapping the local position back could be off.
    const QRect g = k.Granice(event->globalPosition().toPoint(), geometry());
    // Size first, then place: the size constraints clamp the size, never the position.
    resize(g.size());
    move(g.topLeft());
}

void TNotatkaForm::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (FKrawedzie)
        FKrawedzie->Zakoncz();
}

void TNotatkaForm::leaveEvent(QEvent *event)
{
    TForm::leaveEvent(event);
    if (FKrawedzie)
        FKrawedzie->PoWyjsciu();
}
