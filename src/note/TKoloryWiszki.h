#pragma once

#include "TColor.h"
#include "TFont.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <span>

class TKonfig;
class TvxXMLNode;

// A note's colours of its own: the title's gradient, the body and the text on both. A colour
// it lacks (one its file holds unreadable) is the settings' and follows them.
class TKoloryWiszki final
{
    Q_DECLARE_TR_FUNCTIONS(TKoloryWiszki)
public:
    std::optional<TColor> TytulKolorTla_1;
    std::optional<TColor> TytulKolorTla_2;
    std::optional<TColor> TrescKolorTla;
    std::optional<TColor> KolorTekstu;

    bool operator==(const TKoloryWiszki &) const = default;

    // What the note shows: its own colour where it has one, else the settings'.
    TColor Tytul1(const TKonfig &k) const;
    TColor Tytul2(const TKonfig &k) const;
    TColor Tresc(const TKonfig &k) const;
    TFont TytulFont(const TKonfig &k) const;
    TFont TrescFont(const TKonfig &k) const;

    // Colours of our design; each text reads on its body and on both ends of its title.
    struct TPreset {
        const char *Nazwa; // untranslated: tr(Nazwa) is the caption
        TColor Tytul1, Tytul2, Tresc, Tekst;
        TKoloryWiszki Kolory() const;
    };
    static std::span<const TPreset> Presety();
    // A body colour chosen freely: black or white text, whichever reads better, and a title
    // from a shade of the body down to the body itself; the text reads on all of it.
    static TKoloryWiszki ZTla(TColor Tlo);
    // The contrast ratio of two colours by their relative luminance, 1 to 21.
    static double Kontrast(TColor a, TColor b);

    // The "Kolory" element of a note's user data; null without one. A value that is no
    // colour is left to the settings.
    static std::unique_ptr<TKoloryWiszki> CzytajZ(const TvxXMLNode &UserData);
    // Writes the colours the note has into "Kolory", leaving what it could not read as it
    // stands; without colours of its own (null) the element goes.
    static void ZapiszDo(const TKoloryWiszki *Kolory, TvxXMLNode &UserData);
};
