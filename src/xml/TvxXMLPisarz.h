#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstring>
#include <vector>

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
    char *miejsce(qsizetype ile)
    {
        if (FKoniec - FTu < ile)
            powieksz(ile);
        char *p = FTu;
        FTu += ile;
        return p;
    }
    void powieksz(qsizetype ile);
    void tekst(QStringView t)
    {
        if (t.isEmpty()) // a null text has no data to copy from
            return;
        if (FUnicode)
            std::memcpy(miejsce(t.size() * 2), t.utf16(), size_t(t.size()) * 2);
        else
            tekstAnsi(t);
    }
    void tekstAnsi(QStringView t);
    template <qsizetype N>
    void tekst(const char16_t (&t)[N])
    {
        tekst(QStringView(t, N - 1)); // the length of a literal is known, no need to count
    }
    void bajty(const char *dane, qsizetype ile);
    void ucieczka(QStringView t);
    void wezel(const TvxXMLNode &n, int poziom);
    const QString &wciecie(int poziom);

    const TvxXML &FXml;
    const bool FUnicode;
    QByteArray FWynik;
    char *FTu = nullptr;    // where the next byte goes
    char *FKoniec = nullptr; // FWynik is longer than what is written, so appending seldom reallocates
    std::vector<QString> FWciecia; // the indentation of each level, made once
};
