#pragma once

#include "TWiszkiHost.h"
#include "ut_okna.h"

#include <QPoint>

// A note dragged by its title or its body, from the press to the release: the cursor's hold
// on the note, its last place, and the snap group that moves with it. With Ctrl held the
// note snaps to a neighbour, with Alt it carries its group along.
class TPrzeciaganie final
{
public:
    // At a press: the cursor's place now, and the group as it stands (notes met on the way
    // do not join it).
    explicit TPrzeciaganie(TNotatkaForm &Notatka);
    // The cursor has moved; positions are the cursor's, read as each event is handled.
    void Krok(TShiftState Shift);
    // The cursor has gone beyond the drag threshold since the press: no click any more.
    bool Przesunieta() const;

private:
    TNotatkaForm &FNotatka;
    QPoint FPkt;
    QPoint FPktX;
    QPoint FStart;
    bool FPrzesunieta = false;
    TListaWiszek FLst;
};
