/*
 * Makes user-facing sentences out of errno values and of reasons from elsewhere. The Polish texts
 * are the source strings that tr looks up for translation. Opis gives codes that mean the same to
 * the user one text, while Zdanie only tidies the text it gets.
 */
#include "TBladSystemu.h"

#include <cerrno>

QString TBladSystemu::Opis(int kod)
{
    switch (kod) {
    case EACCES:
    case EPERM: return tr("Brak uprawnień.");
    case ENOSPC: return tr("Brak miejsca na dysku.");
    case EDQUOT: return tr("Przekroczony przydział miejsca na dysku.");
    case EROFS: return tr("Dysk jest tylko do odczytu.");
    case ENOENT: return tr("Nie ma takiego pliku ani folderu.");
    case ENOTDIR: return tr("Część ścieżki nie jest folderem.");
    case EISDIR: return tr("W miejscu pliku jest folder.");
    case ELOOP: return tr("Za dużo dowiązań symbolicznych po kolei.");
    case ENAMETOOLONG: return tr("Nazwa pliku jest za długa.");
    case EIO: return tr("Błąd odczytu lub zapisu na dysku.");
    case EEXIST: return tr("Plik już istnieje.");
    case EBUSY:
    case ETXTBSY: return tr("Plik jest zajęty.");
    case EMFILE:
    case ENFILE: return tr("Za dużo otwartych plików.");
    case ENOMEM: return tr("Brak pamięci.");
    case EFBIG: return tr("Plik jest za duży.");
    case EXDEV: return tr("Pliku nie można przenieść na inny dysk.");
    case ENOTEMPTY: return tr("Folder nie jest pusty.");
    // Keeps the number of a code not listed above, so the user can still report it.
    default: return tr("Błąd systemu nr %1.").arg(kod);
    }
}

QString TBladSystemu::Zdanie(const QString &powod)
{
    QString z = powod.trimmed();
    // Must precede z[0], which needs at least one character.
    if (z.isEmpty())
        return z;
    z[0] = z[0].toUpper();
    // "disk full" becomes "Disk full.", while a text already ending in a stop, "!" or "?" keeps
    // its ending.
    if (!z.endsWith(u'.') && !z.endsWith(u'!') && !z.endsWith(u'?'))
        z += u'.';
    return z;
}
