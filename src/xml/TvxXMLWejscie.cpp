/*
 * Presents the input as UTF-16 code units, whichever encoding it came in. FPoz counts bytes of the
 * decoded text, while byte blocks are taken from the raw input; wyrownaj runs after each block,
 * because one of odd length shifts the text behind it. Ustaw keeps pointers into its buffer, so
 * the buffer must outlive the reading.
 */
#include "TvxXMLWejscie.h"

#include "KodowanieAnsi.h"

#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the text is read as little-endian UTF-16 code units");

QStringView TvxXMLWejscie::Przytnij(QStringView t)
{
    qsizetype od = 0;
    qsizetype doo = t.size();
    while (od < doo && t[od].unicode() <= 32)
        ++od;
    while (doo > od && t[doo - 1].unicode() <= 32)
        --doo;
    return t.sliced(od, doo - od);
}

// Tests only whether t begins with wzor. Letters are folded in t alone, so wzor must be in upper
// case.
bool TvxXMLWejscie::RowneAscii(QStringView t, QStringView wzor)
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

void TvxXMLWejscie::Ustaw(const QByteArray &buf, bool unicode)
{
    FAnsi = !unicode;
    if (unicode) {
        // Steps over the byte-order mark; Czytaj has checked that both its bytes are there.
        FBaza = buf.constData() + 2;
        FDlugosc = buf.size() - 2;
    } else {
        FSurowe = buf.constData();
        FZdekodowany = KodowanieAnsi::Dekoduj(buf);
        FBaza = reinterpret_cast<const char *>(FZdekodowany.utf16());
        FDlugosc = FZdekodowany.size() * 2;
    }
    FPoz = 0;
    FKoniec = false;
    wyrownaj();
}

bool TvxXMLWejscie::nieparzysty(const char *baza) const
{
    return ((reinterpret_cast<quintptr>(baza) + quintptr(FPoz)) & 1) != 0;
}

void TvxXMLWejscie::wyrownaj()
{
    FAktywna = FBaza;
    if (Zostalo() == 0 || !nieparzysty(FBaza))
        return;
    if (!FBazaPrzesunieta) {
        // One copy serves every odd position, so odd byte blocks cost no more than one.
        FPrzesuniety.resize(FDlugosc + 1);
        char *d = FPrzesuniety.data();
        // FPoz counts in this test: the copy is placed so that base plus position is even, and the
        // extra byte leaves room for the shift.
        if (nieparzysty(d))
            ++d;
        std::memcpy(d, FBaza, size_t(FDlugosc));
        FBazaPrzesunieta = d;
    }
    FAktywna = FBazaPrzesunieta;
}

void TvxXMLWejscie::PominOdstepy()
{
    const int c = Znak();
    if (c != brak && Odstep(char16_t(c)))
        CzytajDo([](char16_t z) { return !Odstep(z); });
    else if (c != brak)
        Cofnij();
}

QStringView TvxXMLWejscie::CzytajDo(QStringView znacznik)
{
    const qsizetype n = Zostalo();
    const qsizetype i = QStringView(Tutaj(), n).indexOf(znacznik);
    // Without the marker the rest of the input is used up and none of it is returned.
    if (i < 0) {
        przejdz(n, true);
        return {};
    }
    const QStringView t = przejdz(i, false);
    FPoz += 2 * znacznik.size();
    return t;
}

const char *TvxXMLWejscie::Bajty(qsizetype &dostepne) const
{
    // Relies on each ANSI byte being decoded to one two-byte unit: FPoz 100 is raw byte 50.
    const qsizetype od = FAnsi ? FPoz / 2 : FPoz;
    dostepne = (FAnsi ? FDlugosc / 2 : FDlugosc) - od;
    return (FAnsi ? FSurowe : FBaza) + od;
}

void TvxXMLWejscie::PominBajty(qsizetype bajtow)
{
    FPoz += FAnsi ? 2 * bajtow : bajtow;
    wyrownaj();
}
