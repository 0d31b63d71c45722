// TNotatkaForm: routing of the parts' mouse, key, focus and resize events to the form's
// handlers, the presses that drag or collapse the note, and the window's own events: its
// frame, and sizing by its edges.
#include "wk_NotatkaForm.h"

#include "VxLabel.h"
#include "VxPanel.h"
#include "ut_okna.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

bool TNotatkaForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool etykieta = watched == lTytul || watched == lTresc;
    const QWidget *eTytul = FEdycjaT ? &FEdycjaT->Edytor() : nullptr;
    const QPlainTextEdit *mTresc = FEdycjaTr ? &FEdycjaTr->Edytor() : nullptr;
    const bool edytor = (eTytul && watched == eTytul) || (mTresc && watched == mTresc->viewport());
    if (watched != this && (!mTresc || watched != mTresc) && !etykieta && !edytor)
        return TForm::eventFilter(watched, event);
    if (watched == lTytul && FPrzyciski.Zdarzenie(*lTytul, event, [this](const TPrzyciskTytulu *b) { PrzyciskKlik(b); }))
        return true;
    switch (event->type()) {
    case QEvent::Enter:
        FZanikanie.MyszWeszla();
        break;
    case QEvent::Leave:
        FZanikanie.MyszWyszla();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const Qt::MouseButton b = static_cast<QMouseEvent *>(event)->button();
        const bool dwuklik = event->type() == QEvent::MouseButtonDblClick;
        if (dwuklik)
            FWcisniety = nullptr; // the release after a double-click is no click
        else if (b == Qt::LeftButton)
            FWcisniety = watched;
        if (dwuklik && b == Qt::LeftButton && watched == lTytul)
            lTytulDblClick();
        else if (dwuklik && b == Qt::LeftButton && watched == lTresc)
            lTrescDblClick();
        if (etykieta)
            lTytulMouseDown(b, StanKlawiszy(dwuklik));
        break;
    }
    case QEvent::MouseMove:
        // The title follows every move for its buttons' looks; the key state costs a round trip.
        if (etykieta && FPrzec)
            lTytulMouseMove(StanKlawiszy());
        break;
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        const bool klik = m->button() == Qt::LeftButton && FWcisniety == watched
                          && static_cast<QWidget *>(watched)->rect().contains(m->position().toPoint());
        if (m->button() == Qt::LeftButton)
            FWcisniety = nullptr;
        if (etykieta)
            lTytulMouseUp();
        if (klik && watched == lTytul)
            lTytulClick();
        else if (klik && watched == lTresc)
            lTrescClick();
        break;
    }
    case QEvent::ContextMenu:
        // The menu is built when it first opens: most notes are never asked for it.
        if (!etykieta)
            break;
        if (watched == lTytul && FPrzyciski.PrzyciskW(static_cast<QContextMenuEvent *>(event)->pos()))
            return true; // a title-bar button has no menu
        UtworzMenu();
        Menu->PopupMenu1->popup(QCursor::pos());
        return true;
    default:
        break;
    }
    return false;
}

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

bool TNotatkaForm::event(QEvent *event)
{
    // The window's own events go where its parts' go: its enter and leave are the note's.
    if (event->type() == QEvent::Resize)
        Rozmiesc();
    else if (eventFilter(this, event))
        return true;
    return TForm::event(event);
}

void TNotatkaForm::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    static const QPen obrys(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    TVxPanel::RysujWlasny(canvas, size(), obrys, Kolor::clBtnFace);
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
