/*
 * Paints a cell in two passes when its text contains the search: the style draws everything but
 * the text, then a text layout draws the text with the match in bold. A cell without a match gets
 * the standard painting, even in a row found by a later line of its body.
 */
#include "wk_ListaZnacznik.h"

#include "TSzukanie.h"
#include "wk_ListaModel.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

void TListaZnacznik::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const std::optional<TSzukanie::TTrafienie> trafienie =
        TSzukanie::Znajdz(index.data().toString(), index.data(TListaModel::SzukaneRole).toString());
    if (!trafienie) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opcje = option;
    initStyleOption(&opcje, index);
    const QString tekst = opcje.text;
    // Emptied so that the style draws background, selection and icon without a second, plain text
    // underneath.
    opcje.text.clear();
    const QWidget *widget = opcje.widget;
    QStyle *styl = widget ? widget->style() : QApplication::style();
    styl->drawControl(QStyle::CE_ItemViewItem, &opcje, painter, widget);

    const QRect obszar = styl->subElementRect(QStyle::SE_ItemViewItemText, &opcje, widget).adjusted(2, 0, -2, 0);
    QTextLayout uklad(tekst, opcje.font);
    QTextCharFormat gruby;
    gruby.setFontWeight(QFont::Bold);
    uklad.setFormats({{int(trafienie->Poczatek), int(trafienie->Dlugosc), gruby}});
    uklad.beginLayout();
    QTextLine linia = uklad.createLine();
    // Wide enough to keep the text on one line; the clip below cuts what overruns the cell.
    linia.setLineWidth(1e6);
    uklad.endLayout();

    painter->save();
    painter->setClipRect(obszar);
    const bool wybrany = opcje.state.testFlag(QStyle::State_Selected);
    painter->setPen(opcje.palette.color(wybrany ? QPalette::HighlightedText : QPalette::Text));
    const qreal y = obszar.top() + (obszar.height() - linia.height()) / 2;
    uklad.draw(painter, QPointF(obszar.left(), y));
    painter->restore();
}
