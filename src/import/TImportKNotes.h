#pragma once

#include "TWynikImportu.h"

#include <QCoreApplication>
#include <QString>

// KNotes' notes folder (~/.local/share/notes): a maildir, one message a note in its "cur"
// and "new" folders, the title its subject and the text its body (plain or HTML). KNotes
// keeps a note's place, size and colours in its Akonadi database, not in these files, so
// they are not brought over. The note's identity is its file's unique name (before the
// ":2,..." flags a read message gets).
class TImportKNotes final
{
    Q_DECLARE_TR_FUNCTIONS(TImportKNotes)
public:
    TImportKNotes() = delete;

    static bool Rozpoznaj(const QString &folder);
    static TWynikImportu Czytaj(const QString &folder);
};
