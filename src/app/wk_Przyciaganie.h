#pragma once

#include <QList>
#include <QRect>

// The stacking geometry of notes, on plain rectangles (left, top, width, height), so the
// main form's snapping is the same code whether it looks at windows or at a test's table.
class TPrzyciaganie final
{
public:
    static constexpr int Zasieg = 10; // inclusive tolerance in pixels

    // Is the rectangle (SrcLeft, SrcTop, SrcWidth, SrcHeight) stacked with Frm? SrcZLewKantu:
    // the match is on the left edges (else the right ones); SrcZGory: the rectangle lies
    // above Frm (else below). With no horizontal match SrcZGory keeps its value.
    static bool JestSnap(int SrcTop, int SrcHeight, int SrcLeft, int SrcWidth, const QRect &Frm,
                         bool &SrcZGory, bool &SrcZLewKantu);

    // Moves the proposed position (sLeft, sTop) of Src flush to the first of Inne it is
    // stacked with. The vertical test uses the proposed top, the horizontal one Src's
    // current left, so a snapped note stays on its edge while dragged sideways.
    static void ZrobSnap(const QRect &Src, const QList<QRect> &Inne, int &sLeft, int &sTop);

    // Indexes of every rectangle reachable from Wszystkie[Src] through stacked neighbours,
    // depth first in discovery order, Src itself excluded.
    static QList<int> Grupa(int Src, const QList<QRect> &Wszystkie);
};
