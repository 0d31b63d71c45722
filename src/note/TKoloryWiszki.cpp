#include "TKoloryWiszki.h"

#include "TvxXMLNode.h"
#include "TvxXMLTekst.h"
#include "wk_def.h"

#include <QColor>

#include <cmath>

namespace {

const QString cKolory = QStringLiteral("Kolory");

// 0xRRGGBB as written on a web page, to the stored 0x00BBGGRR.
constexpr TColor rgb(quint32 v)
{
    return TColor(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

constexpr TColor cCiemnyTekst = rgb(0x1A1A1A);

const TKoloryWiszki::TPreset cPresety[] = {
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "Żół&ty"), rgb(0xFFF176), rgb(0xFFD54F), rgb(0xFFF9C4), cCiemnyTekst},
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "&Pomarańczowy"), rgb(0xFFCC80), rgb(0xFFA726), rgb(0xFFE0B2), cCiemnyTekst},
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "&Czerwony"), rgb(0xEF9A9A), rgb(0xE57373), rgb(0xFFCDD2), cCiemnyTekst},
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "&Różowy"), rgb(0xF8BBD0), rgb(0xF48FB1), rgb(0xFCE4EC), cCiemnyTekst},
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "&Fioletowy"), rgb(0xD1C4E9), rgb(0xB39DDB), rgb(0xEDE7F6), cCiemnyTekst},
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "&Niebieski"), rgb(0xBBDEFB), rgb(0x90CAF9), rgb(0xE3F2FD), cCiemnyTekst},
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "&Zielony"), rgb(0xC5E1A5), rgb(0xAED581), rgb(0xF1F8E9), cCiemnyTekst},
    {QT_TRANSLATE_NOOP("TKoloryWiszki", "&Grafitowy"), rgb(0x616161), rgb(0x424242), rgb(0x303030), rgb(0xFFFFFF)},
};

// The four colours in file order, for reading and writing alike.
template <typename K, typename F>
void kazdyKolor(K &k, F &&f)
{
    f(QStringLiteral("TytulKolorTla_1"), k.TytulKolorTla_1);
    f(QStringLiteral("TytulKolorTla_2"), k.TytulKolorTla_2);
    f(QStringLiteral("TrescKolorTla"), k.TrescKolorTla);
    f(QStringLiteral("KolorTekstu"), k.KolorTekstu);
}

// A plain colour or a system colour by its index; anything else in the top bytes is none.
std::optional<TColor> kolorZ(const TvxXMLNode *n)
{
    if (!n)
        return std::nullopt;
    // A text that is no number gives whichever default it is handed.
    const TColor c = TvxXMLTekst::DoInt(n->Value(), 0);
    if (c != TvxXMLTekst::DoInt(n->Value(), 1))
        return std::nullopt;
    if (Kolor::JestSystemowy(c) && (quint32(c) & 0xFFFFFF00u) != quint32(Kolor::clSystemColor))
        return std::nullopt;
    return c;
}

double luminancja(TColor c)
{
    const QColor q = Kolor::DoRGB(c);
    const auto liniowa = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * liniowa(q.red()) + 0.7152 * liniowa(q.green()) + 0.0722 * liniowa(q.blue());
}

// Part of the way from one colour to another, channel by channel.
TColor ku(TColor od, TColor cel, double czesc)
{
    const QColor a = Kolor::DoRGB(od);
    const QColor b = Kolor::DoRGB(cel);
    const auto kanal = [czesc](int x, int y) { return int(std::lround(x + (y - x) * czesc)); };
    return Kolor::ZRGB(QColor(kanal(a.red(), b.red()), kanal(a.green(), b.green()), kanal(a.blue(), b.blue())));
}

TFont zKolorem(TFont f, const std::optional<TColor> &kolor)
{
    if (kolor)
        f.Color = *kolor;
    return f;
}

} // namespace

TColor TKoloryWiszki::Tytul1(const TKonfig &k) const
{
    return TytulKolorTla_1.value_or(k.TytulKolorTla_1());
}

TColor TKoloryWiszki::Tytul2(const TKonfig &k) const
{
    return TytulKolorTla_2.value_or(k.TytulKolorTla_2());
}

TColor TKoloryWiszki::Tresc(const TKonfig &k) const
{
    return TrescKolorTla.value_or(k.TrescKolorTla());
}

TFont TKoloryWiszki::TytulFont(const TKonfig &k) const
{
    return zKolorem(k.TytulFont(), KolorTekstu);
}

TFont TKoloryWiszki::TrescFont(const TKonfig &k) const
{
    return zKolorem(k.TrescFont(), KolorTekstu);
}

TKoloryWiszki TKoloryWiszki::TPreset::Kolory() const
{
    return {Tytul1, Tytul2, Tresc, Tekst};
}

std::span<const TKoloryWiszki::TPreset> TKoloryWiszki::Presety()
{
    return cPresety;
}

TKoloryWiszki TKoloryWiszki::ZTla(TColor Tlo)
{
    // Black or white reads at 4.58:1 at worst.
    const bool czarny = Kontrast(Tlo, Kolor::clBlack) >= Kontrast(Tlo, Kolor::clWhite);
    const TColor tekst = czarny ? Kolor::clBlack : Kolor::clWhite;
    // A shade toward the text, as far as the text still reads on it; where none does, one
    // away from it, on which it reads better still.
    for (const double czesc : {0.25, 0.2, 0.15, 0.1, 0.05})
        if (const TColor cien = ku(Tlo, tekst, czesc); Kontrast(cien, tekst) >= 4.5)
            return {cien, Tlo, Tlo, tekst};
    return {ku(Tlo, czarny ? Kolor::clWhite : Kolor::clBlack, 0.4), Tlo, Tlo, tekst};
}

double TKoloryWiszki::Kontrast(TColor a, TColor b)
{
    const double la = luminancja(a);
    const double lb = luminancja(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::unique_ptr<TKoloryWiszki> TKoloryWiszki::CzytajZ(const TvxXMLNode &UserData)
{
    const TvxXMLNode *n = UserData.NodeByName(cKolory);
    if (!n)
        return nullptr;
    auto k = std::make_unique<TKoloryWiszki>();
    kazdyKolor(*k, [n](const QString &nazwa, std::optional<TColor> &pole) { pole = kolorZ(n->NodeByName(nazwa)); });
    return k;
}

void TKoloryWiszki::ZapiszDo(const TKoloryWiszki *Kolory, TvxXMLNode &UserData)
{
    if (!Kolory) {
        UserData.DeleteByName(cKolory);
        return;
    }
    TvxXMLNode *n = UserData.NodeByName(cKolory, true);
    kazdyKolor(*Kolory, [n](const QString &nazwa, const std::optional<TColor> &pole) {
        if (pole)
            n->NodeByName(nazwa, true)->SetValueInt(*pole);
    });
}
