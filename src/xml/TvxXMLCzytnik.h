#pragma once

#include "TvxXML.h"
#include "TvxXMLPamiec.h"
#include "TvxXMLWejscie.h"

#include <QString>

// The tolerant reader: one recursive-descent pass over the whole input held in memory,
// building the tree (the input's lexing is TvxXMLWejscie's, the tree's heap TvxXMLPamiec's).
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
    // Takes bajtow of the tree's allowance; false, the input ending here, once it is spent.
    bool wydaj(qsizetype bajtow);

    // glebokosc: e's depth once rearranged; zatrzymujeDzieci: e's children stay its own
    // there (e is the main node, was itself moved up, or end tags are required).
    bool czytajDzieci(TvxXMLNode &e, int glebokosc, bool zatrzymujeDzieci);
    bool czytajZnacznik(TvxXMLNode &n, TvxXMLNode &e);
    bool czytajAtrybuty(TvxXMLNode &n);
    bool czytajTresc(TvxXMLNode &n);
    qsizetype czytajBajty(TvxXMLNode &n, const char *dane, qsizetype dostepne);
    void przestaw(TvxXMLNode &n);

    TvxXML &FXml;
    TvxXMLWejscie FWe;
    TvxXMLPamiec FPamiec;
    bool FZamkniety = false;
    bool FCData = false;
    QString FNiedopasowany; // upper-cased name of the last end tag that matched nothing
};
