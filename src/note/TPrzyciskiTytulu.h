#pragma once

#include "TPrzyciskTytulu.h"

#include <QRect>

#include <functional>

class QEvent;
class QPainter;
class QPoint;
class TVxLabel;

// The four buttons of a note's title bar, two of them visible at a time, drawn into the
// title label, which takes their mouse: their places, their looks under the mouse and while
// pressed, their hints, and which one a click was on. The label is handed to every call
// that draws or asks it: a note keeps no second pointer to it.
class TPrzyciskiTytulu final
{
public:
    // At their designed size, 17 x 17.
    TPrzyciskiTytulu();

    TPrzyciskTytulu sbStayOnTop_Wlacz{TPrzyciskTytulu::pzStayOnTop_Wlacz};
    TPrzyciskTytulu sbStayOnTop_Wylacz{TPrzyciskTytulu::pzStayOnTop_Wylacz};
    TPrzyciskTytulu sbZablokuj_Wylacz{TPrzyciskTytulu::pzZablokuj_Wylacz};
    TPrzyciskTytulu sbZablokuj_Wlacz{TPrzyciskTytulu::pzZablokuj_Wlacz};

    // The visible button at a point of the title label, or null.
    const TPrzyciskTytulu *PrzyciskW(const QPoint &p) const;
    // Which pair shows: the one that switches on top off while the note is on top, the one
    // that unlocks while it is locked. bok: their new side, or 0 to keep their size.
    void UstawWidoczne(TVxLabel &Tytul, bool StayOnTop, bool Zablokowana, int bok);
    // At the right end of the title, the lock last.
    void Rozmiesc(TVxLabel &Tytul);
    // The visible ones drawn again, as their look may have changed with the title's.
    void Odswiez(TVxLabel &Tytul) const;
    // As a flat tool button draws itself: a frame only under the mouse, sunk while pressed.
    void Rysuj(TVxLabel &Tytul, QPainter &Canvas) const;
    // The title label's mouse and hints on the buttons; true when the event was theirs.
    // Klik is called with the button a click was made on.
    bool Zdarzenie(TVxLabel &Tytul, QEvent *event, const std::function<void(const TPrzyciskTytulu *)> &Klik);

private:
    TPrzyciskTytulu *Pod(const QPoint &p);
    // A button's visibility and place; what changes is drawn again.
    void Ustaw(TVxLabel &Tytul, TPrzyciskTytulu &b, bool widoczny, const QRect &r);
    void Nad(TVxLabel &Tytul, TPrzyciskTytulu *b);

    // The button under the mouse, and the one the left button was pressed on.
    TPrzyciskTytulu *FNad = nullptr;
    TPrzyciskTytulu *FWcisniety = nullptr;
};
