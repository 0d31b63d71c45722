#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its settings file and notes folder: beside the executable when
// that folder can be written, else the user's data folder, so no save is silently lost.
// An installed program always uses the data folder: the package owns its folder, and root
// could write there all the same.
class FolderProgramu final
{
public:
    // The chosen folder for this run (decided once), without a trailing slash.
    static QString Katalog();
    // The executable's file name with its extension replaced by (or given) `rozszerzenie`
    // (".xml"), inside Katalog().
    static QString Plik(const QString &rozszerzenie);

    // The choice itself, for a given executable folder; creates the fallback folder.
    static QString Wybierz(const QString &katalogProgramu,
                           const QStringList &katalogiInstalacji = KatalogiInstalacji());
    // The folders a program is installed into: the build's own, the system's and the user's
    // own (~/.local/bin).
    static QStringList KatalogiInstalacji();
    static QString ZmienRozszerzenie(const QString &nazwa, const QString &rozszerzenie);
};
