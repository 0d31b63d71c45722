#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The ANSI code page of the stored files: Windows-1250 (Central European). Every byte
// decodes to one character; a character the code page lacks encodes as "?".
class KodowanieAnsi final
{
public:
    static QString Dekoduj(QByteArrayView bajty);
    static QByteArray Koduj(QStringView tekst);
    // Encodes into cel, which has room for tekst.size() bytes; returns the end of what
    // was written, so a writer can encode piece by piece into its own buffer.
    static char *KodujDo(QStringView tekst, char *cel);

    static constexpr char DomyslnyZnak = '?';
};
