#pragma once

// What the XML tests share: a one-line dump of a tree to compare with, and the documents
// they write and read back.

#include "PlikiTestowe.h"
#include "vxXML.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using PlikiTestowe::utf16;

inline QByteArray rozmiar32(quint32 n)
{
    const quint32 le = qToLittleEndian(n);
    return QByteArray(reinterpret_cast<const char *>(&le), 4);
}

// One line per tree: NAME[attr=value,...]="value"<![cdata]>&bytes{child;child}, with
// ?, ! and & before the names of processing instructions, comments and byte nodes.
inline QString zrzut(const TvxXMLNode &n);

inline QString zrzutDzieci(const TvxXMLNode &n)
{
    QStringList czesci;
    for (qint32 i = 0; i < n.Count(); ++i)
        czesci << zrzut(*n.NodeByIndex(i));
    return czesci.join(u';');
}

inline QString zrzut(const TvxXMLNode &n)
{
    static const char *const typy[] = {"", "?", "!", "&"};
    QString s = QLatin1String(typy[n.NodeType()]) + n.Name();
    QStringList atrybuty;
    for (qint32 i = 0; i < n.Attr().Count(); ++i)
        atrybuty << n.Attr().AttrByIndex(i)->Name() + u'=' + n.Attr().AttrByIndex(i)->Value();
    if (!atrybuty.isEmpty())
        s += u'[' + atrybuty.join(u',') + u']';
    if (!n.Value().isEmpty())
        s += QStringLiteral("=\"%1\"").arg(n.Value());
    if (!n.CData().isEmpty())
        s += QStringLiteral("<![%1]>").arg(n.CData());
    if (n.NodeType() == nByteData)
        s += u'&' + QString::number(const_cast<TvxXMLNode &>(n).ByteStream().size());
    if (n.Count() > 0)
        s += u'{' + zrzutDzieci(n) + u'}';
    return s;
}

inline QString zrzut(const TvxXML &xml)
{
    return zrzutDzieci(xml.MainNode());
}

// The document of the worked example: A with an attribute, CDATA and three children, and E.
inline void przyklad(TvxXML &xml)
{
    TvxXMLNode *a = xml.Append(QStringLiteral("A"));
    a->Attr().Append(QStringLiteral("x"), QStringLiteral("1 < 2"));
    a->SetCData(QStringLiteral("raw & text"));
    a->Append(QStringLiteral("B"))->SetValue(QStringLiteral("T"));
    a->Append(QStringLiteral("C"));
    a->Append(QStringLiteral("D"))->Attr().Append(QStringLiteral("k"), QStringLiteral("v"));
    xml.Append(QStringLiteral("E"))->SetValue(QStringLiteral("x&y"));
}

// A document using every feature the writer has, for round trips.
inline void pelny(TvxXML &xml)
{
    xml.Append(QStringLiteral("xml"), nSpec)->Attr().Append(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.Append(QString(), nComment)->SetValue(QStringLiteral("zapisane przez test"));
    TvxXMLNode *w = xml.Append(QStringLiteral("Wiszka"));
    w->SetValue(QStringLiteral("tekst \"cytat\" <b> & 'apostrof'"));
    w->SetCData(QStringLiteral("surowe <nie> & ]] >"));
    TvxXMLNode *u = w->Append(QStringLiteral("UserData"));
    u->Append(QStringLiteral("Zlozona"))->SetValueBool(false);
    u->Append(QStringLiteral("Szerokość"))->SetValueInt(-180);
    u->Append(QStringLiteral("Alarm_DateTime"))->SetValueExt(45000.75);
    u->Append(QStringLiteral("Wiele"))->SetValue(QStringLiteral("linia 1\r\n\tlinia 2 😀 zażółć"));
    TvxXMLNode *p = u->Append(QStringLiteral("Pusty"));
    p->Attr().Append(QStringLiteral("a"), QStringLiteral(" spacja "));
    p->Attr().Append(QStringLiteral("a"), QStringLiteral("drugi &amp;"));
    TvxXMLNode *b = w->Append(QStringLiteral("Bajty"), nByteData);
    b->ByteStream().write(QByteArray("\x00\x01<\xFF\xFE>", 6) + QByteArray(1, '\x03'));
    w->Append(QStringLiteral("Po"), nByteData);
    w->Append(QStringLiteral("Koniec"))->SetValue(QStringLiteral("ostatni"));
    xml.Append(QStringLiteral("Drugi"))->SetValue(QStringLiteral("x"));
}
