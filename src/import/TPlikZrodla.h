#pragma once

#include "TWynikImportu.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The files of an import source, which another computer or a stranger may have written:
// read as the notes folder's own files are, and every refusal reported by the file's name.
class TPlikZrodla final
{
    Q_DECLARE_TR_FUNCTIONS(TPlikZrodla)
public:
    TPlikZrodla() = delete;

    // The whole file, never past NajwiekszyPlik (16 MB), never through a link out of its
    // folder, never blocking on a fifo. False, with a message in wynik, when not read.
    static bool Czytaj(const QString &plik, QByteArray &bajty, TWynikImportu &wynik);
    // The bytes as text in the character set named (UTF-8 when none); bytes that do not
    // decode become U+FFFD, and wynik says so of the file.
    static QString Tekst(const QString &plik, const QByteArray &bajty, TWynikImportu &wynik,
                         const QByteArray &zestaw = {});
    // The entries of folder matching maska but its sub-folders, sorted by name, for Czytaj
    // to judge.
    static QStringList Pliki(const QString &folder, const QString &maska);
    // A sub-folder of the source that is itself, not a link leading out of the source.
    static bool Podfolder(const QString &folder, TWynikImportu &wynik);
};
