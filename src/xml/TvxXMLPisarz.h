#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class TvxXML;
class TvxXMLNode;

// Turns a document into the bytes of its file: one node a line, indented, escaped, in
// UTF-16 little-endian with byte-order mark or in the ANSI code page.
class TvxXMLPisarz final
{
public:
    explicit TvxXMLPisarz(const TvxXML &xml);

    QByteArray Zapisz();

private:
    void tekst(QStringView t);
    void bajty(const char *dane, qsizetype ile);
    void ucieczka(QStringView t);
    void wezel(const TvxXMLNode &n);

    const TvxXML &FXml;
    QByteArray FWynik;
    QString FWciecie;
};
