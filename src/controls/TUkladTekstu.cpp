// TUkladTekstu: the label's text layout, step by step as the painter's own text drawing does it.
#include "TUkladTekstu.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

// Builds the text to lay out and, in FZnaki, the caption index of each of its characters, which
// the other methods use to translate positions. "a&bc" is laid out as "abc" with FZnaki 0, 2, 3,
// 4.
TUkladTekstu::TUkladTekstu(const QString &Tekst, const QFont &Font, const QRect &Rect, bool WordWrap,
                           QPaintDevice *Urzadzenie, const QList<QTextLayout::FormatRange> &Formaty)
    : FRect(Rect)
{
    QList<QTextLayout::FormatRange> formaty;
    // CR shows as a space and LF breaks the line; "&&" is one "&", "&x" an underlined x.
    QString t;
    t.reserve(Tekst.size());
    bool taby = false;
    for (qsizetype i = 0; i < Tekst.size(); ++i) {
        QChar c = Tekst[i];
        if (c == u'&') {
            // A lone "&" at the end of the caption is dropped.
            if (++i == Tekst.size())
                break;
            c = Tekst[i];
            if (c != u'&')
                formaty.append({int(t.size()), 1, {}});
        }
        taby = taby || c == u'\t';
        FZnaki.append(i);
        t.append(c == u'\r' ? QChar(u' ') : c == u'\n' ? QChar(QChar::LineSeparator) : c);
    }
    // The closing entry lets a range that runs to the caption's end map to the end of the layout.
    FZnaki.append(Tekst.size());
    // Done before the caller's ranges join the list, so only mnemonics are underlined here.
    for (QTextLayout::FormatRange &m : formaty)
        m.format.setFontUnderline(true);
    for (const QTextLayout::FormatRange &r : Formaty) {
        const qsizetype od = wUkladzie(r.start);
        const qsizetype ile = wUkladzie(r.start + r.length) - od;
        // A range covering nothing but a dropped "&" comes out empty and is skipped.
        if (ile > 0)
            formaty.append({int(od), int(ile), r.format});
    }

    FUklad.setText(t);
    FUklad.setFont(Urzadzenie ? QFont(Font, Urzadzenie) : Font);
    const QFontMetricsF fm(FUklad.font());
    QTextOption o;
    if (taby)
        o.setTabStopDistance(qRound(fm.horizontalAdvance(u'x') * 8));
    o.setTextDirection(QGuiApplication::layoutDirection());
    o.setAlignment(Qt::AlignLeft);
    FUklad.setTextOption(o);
    FUklad.setCacheEnabled(true);
    // Before the layout: new formats undo it.
    FUklad.setFormats(formaty);
    if (t.isEmpty())
        return;
    const qreal szer = WordWrap ? qMax<qreal>(0, Rect.width()) : 0x01000000;
    const qreal leading = fm.leading();
    qreal wys = -leading;
    FUklad.beginLayout();
    for (QTextLine l = FUklad.createLine(); l.isValid(); l = FUklad.createLine()) {
        l.setLineWidth(szer);
        wys = std::ceil(wys + leading); // lines on whole pixels
        l.setPosition(QPointF(0, wys));
        wys += l.ascent() + l.descent();
        // The line that reaches the bottom is kept, to be clipped when drawn; text after it gets
        // no line.
        if (wys >= Rect.height())
            break;
    }
    FUklad.endLayout();
}

void TUkladTekstu::Rysuj(QPainter &Canvas, const QColor &Kolor) const
{
    Canvas.save();
    Canvas.setPen(Kolor);
    Canvas.setClipRect(FRect, Qt::IntersectClip);
    FUklad.draw(&Canvas, FRect.topLeft());
    Canvas.restore();
}

// Returns the caption index of the character under the point, or -1 outside FRect, beside a line's
// text or below the last line.
qsizetype TUkladTekstu::ZnakW(QPointF Punkt) const
{
    const QPointF p = Punkt - FRect.topLeft();
    if (!FRect.contains(Punkt.toPoint()))
        return -1;
    for (int i = 0; i < FUklad.lineCount(); ++i) {
        const QTextLine l = FUklad.lineAt(i);
        if (p.y() < l.y() || p.y() >= l.y() + l.height() || p.x() < l.x() || p.x() >= l.x() + l.naturalTextWidth())
            continue;
        const int z = l.xToCursor(p.x(), QTextLine::CursorOnCharacter);
        return z >= l.textStart() && z < l.textStart() + l.textLength() ? FZnaki[z] : -1;
    }
    return -1;
}

// Covers only the part of the range on the line where it starts; a range that wraps is cut at that
// line's end. Empty when the start has no line.
QRectF TUkladTekstu::Prostokat(qsizetype Od, qsizetype Ile) const
{
    const qsizetype od = wUkladzie(Od);
    const QTextLine l = FUklad.lineForTextPosition(int(od));
    if (!l.isValid())
        return {};
    const qsizetype koniec = std::min<qsizetype>(wUkladzie(Od + Ile), l.textStart() + l.textLength());
    // In right-to-left text the end can lie left of the start, hence the min and max below.
    const qreal x1 = l.cursorToX(int(od));
    const qreal x2 = l.cursorToX(int(koniec));
    return QRectF(QPointF(std::min(x1, x2), l.y()), QPointF(std::max(x1, x2), l.y() + l.height()))
        .translated(FRect.topLeft());
}

// Gives the first layout position whose caption index is not below Znak; FZnaki is ascending, as
// the binary search requires. In "a&bc" both 1, the "&", and 2, the "b", give 1.
qsizetype TUkladTekstu::wUkladzie(qsizetype Znak) const
{
    return std::lower_bound(FZnaki.cbegin(), FZnaki.cend(), Znak) - FZnaki.cbegin();
}
