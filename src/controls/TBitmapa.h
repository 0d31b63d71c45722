#pragma once

#include "TColor.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// An off-screen picture with the canvas state the drawing routines rely on: a font with
// its colour, a brush, and a key colour whose pixels are skipped when the picture is
// drawn see-through. A new picture is white, as a fresh canvas is.
class TBitmapa final
{
public:
    TBitmapa() = default;
    // Width and Height in logical pixels; Skala device pixels to each, so text and edges
    // stay sharp on a scaled screen.
    TBitmapa(int Width, int Height, qreal Skala = 1.0);

    QImage Obraz;
    QFont Font;
    TColor FontColor = Kolor::clBlack;
    TColor BrushColor = Kolor::clWhite;
    TColor TransparentColor = Kolor::clWhite;
    bool Transparent = false;       // skip pixels of TransparentColor when drawn
    qreal Skala = 1.0;              // device pixels per logical pixel

    // In device pixels: what the pixel rows hold.
    int Width() const { return Obraz.width(); }
    int Height() const { return Obraz.height(); }

    // A new size, in logical pixels, starts white again; the canvas state stays, the pixel
    // format too unless the picture was empty.
    void UstawRozmiar(int Width, int Height);
    // Three bytes a pixel, blue, green, red; the picture is kept.
    void Na24Bity();
    // Four bytes a pixel; the picture is kept.
    void Na32Bity();

    void FillRect(const QRect &Rect, TColor Kolor);
    // Top-left aligned, clipped to Rect, on no background of its own, tabs expanded, "&"
    // marking a mnemonic. Smooth off draws only whole pixels of FontColor, so stencils
    // keep exact key colours.
    void DrawText(const QRect &Rect, const QString &Tekst, bool WordWrap, bool Smooth = true);

    void Draw(TBitmapa &Cel, QPoint Gdzie) const;
    void Draw(QPainter &Cel, QPoint Gdzie) const;

    // Text extent as one line, without breaking it or taking mnemonics out.
    static int TextWidth(const QFont &Font, const QString &Tekst);
    static int TextHeight(const QFont &Font);

private:
    QImage doRysowania() const;
};
