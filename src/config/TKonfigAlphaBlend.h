#pragma once

#include <QtGlobal>

// How notes fade (a part of TKonfig, module wk_def): opacities 0..255, steps per tick, delays in milliseconds.
struct TKonfigAlphaBlend {
    bool Aktywne = true;
    quint8 MaxWart = 255;
    quint8 MinWart = 150;
    quint8 PlusSpeed = 30;
    quint8 MinusSpeed = 10;
    quint32 OpoznPlus = 0;
    quint32 OpoznMinus = 3000;
    bool Dziala_StayOnTop = true; // notes always on top are dimmed too
    bool Dziala_Zlozony = true;   // collapsed notes are dimmed too

    bool operator==(const TKonfigAlphaBlend &) const = default;
};
