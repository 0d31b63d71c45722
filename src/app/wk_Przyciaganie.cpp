/*
 * Decides which rectangles count as stacked, and uses that one test both to align a dragged
 * rectangle and to collect a whole stack. JestSnap is the test, ZrobSnap turns its two flags into
 * a position, and Grupa follows it from neighbour to neighbour. Nothing is kept between calls.
 */
#include "wk_Przyciaganie.h"

#include <cstdlib>

// With Frm at left 100, top 100, 200 wide and 50 high, a source at left 105, top 145 matches: the
// left edges differ by 5 and Frm's bottom, 150, by 5, so it lies below. ZrobSnap then gives left
// 100, top 150. When both edges fit, the left one wins.
bool TPrzyciaganie::JestSnap(int SrcTop, int SrcHeight, int SrcLeft, int SrcWidth,
                             const QRect &Frm, bool &SrcZGory, bool &SrcZLewKantu)
{
    SrcZLewKantu = false;
    if (std::abs(Frm.left() - SrcLeft) <= Zasieg)
        SrcZLewKantu = true;
    else if (std::abs((Frm.left() + Frm.width()) - (SrcLeft + SrcWidth)) > Zasieg)
        return false;

    if (std::abs((Frm.top() + Frm.height()) - SrcTop) <= Zasieg) {
        SrcZGory = false;
        return true;
    }
    if (std::abs(Frm.top() - (SrcTop + SrcHeight)) <= Zasieg) {
        SrcZGory = true;
        return true;
    }
    return false;
}

void TPrzyciaganie::ZrobSnap(const QRect &Src, const QList<QRect> &Inne, int &sLeft, int &sTop)
{
    // With no match the proposed position stays as it came.
    for (const QRect &Frm : Inne) {
        bool zGory = false;
        bool zLewKantu = false;
        if (!JestSnap(sTop, Src.height(), Src.left(), Src.width(), Frm, zGory, zLewKantu))
            continue;
        sTop = zGory ? Frm.top() - Src.height() : Frm.top() + Frm.height();
        sLeft = zLewKantu ? Frm.left() : Frm.left() + Frm.width() - Src.width();
        return;
    }
}

namespace {
void odwiedz(int N, const QList<QRect> &Wszystkie, QList<int> &lst)
{
    const QRect &r = Wszystkie[N];
    for (int F = 0; F < Wszystkie.size(); ++F) {
        if (F == N)
            continue;
        bool zGory = false;
        bool zLewKantu = false;
        if (TPrzyciaganie::JestSnap(r.top(), r.height(), r.left(), r.width(), Wszystkie[F], zGory,
                                    zLewKantu)
            && !lst.contains(F)) {
            // Added before the recursion: the list doubles as the visited set, which ends the walk
            // on mutual neighbours.
            lst.append(F);
            odwiedz(F, Wszystkie, lst);
        }
    }
}
} // namespace

QList<int> TPrzyciaganie::Grupa(int Src, const QList<QRect> &Wszystkie)
{
    QList<int> lst;
    odwiedz(Src, Wszystkie, lst);
    // The first neighbour visited finds Src again and adds it. For a column 0, 1, 2 starting at 0
    // the walk gives 1, 0, 2, and this leaves 1, 2.
    lst.removeOne(Src);
    return lst;
}
