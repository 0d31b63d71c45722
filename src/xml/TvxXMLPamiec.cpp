#include "TvxXMLPamiec.h"

#include "TvxXMLWejscie.h"

namespace {
// A text's block beyond its characters; a byte block's buffer beyond its bytes.
constexpr qsizetype KosztTekstu = 32;
constexpr qsizetype KosztBloku = 512;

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
            if (TvxXMLWejscie::RowneAscii(t.sliced(amp), e.nazwa)) {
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
} // namespace

QString TvxXMLPamiec::Kopia(QStringView t)
{
    if (!t.isEmpty())
        FPamiec -= KosztTekstu + 2 * t.size();
    return t.toString();
}

QString TvxXMLPamiec::Wspolny(QStringView t)
{
    // Stored files repeat the same names and short values section after section; a small
    // direct-mapped table keeps the last text of each slot, so a repeat costs no allocation.
    if (t.isEmpty() || t.size() > 32)
        return Kopia(t);
    const size_t slot = (size_t(t.size()) * 31 + t.front().unicode() * 7 + t[t.size() / 2].unicode() * 3
                         + t.back().unicode())
        & (FWspolne.size() - 1);
    QString &zapamietany = FWspolne[slot];
    if (zapamietany != t)
        zapamietany = Kopia(t);
    return zapamietany;
}

QString TvxXMLPamiec::Wartosc(QStringView t)
{
    const qsizetype amp = t.indexOf(u'&');
    if (amp < 0)
        return Wspolny(t);
    QString wynik = odescapuj(t, amp);
    FPamiec -= KosztTekstu + 2 * wynik.size();
    return wynik;
}

void TvxXMLPamiec::Blok(qsizetype bajtow)
{
    FPamiec -= KosztBloku + bajtow;
}
