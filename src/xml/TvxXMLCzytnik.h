#pragma once

#include "TvxXML.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// The tolerant reader: one recursive-descent pass over the whole input held in memory.
// It never raises; on failure the tree keeps everything read up to the fault.
class TvxXMLCzytnik final
{
public:
    explicit TvxXMLCzytnik(TvxXML &xml);

    bool Czytaj(const TvxXMLBuf &buf);

    // Deeper nesting fails the parse rather than the stack.
    static constexpr int MaksGlebokosc = 1000;

private:
    static constexpr int brak = -1; // no character: the input has ended

    qsizetype zostalo() const { return FPoz < FDlugosc ? (FDlugosc - FPoz) / 2 : 0; }
    bool nieparzysty(const char *baza) const;
    const char16_t *tutaj() const;
    void wyrownaj();
    int znak();
    void cofnij() { FPoz -= 2; }
    void pominOdstepy();
    QStringView przejdz(qsizetype znakow, bool doKonca);
    template <typename Koniec>
    QStringView czytajDo(Koniec koniec);
    QStringView czytajDo(QStringView znacznik);

    bool czytajDzieci(TvxXMLNode &e, int glebokosc);
    bool czytajZnacznik(TvxXMLNode &n, TvxXMLNode &e);
    bool czytajAtrybuty(TvxXMLNode &n);
    bool czytajTresc(TvxXMLNode &n);
    qsizetype czytajBajty(TvxXMLNode &n, const char *dane, qsizetype dostepne);
    void przestaw(TvxXMLNode &n);

    TvxXML &FXml;
    const char *FSurowe = nullptr; // the bytes of an ANSI input, for its byte blocks
    QString FZdekodowany;          // and its text
    const char *FBaza = nullptr; // the text as little-endian UTF-16 bytes
    qsizetype FDlugosc = 0;
    QByteArray FPrzesuniety;    // a copy of the text at the other address parity...
    const char *FBazaPrzesunieta = nullptr; // ...for positions left odd by a byte block
    qsizetype FPoz = 0;         // byte offset of the next character
    bool FKoniec = false;
    bool FZamkniety = false;
    bool FCData = false;
    QString FNiedopasowany; // upper-cased name of the last end tag that matched nothing
};
