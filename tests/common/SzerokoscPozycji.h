#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionMenuItem>

// The width a combo box's item needs in its drop-down. The items are drawn as menu items,
// whose size hint is at least the style's minimum for a menu: what a name needs is its own
// width and the room the style lays around it.
inline int SzerokoscPozycji(const QComboBox *c, int i)
{
    QStyleOptionMenuItem opt;
    opt.initFrom(c->view());
    opt.menuItemType = QStyleOptionMenuItem::Normal;
    opt.text = c->itemText(i);
    opt.icon = c->itemIcon(i);
    opt.maxIconWidth = c->iconSize().width() + 4;
    const QFontMetrics fm(c->view()->font());
    // Far above any minimum, so only the room around the name is added to it.
    const int szeroka = 10000;
    const int wokol = c->style()->sizeFromContents(QStyle::CT_MenuItem, &opt, QSize(szeroka, fm.height()), c).width() - szeroka;
    return fm.horizontalAdvance(opt.text) + wokol;
}
