#pragma once

#include <QStyledItemDelegate>

// Draws a notes-list cell with the part that matches the search in bold.
class TListaZnacznik final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
