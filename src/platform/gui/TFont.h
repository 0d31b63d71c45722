#pragma once

#include "TColor.h"

#include <QFont>
#include <QString>

// A font as the settings hold it: name, size in points, colour and style set.
class TFont final
{
public:
    enum Styl { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

    QString Name = QStringLiteral("Tahoma");
    int Size = 8;
    TColor Color = Kolor::clBlack;
    int Style = 0; // a set of Styl bits

    bool ma(Styl s) const { return (Style & s) != 0; }
    void ustaw(Styl s, bool on) { Style = on ? (Style | s) : (Style & ~s); }

    // Pixel size as the desktop lays it out at 96 dots per inch, so 8 pt is 11 px everywhere.
    int pikseli() const;
    QFont doQFont() const;

    bool operator==(const TFont &) const = default;
};
