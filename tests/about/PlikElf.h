#pragma once

#include <QByteArray>

// A minimal 64-bit little-endian ELF file: no program, a section-name table and one
// section of the given name and contents.
namespace PlikElf {

inline void pisz(QByteArray &b, qsizetype poz, quint64 v, int bajtow)
{
    for (int i = 0; i < bajtow; ++i)
        b[poz + i] = char((v >> (8 * i)) & 0xFF);
}

inline QByteArray zSekcja(const QByteArray &nazwa, const QByteArray &tresc)
{
    const QByteArray nazwy = QByteArray("\0.shstrtab\0", 11) + nazwa + '\0';
    QByteArray b(64, '\0');
    b.replace(0, 7, "\x7F" "ELF\x02\x01\x01");
    pisz(b, 16, 2, 2);  // executable
    pisz(b, 18, 62, 2); // x86-64
    pisz(b, 20, 1, 4);
    pisz(b, 52, 64, 2);
    const qsizetype pozNazw = b.size();
    b += nazwy;
    const qsizetype pozTresci = b.size();
    b += tresc;
    while (b.size() % 8)
        b += '\0';
    const qsizetype tabela = b.size();
    pisz(b, 40, quint64(tabela), 8);
    pisz(b, 58, 64, 2); // entry size
    pisz(b, 60, 3, 2);  // sections
    pisz(b, 62, 1, 2);  // the name table's index
    QByteArray sekcje(3 * 64, '\0');
    pisz(sekcje, 64 + 0, 1, 4);
    pisz(sekcje, 64 + 4, 3, 4); // string table
    pisz(sekcje, 64 + 24, quint64(pozNazw), 8);
    pisz(sekcje, 64 + 32, quint64(nazwy.size()), 8);
    pisz(sekcje, 128 + 0, 11, 4);
    pisz(sekcje, 128 + 4, 1, 4); // program data
    pisz(sekcje, 128 + 24, quint64(pozTresci), 8);
    pisz(sekcje, 128 + 32, quint64(tresc.size()), 8);
    return b + sekcje;
}

} // namespace PlikElf
