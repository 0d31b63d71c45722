#pragma once

#include <QList>
#include <qwindowdefs.h>

#include <functional>

// Which notes "show all" has to raise so that the stack ends as if each were raised in turn:
// a raise moves a window to the top of its layer only, so a note already above every other
// window of its layer, in the wanted order, is left alone.
class TStos final
{
public:
    // A shown note, in the order the notes are raised.
    struct TOkno {
        WId Id = 0;
        // 1 for a note that stays on top, 0 otherwise.
        int Warstwa = 0;
    };

    // stos: the window manager's windows, bottom first. warstwaObcego: the layer of a window
    // that is no note (asked only for those above a note). dopisz: notes missing from stos
    // were just shown and the window manager puts them on top in their order. The indexes
    // of okna to raise, in their order: in each layer, every note from the first that is not
    // where the wanted stack has it.
    static QList<qsizetype> DoPodniesienia(const QList<WId> &stos, const QList<TOkno> &okna,
                                           const std::function<int(WId)> &warstwaObcego, bool dopisz);
};
