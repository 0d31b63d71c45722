#include "TFont.h"

#include <QList>

#include <cmath>
#include <utility>

int TFont::pikseli() const
{
    return int(std::lround(Size * 96.0 / 72.0));
}

QFont TFont::doQFont() const
{
    // A thousand notes draw with the same two or three fonts: equal fonts share one copy.
    // Never freed: destroyed at exit, a QFont would go after the application's font cache.
    static auto &ostatnie = *new QList<std::pair<TFont, QFont>>;
    TFont klucz = *this;
    klucz.Color = Kolor::clBlack; // the colour is no part of a QFont
    for (const auto &[t, f] : std::as_const(ostatnie))
        if (t == klucz)
            return f;
    QFont f(Name);
    f.setPixelSize(qMax(1, pikseli()));
    f.setBold(ma(fsBold));
    f.setItalic(ma(fsItalic));
    f.setUnderline(ma(fsUnderline));
    f.setStrikeOut(ma(fsStrikeOut));
    if (ostatnie.size() >= 8)
        ostatnie.removeFirst();
    ostatnie.append({klucz, f});
    return f;
}
