#include "TColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace Kolor {

namespace {
QPalette::ColorRole rolaSystemowa(int index, QPalette::ColorGroup &group)
{
    group = QPalette::Active;
    switch (index) {
    case 5: return QPalette::Base;               // window
    case 6: return QPalette::Shadow;             // window frame
    case 7: case 8: case 9: return QPalette::Text; // menu text, window text, caption text
    case 13: case 29: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Mid;               // button shadow
    case 17: group = QPalette::Disabled; return QPalette::Text;
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;             // button highlight
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    case 26: return QPalette::Link;
    default: return QPalette::Button;            // button face, menus, borders and the rest
    }
}
} // namespace

QColor DoRGB(TColor c)
{
    const quint32 v = quint32(c);
    if (JestSystemowy(c)) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = rolaSystemowa(int(v & 0xFF), group);
        return QGuiApplication::palette().color(group, role);
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor ZRGB(const QColor &c)
{
    return TColor(quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16));
}

} // namespace Kolor
