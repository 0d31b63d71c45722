// TNotatkaForm: the title-bar buttons, drawn into the title label: their looks, hints and clicks.
#include "wk_NotatkaForm.h"

#include "VxLabel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolTip>

// Finds, paints and clicks four buttons that are mere rectangles within the title label, so points
// and geometry are in the label's coordinates. PrzyciskiZdarzenie turns the label's mouse events
// into two shared pointers, the button under the mouse and the pressed one, and RysujPrzyciski
// reads both when it paints. Whatever changes a button's look must also ask the label to repaint
// that rectangle. A left release over the pressed button leads through PrzyciskKlik to the note's
// setters, and the layout code shows and moves the buttons through UstawPrzycisk.
TPrzyciskTytulu *TNotatkaForm::PrzyciskW(const QPoint &p)
{
    for (TPrzyciskTytulu *b : {&sbStayOnTop_Wlacz, &sbStayOnTop_Wylacz, &sbZablokuj_Wylacz, &sbZablokuj_Wlacz})
        if (!b->isHidden() && b->geometry().contains(p))
            return b;
    return nullptr;
}

void TNotatkaForm::UstawPrzycisk(TPrzyciskTytulu &b, bool widoczny, const QRect &r)
{
    // Layout passes call this for each button, so one that neither moves nor changes visibility
    // costs no repaint.
    if (b.isHidden() == !widoczny && b.geometry() == r)
        return;
    // The old place must be marked before setGeometry, or the button's picture would stay there.
    if (!b.isHidden())
        lTytul->update(b.geometry());
    b.setVisible(widoczny);
    b.setGeometry(r);
    if (widoczny)
        lTytul->update(r);
    else if (FNadPrzyciskiem == &b)
        FNadPrzyciskiem = nullptr;
}

// As a flat tool button draws itself: a frame only under the mouse, sunk while pressed.
void TNotatkaForm::RysujPrzyciski(QPainter &Canvas)
{
    for (const TPrzyciskTytulu *b : {&sbStayOnTop_Wlacz, &sbStayOnTop_Wylacz, &sbZablokuj_Wylacz, &sbZablokuj_Wlacz}) {
        if (b->isHidden())
            continue;
        QStyleOptionToolButton opt;
        opt.initFrom(lTytul);
        opt.rect = b->geometry();
        // initFrom copies the label's own state; left in, hovering anywhere on the title would
        // light all the buttons.
        opt.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        opt.state |= QStyle::State_AutoRaise;
        const bool nad = b == FNadPrzyciskiem;
        // Both are needed: a held button looks raised again once the mouse slides off it.
        const bool wcisniety = nad && b == FWcisnietyPrzycisk;
        if (nad)
            opt.state |= QStyle::State_MouseOver;
        opt.state |= wcisniety ? QStyle::State_Sunken : QStyle::State_Raised;
        opt.subControls = QStyle::SC_ToolButton;
        opt.activeSubControls = wcisniety ? QStyle::SC_ToolButton : QStyle::SC_None;
        opt.toolButtonStyle = Qt::ToolButtonIconOnly;
        opt.icon = b->icon();
        // Leaves 2 pixels round the icon: a 20 by 20 button gets a 16 pixel one.
        const int bok = qMin(b->width(), b->height()) - 4;
        opt.iconSize = QSize(bok, bok);
        lTytul->style()->drawComplexControl(QStyle::CC_ToolButton, &opt, &Canvas, lTytul);
    }
}

bool TNotatkaForm::PrzyciskiZdarzenie(QEvent *event)
{
    // Moves the highlight, repainting the button that loses it and the one that gains it; either
    // may be null.
    const auto nad = [this](TPrzyciskTytulu *b) {
        if (b == FNadPrzyciskiem)
            return;
        for (const TPrzyciskTytulu *z : {FNadPrzyciskiem, b})
            if (z)
                lTytul->update(z->geometry());
        FNadPrzyciskiem = b;
    };
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        TPrzyciskTytulu *b = PrzyciskW(m->position().toPoint());
        // A pressed button looks pressed only while the mouse is on it; a drag of the title
        // lights none.
        if (FWcisnietyPrzycisk)
            nad(b == FWcisnietyPrzycisk ? b : nullptr);
        else if (m->buttons() == Qt::NoButton)
            nad(b);
        return FWcisnietyPrzycisk != nullptr;
    }
    case QEvent::Leave:
        nad(nullptr);
        return false; // leaving still counts for fading
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A button takes a quick second press as another press, not as a double-click.
        auto *m = static_cast<QMouseEvent *>(event);
        TPrzyciskTytulu *b = PrzyciskW(m->position().toPoint());
        if (!b)
            return false;
        if (m->button() == Qt::LeftButton) {
            FWcisnietyPrzycisk = b;
            lTytul->update(b->geometry());
            nad(b);
        }
        // Other mouse buttons are taken here too, though they press nothing.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        // Releasing another mouse button while the left one holds a press leaves that press
        // standing.
        if (!FWcisnietyPrzycisk || m->button() != Qt::LeftButton)
            return FWcisnietyPrzycisk != nullptr;
        // The press is cleared before the click runs, so whatever the click repaints or lays out
        // no longer sees a held button.
        const TPrzyciskTytulu *b = std::exchange(FWcisnietyPrzycisk, nullptr);
        lTytul->update(b->geometry());
        // Sliding off before the release cancels the click, and so does the button being hidden
        // meanwhile, since PrzyciskW skips hidden ones.
        if (PrzyciskW(m->position().toPoint()) == b)
            PrzyciskKlik(b);
        // The button shown in the clicked one's place is under the mouse now.
        nad(PrzyciskW(m->position().toPoint()));
        return true;
    }
    case QEvent::ToolTip: {
        auto *h = static_cast<QHelpEvent *>(event);
        if (const TPrzyciskTytulu *b = PrzyciskW(h->pos())) {
            QToolTip::showText(h->globalPos(), b->toolTip(), lTytul, b->geometry());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

void TNotatkaForm::PrzyciskKlik(const TPrzyciskTytulu *b)
{
    // Both buttons of a pair share one handler, which tells on from off by the address passed, so
    // b has to be the member itself and not a copy.
    if (b == &sbStayOnTop_Wlacz || b == &sbStayOnTop_Wylacz)
        sbStayOnTop_WylaczClick(b);
    else
        sbZablokuj_WylaczClick(b);
}
