#pragma once

#include "TBitmapa.h"
#include "TColor.h"

#include <QObject>
#include <QRect>
#include <QString>

// Pixel routines of the gradient label: gradient fills, quarter turns and text drawn
// through key colours. They know nothing of any control.
namespace ut_graf {
Q_NAMESPACE

enum TUT_TypGradientu { tgBrak, tgPoziomy, tgPionowy };
Q_ENUM_NS(TUT_TypGradientu)

enum TUT_BMPObrot { ob0, ob90, ob180, ob270 };
Q_ENUM_NS(TUT_BMPObrot)

// Left column Kolor1, towards Kolor2 on the right (never quite reaching it).
void GradientPoziomy(TBitmapa &Bitmapa, TColor Kolor1, TColor Kolor2);
// Top row Kolor1, towards Kolor2 at the bottom (never quite reaching it).
void GradientPionowy(TBitmapa &Bitmapa, TColor Kolor1, TColor Kolor2);

// D becomes S turned clockwise; D's key colour and see-through flag stay.
void ObrocBitmape(TBitmapa &S, TBitmapa &D, TUT_BMPObrot Obrot);

// Lays a stencil of the text over T at Rc: the glyphs in KolorTekstu on KolorWypelnienia,
// with pixels of KolorKlucza skipped when Przezroczysty.
void RysujTekstMaska(TBitmapa &T, const QRect &Rc, const QString &Tekst, int X, int Y,
                     TColor KolorTekstu, TColor KolorWypelnienia, bool Przezroczysty,
                     TColor KolorKlucza, bool WordWrap);

// Paints background and text into Rc of T. X and Y both -1 centre the text.
void RysujTekstGradient(TBitmapa &T, const QString &Tekst, const QRect &Rc, int X, int Y,
                        TColor KolorLiter1, TColor KolorLiter2, TColor KolorTla1,
                        TColor KolorTla2, TColor KolorTransparentL, TColor KolorTransparentT,
                        TUT_TypGradientu TypTla, TUT_TypGradientu TypLiter,
                        bool Przezroczysty, bool WordWrap);
} // namespace ut_graf
