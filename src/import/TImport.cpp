/*
 * Tries the readers in a fixed order on a path and returns the result of the first that recognises
 * it, messages included.
 */
#include "TImport.h"

#include "TImportKNotes.h"
#include "TImportSticky.h"
#include "TImportXpad.h"

#include <QFileInfo>

TWynikImportu TImport::Czytaj(const QString &zrodlo)
{
    const QFileInfo info(zrodlo);
    if (info.isDir()) {
        const QString folder = info.absoluteFilePath();
        const QString notatkiSticky = folder + QStringLiteral("/notes.json");
        // The first match wins: a folder with both notes.json and info-* files is read as Sticky's
        // alone.
        if (TImportSticky::Rozpoznaj(notatkiSticky))
            return TImportSticky::Czytaj(notatkiSticky);
        if (TImportXpad::Rozpoznaj(folder))
            return TImportXpad::Czytaj(folder);
        if (TImportKNotes::Rozpoznaj(folder))
            return TImportKNotes::Czytaj(folder);
    } else if (TImportSticky::Rozpoznaj(zrodlo)) {
        return TImportSticky::Czytaj(info.absoluteFilePath());
    }
    // Nobody took the source, so the result has one message and no notes.
    TWynikImportu wynik;
    wynik.Bledy.append(info.exists() ? tr("W \"%1\" nie ma notatek xpad, KNotes ani Sticky.").arg(zrodlo)
                                     : tr("Nie ma pliku ani folderu \"%1\".").arg(zrodlo));
    return wynik;
}
