/*
 * Finds a version block in an ELF file and reads values out of it. Czytaj maps the file, checks
 * the header through TElf, walks the section table by name and returns a copy of the matching
 * section. Wartosc works on such a block alone: it parses the root node and descends one child for
 * each path part. Numbers from the file are checked against the bounds around them before they are
 * used as positions, and a failed check ends in an empty result.
 */
#include "ZasobWersji.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

namespace {
// A version block is at most 64 KiB: its length is a 16-bit number.
constexpr qint64 cMaksBlok = 0xFFFF;

// Numbers of an ELF file in its own byte order, bounds checked.
class TElf final
{
public:
    // Only a reference is kept, so the byte array must outlive this object.
    explicit TElf(const QByteArray &b) : FB(b) {}
    // Must succeed before the numbers are read, since it sets the word size and byte order that
    // the other methods use. A 32-bit header takes 52 bytes and a 64-bit one 64; byte 4 tells the
    // two apart and byte 5 gives the byte order.
    bool Naglowek()
    {
        if (FB.size() < 52 || !FB.startsWith("\x7F" "ELF"))
            return false;
        F64 = FB[4] == 2;
        FLe = FB[5] == 1;
        return (FB[4] == 1 || F64) && (FLe || FB[5] == 2) && (!F64 || FB.size() >= 64);
    }
    bool F64 = false;
    std::optional<quint64> Liczba(quint64 poz, int bajtow) const
    {
        // Written as a subtraction because poz comes from the file: poz + bajtow could wrap round
        // and pass the test.
        if (poz > quint64(FB.size()) || quint64(FB.size()) - poz < quint64(bajtow))
            return std::nullopt;
        const uchar *p = reinterpret_cast<const uchar *>(FB.constData()) + poz;
        switch (bajtow) {
        case 2: return FLe ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        case 4: return FLe ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        default: return FLe ? qFromLittleEndian<quint64>(p) : qFromBigEndian<quint64>(p);
        }
    }
    // An address-sized number: 4 bytes in a 32-bit file, 8 in a 64-bit one.
    std::optional<quint64> Adres(quint64 poz) const { return Liczba(poz, F64 ? 8 : 4); }

private:
    const QByteArray &FB;
    bool FLe = true;
};

struct TSekcja {
    quint32 nazwa;
    quint32 typ;
    quint64 poz;
    quint64 rozmiar;
};

// Reads entry i of the section table. The name and type lie at the same places in both formats,
// but the wider flags and address of a 64-bit entry move the offset from 16 to 24 and the size
// from 20 to 32.
std::optional<TSekcja> sekcja(const TElf &e, quint64 tabela, quint64 rozmiarWpisu, quint64 i)
{
    const quint64 p = tabela + i * rozmiarWpisu;
    const auto nazwa = e.Liczba(p, 4);
    const auto typ = e.Liczba(p + 4, 4);
    const auto poz = e.Adres(p + (e.F64 ? 24 : 16));
    const auto rozmiar = e.Adres(p + (e.F64 ? 32 : 20));
    if (!nazwa || !typ || !poz || !rozmiar)
        return std::nullopt;
    return TSekcja{quint32(*nazwa), quint32(*typ), *poz, *rozmiar};
}

// --- the block's nodes ---

quint16 slowo(const QByteArray &b, qsizetype poz)
{
    return qFromLittleEndian<quint16>(b.constData() + poz);
}

qsizetype wyrownane(qsizetype poz)
{
    // Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
    return (poz + 3) & ~qsizetype(3);
}

// One node of the block: key, value and children, within [poczatek, koniec).
struct TWezel {
    QString klucz;
    qsizetype wartosc = 0;
    qsizetype dlugoscWartosci = 0;
    qsizetype dzieci = 0;
    qsizetype koniec = 0;
};

// Parses the node at poz, which must not reach past granica, the end of its parent or of the
// block. The three header words take 6 bytes, so a shorter length is refused; this also makes
// every accepted node move the caller forward.
std::optional<TWezel> wezel(const QByteArray &b, qsizetype poz, qsizetype granica)
{
    if (poz + 6 > granica)
        return std::nullopt;
    const qsizetype dlugosc = slowo(b, poz);
    if (dlugosc < 6 || poz + dlugosc > granica)
        return std::nullopt;
    TWezel w;
    w.koniec = poz + dlugosc;
    qsizetype p = poz + 6;
    for (;; p += 2) {
        if (p + 2 > w.koniec)
            return std::nullopt;
        const quint16 c = slowo(b, p);
        if (c == 0)
            break;
        w.klucz += QChar(c);
    }
    // The value starts at the next multiple of 4 after the key's null. For "Translation" at
    // position 0, the 6 header bytes, 22 of key and 2 of null end at 30, so the value is at 32.
    w.wartosc = wyrownane(p + 2);
    const bool tekst = slowo(b, poz + 4) == 1;
    // A text node counts its value in 16-bit units and a binary one in bytes; the result is in
    // bytes for both.
    w.dlugoscWartosci = slowo(b, poz + 2) * (tekst ? 2 : 1);
    if (w.wartosc + w.dlugoscWartosci > w.koniec)
        return std::nullopt;
    // In a leaf the rounding may take this past koniec, and dziecko then finds no children.
    w.dzieci = wyrownane(w.wartosc + w.dlugoscWartosci);
    return w;
}

// Returns the first child with the key. A damaged sibling before it ends the search, since the
// place of the next node depends on that sibling's length.
std::optional<TWezel> dziecko(const QByteArray &b, const TWezel &rodzic, const QString &klucz)
{
    for (qsizetype p = rodzic.dzieci; p + 6 <= rodzic.koniec;) {
        const std::optional<TWezel> w = wezel(b, p, rodzic.koniec);
        if (!w)
            return std::nullopt;
        if (w->klucz.compare(klucz, Qt::CaseInsensitive) == 0)
            return w;
        p = wyrownane(w->koniec);
    }
    return std::nullopt;
}
} // namespace

QByteArray ZasobWersji::Czytaj(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The headers are read from the mapped file; only the section itself is copied.
    const qint64 rozmiarPliku = f.size();
    uchar *mapa = f.map(0, rozmiarPliku);
    if (!mapa)
        return {};
    // A view of the mapping, not a copy: it is valid only while f is open.
    const QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char *>(mapa), rozmiarPliku);
    TElf e(b);
    if (!e.Naglowek())
        return {};
    // Position, entry size, entry count and the index of the name section, at the places the ELF
    // header gives them in each format.
    const auto tabela = e.Adres(e.F64 ? 40 : 32);
    const auto rozmiarWpisu = e.Liczba(e.F64 ? 58 : 46, 2);
    const auto ile = e.Liczba(e.F64 ? 60 : 48, 2);
    const auto nazwy = e.Liczba(e.F64 ? 62 : 50, 2);
    // The least entry sizes, 24 and 40 bytes, are just what sekcja reads. An empty table fails as
    // well, because no index is below a count of 0.
    if (!tabela || !rozmiarWpisu || !ile || !nazwy || *nazwy >= *ile || *rozmiarWpisu < (e.F64 ? 40u : 24u))
        return {};
    const std::optional<TSekcja> tablicaNazw = sekcja(e, *tabela, *rozmiarWpisu, *nazwy);
    if (!tablicaNazw)
        return {};
    const QByteArray szukana(NazwaSekcji);
    for (quint64 i = 0; i < *ile; ++i) {
        const std::optional<TSekcja> s = sekcja(e, *tabela, *rozmiarWpisu, i);
        if (!s)
            return {};
        constexpr quint32 SHT_NOBITS = 8;
        const quint64 rozmiar = quint64(b.size());
        // A section of this type has no bytes in the file. The other tests keep the name's start
        // inside both the name table and the file; an entry that fails is skipped without ending
        // the search.
        if (s->typ == SHT_NOBITS || s->nazwa >= tablicaNazw->rozmiar || tablicaNazw->poz >= rozmiar
            || s->nazwa >= rozmiar - tablicaNazw->poz)
            continue;
        const quint64 poczatekNazwy = tablicaNazw->poz + s->nazwa;
        // The name may run to the end of the name table or of the file, whichever is nearer.
        const quint64 mozliwa = qMin(tablicaNazw->rozmiar - s->nazwa, rozmiar - poczatekNazwy);
        const QByteArrayView nazwa(b.constData() + poczatekNazwy, qsizetype(mozliwa));
        // The null right after the name is required, or a section whose longer name merely starts
        // the same would match. The size is compared first so that the index stays inside the
        // view.
        if (!nazwa.startsWith(szukana) || nazwa.size() == szukana.size() || nazwa[szukana.size()] != '\0')
            continue;
        if (s->rozmiar > quint64(cMaksBlok) || s->poz > rozmiar || rozmiar - s->poz < s->rozmiar)
            return {};
        // A deep copy is needed here, because the mapping ends when f is destroyed.
        return QByteArray(b.constData() + s->poz, qsizetype(s->rozmiar));
    }
    return {};
}

std::optional<QByteArray> ZasobWersji::Wartosc(const QByteArray &blok, const QString &sciezka)
{
    std::optional<TWezel> w = wezel(blok, 0, blok.size());
    // Empty parts are skipped, so "\" leaves none and the root is the answer.
    const QStringList czesci = sciezka.section(QChar(0), 0, 0).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &c : czesci) {
        if (!w)
            break;
        w = dziecko(blok, *w, c);
    }
    if (!w)
        return std::nullopt;
    // A node without a value gives an empty array, which differs from none, the sign that the node
    // was not found.
    return blok.mid(w->wartosc, w->dlugoscWartosci);
}
