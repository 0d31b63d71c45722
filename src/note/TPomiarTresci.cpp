/*
 * Measures a text line by line and keeps the results between calls, so that only changed lines are
 * laid out again. Szerokosc must come first: it takes the font, brings the kept lines up to date
 * and returns the greatest width. Wysokosc then sums the heights of those lines.
 */
#include "TPomiarTresci.h"

#include <QFontMetrics>

namespace {

constexpr int flagi = Qt::TextShowMnemonic | Qt::TextExpandTabs;

} // namespace

int TPomiarTresci::Szerokosc(const QFont &czcionka, const QString &tekst)
{
    if (czcionka != FCzcionka) {
        FCzcionka = czcionka;
        FLeading = QFontMetrics(czcionka).leading();
        FLinie.clear();
    }
    // Even an empty text splits into one empty line, so FLinie has a last element to read below.
    const QStringList linie = tekst.split(u'\n');
    // A keystroke leaves the lines before and after it as they were: keep their measures.
    qsizetype poczatek = 0;
    while (poczatek < linie.size() && poczatek < FLinie.size() && linie[poczatek] == FLinie[poczatek].tekst)
        ++poczatek;
    qsizetype koniec = 0;
    // The matched tail may not overlap the matched head: going from "a, a" to "a, a, a" the head
    // takes 2, the tail 0, and one line is inserted at index 2.
    while (koniec < linie.size() - poczatek && koniec < FLinie.size() - poczatek
           && linie[linie.size() - 1 - koniec] == FLinie[FLinie.size() - 1 - koniec].tekst)
        ++koniec;
    FLinie.remove(poczatek, FLinie.size() - poczatek - koniec);
    for (qsizetype i = poczatek; i < linie.size() - koniec; ++i) {
        Linia l;
        l.tekst = linie[i];
        Zmierz(l);
        FLinie.insert(i, std::move(l));
    }
    int szer = FLinie.constLast().szerokosc;
    for (qsizetype i = 0; i + 1 < FLinie.size(); ++i)
        szer = qMax(szer, SzerokoscPrzedPodzialem(FLinie[i]));
    return szer;
}

int TPomiarTresci::Wysokosc(int szerokoscZawijania)
{
    // A new width outdates the wrapped heights. A new font needs no check here, because Szerokosc
    // drops the lines when it changes.
    if (szerokoscZawijania != FZawijanie) {
        FZawijanie = szerokoscZawijania;
        for (Linia &l : FLinie)
            l.wysokoscZawinieta = -1;
    }
    const QFontMetrics fm(FCzcionka);
    int wys = 0;
    for (Linia &l : FLinie) {
        // A line that fits is not wrapped: its height is known already.
        if (l.wysokoscZawinieta < 0)
            l.wysokoscZawinieta = l.szerokosc <= FZawijanie
                                      ? l.wysokosc
                                      : fm.boundingRect(QRect(0, 0, FZawijanie, 0), flagi | Qt::TextWordWrap,
                                                        l.tekst)
                                            .height();
        wys += l.wysokoscZawinieta;
    }
    // Lines after the first stand the font's leading apart, as in the whole text's layout.
    return wys + FLeading * int(qMax<qsizetype>(0, FLinie.size() - 1));
}

int TPomiarTresci::SzerokoscPrzedPodzialem(Linia &l) const
{
    // Only a line ending in whitespace needs a second measurement. The value outlives edits
    // elsewhere, as it depends on this line's text and the font alone.
    if (l.szerokoscPrzedPodzialem < 0)
        l.szerokoscPrzedPodzialem = l.tekst.isEmpty() || !l.tekst.back().isSpace()
                                        ? l.szerokosc
                                        : QFontMetrics(FCzcionka).boundingRect(QRect(), flagi, l.tekst + u'\n').width();
    return l.szerokoscPrzedPodzialem;
}

void TPomiarTresci::Zmierz(Linia &l) const
{
    const QRect r = QFontMetrics(FCzcionka).boundingRect(QRect(), flagi, l.tekst);
    l.szerokosc = r.width();
    l.wysokosc = r.height();
}
