/*
 * Builds a QFont sized in pixels at a fixed 96 dpi: 9 points give 12.
 */
#include "TFont.h"

#include <cmath>

int TFont::pikseli() const
{
    return int(std::lround(Size * 96.0 / 72.0));
}

QFont TFont::doQFont() const
{
    QFont f(Name);
    // Qt refuses a pixel size below 1.
    f.setPixelSize(qMax(1, pikseli()));
    f.setBold(ma(fsBold));
    f.setItalic(ma(fsItalic));
    f.setUnderline(ma(fsUnderline));
    f.setStrikeOut(ma(fsStrikeOut));
    return f;
}
