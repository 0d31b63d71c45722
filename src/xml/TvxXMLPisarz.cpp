#include "TvxXMLPisarz.h"
#include "TvxXML.h"

#include "KodowanieAnsi.h"

#include <QtEndian>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "text is copied as little-endian UTF-16 code units");

TvxXMLPisarz::TvxXMLPisarz(const TvxXML &xml) : FXml(xml)
{
}

QByteArray TvxXMLPisarz::Zapisz()
{
    FWynik.clear();
    FWciecie.clear();
    if (FXml.Unicode())
        FWynik.append("\xFF\xFE", 2);
    const TvxXMLNode &main = FXml.MainNode();
    for (const auto &n : main.FChildNodeList)
        wezel(*n);
    return std::move(FWynik);
}

void TvxXMLPisarz::tekst(QStringView t)
{
    if (FXml.Unicode())
        FWynik.append(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
    else
        KodowanieAnsi::Dopisz(FWynik, t);
}

void TvxXMLPisarz::bajty(const char *dane, qsizetype ile)
{
    FWynik.append(dane, ile);
}

void TvxXMLPisarz::ucieczka(QStringView t)
{
    qsizetype od = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QStringView zamiennik;
        switch (t[i].unicode()) {
        case u'&': zamiennik = u"&amp;"; break;
        case u'<': zamiennik = u"&lt;"; break;
        case u'>': zamiennik = u"&gt;"; break;
        case u'"': zamiennik = u"&quot;"; break;
        default: continue;
        }
        tekst(t.mid(od, i - od));
        tekst(zamiennik);
        od = i + 1;
    }
    tekst(t.mid(od));
}

void TvxXMLPisarz::wezel(const TvxXMLNode &n)
{
    const bool tresc = !n.FCData.isEmpty() || !n.FChildNodeList.empty();
    const bool krotki = n.FValue.isEmpty() && !tresc && FXml.UseShortNode() && n.FNodeType != nByteData;
    const TvxXMLAttrs &atrybuty = n.FvxXMLAttrs;
    const auto piszAtrybut = [this](const TvxXMLAttr &a) { return FXml.SaveEmptyAttr() || !a.Value().isEmpty(); };
    bool saAtrybuty = false;
    for (qint32 i = 0; i < atrybuty.Count() && !saAtrybuty; ++i)
        saAtrybuty = piszAtrybut(*atrybuty.AttrByIndex(i));
    if (krotki && !FXml.SaveEmptyNode() && !saAtrybuty)
        return;

    tekst(FWciecie);
    switch (n.FNodeType) {
    case nNormal: tekst(u"<"); break;
    case nSpec: tekst(u"<?"); break;
    case nByteData: tekst(u"<&"); break;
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
    tekst(n.FNodeType == nSpec ? u"?>" : krotki ? u"/>" : u">");

    if (n.FNodeType == nByteData) {
        const QByteArray dane = n.FByteStream ? n.FByteStream->data() : QByteArray();
        // The size field holds the low 32 bits; larger payloads are not supported.
        const quint32 rozmiar = qToLittleEndian(quint32(dane.size()));
        bajty(reinterpret_cast<const char *>(&rozmiar), sizeof rozmiar);
        bajty(dane.constData(), dane.size());
    } else {
        ucieczka(n.FValue);
    }
    if (tresc)
        tekst(FXml.NewLineStr());
    if (!n.FCData.isEmpty()) {
        tekst(FWciecie);
        tekst(FXml.IndentStr());
        tekst(u"<![CDATA[");
        tekst(n.FCData);
        tekst(u"]]>");
        tekst(FXml.NewLineStr());
    }
    FWciecie += FXml.IndentStr();
    for (const auto &dziecko : n.FChildNodeList)
        wezel(*dziecko);
    FWciecie.chop(FXml.IndentStr().size());
    if (tresc)
        tekst(FWciecie);
    if (!krotki && n.FNodeType != nSpec) {
        tekst(u"</");
        tekst(n.FName);
        tekst(u">");
    }
    tekst(FXml.NewLineStr());
}
