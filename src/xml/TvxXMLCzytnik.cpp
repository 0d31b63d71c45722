#include "TvxXMLCzytnik.h"
#include "TvxXMLTekst.h"

#include "KodowanieAnsi.h"

#include <QtEndian>

#include <cstring>
#include <iterator>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the text is read as little-endian UTF-16 code units");

namespace {

bool odstep(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

QStringView przytnij(QStringView t)
{
    qsizetype od = 0;
    qsizetype doo = t.size();
    while (od < doo && t[od].unicode() <= 32)
        ++od;
    while (doo > od && t[doo - 1].unicode() <= 32)
        --doo;
    return t.sliced(od, doo - od);
}

bool rowneAscii(QStringView t, QStringView wzor)
{
    if (t.size() < wzor.size())
        return false;
    for (qsizetype i = 0; i < wzor.size(); ++i) {
        char16_t c = t[i].unicode();
        if (c >= u'a' && c <= u'z')
            c -= u'a' - u'A';
        if (c != wzor[i].unicode())
            return false;
    }
    return true;
}

// The four entities the writer makes, in any letter case; any other "&" stays as it is.
QString odescapuj(QStringView t, qsizetype amp)
{
    struct Encja
    {
        QStringView nazwa;
        char16_t znak;
    };
    static constexpr Encja encje[] = {{u"&QUOT;", u'"'}, {u"&GT;", u'>'}, {u"&LT;", u'<'}, {u"&AMP;", u'&'}};
    QString wynik;
    wynik.reserve(t.size());
    qsizetype od = 0;
    while (amp >= 0) {
        wynik += t.sliced(od, amp - od);
        od = amp + 1;
        wynik += u'&';
        for (const Encja &e : encje) {
            if (rowneAscii(t.sliced(amp), e.nazwa)) {
                wynik.back() = e.znak;
                od = amp + e.nazwa.size();
                break;
            }
        }
        amp = t.indexOf(u'&', od);
    }
    wynik += t.sliced(od);
    return wynik;
}

// What the tree's parts take of the heap, as they are made: a node from its pool and its
// place in the parent's list; an attribute, its block and its place; a text's block beyond
// its characters; a byte block's buffer beyond its bytes.
constexpr qsizetype KosztWezla = sizeof(TvxXMLNode) + 2 * sizeof(void *);
constexpr qsizetype KosztAtrybutu = sizeof(TvxXMLAttr) + 4 * sizeof(void *);
constexpr qsizetype KosztTekstu = 32;
constexpr qsizetype KosztBloku = 512;

bool koniecNazwyElementu(char16_t c)
{
    return odstep(c) || c == u'/' || c == u'>';
}

bool koniecNazwyAtrybutu(char16_t c)
{
    return odstep(c) || c == u'=' || c == u'>';
}

bool koniecNazwyZamykajacej(char16_t c)
{
    return odstep(c) || c == u'>';
}

} // namespace

TvxXMLCzytnik::TvxXMLCzytnik(TvxXML &xml) : FXml(xml)
{
}

bool TvxXMLCzytnik::Czytaj(const TvxXMLBuf &buf)
{
    TvxXMLNode &main = FXml.MainNode();
    main.Clear();
    if (buf.size() < 2)
        return false;
    if (buf.startsWith("\xFF\xFE")) {
        FXml.SetUnicode(true);
        FBaza = buf.constData() + 2;
        FDlugosc = buf.size() - 2;
    } else {
        FXml.SetUnicode(false);
        FSurowe = buf.constData();
        FZdekodowany = KodowanieAnsi::Dekoduj(buf);
        FBaza = reinterpret_cast<const char *>(FZdekodowany.utf16());
        FDlugosc = FZdekodowany.size() * 2;
    }
    FPoz = 0;
    FKoniec = false;
    FPamiec = PamiecNaPoczatek + PamiecNaBajt * FDlugosc;
    wyrownaj();
    const bool wynik = czytajDzieci(main, 0, true);
    if (FXml.AllowNoEndTag())
        przestaw(main);
    return wynik;
}

bool TvxXMLCzytnik::nieparzysty(const char *baza) const
{
    return ((reinterpret_cast<quintptr>(baza) + quintptr(FPoz)) & 1) != 0;
}

void TvxXMLCzytnik::wyrownaj()
{
    FAktywna = FBaza;
    if (zostalo() == 0 || !nieparzysty(FBaza))
        return;
    if (!FBazaPrzesunieta) {
        // One copy serves every odd position, so odd byte blocks cost no more than one.
        FPrzesuniety.resize(FDlugosc + 1);
        char *d = FPrzesuniety.data();
        if (nieparzysty(d))
            ++d;
        std::memcpy(d, FBaza, size_t(FDlugosc));
        FBazaPrzesunieta = d;
    }
    FAktywna = FBazaPrzesunieta;
}

bool TvxXMLCzytnik::wydaj(qsizetype bajtow)
{
    FPamiec -= bajtow;
    if (FPamiec >= 0)
        return true;
    FKoniec = true;
    FNiedopasowany.clear();
    return false;
}

// A text of the tree's own; its cost is counted, and the next node or attribute pays for it.
QString TvxXMLCzytnik::kopia(QStringView t)
{
    if (!t.isEmpty())
        FPamiec -= KosztTekstu + 2 * t.size();
    return t.toString();
}

QString TvxXMLCzytnik::wspolny(QStringView t)
{
    // Stored files repeat the same names and short values section after section; a small
    // direct-mapped table keeps the last text of each slot, so a repeat costs no allocation.
    if (t.isEmpty() || t.size() > 32)
        return kopia(t);
    const size_t slot = (size_t(t.size()) * 31 + t.front().unicode() * 7 + t[t.size() / 2].unicode() * 3
                         + t.back().unicode())
        & (FWspolne.size() - 1);
    QString &zapamietany = FWspolne[slot];
    if (zapamietany != t)
        zapamietany = kopia(t);
    return zapamietany;
}

QString TvxXMLCzytnik::wartosc(QStringView t)
{
    const qsizetype amp = t.indexOf(u'&');
    if (amp < 0)
        return wspolny(t);
    QString wynik = odescapuj(t, amp);
    FPamiec -= KosztTekstu + 2 * wynik.size();
    return wynik;
}

void TvxXMLCzytnik::pominOdstepy()
{
    const int c = znak();
    if (c != brak && odstep(char16_t(c)))
        czytajDo([](char16_t z) { return !odstep(z); });
    else if (c != brak)
        cofnij();
}

// Takes the next znakow characters; doKonca means the search ran into the end of the input,
// which counts as an attempt to read past it.
QStringView TvxXMLCzytnik::przejdz(qsizetype znakow, bool doKonca)
{
    const QStringView t(tutaj(), znakow);
    FPoz += 2 * znakow;
    if (doKonca)
        FKoniec = true;
    return t;
}

template <typename Koniec>
QStringView TvxXMLCzytnik::czytajDo(Koniec koniec)
{
    const char16_t *p = tutaj();
    const qsizetype n = zostalo();
    qsizetype i = 0;
    while (i < n && !koniec(p[i]))
        ++i;
    return przejdz(i, i == n);
}

QStringView TvxXMLCzytnik::czytajDo(QStringView znacznik)
{
    const qsizetype n = zostalo();
    const qsizetype i = QStringView(tutaj(), n).indexOf(znacznik);
    if (i < 0) {
        przejdz(n, true);
        return {};
    }
    const QStringView t = przejdz(i, false);
    FPoz += 2 * znacznik.size();
    return t;
}

bool TvxXMLCzytnik::czytajDzieci(TvxXMLNode &e, int glebokosc, bool zatrzymujeDzieci)
{
    FNiedopasowany.clear();
    bool wynik = true;
    while (!FKoniec) {
        pominOdstepy();
        if (znak() != u'<')
            return false;
        const int c = znak();
        if (c == u'/') {
            const QStringView nazwa = czytajDo(koniecNazwyZamykajacej);
            pominOdstepy();
            if (znak() == u'>' && (nazwa == e.FName || TvxXMLTekst::RowneNazwy(nazwa, e.FName))) {
                e.FHasEndTag = true;
                return wynik;
            }
            FNiedopasowany = nazwa.toString().toUpper();
            return false;
        }
        if (c != brak)
            cofnij();
        if (!wydaj(KosztWezla))
            return false;
        auto nowy = std::make_unique<TvxXMLNode>();
        if (!czytajZnacznik(*nowy, e))
            return false;
        if (!FCData) {
            TvxXMLNode &n = *e.Add(std::move(nowy));
            if (!FZamkniety) {
                // Unclosed siblings nest here but sit side by side once rearranged, so they
                // count at the depth they will have then.
                const bool wyniesione = FXml.AllowNoEndTag() && !zatrzymujeDzieci;
                const int g = wyniesione ? glebokosc : glebokosc + 1;
                if (g > MaksGlebokosc)
                    return false;
                wynik = czytajDzieci(n, g, wyniesione || !FXml.AllowNoEndTag());
                // With no end tags required, an end tag the child could not match may be ours.
                if (!wynik && !FNiedopasowany.isEmpty() && FXml.AllowNoEndTag()
                    && FNiedopasowany == e.FName.toUpper()) {
                    e.FHasEndTag = true;
                    return true;
                }
            }
        }
        if (!wynik)
            return false;
        pominOdstepy();
    }
    return wynik;
}

bool TvxXMLCzytnik::czytajZnacznik(TvxXMLNode &n, TvxXMLNode &e)
{
    FZamkniety = false;
    FCData = false;
    int c = znak();
    if (c == u'!') {
        const qsizetype poZnaku = FPoz;
        if (zostalo() < 7) {
            FKoniec = true;
            return false;
        }
        if (rowneAscii(QStringView(tutaj(), 7), u"[CDATA[")) {
            FPoz += 2 * 7;
            e.SetCData(kopia(czytajDo(QStringView(u"]]>"))));
            FCData = true;
            return true;
        }
        // Anything else after "<!" (a document type, say) is taken as a comment.
        FPoz = poZnaku + 2 * 2;
        n.FNodeType = nComment;
        n.FValue = kopia(przytnij(czytajDo(QStringView(u"-->"))));
        FZamkniety = true;
        return true;
    }
    if (c == u'&') {
        n.FNodeType = nByteData;
    } else if (c == u'?') {
        n.FNodeType = nSpec;
        FZamkniety = true;
    } else if (c != brak) {
        cofnij();
    }

    const QStringView nazwa = czytajDo(koniecNazwyElementu);
    pominOdstepy();
    bool zakonczony = false;
    c = znak();
    if (c == u'/') {
        if (znak() != u'>')
            return false;
        FZamkniety = true;
        zakonczony = true;
    } else if (c == u'>') {
        zakonczony = true;
    } else if (c != brak) {
        cofnij();
    }
    if (nazwa.isEmpty())
        return false;
    n.FName = wspolny(nazwa);
    if (!zakonczony && !czytajAtrybuty(n))
        return false;
    return czytajTresc(n);
}

bool TvxXMLCzytnik::czytajAtrybuty(TvxXMLNode &n)
{
    while (!FKoniec) {
        pominOdstepy();
        const int c = znak();
        if (c == u'/') {
            FZamkniety = true;
            return znak() == u'>';
        }
        if (c == u'>')
            return true;
        if (c != brak)
            cofnij();
        const QStringView nazwa = czytajDo(koniecNazwyAtrybutu);
        if (n.FNodeType == nSpec && nazwa == u"?")
            return znak() == u'>';
        pominOdstepy();
        if (znak() != u'=')
            return false;
        pominOdstepy();
        if (znak() != u'"')
            return false;
        const QStringView surowa = czytajDo([](char16_t z) { return z == u'"'; });
        pominOdstepy();
        if (znak() != u'"' || !wydaj(KosztAtrybutu))
            return false;
        n.FvxXMLAttrs.Append(wspolny(przytnij(nazwa)), wartosc(surowa));
    }
    // The input ended inside the start tag.
    return false;
}

bool TvxXMLCzytnik::czytajTresc(TvxXMLNode &n)
{
    if (n.FNodeType == nByteData) {
        // In an ANSI input one byte of the file is one character of the text.
        const bool ansi = !FXml.Unicode();
        const qsizetype od = ansi ? FPoz / 2 : FPoz;
        const qsizetype dostepne = (ansi ? FDlugosc / 2 : FDlugosc) - od;
        // Too short for the size field: the block cannot be read.
        if (dostepne < 4)
            return false;
        const qsizetype przeczytane = czytajBajty(n, (ansi ? FSurowe : FBaza) + od, dostepne);
        FPoz += ansi ? 2 * przeczytane : przeczytane;
        wyrownaj();
        return true;
    }
    if (FXml.TrimData())
        pominOdstepy();
    QStringView t = czytajDo([](char16_t z) { return z == u'<'; });
    if (FXml.TrimData())
        t = przytnij(t);
    n.FValue = wartosc(t);
    return true;
}

qsizetype TvxXMLCzytnik::czytajBajty(TvxXMLNode &n, const char *dane, qsizetype dostepne)
{
    const quint32 rozmiar = qFromLittleEndian<quint32>(dane);
    QBuffer &strumien = n.ByteStream();
    strumien.close();
    // A block longer than the rest of the input stays empty; the parse then fails on what follows.
    if (rozmiar <= quint64(dostepne - 4))
        strumien.setData(dane + 4, qsizetype(rozmiar));
    else
        strumien.setData(QByteArray());
    FPamiec -= KosztBloku + strumien.size();
    strumien.open(QIODevice::ReadWrite);
    return 4 + qsizetype(rozmiar);
}

void TvxXMLCzytnik::przestaw(TvxXMLNode &n)
{
    auto &lista = n.FChildNodeList;
    for (auto i = qsizetype(lista.size()) - 1; i >= 0; --i) {
        TvxXMLNode &dziecko = *lista[size_t(i)];
        if (dziecko.FHasEndTag || dziecko.FChildNodeList.empty())
            continue;
        auto przenoszone = std::move(dziecko.FChildNodeList);
        dziecko.FChildNodeList.clear();
        lista.insert(lista.begin() + i + 1, std::make_move_iterator(przenoszone.begin()),
                     std::make_move_iterator(przenoszone.end()));
    }
    for (auto &dziecko : lista)
        przestaw(*dziecko);
}
