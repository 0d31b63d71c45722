// Writes the program's version-information block as a C++ source that puts it in an ELF
// section of its own: generuj_blok_wersji OUTPUT VERSION AUTHOR DEBUG
#include "TBlokWersji.h"
#include "ZasobWersji.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

// Needs exactly four arguments, so argc is 5 with the program's own name. Exits with 2 on a wrong
// count, 1 when the output cannot be written and 0 on success, so a build step can stop on
// failure.
int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s OUTPUT VERSION AUTHOR DEBUG\n", argv[0]);
        return 2;
    }
    const QStringList czesci = QString::fromUtf8(argv[2]).split(QLatin1Char('.'));
    quint16 v[4] = {};
    // Parts not given stay 0 and parts past the fourth are ignored. toUShort also yields 0 for
    // text that is no number or is above 65535, so "1.2.x" becomes 1, 2, 0, 0.
    for (int i = 0; i < 4 && i < czesci.size(); ++i)
        v[i] = czesci[i].toUShort();
    const QString wersja = QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
    const QString autor = QString::fromUtf8(argv[3]);

    TBlokWersji b;
    b.Stale.FileVersionMS = b.Stale.ProductVersionMS = TBlokWersji::Polowa(v[0], v[1]);
    b.Stale.FileVersionLS = b.Stale.ProductVersionLS = TBlokWersji::Polowa(v[2], v[3]);
    // A debug build is marked as a test version.
    b.Stale.FileFlags = QByteArray(argv[4]) == "1" ? 0x01 : 0;
    b.Napisy = {{QStringLiteral("CompanyName"), autor},
                {QStringLiteral("FileDescription"), QStringLiteral("Wiszka - karteczki na pulpicie")},
                {QStringLiteral("FileVersion"), wersja},
                {QStringLiteral("InternalName"), QStringLiteral("wiszka")},
                {QStringLiteral("LegalCopyright"), QStringLiteral("© %1").arg(autor)},
                {QStringLiteral("OriginalFilename"), QStringLiteral("wiszka")},
                {QStringLiteral("ProductName"), QStringLiteral("Wiszka")},
                {QStringLiteral("ProductVersion"), wersja}};
    const QByteArray blok = b.Zbuduj();

    QByteArray zrodlo = "// Generated at build time: the program's version-information block.\n"
                        "extern \"C\" __attribute__((section(\"";
    zrodlo += ZasobWersji::NazwaSekcji;
    // Nothing in the generated source refers to the array; "used" makes the compiler emit it all
    // the same.
    zrodlo += "\"), used, aligned(4))) const unsigned char WiszkaBlokWersji[] = {";
    // The uchar cast matters where char is signed: byte 0xC2 would print as -62, which a braced
    // unsigned char initialiser rejects.
    for (qsizetype i = 0; i < blok.size(); ++i)
        zrodlo += (i % 16 ? " " : "\n    ") + QByteArray::number(uchar(blok[i])) + ',';
    zrodlo += "\n};\n";
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(zrodlo) != zrodlo.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
