/*
 * Holds the program's settings and moves them to and from XML. One list of names and fields,
 * KazdePole, drives both directions: reading hands each field to a czytaj overload and writing to
 * a dopisz overload, chosen by the field's type. Fonts and the fading record become child nodes
 * through function pairs of their own. Reading offers a field's present value as the fallback, so
 * the defaults set on construction stand in for what the file lacks. UtworzKonfig has to run
 * before anything uses Konfig, which is null until then.
 */
#include "wk_def.h"

#include "FolderProgramu.h"
#include "vxXML.h"

#include <type_traits>

namespace {
const QString cKonfig = QStringLiteral("Konfig");

const TvxXMLNode *dziecko(const TvxXMLNode *node, const QString &nazwa)
{
    return node ? node->NodeByName(nazwa) : nullptr;
}

// Unsigned values travel as signed 32-bit decimals; 8-bit fields keep the low eight bits.
template <typename T>
    requires std::is_integral_v<T>
void czytaj(const TvxXMLNode *node, const QString &nazwa, T &pole)
{
    // A stored 300 read into an 8-bit field becomes 44, that is 300 - 256.
    pole = T(TvxXMLWartosc::ValueDfZ(dziecko(node, nazwa), qint32(pole)));
}

// bool is an integral type too, but on an equal match a plain function wins over the template, so
// flags come here.
void czytaj(const TvxXMLNode *node, const QString &nazwa, bool &pole)
{
    pole = TvxXMLWartosc::ValueDfZ(dziecko(node, nazwa), pole);
}

void czytaj(const TvxXMLNode *node, const QString &nazwa, QString &pole)
{
    pole = TvxXMLWartosc::ValueDfZ(dziecko(node, nazwa), pole);
}

void czytaj(const TvxXMLNode *node, const QString &nazwa, TFont &pole)
{
    FontZXML(dziecko(node, nazwa), pole);
}

void czytaj(const TvxXMLNode *node, const QString &nazwa, TKonfigAlphaBlend &pole)
{
    AlphaBlendZXML(pole, dziecko(node, nazwa));
}

template <typename T>
    requires std::is_integral_v<T>
void dopisz(TvxXMLNode &node, const QString &nazwa, T v)
{
    // An unsigned 3000000000 is written as -1294967296, and the cast in czytaj turns it back into
    // 3000000000.
    node.Append(nazwa)->SetValueInt(qint32(v));
}

void dopisz(TvxXMLNode &node, const QString &nazwa, bool v)
{
    node.Append(nazwa)->SetValueBool(v);
}

void dopisz(TvxXMLNode &node, const QString &nazwa, const QString &v)
{
    node.Append(nazwa)->SetValue(v);
}

void dopisz(TvxXMLNode &node, const QString &nazwa, const TFont &v)
{
    FontDoXML(node.Append(nazwa), v);
}

void dopisz(TvxXMLNode &node, const QString &nazwa, const TKonfigAlphaBlend &v)
{
    AlphaBlendDoXML(v, node.Append(nazwa));
}

// AB is deduced as const when writing and as non-const when reading, so the same list serves both.
// The strings are the node names in the file: a renamed one makes values stored earlier fall back
// to the defaults.
template <typename AB, typename F>
void kazdePoleAlphaBlend(AB &ab, F &&f)
{
    f(QStringLiteral("Aktywne"), ab.Aktywne);
    f(QStringLiteral("MaxWart"), ab.MaxWart);
    f(QStringLiteral("MinWart"), ab.MinWart);
    f(QStringLiteral("PlusSpeed"), ab.PlusSpeed);
    f(QStringLiteral("MinusSpeed"), ab.MinusSpeed);
    f(QStringLiteral("OpoznPlus"), ab.OpoznPlus);
    f(QStringLiteral("OpoznMinus"), ab.OpoznMinus);
    f(QStringLiteral("Dziala_StayOnTop"), ab.Dziala_StayOnTop);
    f(QStringLiteral("Dziala_Zlozony"), ab.Dziala_Zlozony);
}

// The two arrays run in parallel: a style and its attribute name share an index.
const TFont::Styl cStyle[] = {TFont::fsBold, TFont::fsItalic, TFont::fsUnderline, TFont::fsStrikeOut};
const QString cNazwyStylu[] = {QStringLiteral("fsBold"), QStringLiteral("fsItalic"), QStringLiteral("fsUnderline"),
                               QStringLiteral("fsStrikeOut")};
} // namespace

TKonfig *Konfig = nullptr;

TKonfig::TKonfig()
{
    FTytulFont.ustaw(TFont::fsBold, true);
    // Copied after the title font is made bold, so the alarm title starts bold as well.
    FAlarmTytulFont = FTytulFont;
    // Red, not the title's grey: with the title's own colours a due alarm would blink unseen.
    FAlarmTytulKolorTla_1 = Kolor::clRed;
    FAlarmTytulKolorTla_2 = FTytulKolorTla_2;
    AlphaBlendDomyslne(AlphaBlend);
}

void TKonfig::KopiujZ(const TKonfig &Source)
{
    *this = Source;
}

// A new setting needs a line here to be both read and saved.
template <typename K, typename F>
void TKonfig::KazdePole(K &k, F &&f)
{
    f(QStringLiteral("FontTytul"), k.FTytulFont);
    f(QStringLiteral("FontTresc"), k.FTrescFont);
    f(QStringLiteral("TytulKolorTla_1"), k.FTytulKolorTla_1);
    f(QStringLiteral("TytulKolorTla_2"), k.FTytulKolorTla_2);
    f(QStringLiteral("TrescKolorTla"), k.FTrescKolorTla);
    f(QStringLiteral("AlphaBlend"), k.AlphaBlend);
    f(QStringLiteral("MinimSzerZlozonego"), k.FMinimSzerZlozonego);
    f(QStringLiteral("ZlozAuto"), k.FZlozAuto);
    f(QStringLiteral("ZlozAutoCzas"), k.FZlozAutoCzas);
    f(QStringLiteral("KlikniecieRozwija"), k.FKlikniecieRozwija);
    f(QStringLiteral("SprawdzajPisownie"), k.FSprawdzajPisownie);
    f(QStringLiteral("JezykPisowni"), k.FJezykPisowni);
    f(QStringLiteral("AlarmTytulFont"), k.FAlarmTytulFont);
    f(QStringLiteral("AlarmTytulKolorTla_1"), k.FAlarmTytulKolorTla_1);
    f(QStringLiteral("AlarmTytulKolorTla_2"), k.FAlarmTytulKolorTla_2);
    f(QStringLiteral("AlarmMig"), k.FAlarmMig);
    f(QStringLiteral("MinSzerokosc"), k.FMinSzerokosc);
    f(QStringLiteral("MaxSzerokosc"), k.FMaxSzerokosc);
}

void TKonfig::Czytaj()
{
    Czytaj(PlikKonfiguracji());
}

void TKonfig::Czytaj(const QString &plik)
{
    TvxXML xml;
    try {
        xml.LoadFromFile(plik);
    } catch (const EBladPliku &) {
        // An unreadable file reads like a missing one.
    }
    const TvxXMLNode *konfig = xml.MainNode().NodeByName(cKonfig);
    // Without a Konfig node the fields get null nodes: fonts and plain values stay as they are,
    // while AlphaBlend is first reset to its defaults.
    KazdePole(*this, [konfig](const QString &nazwa, auto &pole) { czytaj(konfig, nazwa, pole); });
}

void TKonfig::Zapisz() const
{
    Zapisz(PlikKonfiguracji());
}

void TKonfig::Zapisz(const QString &plik) const
{
    // Loaded first, so the storage sections in the file are kept.
    TvxXML xml;
    // Not caught here, unlike in Czytaj: if loading throws, SaveToFile is not reached and the file
    // is not overwritten. Podaj in the settings dialog shows the error.
    xml.LoadFromFile(plik);
    TvxXMLNode *konfig = xml.NodeByName(cKonfig, true);
    // dopisz appends nodes, so without this each save would add a second set of fields beside the
    // old one.
    konfig->Clear();
    KazdePole(*this, [konfig](const QString &nazwa, const auto &pole) { dopisz(*konfig, nazwa, pole); });
    xml.SaveToFile(plik);
}

void UtworzKonfig()
{
    Konfig = new TKonfig;
    Konfig->Czytaj();
}

void ZwolnijKonfig()
{
    delete Konfig;
    Konfig = nullptr;
}

QString PlikKonfiguracji()
{
    return FolderProgramu::Plik(QStringLiteral(".xml"));
}

void AlphaBlendDomyslne(TKonfigAlphaBlend &ab)
{
    ab = TKonfigAlphaBlend();
}

void AlphaBlendDoXML(const TKonfigAlphaBlend &ab, TvxXMLNode *node)
{
    if (node)
        kazdePoleAlphaBlend(ab, [node](const QString &nazwa, const auto &pole) { dopisz(*node, nazwa, pole); });
}

void AlphaBlendZXML(TKonfigAlphaBlend &ab, const TvxXMLNode *node)
{
    // Fields missing from the node end up with the defaults, not with what ab held before.
    AlphaBlendDomyslne(ab);
    kazdePoleAlphaBlend(ab, [node](const QString &nazwa, auto &pole) { czytaj(node, nazwa, pole); });
}

void FontDoXML(TvxXMLNode *node, const TFont &font)
{
    if (!node)
        return;
    node->Clear();
    dopisz(*node, QStringLiteral("Color"), font.Color);
    node->Append(QStringLiteral("Name"))->SetValue(font.Name);
    dopisz(*node, QStringLiteral("Size"), font.Size);
    TvxXMLAttrs &styl = node->Append(QStringLiteral("Style"))->Attr();
    for (int i = 0; i < 4; ++i)
        styl.Append(cNazwyStylu[i], TvxXMLTekst::ZBool(font.ma(cStyle[i])));
}

void FontZXML(const TvxXMLNode *node, TFont &font)
{
    // A missing node leaves the font untouched, and further down an empty name keeps the present
    // one.
    if (!node)
        return;
    czytaj(node, QStringLiteral("Color"), font.Color);
    const QString nazwa = node->NodeValueDf(QStringLiteral("Name"), QString());
    if (!nazwa.isEmpty())
        font.Name = nazwa;
    czytaj(node, QStringLiteral("Size"), font.Size);
    // The old flags are saved because the style is rebuilt from zero. Each flag missing from the
    // file falls back to its old state: a bold font read from a Style node that holds only a true
    // fsItalic ends up bold and italic.
    const int byly = font.Style;
    font.Style = 0;
    const TvxXMLNode *styl = node->NodeByName(QStringLiteral("Style"));
    for (int i = 0; i < 4; ++i) {
        const bool df = (byly & cStyle[i]) != 0;
        font.ustaw(cStyle[i], styl ? styl->Attr().AttrValueDf(cNazwyStylu[i], df) : df);
    }
}
