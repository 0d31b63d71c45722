/*
 * Walks the tree depth first and appends each node's text to one growing buffer. Zapisz sets up
 * the buffer and starts the recursion in wezel, whose output passes through tekst or bajty to
 * miejsce, which hands out room and calls powieksz when it runs short. FTu and FKoniec point into
 * FWynik, so whatever resizes it must set both again. Text is encoded as it is appended, while
 * byte blocks go in unchanged.
 */
#include "TvxXMLPisarz.h"
#include "TvxXML.h"

#include "KodowanieAnsi.h"

#include <QtEndian>

#include <algorithm>

// The memory of the strings is copied as it stands, and must agree with the FF FE mark, which
// announces the low byte first.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "text is copied as little-endian UTF-16 code units");

TvxXMLPisarz::TvxXMLPisarz(const TvxXML &xml) : FXml(xml), FUnicode(xml.Unicode())
{
}

QByteArray TvxXMLPisarz::Zapisz()
{
    FWynik.resize(4096);
    FTu = FWynik.data();
    FKoniec = FTu + FWynik.size();
    if (FUnicode)
        bajty("\xFF\xFE", 2);
    // The main node is only a container: its children are written at level 0, itself not at all.
    for (const auto &n : FXml.MainNode().FChildNodeList)
        wezel(*n, 0);
    FWynik.truncate(FTu - FWynik.constData());
    return std::move(FWynik);
}

void TvxXMLPisarz::powieksz(qsizetype ile)
{
    // Doubling by hand: appending to a QByteArray piece by piece reallocates far more often.
    const qsizetype uzyte = FTu - FWynik.constData();
    // The second term serves a piece larger than doubling provides: with 4096 bytes, 4000 used and
    // 10000 wanted, the size becomes 18096, not 8192.
    FWynik.resize(std::max(2 * FWynik.size(), uzyte + ile + 4096));
    FTu = FWynik.data() + uzyte;
    FKoniec = FWynik.data() + FWynik.size();
}

void TvxXMLPisarz::tekstAnsi(QStringView t)
{
    // A surrogate pair becomes one byte, so the encoding may come out shorter.
    miejsce(t.size());
    // miejsce has already moved FTu past the reserved room, hence the step back to its start. The
    // returned end replaces FTu, giving up bytes not used.
    FTu = KodowanieAnsi::KodujDo(t, FTu - t.size());
}

void TvxXMLPisarz::bajty(const char *dane, qsizetype ile)
{
    if (ile > 0)
        std::memcpy(miejsce(ile), dane, size_t(ile));
}

const QString &TvxXMLPisarz::wciecie(int poziom)
{
    // Fills in the levels up to poziom, each one the level above plus IndentStr. The reference
    // returned holds only until a deeper level is added.
    while (FWciecia.size() <= size_t(poziom))
        FWciecia.push_back(FWciecia.empty() ? QString() : FWciecia.back() + FXml.IndentStr());
    return FWciecia[size_t(poziom)];
}

void TvxXMLPisarz::ucieczka(QStringView t)
{
    // od marks the start of the run not yet written. For a&b the run "a" goes out, then the
    // entity, and the last line of the method writes "b".
    qsizetype od = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // Most characters need nothing: one test lets them through.
        if (c > u'>' || (c != u'&' && c != u'<' && c != u'>' && c != u'"'))
            continue;
        tekst(t.sliced(od, i - od));
        switch (c) {
        case u'&': tekst(u"&amp;"); break;
        case u'<': tekst(u"&lt;"); break;
        case u'>': tekst(u"&gt;"); break;
        default: tekst(u"&quot;"); break;
        }
        od = i + 1;
    }
    tekst(t.sliced(od));
}

void TvxXMLPisarz::wezel(const TvxXMLNode &n, int poziom)
{
    const QString &cdata = n.CData();
    // Children count here even if each of them is skipped later, so such a parent still gets its
    // line breaks and end tag.
    const bool tresc = !cdata.isEmpty() || !n.FChildNodeList.empty();
    const bool krotki = n.FValue.isEmpty() && !tresc && FXml.UseShortNode() && n.FNodeType != nByteData;
    const TvxXMLAttrs &atrybuty = n.FvxXMLAttrs;
    // Shared by the test below and the writing loop, so both agree on which attributes appear.
    const auto piszAtrybut = [this](const TvxXMLAttr &a) { return FXml.SaveEmptyAttr() || !a.Value().isEmpty(); };
    bool saAtrybuty = false;
    for (qint32 i = 0; i < atrybuty.Count() && !saAtrybuty; ++i)
        saAtrybuty = piszAtrybut(*atrybuty.AttrByIndex(i));
    // Only a node that qualifies for the short form can be dropped; without UseShortNode even an
    // empty one is written.
    if (krotki && !FXml.SaveEmptyNode() && !saAtrybuty)
        return;

    tekst(wciecie(poziom));
    switch (n.FNodeType) {
    case nNormal: tekst(u"<"); break;
    case nSpec: tekst(u"<?"); break;
    case nByteData: tekst(u"<&"); break;
    // A comment ends here: its value goes out unescaped, and attributes, CDATA and children are
    // not written.
    case nComment:
        tekst(u"<!-- ");
        tekst(n.FValue);
        tekst(u" -->");
        tekst(FXml.NewLineStr());
        return;
    }
    tekst(n.FName);
    for (qint32 i = 0; i < atrybuty.Count(); ++i) {
        const TvxXMLAttr *a = atrybuty.AttrByIndex(i);
        if (!piszAtrybut(*a))
            continue;
        tekst(u" ");
        tekst(a->Name());
        tekst(u"=\"");
        ucieczka(a->Value());
        tekst(u"\"");
    }
    if (n.FNodeType == nSpec)
        tekst(u"?>");
    else if (krotki)
        tekst(u"/>");
    else
        tekst(u">");

    if (n.FNodeType == nByteData) {
        // Reads the member because ByteStream() is not const and would create a buffer. A node
        // without one gets size 0.
        const QByteArray dane = n.FByteStream ? n.FByteStream->data() : QByteArray();
        // The size field holds the low 32 bits; larger payloads are not supported.
        const quint32 rozmiar = qToLittleEndian(quint32(dane.size()));
        bajty(reinterpret_cast<const char *>(&rozmiar), sizeof rozmiar);
        // An odd number of bytes leaves the following UTF-16 text at an odd offset, which memcpy
        // handles.
        bajty(dane.constData(), dane.size());
    } else {
        ucieczka(n.FValue);
    }
    if (tresc)
        tekst(FXml.NewLineStr());
    if (!cdata.isEmpty()) {
        tekst(wciecie(poziom + 1));
        tekst(u"<![CDATA[");
        tekst(cdata);
        tekst(u"]]>");
        tekst(FXml.NewLineStr());
    }
    for (const auto &dziecko : n.FChildNodeList)
        wezel(*dziecko, poziom + 1);
    if (tresc)
        tekst(wciecie(poziom));
    // The short form has closed itself, and an nSpec node has no end tag.
    if (!krotki && n.FNodeType != nSpec) {
        tekst(u"</");
        tekst(n.FName);
        tekst(u">");
    }
    tekst(FXml.NewLineStr());
}
