#pragma once

// The texts of a menu's items, its submenus' included, in order.

#include <QAction>
#include <QMenu>
#include <QStringList>

inline void Pozycje(const QMenu *menu, QStringList &teksty)
{
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        teksty.append(a->text());
        if (a->menu())
            Pozycje(a->menu(), teksty);
    }
}
