// TNotatkaForm: routing of the parts' mouse, key, focus and resize events to the form's handlers.
#include "wk_NotatkaForm.h"

#include "VxLabel.h"
#include "VxPanel.h"
#include "ut_okna.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

bool TNotatkaForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool etykieta = watched == lTytul || watched == lTresc;
    const bool edytor = watched == eTytul || (mTresc && watched == mTresc->viewport());
    if (watched != PanelMain && watched != mTresc && !etykieta && !edytor)
        return TForm::eventFilter(watched, event);
    if (watched == lTytul && PrzyciskiZdarzenie(event))
        return true;
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == PanelMain)
            Rozmiesc();
        break;
    case QEvent::Enter:
        lTytulMouseEnter();
        break;
    case QEvent::Leave:
        lTytulMouseLeave();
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
        else if (watched == eTytul)
            eTytulMouseDown(b);
        else if (edytor)
            mTrescMouseDown(b);
        // The middle button copies out of an editor; it must not paste the selection as well.
        return edytor && b == Qt::MiddleButton;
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
        return edytor && m->button() == Qt::MiddleButton;
    }
    case QEvent::KeyPress: {
        // Handled, then passed on: nothing consumes the keys.
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (watched == eTytul && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape))
            SetEdycjaTytulu(false);
        else if (watched == mTresc && k == Qt::Key_Escape)
            SetEdycjaTresci(false);
        break;
    }
    case QEvent::ContextMenu:
        // The menu is built when it first opens: most notes are never asked for it.
        if (!etykieta)
            break;
        if (watched == lTytul && PrzyciskW(static_cast<QContextMenuEvent *>(event)->pos()))
            return true; // a title-bar button has no menu
        UtworzMenu();
        PopupMenu1->popup(QCursor::pos());
        return true;
    case QEvent::FocusOut:
        // A pop-up menu borrows the focus for a while; that ends no editing.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        if (watched == eTytul)
            SetEdycjaTytulu(false);
        else if (watched == mTresc)
            SetEdycjaTresci(false);
        break;
    default:
        break;
    }
    return false;
}
