#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPaintDevice;

// A caption laid out line by line as the label's plain drawing lays it out (top left, "&"
// marking a mnemonic, tabs expanded, optionally wrapped at the rectangle's width, clipped to
// it), so that parts of it can be drawn in formats of their own and found under the mouse
// without moving a single letter. Positions are the caption's.
class TUkladTekstu final
{
public:
    // Formaty over the caption's characters; they change no letter's place.
    TUkladTekstu(const QString &Tekst, const QFont &Font, const QRect &Rect, bool WordWrap,
                 QPaintDevice *Urzadzenie = nullptr, const QList<QTextLayout::FormatRange> &Formaty = {});
    TUkladTekstu(const TUkladTekstu &) = delete;
    TUkladTekstu &operator=(const TUkladTekstu &) = delete;

    // The letters in Kolor where no format gives another.
    void Rysuj(QPainter &Canvas, const QColor &Kolor) const;
    // The caption's character drawn at Punkt; -1 where no letter is.
    qsizetype ZnakW(QPointF Punkt) const;
    // Where the caption's characters Od..Od+Ile are drawn, on the line of the first of them;
    // empty when they are not drawn.
    QRectF Prostokat(qsizetype Od, qsizetype Ile) const;

private:
    qsizetype wUkladzie(qsizetype Znak) const;

    QRect FRect;
    QTextLayout FUklad;
    // For every character of the layout, its place in the caption; one more at the end.
    QList<qsizetype> FZnaki;
};
