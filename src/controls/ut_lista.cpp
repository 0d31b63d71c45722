#include "ut_lista.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleOptionMenuItem>

namespace ut_lista {
void PoszerzListe(QComboBox &c)
{
    QAbstractItemView *v = c.view();
    // The items are drawn as menu items, whose size hint is at least the style's minimum for
    // a menu: a name needs its own width and the room the style lays around it.
    QStyleOptionMenuItem opt;
    opt.initFrom(v);
    opt.menuItemType = QStyleOptionMenuItem::Normal;
    opt.maxIconWidth = c.iconSize().width() + 4;
    if (c.count() > 0)
        opt.icon = c.itemIcon(0);
    const QFontMetrics fm(v->font());
    const int szeroka = 10000;
    const int wokol = c.style()->sizeFromContents(QStyle::CT_MenuItem, &opt, QSize(szeroka, fm.height()), &c).width() - szeroka;
    int najszersza = 0;
    for (int i = 0; i < c.count(); ++i)
        najszersza = qMax(najszersza, fm.horizontalAdvance(c.itemText(i)));
    const int pasek = c.count() > c.maxVisibleItems() ? v->verticalScrollBar()->sizeHint().width() : 0;
    v->setMinimumWidth(najszersza + wokol + 2 * v->frameWidth() + pasek);
}
} // namespace ut_lista
