/*
 * Resizes a panel by dragging its edges and paints it with bevels or as one framed rectangle. A
 * press finds the zone and stores the start in FKrawedzie, each move takes new bounds from it, and
 * the release ends the drag. At each stage local values go to the owner's handler by reference,
 * and the code carries on with whatever comes back. The mouse is in screen coordinates and the
 * bounds in the parent's, which works because only differences between mouse positions count.
 */
#include "VxPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Lines of a raised or lowered edge, one pixel a turn, shrinking Rect as they go.
void ramka3D(QPainter &Canvas, QRect &Rect, TColor Gora, TColor Dol, int Szerokosc)
{
    // The top right and bottom left corners go to Dol, as the Gora lines stop one pixel short. The
    // loop ends early once Rect is used up: a width of 5 allows three turns, at 5, 3 and 1.
    for (int i = 0; i < Szerokosc && Rect.isValid(); ++i) {
        const QColor g = Kolor::DoRGB(Gora);
        const QColor d = Kolor::DoRGB(Dol);
        Canvas.fillRect(Rect.left(), Rect.top(), Rect.width() - 1, 1, g);
        Canvas.fillRect(Rect.left(), Rect.top(), 1, Rect.height() - 1, g);
        Canvas.fillRect(Rect.right(), Rect.top(), 1, Rect.height(), d);
        Canvas.fillRect(Rect.left(), Rect.bottom(), Rect.width(), 1, d);
        Rect.adjust(1, 1, -1, -1);
    }
}

// bvNone leaves Rect as it is, while bvSpace takes up the bevel's width in the background colour.
void ramkaFazy(QPainter &Canvas, QRect &Rect, TVxPanel::TBevelCut Faza, TColor Tlo, int Szerokosc)
{
    switch (Faza) {
    case TVxPanel::bvNone:
        return;
    case TVxPanel::bvLowered:
        ramka3D(Canvas, Rect, Kolor::clBtnShadow, Kolor::clBtnHighlight, Szerokosc);
        return;
    case TVxPanel::bvRaised:
        ramka3D(Canvas, Rect, Kolor::clBtnHighlight, Kolor::clBtnShadow, Szerokosc);
        return;
    case TVxPanel::bvSpace:
        ramka3D(Canvas, Rect, Tlo, Tlo, Szerokosc);
        return;
    }
}

} // namespace

TVxPanel::TVxPanel(QWidget *parent)
    : QWidget(parent)
    , FMyBevelPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
{
    // Without tracking, moves arrive only while a button is down, and the sizing cursor could not
    // appear on hovering.
    setMouseTracking(true);
    AdjustClientRect();
}

TVxPanel::~TVxPanel() = default;

void TVxPanel::SetMyResize(bool Value)
{
    FMyResize = Value;
    if (!FMyResize)
        FKrawedzie.UstawPole(prNil);
}

// Keeps children off the painted edge, so it must add up the same widths as rysujStandardowy: a
// border of 3 with only an outer bevel of 1 gives 4.
void TVxPanel::AdjustClientRect()
{
    int m = FBorderWidth;
    if (FBevelOuter != bvNone)
        m += FBevelWidth;
    if (FBevelInner != bvNone)
        m += FBevelWidth;
    setContentsMargins(m, m, m, m);
}

void TVxPanel::mousePressEvent(QMouseEvent *Event)
{
    // Accepted even when unused, so the press does not go on to the parent.
    Event->accept();
    if (!FMyResize || Event->button() != Qt::LeftButton)
        return;
    const QPoint s = Event->globalPosition().toPoint();
    TPoleResize pole = FKrawedzie.PoleW(Event->position().toPoint());
    if (pole == prNil)
        return;

    int ax = s.x();
    int ay = s.y();
    int top = y();
    int left = x();
    int w = width();
    int h = height();
    bool start = true;
    // The values the handler leaves here become the drag's starting point, including the zone.
    if (OnMyResizeBegin)
        OnMyResizeBegin(this, ax, ay, top, left, w, h, pole, start);
    if (!start || pole == prNil) {
        // Drops the cursor that hovering may already have shown.
        FKrawedzie.UstawPole(prNil);
        return;
    }
    FKrawedzie.UstawPole(pole);
    FKrawedzie.Zacznij(QPoint(ax, ay), QRect(left, top, w, h));
}

void TVxPanel::mouseMoveEvent(QMouseEvent *Event)
{
    Event->accept();
    if (!FMyResize)
        return;
    if (!FKrawedzie.Trwa()) {
        TPoleResize pole = FKrawedzie.PoleW(Event->position().toPoint());
        // Called before UstawPole, so that Pole() still gives the old zone.
        if (OnMyResizeCursorSel)
            OnMyResizeCursorSel(this, FKrawedzie.Pole(), pole);
        FKrawedzie.UstawPole(pole);
        return;
    }

    // The screen position as the event has it: a window moved by the drag may not have
    // reached the window system yet, so mapping the local position back could be off.
    const QPoint s = Event->globalPosition().toPoint();
    // Read afresh on each move: sides the zone does not move keep their present place, or the one
    // OnMyResizeBefore gives them.
    int top = y();
    int left = x();
    int w = width();
    int h = height();
    if (OnMyResizeBefore)
        OnMyResizeBefore(this, s.x(), s.y(), top, left, w, h);
    const QRect g = FKrawedzie.Granice(s, QRect(left, top, w, h));
    top = g.top();
    left = g.left();
    w = g.width();
    h = g.height();
    bool ustaw = true;
    if (OnMyResize)
        OnMyResize(this, s.x(), s.y(), top, left, w, h, ustaw);
    if (ustaw) {
        // Size first, then place: the size constraints clamp the size, never the position.
        resize(w, h);
        move(left, top);
    }
}

// Runs without a drag too, and then just drops the zone and its cursor; the next move finds the
// zone again.
void TVxPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    Event->accept();
    FKrawedzie.Zakoncz();
}

void TVxPanel::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    if (FMyResize)
        FKrawedzie.PoWyjsciu();
}

void TVxPanel::paintEvent(QPaintEvent *)
{
    // No painter is opened here, because the owner opens its own and a widget takes only one at a
    // time.
    if (!FDefaultDrawing) {
        if (OnPaint)
            OnPaint(this);
        return;
    }
    QPainter canvas(this);
    if (FMyPaint)
        RysujWlasny(canvas, size(), FMyBevelPen, FColor);
    else
        rysujStandardowy(canvas);
}

void TVxPanel::RysujWlasny(QPainter &Canvas, QSize Rozmiar, const QPen &Pioro, TColor Tlo)
{
    // The frame is the outermost pen-width pixels, so it stays inside for any width.
    const int pw = qMax(1, Pioro.width());
    Canvas.setPen(Pioro);
    Canvas.setBrush(Kolor::DoRGB(Tlo));
    Canvas.drawRect(QRectF(pw / 2.0, pw / 2.0, Rozmiar.width() - pw, Rozmiar.height() - pw));
}

void TVxPanel::rysujStandardowy(QPainter &Canvas)
{
    // Each step shrinks r, so the order sets the layout from outside in, and the fill takes what
    // is left. The caption comes last and is centred in the whole panel, not in r.
    QRect r = rect();
    ramkaFazy(Canvas, r, FBevelOuter, FColor, FBevelWidth);
    ramka3D(Canvas, r, FColor, FColor, FBorderWidth);
    ramkaFazy(Canvas, r, FBevelInner, FColor, FBevelWidth);
    Canvas.fillRect(r, Kolor::DoRGB(FColor));
    Canvas.setPen(palette().color(QPalette::WindowText));
    Canvas.drawText(rect(), Qt::AlignCenter, FCaption);
}
