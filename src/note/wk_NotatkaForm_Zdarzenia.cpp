// TNotatkaForm: the labels' and the window's events, and the editors' comings and goings of
// the pointer, routed to the note's handlers: clicks, double-clicks, presses, the menu.
#include "wk_NotatkaForm.h"

#include "TOzdobyTresci.h"
#include "VxLabel.h"
#include "ut_okna.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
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
        const QPoint gdzie = static_cast<QMouseEvent *>(event)->position().toPoint();
        const bool dwuklik = event->type() == QEvent::MouseButtonDblClick;
        if (dwuklik)
            FWcisniety = nullptr; // the release after a double-click is no click
        else if (b == Qt::LeftButton)
            FWcisniety = watched;
        if (dwuklik && b == Qt::LeftButton && watched == lTytul)
            lTytulDblClick();
        else if (dwuklik && b == Qt::LeftButton && watched == lTresc
                 && !TOzdobyTresci::Wspolne().Trafienie(*lTresc, gdzie).Trafione())
            lTrescDblClick(); // a box or a link double-clicked has had its click
        if (etykieta)
            lTytulMouseDown(b, StanKlawiszy(dwuklik));
        break;
    }
    case QEvent::MouseMove:
        // The title follows every move for its buttons' looks; the key state costs a round trip.
        if (etykieta && FPrzec)
            lTytulMouseMove(StanKlawiszy());
        else if (watched == lTresc)
            TOzdobyTresci::Wspolne().Kursor(*lTresc, static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        const bool klik = m->button() == Qt::LeftButton && FWcisniety == watched
                          && static_cast<QWidget *>(watched)->rect().contains(m->position().toPoint());
        if (m->button() == Qt::LeftButton)
            FWcisniety = nullptr;
        // A press that dragged the note is no click on a box or a link.
        if (klik && watched == lTresc && !(FPrzec && FPrzec->Przesunieta()))
            lTrescKlikOzdoby(m->position().toPoint());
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
        PopupMenu1()->popup(QCursor::pos());
        return true;
    default:
        break;
    }
    return false;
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
