#pragma once

#include "TvxXML.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

// The tolerant reader: one recursive-descent pass over the whole input held in memory.
// It never raises; on failure the tree keeps everything read up to the fault.
class TvxXMLCzytnik final
{
public:
    explicit TvxXMLCzytnik(TvxXML &xml);

    bool Czytaj(const TvxXMLBuf &buf);

    // Deeper nesting fails the parse rather than the stack. It is the depth of the tree as
    // rearranged for missing end tags, so the raw nesting can reach twice as deep.
    static constexpr int MaksGlebokosc = 1000;
    // The heap a tree may take, per byte of the decoded text (UTF-16, so twice an ANSI
    // file's size) beyond a first allowance; past it the parse stops with what it has. The
    // program's own files take about 3 bytes a byte of text; one made of nothing but empty
    // elements would otherwise take 16, and empty byte blocks 43.
    static constexpr qsizetype PamiecNaBajt = 4;
    static constexpr qsizetype PamiecNaPoczatek = 1024 * 1024;

private:
    static constexpr int brak = -1; // no character: the input has ended

    qsizetype zostalo() const { return FPoz < FDlugosc ? (FDlugosc - FPoz) / 2 : 0; }
    const char16_t *tutaj() const
    {
        return zostalo() > 0 ? reinterpret_cast<const char16_t *>(FAktywna + FPoz) : u"";
    }
    bool nieparzysty(const char *baza) const;
    void wyrownaj();
    int znak()
    {
        if (zostalo() == 0) {
            FKoniec = true;
            return brak;
        }
        const char16_t c = *tutaj();
        FPoz += 2;
        return c;
    }
    void cofnij() { FPoz -= 2; }
    void pominOdstepy();
    QStringView przejdz(qsizetype znakow, bool doKonca);
    template <typename Koniec>
    QStringView czytajDo(Koniec koniec);
    QStringView czytajDo(QStringView znacznik);
    // Takes bajtow of the tree's allowance; false, the input ending here, once it is spent.
    bool wydaj(qsizetype bajtow);
    QString kopia(QStringView t);
    QString wspolny(QStringView t);
    QString wartosc(QStringView t);

    // glebokosc: e's depth once rearranged; zatrzymujeDzieci: e's children stay its own
    // there (e is the main node, was itself moved up, or end tags are required).
    bool czytajDzieci(TvxXMLNode &e, int glebokosc, bool zatrzymujeDzieci);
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
    const char *FAktywna = nullptr; // whichever of the two is aligned at FPoz
    qsizetype FPoz = 0;         // byte offset of the next character
    bool FKoniec = false;
    bool FZamkniety = false;
    bool FCData = false;
    qsizetype FPamiec = 0;  // what the tree may still take
    QString FNiedopasowany; // upper-cased name of the last end tag that matched nothing
    std::array<QString, 512> FWspolne; // recent names and short values, shared rather than copied
};
