#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Sizing a widget by its edges and corners: the zone under the mouse, the sizing cursor
// shown application-wide over a zone, and the bounds a drag gives, worked out from the
// mouse in screen coordinates. The widget feeds it its mouse and applies the bounds.
class TKrawedzie final
{
public:
    enum TPoleResize { prNil, prN, prS, prW, prE, prNW, prNE, prSW, prSE };

    explicit TKrawedzie(const QWidget &Wlasciciel) : FWlasciciel(Wlasciciel) {}
    // Freed under the mouse, it must not leave its sizing cursor to the application.
    ~TKrawedzie() { UstawPole(prNil); }
    TKrawedzie(const TKrawedzie &) = delete;
    TKrawedzie &operator=(const TKrawedzie &) = delete;

    int Margines = 2;
    int MarginesRogu = 10;

    // Zone at a point of the widget; left and top bands are one pixel wider, being counted from 0.
    TPoleResize PoleW(QPoint Punkt) const;
    TPoleResize Pole() const { return FPole; }
    // The zone becomes current and its cursor shows; prNil puts back the cursor that was showing.
    void UstawPole(TPoleResize Nowe);
    // A drag of the current zone starts with the mouse at Ekran and the widget at Granice
    // (left, top, width, height in the coordinates it is moved in).
    void Zacznij(QPoint Ekran, const QRect &Granice);
    bool Trwa() const { return FTrwa; }
    // The bounds the drag gives with the mouse at Ekran; what the zone does not move stays
    // as in Granice.
    QRect Granice(QPoint Ekran, QRect Granice) const;
    void Zakoncz();
    // The mouse has left the widget: its zone's cursor goes, unless a drag holds the mouse,
    // which may well be outside then.
    void PoWyjsciu()
    {
        if (!FTrwa)
            UstawPole(prNil);
    }

private:
    const QWidget &FWlasciciel;
    bool FTrwa = false;
    QPoint FPunkt;   // right and bottom edges: mouse start minus starting size
    QPoint FPunktHW; // size at the left and top edges: mouse start plus starting size
    QPoint FPunktTL; // left and top positions: mouse start minus starting position
    TPoleResize FPole = prNil;
};
