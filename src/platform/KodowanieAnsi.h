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
    // Appends the encoded text to cel, so a writer can encode piece by piece.
    static void Dopisz(QByteArray &cel, QStringView tekst);

    static constexpr char DomyslnyZnak = '?';
};
