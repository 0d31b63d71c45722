#include "VxPanel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

Qt::CursorShape kursorStrefy(TVxPanel::TPoleResize Pole)
{
    static constexpr std::array<Qt::CursorShape, 9> kursory = {
        Qt::ArrowCursor,                       // prNil
        Qt::SizeVerCursor, Qt::SizeVerCursor,  // prN, prS
        Qt::SizeHorCursor, Qt::SizeHorCursor,  // prW, prE
        Qt::SizeFDiagCursor,                   // prNW
        Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, // prNE, prSW
        Qt::SizeFDiagCursor,                   // prSE
    };
    return kursory[std::size_t(Pole)];
}

bool blisko(int Odleglosc, int Margines)
{
    return Odleglosc >= 0 && Odleglosc <= Margines;
}

// Lines of a raised or lowered edge, one pixel a turn, shrinking Rect as they go.
void ramka3D(QPainter &Canvas, QRect &Rect, TColor Gora, TColor Dol, int Szerokosc)
{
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
    setMouseTracking(true);
    AdjustClientRect();
}

TVxPanel::~TVxPanel()
{
    // A panel freed under the mouse must not leave its sizing cursor to the application.
    UstawPoleResize(prNil);
}

void TVxPanel::SetMyResize(bool Value)
{
    FMyResize = Value;
    if (!FMyResize)
        UstawPoleResize(prNil);
}

void TVxPanel::AdjustClientRect()
{
    int m = FBorderWidth;
    if (FBevelOuter != bvNone)
        m += FBevelWidth;
    if (FBevelInner != bvNone)
        m += FBevelWidth;
    setContentsMargins(m, m, m, m);
}

TVxPanel::TPoleResize TVxPanel::PoleResizeWPunkcie(int X, int Y) const
{
    const int m = FMyResizeMargin;
    const int c = FMyResizeCornerMargin;
    const int lewo = X;
    const int gora = Y;
    const int prawo = width() - X;
    const int dol = height() - Y;
    if (blisko(gora, m))
        return blisko(prawo, c) ? prNE : blisko(lewo, c) ? prNW : prN;
    if (blisko(dol, m))
        return blisko(prawo, c) ? prSE : blisko(lewo, c) ? prSW : prS;
    if (blisko(lewo, m))
        return blisko(gora, c) ? prNW : blisko(dol, c) ? prSW : prW;
    if (blisko(prawo, m))
        return blisko(gora, c) ? prNE : blisko(dol, c) ? prSE : prE;
    return prNil;
}

void TVxPanel::UstawPoleResize(TPoleResize Nowe)
{
    // The override stack keeps the cursor that was showing; popping it puts that one back.
    if (FRozmPole == prNil && Nowe != prNil)
        QGuiApplication::setOverrideCursor(QCursor(kursorStrefy(Nowe)));
    else if (FRozmPole != prNil && Nowe == prNil)
        QGuiApplication::restoreOverrideCursor();
    else if (Nowe != FRozmPole)
        QGuiApplication::changeOverrideCursor(QCursor(kursorStrefy(Nowe)));
    FRozmPole = Nowe;
}

void TVxPanel::mousePressEvent(QMouseEvent *Event)
{
    Event->accept();
    if (!FMyResize || Event->button() != Qt::LeftButton)
        return;
    const QPoint p = Event->position().toPoint();
    const QPoint s = Event->globalPosition().toPoint();
    TPoleResize pole = PoleResizeWPunkcie(p.x(), p.y());
    if (pole == prNil)
        return;

    int ax = s.x();
    int ay = s.y();
    int top = y();
    int left = x();
    int w = width();
    int h = height();
    bool start = true;
    if (OnMyResizeBegin)
        OnMyResizeBegin(this, ax, ay, top, left, w, h, pole, start);
    if (!start || pole == prNil) {
        UstawPoleResize(prNil);
        return;
    }
    UstawPoleResize(pole);
    FRozmPoint = QPoint(ax - w, ay - h);
    FRozmPointHW = QPoint(ax + w, ay + h);
    FRozmPointTL = QPoint(ax - left, ay - top);
    FRozm = true;
}

void TVxPanel::mouseMoveEvent(QMouseEvent *Event)
{
    Event->accept();
    if (!FMyResize)
        return;
    const QPoint p = Event->position().toPoint();
    if (!FRozm) {
        TPoleResize pole = PoleResizeWPunkcie(p.x(), p.y());
        if (OnMyResizeCursorSel)
            OnMyResizeCursorSel(this, FRozmPole, pole);
        UstawPoleResize(pole);
        return;
    }

    // The screen position as the event has it: a window moved by the drag may not have
    // reached the window system yet, so mapping the local position back could be off.
    const QPoint s = Event->globalPosition().toPoint();
    int top = y();
    int left = x();
    int w = width();
    int h = height();
    if (OnMyResizeBefore)
        OnMyResizeBefore(this, s.x(), s.y(), top, left, w, h);
    const TPoleResize z = FRozmPole;
    if (z == prN || z == prNW || z == prNE) {
        top = s.y() - FRozmPointTL.y();
        h = FRozmPointHW.y() - s.y();
    }
    if (z == prS || z == prSW || z == prSE)
        h = s.y() - FRozmPoint.y();
    if (z == prW || z == prNW || z == prSW) {
        left = s.x() - FRozmPointTL.x();
        w = FRozmPointHW.x() - s.x();
    }
    if (z == prE || z == prNE || z == prSE)
        w = s.x() - FRozmPoint.x();

    bool ustaw = true;
    if (OnMyResize)
        OnMyResize(this, s.x(), s.y(), top, left, w, h, ustaw);
    if (ustaw) {
        // Size first, then place: the size constraints clamp the size, never the position.
        resize(w, h);
        move(left, top);
    }
}

void TVxPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    Event->accept();
    FRozm = false;
    UstawPoleResize(prNil);
}

void TVxPanel::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    // While dragging the mouse is held by the panel and may well be outside it.
    if (FMyResize && !FRozm)
        UstawPoleResize(prNil);
}

bool TVxPanel::event(QEvent *Event)
{
    return (OnZdarzenie && OnZdarzenie(Event)) || QWidget::event(Event);
}

void TVxPanel::paintEvent(QPaintEvent *)
{
    if (!FDefaultDrawing) {
        if (OnPaint)
            OnPaint(this);
        return;
    }
    QPainter canvas(this);
    if (FMyPaint)
        rysujWlasny(canvas);
    else
        rysujStandardowy(canvas);
}

void TVxPanel::rysujWlasny(QPainter &Canvas)
{
    // The frame is the outermost pen-width pixels, so it stays inside for any width.
    const int pw = qMax(1, FMyBevelPen.width());
    Canvas.setPen(FMyBevelPen);
    Canvas.setBrush(Kolor::DoRGB(FColor));
    Canvas.drawRect(QRectF(pw / 2.0, pw / 2.0, width() - pw, height() - pw));
}

void TVxPanel::rysujStandardowy(QPainter &Canvas)
{
    QRect r = rect();
    ramkaFazy(Canvas, r, FBevelOuter, FColor, FBevelWidth);
    ramka3D(Canvas, r, FColor, FColor, FBorderWidth);
    ramkaFazy(Canvas, r, FBevelInner, FColor, FBevelWidth);
    Canvas.fillRect(r, Kolor::DoRGB(FColor));
    Canvas.setPen(palette().color(QPalette::WindowText));
    Canvas.drawText(rect(), Qt::AlignCenter, FCaption);
}
