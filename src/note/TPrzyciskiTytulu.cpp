// TPrzyciskiTytulu: the title-bar buttons, drawn into the title label: their places, looks,
// hints and clicks.
#include "TPrzyciskiTytulu.h"

#include "VxLabel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolTip>

#include <utility>

// Draws four buttons inside the title label and turns the label's events into hover, press and
// click. UstawWidoczne picks one of each pair and may resize them, after which Rozmiesc has to
// line them up again; Zdarzenie keeps FNad and FWcisniety, from which Rysuj takes each button's
// look. Both pointers lead to this object's own members, so a copy made while one is set would
// point into the original.
TPrzyciskiTytulu::TPrzyciskiTytulu()
{
    for (TPrzyciskTytulu *b : {&sbStayOnTop_Wlacz, &sbStayOnTop_Wylacz, &sbZablokuj_Wylacz, &sbZablokuj_Wlacz})
        b->resize(17, 17);
}

const TPrzyciskTytulu *TPrzyciskiTytulu::PrzyciskW(const QPoint &p) const
{
    // A hidden button keeps its geometry, which after Rozmiesc lies over its visible partner's, so
    // visibility has to be tested too.
    for (const TPrzyciskTytulu *b : {&sbStayOnTop_Wlacz, &sbStayOnTop_Wylacz, &sbZablokuj_Wylacz, &sbZablokuj_Wlacz})
        if (!b->isHidden() && b->geometry().contains(p))
            return b;
    return nullptr;
}

TPrzyciskTytulu *TPrzyciskiTytulu::Pod(const QPoint &p)
{
    return const_cast<TPrzyciskTytulu *>(std::as_const(*this).PrzyciskW(p));
}

void TPrzyciskiTytulu::Ustaw(TVxLabel &Tytul, TPrzyciskTytulu &b, bool widoczny, const QRect &r)
{
    if (b.isHidden() == !widoczny && b.geometry() == r)
        return;
    // The old place is marked for redrawing before the geometry changes, or the button's picture
    // would stay there.
    if (!b.isHidden())
        Tytul.update(b.geometry());
    b.setVisible(widoczny);
    b.setGeometry(r);
    if (widoczny)
        Tytul.update(r);
    else if (FNad == &b)
        FNad = nullptr;
}

void TPrzyciskiTytulu::UstawWidoczne(TVxLabel &Tytul, bool StayOnTop, bool Zablokowana, int bok)
{
    const std::pair<TPrzyciskTytulu *, bool> przyciski[] = {{&sbStayOnTop_Wlacz, !StayOnTop},
                                                             {&sbStayOnTop_Wylacz, StayOnTop},
                                                             {&sbZablokuj_Wlacz, !Zablokowana},
                                                             {&sbZablokuj_Wylacz, Zablokowana}};
    // A new side keeps the top left corner, so the right edge moves until Rozmiesc runs.
    for (auto [b, widoczny] : przyciski)
        Ustaw(Tytul, *b, widoczny, bok > 0 ? QRect(b->geometry().topLeft(), QSize(bok, bok)) : b->geometry());
}

void TPrzyciskiTytulu::Rozmiesc(TVxLabel &Tytul)
{
    // With a title 200 wide and buttons of 17, the lock goes to 200 - 17 - 1 = 182 and the other
    // pair to 182 - 17 - 1 = 164, a pixel free after each.
    const int zablokuj = Tytul.width() - sbZablokuj_Wlacz.width() - 1;
    // The hidden one moves as well, so that a later swap shows it in the same place.
    for (TPrzyciskTytulu *b : {&sbZablokuj_Wlacz, &sbZablokuj_Wylacz})
        Ustaw(Tytul, *b, !b->isHidden(), b->geometry().translated(zablokuj - b->x(), 0));
    // Reads the lock's new x, so the lock pair has to be placed first.
    const int naWierzchu = sbZablokuj_Wlacz.x() - sbStayOnTop_Wlacz.width() - 1;
    for (TPrzyciskTytulu *b : {&sbStayOnTop_Wlacz, &sbStayOnTop_Wylacz})
        Ustaw(Tytul, *b, !b->isHidden(), b->geometry().translated(naWierzchu - b->x(), 0));
}

void TPrzyciskiTytulu::Odswiez(TVxLabel &Tytul) const
{
    for (const TPrzyciskTytulu *b : {&sbStayOnTop_Wlacz, &sbStayOnTop_Wylacz, &sbZablokuj_Wylacz, &sbZablokuj_Wlacz})
        if (!b->isHidden())
            Tytul.update(b->geometry());
}

void TPrzyciskiTytulu::Rysuj(TVxLabel &Tytul, QPainter &Canvas) const
{
    for (const TPrzyciskTytulu *b : {&sbStayOnTop_Wlacz, &sbStayOnTop_Wylacz, &sbZablokuj_Wylacz, &sbZablokuj_Wlacz}) {
        if (b->isHidden())
            continue;
        QStyleOptionToolButton opt;
        opt.initFrom(&Tytul);
        opt.rect = b->geometry();
        // initFrom() copies the state of the whole label; left in, its hover would light both
        // visible buttons.
        opt.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        opt.state |= QStyle::State_AutoRaise;
        const bool nad = b == FNad;
        const bool wcisniety = nad && b == FWcisniety;
        if (nad)
            opt.state |= QStyle::State_MouseOver;
        opt.state |= wcisniety ? QStyle::State_Sunken : QStyle::State_Raised;
        opt.subControls = QStyle::SC_ToolButton;
        opt.activeSubControls = wcisniety ? QStyle::SC_ToolButton : QStyle::SC_None;
        opt.toolButtonStyle = Qt::ToolButtonIconOnly;
        opt.icon = b->icon();
        // Two pixels are left on each side: a button of 17 gets a picture of 13.
        const int bok = qMin(b->width(), b->height()) - 4;
        opt.iconSize = QSize(bok, bok);
        Tytul.style()->drawComplexControl(QStyle::CC_ToolButton, &opt, &Canvas, &Tytul);
    }
}

void TPrzyciskiTytulu::Nad(TVxLabel &Tytul, TPrzyciskTytulu *b)
{
    if (b == FNad)
        return;
    // Both the button left and the one entered change their look; either may be null.
    for (const TPrzyciskTytulu *z : {FNad, b})
        if (z)
            Tytul.update(z->geometry());
    FNad = b;
}

bool TPrzyciskiTytulu::Zdarzenie(TVxLabel &Tytul, QEvent *event, const std::function<void(const TPrzyciskTytulu *)> &Klik)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        TPrzyciskTytulu *b = Pod(m->position().toPoint());
        // A pressed button looks pressed only while the mouse is on it; a drag of the title
        // lights none.
        if (FWcisniety)
            Nad(Tytul, b == FWcisniety ? b : nullptr);
        else if (m->buttons() == Qt::NoButton)
            Nad(Tytul, b);
        // While a button is held the move is claimed, even off the button; otherwise the label
        // still gets it.
        return FWcisniety != nullptr;
    }
    case QEvent::Leave:
        Nad(Tytul, nullptr);
        return false; // leaving still counts for fading
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A button takes a quick second press as another press, not as a double-click.
        auto *m = static_cast<QMouseEvent *>(event);
        TPrzyciskTytulu *b = Pod(m->position().toPoint());
        if (!b)
            return false;
        // Other mouse buttons are claimed here too, but press nothing.
        if (m->button() == Qt::LeftButton) {
            FWcisniety = b;
            Tytul.update(b->geometry());
            Nad(Tytul, b);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(event);
        // Releasing another mouse button during a press is claimed and leaves the press as it is.
        if (!FWcisniety || m->button() != Qt::LeftButton)
            return FWcisniety != nullptr;
        // Cleared before Klik, which may swap the visible buttons and so redraw them.
        const TPrzyciskTytulu *b = std::exchange(FWcisniety, nullptr);
        Tytul.update(b->geometry());
        // Letting go anywhere else cancels the click.
        if (PrzyciskW(m->position().toPoint()) == b)
            Klik(b);
        // The button shown in the clicked one's place is under the mouse now.
        Nad(Tytul, Pod(m->position().toPoint()));
        return true;
    }
    case QEvent::ToolTip: {
        auto *h = static_cast<QHelpEvent *>(event);
        if (const TPrzyciskTytulu *b = PrzyciskW(h->pos())) {
            // The rectangle ties the hint to this button: it goes away when the mouse leaves it,
            // though still on the label.
            QToolTip::showText(h->globalPos(), b->toolTip(), &Tytul, b->geometry());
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
