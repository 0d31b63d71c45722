/*
 * An off-screen image addressed in logical units, while its pixel buffer is larger or smaller by
 * Skala. Filling and text painting work on the buffer directly; drawing it elsewhere goes through
 * doRysowania, which first cuts out the transparent colour if asked.
 */
#include "TBitmapa.h"

#include <QFontMetrics>
#include <QPainter>

TBitmapa::TBitmapa(int Width, int Height, qreal Skala)
    : Skala(Skala)
{
    UstawRozmiar(Width, Height);
}

void TBitmapa::UstawRozmiar(int Width, int Height)
{
    // A null image has no format to keep, so it starts as 32-bit; otherwise a resize keeps the
    // format but not the picture.
    const QImage::Format format = Obraz.isNull() ? QImage::Format_RGB32 : Obraz.format();
    Obraz = QImage(qRound(qMax(0, Width) * Skala), qRound(qMax(0, Height) * Skala), format);
    // Lets painters use logical coordinates: 100 by 20 at scale 1.5 is a buffer of 150 by 30.
    Obraz.setDevicePixelRatio(Skala);
    Obraz.fill(Qt::white);
}

void TBitmapa::Na24Bity()
{
    if (Obraz.format() != QImage::Format_BGR888)
        Obraz = Obraz.convertToFormat(QImage::Format_BGR888);
}

void TBitmapa::Na32Bity()
{
    if (Obraz.format() != QImage::Format_RGB32)
        Obraz = Obraz.convertToFormat(QImage::Format_RGB32);
}

void TBitmapa::FillRect(const QRect &Rect, TColor Kolor)
{
    // Remembered even when there is no image to fill.
    BrushColor = Kolor;
    if (Obraz.isNull())
        return;
    QPainter p(&Obraz);
    p.fillRect(Rect, Kolor::DoRGB(Kolor));
}

void TBitmapa::DrawText(const QRect &Rect, const QString &Tekst, bool WordWrap, bool Smooth)
{
    if (Obraz.isNull() || Rect.isEmpty())
        return;
    QPainter p(&Obraz);
    QFont f = Font;
    if (!Smooth)
        f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Kolor::DoRGB(FontColor));
    p.setClipRect(Rect);
    // With TextShowMnemonic, "&A" is drawn as an underlined A.
    int flagi = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextExpandTabs;
    if (WordWrap)
        flagi |= Qt::TextWordWrap;
    p.drawText(Rect, flagi, Tekst);
}

QImage TBitmapa::doRysowania() const
{
    if (!Transparent)
        return Obraz;
    // Four bytes a pixel, as the QRgb cast below needs; Obraz itself stays unchanged.
    QImage z = Obraz.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so only the colour is compared; a match becomes 0, fully
    // transparent.
    const QRgb klucz = Kolor::DoRGB(TransparentColor).rgb() & 0xFFFFFF;
    for (int y = 0; y < z.height(); ++y) {
        auto *wiersz = reinterpret_cast<QRgb *>(z.scanLine(y));
        for (int x = 0; x < z.width(); ++x)
            if ((wiersz[x] & 0xFFFFFF) == klucz)
                wiersz[x] = 0;
    }
    return z;
}

void TBitmapa::Draw(TBitmapa &Cel, QPoint Gdzie) const
{
    if (Cel.Obraz.isNull() || Obraz.isNull())
        return;
    QPainter p(&Cel.Obraz);
    Draw(p, Gdzie);
}

void TBitmapa::Draw(QPainter &Cel, QPoint Gdzie) const
{
    Cel.drawImage(Gdzie, doRysowania());
}

// Measures with the font passed in, not the bitmap's own, and Skala plays no part.
int TBitmapa::TextWidth(const QFont &Font, const QString &Tekst)
{
    return QFontMetrics(Font).horizontalAdvance(Tekst);
}

int TBitmapa::TextHeight(const QFont &Font)
{
    return QFontMetrics(Font).height();
}
