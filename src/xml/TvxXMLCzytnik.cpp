/*
 * Builds the node tree from a document's bytes by recursive descent. Czytaj clears the tree, picks
 * the encoding and starts czytajDzieci on the main node; that method reads tags through
 * czytajZnacznik, which also takes attributes and content, and calls itself for elements left
 * open. FZamkniety and FCData carry the outcome of the last tag back to it, FNiedopasowany an end
 * tag that may belong to an outer element. Where end tags may be missing, przestaw then reshapes
 * the tree.
 */
#include "TvxXMLCzytnik.h"
#include "TvxXMLTekst.h"

#include <QtEndian>

#include <iterator>

namespace {

// What the tree's parts take of the heap, as they are made: a node from its pool and its
// place in the parent's list; an attribute, its block and its place. Texts and byte blocks
// are TvxXMLPamiec's to count.
constexpr qsizetype KosztWezla = sizeof(TvxXMLNode) + 2 * sizeof(void *);
constexpr qsizetype KosztAtrybutu = sizeof(TvxXMLAttr) + 4 * sizeof(void *);

bool koniecNazwyElementu(char16_t c)
{
    return TvxXMLWejscie::Odstep(c) || c == u'/' || c == u'>';
}

bool koniecNazwyAtrybutu(char16_t c)
{
    return TvxXMLWejscie::Odstep(c) || c == u'=' || c == u'>';
}

bool koniecNazwyZamykajacej(char16_t c)
{
    return TvxXMLWejscie::Odstep(c) || c == u'>';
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
    FXml.SetUnicode(buf.startsWith("\xFF\xFE"));
    FWe.Ustaw(buf, FXml.Unicode());
    // A decoded text of 1000 bytes gets 1048576 + 4 * 1000 = 1052576 bytes of heap.
    FPamiec.Przydziel(PamiecNaPoczatek + PamiecNaBajt * FWe.Dlugosc());
    const bool wynik = czytajDzieci(main, 0, true);
    // Runs after a failed parse too, so a partial tree is rearranged by the same rule.
    if (FXml.AllowNoEndTag())
        przestaw(main);
    return wynik;
}

bool TvxXMLCzytnik::wydaj(qsizetype bajtow)
{
    if (FPamiec.Wydaj(bajtow))
        return true;
    FWe.Zakoncz();
    // Without this an outer czytajDzieci could take the failure for its own end tag and return
    // true.
    FNiedopasowany.clear();
    return false;
}

// Reads the children of e up to its end tag. The text of e was already taken by czytajTresc, so
// text after a child fails the parse. Input that ends between tags is no failure: the elements
// still open only lack FHasEndTag.
bool TvxXMLCzytnik::czytajDzieci(TvxXMLNode &e, int glebokosc, bool zatrzymujeDzieci)
{
    FNiedopasowany.clear();
    bool wynik = true;
    while (!FWe.Koniec()) {
        FWe.PominOdstepy();
        if (FWe.Znak() != u'<')
            return false;
        const int c = FWe.Znak();
        if (c == u'/') {
            const QStringView nazwa = FWe.CzytajDo(koniecNazwyZamykajacej);
            FWe.PominOdstepy();
            if (FWe.Znak() == u'>' && (nazwa == e.FName || TvxXMLTekst::RowneNazwy(nazwa, e.FName))) {
                e.FHasEndTag = true;
                return wynik;
            }
            // Where end tags may be missing, each caller compares this with its own name on the
            // way out: in "<a><b><c></a>" c stores "A", b does not match it, a does and counts as
            // closed.
            FNiedopasowany = nazwa.toString().toUpper();
            return false;
        }
        if (c != TvxXMLWejscie::brak)
            FWe.Cofnij();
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
                // For "<a><b><c><d>" with end tags optional, g is 1, 1, 2, 2, the depths przestaw
                // leaves.
                const int g = wyniesione ? glebokosc : glebokosc + 1;
                // n is already in the tree and stays there without children.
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
        FWe.PominOdstepy();
    }
    return wynik;
}

// Reads one tag, its "<" already consumed, into n; a CDATA section goes to the parent e instead,
// and the caller then drops n.
bool TvxXMLCzytnik::czytajZnacznik(TvxXMLNode &n, TvxXMLNode &e)
{
    FZamkniety = false;
    FCData = false;
    int c = FWe.Znak();
    if (c == u'!') {
        // The view below spans seven units, so it must not be made with fewer left.
        if (FWe.Zostalo() < 7) {
            FWe.Zakoncz();
            return false;
        }
        if (TvxXMLWejscie::RowneAscii(QStringView(FWe.Tutaj(), 7), u"[CDATA[")) {
            FWe.Przeskocz(7);
            e.SetCData(FPamiec.Kopia(FWe.CzytajDo(QStringView(u"]]>"))));
            FCData = true;
            return true;
        }
        // Anything else after "<!" (a document type, say) is taken as a comment.
        FWe.Przeskocz(2);
        n.FNodeType = nComment;
        n.FValue = FPamiec.Kopia(TvxXMLWejscie::Przytnij(FWe.CzytajDo(QStringView(u"-->"))));
        FZamkniety = true;
        return true;
    }
    if (c == u'&') {
        n.FNodeType = nByteData;
    } else if (c == u'?') {
        n.FNodeType = nSpec;
        FZamkniety = true;
    } else if (c != TvxXMLWejscie::brak) {
        FWe.Cofnij();
    }

    const QStringView nazwa = FWe.CzytajDo(koniecNazwyElementu);
    FWe.PominOdstepy();
    bool zakonczony = false;
    c = FWe.Znak();
    if (c == u'/') {
        if (FWe.Znak() != u'>')
            return false;
        FZamkniety = true;
        zakonczony = true;
    } else if (c == u'>') {
        zakonczony = true;
    } else if (c != TvxXMLWejscie::brak) {
        FWe.Cofnij();
    }
    if (nazwa.isEmpty())
        return false;
    n.FName = FPamiec.Wspolny(nazwa);
    if (!zakonczony && !czytajAtrybuty(n))
        return false;
    // Also done after "/>" and for a processing instruction, so text up to the next "<" becomes
    // the value of that node too.
    return czytajTresc(n);
}

bool TvxXMLCzytnik::czytajAtrybuty(TvxXMLNode &n)
{
    while (!FWe.Koniec()) {
        FWe.PominOdstepy();
        const int c = FWe.Znak();
        if (c == u'/') {
            FZamkniety = true;
            return FWe.Znak() == u'>';
        }
        if (c == u'>')
            return true;
        if (c != TvxXMLWejscie::brak)
            FWe.Cofnij();
        const QStringView nazwa = FWe.CzytajDo(koniecNazwyAtrybutu);
        // In "<?xml version="1.0"?>" the closing "?" is read as a name, ended by ">".
        if (n.FNodeType == nSpec && nazwa == u"?")
            return FWe.Znak() == u'>';
        FWe.PominOdstepy();
        if (FWe.Znak() != u'=')
            return false;
        FWe.PominOdstepy();
        if (FWe.Znak() != u'"')
            return false;
        const QStringView surowa = FWe.CzytajDo([](char16_t z) { return z == u'"'; });
        FWe.PominOdstepy();
        if (FWe.Znak() != u'"' || !wydaj(KosztAtrybutu))
            return false;
        n.FvxXMLAttrs.Append(FPamiec.Wspolny(TvxXMLWejscie::Przytnij(nazwa)), FPamiec.Wartosc(surowa));
    }
    // The input ended inside the start tag.
    return false;
}

bool TvxXMLCzytnik::czytajTresc(TvxXMLNode &n)
{
    if (n.FNodeType == nByteData) {
        qsizetype dostepne = 0;
        // The block starts right after the ">"; skipping blanks first could eat its bytes.
        const char *dane = FWe.Bajty(dostepne);
        // Too short for the size field: the block cannot be read.
        if (dostepne < 4)
            return false;
        FWe.PominBajty(czytajBajty(n, dane, dostepne));
        return true;
    }
    if (FXml.TrimData())
        FWe.PominOdstepy();
    QStringView t = FWe.CzytajDo([](char16_t z) { return z == u'<'; });
    if (FXml.TrimData())
        t = TvxXMLWejscie::Przytnij(t);
    n.FValue = FPamiec.Wartosc(t);
    return true;
}

// Fills n from a 4-byte little-endian size and that many bytes; dostepne must be at least 4.
// Returns the raw length with the size field, even when the block does not fit. With 20 bytes
// available, size 16 is the largest that fits and gives 20.
qsizetype TvxXMLCzytnik::czytajBajty(TvxXMLNode &n, const char *dane, qsizetype dostepne)
{
    const quint32 rozmiar = qFromLittleEndian<quint32>(dane);
    QBuffer &strumien = n.ByteStream();
    // QBuffer ignores setData while it is open.
    strumien.close();
    // A block longer than the rest of the input stays empty; the parse then fails on what follows.
    if (rozmiar <= quint64(dostepne - 4))
        strumien.setData(dane + 4, qsizetype(rozmiar));
    else
        strumien.setData(QByteArray());
    FPamiec.Blok(strumien.size());
    strumien.open(QIODevice::ReadWrite);
    return 4 + qsizetype(rozmiar);
}

// Moves the children of a child without an end tag into n's list, right after that child, then
// goes one level down. In "<p><x>1<y>2</p>" y was read inside x and becomes its next sibling.
void TvxXMLCzytnik::przestaw(TvxXMLNode &n)
{
    auto &lista = n.FChildNodeList;
    // Going backwards, the loop does not visit the nodes it inserts at i + 1, so a node rises at
    // most one level; its own children are left to the recursion.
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
