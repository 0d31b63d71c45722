#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// Builds a version-information block in the platform's documented layout: the root
// "VS_VERSION_INFO" with the fixed file information, a "StringFileInfo" with one string
// table and a "VarFileInfo" with the translation. Used at build time for the program's own
// block and by the tests for blocks of any content.
class TBlokWersji final
{
public:
    // The fixed file information after its signature and structure version.
    struct TStale {
        quint32 FileVersionMS = 0;
        quint32 FileVersionLS = 0;
        quint32 ProductVersionMS = 0;
        quint32 ProductVersionLS = 0;
        quint32 FileFlagsMask = 0x3F;
        quint32 FileFlags = 0;
        quint32 FileOS = 0;
        quint32 FileType = 1; // an application
        quint32 FileSubtype = 0;
        quint32 FileDateMS = 0;
        quint32 FileDateLS = 0;
    };

    TStale Stale;
    // Blocks without these parts, for the reader's failures.
    bool ZeStalymi = true;
    bool ZTlumaczeniem = true;
    quint16 Jezyk = 0x0415;       // Polish
    quint16 StronaKodowa = 0x04E2; // Windows-1250
    QList<QPair<QString, QString>> Napisy;

    QByteArray Zbuduj() const;

    // Two 16-bit parts of a version as one 32-bit half.
    static constexpr quint32 Polowa(quint16 wyzsza, quint16 nizsza) { return (quint32(wyzsza) << 16) | nizsza; }
    // The stored name of the string table: language and code page, eight hex digits.
    static QString NazwaTablicy(quint16 jezyk, quint16 stronaKodowa);
};
