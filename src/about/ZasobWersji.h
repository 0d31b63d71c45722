#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The version resource of an executable: a version-information block (see TBlokWersji)
// kept in an ELF section of its own, read from the file on disk, and the look-up of a
// value in it by a sub-block path.
class ZasobWersji final
{
public:
    static constexpr const char *NazwaSekcji = ".wiszka_wersja";

    // The block, or empty when the file is no readable ELF file or has no such section.
    static QByteArray Czytaj(const QString &plik);
    // The value of a path such as "\", "\VarFileInfo\Translation" or
    // "\StringFileInfo\041504E2\ProductName"; names are matched without regard to case and
    // end at a null character. None when the path leads nowhere or the block is damaged.
    static std::optional<QByteArray> Wartosc(const QByteArray &blok, const QString &sciezka);
};
