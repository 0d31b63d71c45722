#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The reader's input: the file's text as aligned little-endian UTF-16 code units (an ANSI
// file decoded, a Unicode one read in place), the position of the next character, and the
// lexing steps over it. Reading past the end yields no character and marks the end.
class TvxXMLWejscie final
{
public:
    static constexpr int brak = -1; // no character: the input has ended

    static bool Odstep(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }
    // t without the control characters and blanks around it.
    static QStringView Przytnij(QStringView t);
    // Does t start with wzor (upper-case ASCII), whatever the letter case of t.
    static bool RowneAscii(QStringView t, QStringView wzor);

    // A Unicode input starts with its byte-order mark; it must outlive the reading.
    void Ustaw(const QByteArray &buf, bool unicode);
    // The text's length in bytes.
    qsizetype Dlugosc() const { return FDlugosc; }

    bool Koniec() const { return FKoniec; }
    void Zakoncz() { FKoniec = true; }
    // Characters left.
    qsizetype Zostalo() const { return FPoz < FDlugosc ? (FDlugosc - FPoz) / 2 : 0; }
    const char16_t *Tutaj() const
    {
        return Zostalo() > 0 ? reinterpret_cast<const char16_t *>(FAktywna + FPoz) : u"";
    }
    int Znak()
    {
        if (Zostalo() == 0) {
            FKoniec = true;
            return brak;
        }
        const char16_t c = *Tutaj();
        FPoz += 2;
        return c;
    }
    void Cofnij() { FPoz -= 2; }
    void Przeskocz(qsizetype znakow) { FPoz += 2 * znakow; }
    void PominOdstepy();
    // The characters up to the first one koniec accepts, which stays unread.
    template <typename Koniec>
    QStringView CzytajDo(Koniec koniec)
    {
        const char16_t *p = Tutaj();
        const qsizetype n = Zostalo();
        qsizetype i = 0;
        while (i < n && !koniec(p[i]))
            ++i;
        return przejdz(i, i == n);
    }
    // The characters up to znacznik, which is read too; empty when it never comes.
    QStringView CzytajDo(QStringView znacznik);

    // The bytes of the file from the position on (in an ANSI file one byte is one
    // character) and how many there are.
    const char *Bajty(qsizetype &dostepne) const;
    // Past a byte block of the file's bytes, which may leave the text at an odd address.
    void PominBajty(qsizetype bajtow);

private:
    // Takes the next znakow characters; doKonca means the search ran into the end of the
    // input, which counts as an attempt to read past it.
    QStringView przejdz(qsizetype znakow, bool doKonca)
    {
        const QStringView t(Tutaj(), znakow);
        FPoz += 2 * znakow;
        if (doKonca)
            FKoniec = true;
        return t;
    }
    bool nieparzysty(const char *baza) const;
    void wyrownaj();

    bool FAnsi = false;
    const char *FSurowe = nullptr; // the bytes of an ANSI input, for its byte blocks
    QString FZdekodowany;          // and its text
    const char *FBaza = nullptr; // the text as little-endian UTF-16 bytes
    qsizetype FDlugosc = 0;
    QByteArray FPrzesuniety;    // a copy of the text at the other address parity...
    const char *FBazaPrzesunieta = nullptr; // ...for positions left odd by a byte block
    const char *FAktywna = nullptr; // whichever of the two is aligned at FPoz
    qsizetype FPoz = 0;         // byte offset of the next character
    bool FKoniec = false;
};
