/*
 * Turns a mouse position into an edge or corner zone, shows the matching cursor and works out the
 * bounds a drag gives. The current zone, FPole, ties the steps together: UstawPole keeps it in
 * step with the override cursor, and Granice reads it to decide which sides move. A drag therefore
 * needs UstawPole and Zacznij first, then Granice for each move, and Zakoncz at the end.
 */
#include "TKrawedzie.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <array>

namespace {

Qt::CursorShape kursorStrefy(TKrawedzie::TPoleResize Pole)
{
    // Indexed by the zone's number, so the order must match TPoleResize.
    static constexpr std::array<Qt::CursorShape, 9> kursory = {
        Qt::ArrowCursor,                          // prNil
        Qt::SizeVerCursor,   Qt::SizeVerCursor,   // prN, prS
        Qt::SizeHorCursor,   Qt::SizeHorCursor,   // prW, prE
        Qt::SizeFDiagCursor,                      // prNW
        Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, // prNE, prSW
        Qt::SizeFDiagCursor,                      // prSE
    };
    return kursory[std::size_t(Pole)];
}

bool blisko(int Odleglosc, int Margines)
{
    return Odleglosc >= 0 && Odleglosc <= Margines;
}

} // namespace

TKrawedzie::TPoleResize TKrawedzie::PoleW(QPoint Punkt) const
{
    const int m = Margines;
    const int c = MarginesRogu;
    const int lewo = Punkt.x();
    const int gora = Punkt.y();
    // Counted from the width, not the last pixel: in a widget 100 wide, x = 98 and 99 give 2 and
    // 1.
    const int prawo = FWlasciciel.width() - Punkt.x();
    const int dol = FWlasciciel.height() - Punkt.y();
    // Each edge counts as a corner within MarginesRogu of its end, so a corner zone is L-shaped:
    // with the default margins both (8, 1) and (1, 8) give prNW.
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

// At most one entry of the override stack belongs to this object, so FPole must change only here;
// the same zone again leaves the stack alone.
void TKrawedzie::UstawPole(TPoleResize Nowe)
{
    // The override stack keeps the cursor that was showing; popping it puts that one back.
    if (FPole == prNil && Nowe != prNil)
        QGuiApplication::setOverrideCursor(QCursor(kursorStrefy(Nowe)));
    else if (FPole != prNil && Nowe == prNil)
        QGuiApplication::restoreOverrideCursor();
    else if (Nowe != FPole)
        QGuiApplication::changeOverrideCursor(QCursor(kursorStrefy(Nowe)));
    FPole = Nowe;
}

void TKrawedzie::Zacznij(QPoint Ekran, const QRect &Granice)
{
    FPunkt = Ekran - QPoint(Granice.width(), Granice.height());
    FPunktHW = Ekran + QPoint(Granice.width(), Granice.height());
    FPunktTL = Ekran - Granice.topLeft();
    FTrwa = true;
}

// Sizes come from the drag's start, not from the last move, so nothing accumulates. Dragging the
// left edge from 300 to 290 at width 200 gives left 290 and width 500 - 290 = 210; the right edge
// stays at 500.
QRect TKrawedzie::Granice(QPoint Ekran, QRect Granice) const
{
    const TPoleResize z = FPole;
    int top = Granice.top();
    int left = Granice.left();
    int w = Granice.width();
    int h = Granice.height();
    if (z == prN || z == prNW || z == prNE) {
        top = Ekran.y() - FPunktTL.y();
        h = FPunktHW.y() - Ekran.y();
    }
    if (z == prS || z == prSW || z == prSE)
        h = Ekran.y() - FPunkt.y();
    if (z == prW || z == prNW || z == prSW) {
        left = Ekran.x() - FPunktTL.x();
        w = FPunktHW.x() - Ekran.x();
    }
    if (z == prE || z == prNE || z == prSE)
        w = Ekran.x() - FPunkt.x();
    return {left, top, w, h};
}

void TKrawedzie::Zakoncz()
{
    FTrwa = false;
    UstawPole(prNil);
}
