/*
 * Settles which folder holds the program's files and builds paths inside it. Plik asks Katalog,
 * whose first call runs Wybierz; that checks the executable's folder against the install list,
 * then by a trial write, before falling back to the data folder.
 */
#include "FolderProgramu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
// A real write, since permission bits do not tell the whole truth (root, ACLs, read-only mounts).
bool daSieZapisac(const QString &katalog)
{
    if (!QFileInfo(katalog).isDir())
        return false;
    // The template's X's become a unique name, and the destructor deletes the file, so the probe
    // leaves nothing behind.
    QTemporaryFile proba(katalog + QStringLiteral("/.wiszka-XXXXXX"));
    return proba.open();
}

// Canonical paths, so /bin/wiszka on a merged /usr counts as /usr/bin/wiszka.
bool zainstalowany(const QString &katalog, const QStringList &katalogiInstalacji)
{
    const QString kanoniczny = QFileInfo(katalog).canonicalFilePath();
    // A path that does not exist has an empty canonical form; without the isEmpty test two missing
    // folders would match.
    for (const QString &k : katalogiInstalacji)
        if (!kanoniczny.isEmpty() && kanoniczny == QFileInfo(k).canonicalFilePath())
            return true;
    return false;
}
} // namespace

QStringList FolderProgramu::KatalogiInstalacji()
{
    return {QStringLiteral(WISZKA_KATALOG_INSTALACJI), QStringLiteral("/usr/bin"),
            QStringLiteral("/usr/local/bin"), QDir::homePath() + QStringLiteral("/.local/bin")};
}

QString FolderProgramu::Wybierz(const QString &katalogProgramu, const QStringList &katalogiInstalacji)
{
    // The install check comes first, so an installed program's folder is never probed.
    if (!zainstalowany(katalogProgramu, katalogiInstalacji) && daSieZapisac(katalogProgramu))
        return QDir::cleanPath(katalogProgramu);
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dane);
    return QDir::cleanPath(dane);
}

QString FolderProgramu::Katalog()
{
    static const QString katalog = Wybierz(QCoreApplication::applicationDirPath());
    return katalog;
}

QString FolderProgramu::ZmienRozszerzenie(const QString &nazwa, const QString &rozszerzenie)
{
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    // "a.b.exe" with ".xml" gives "a.b.xml"; a name without a dot, or with only a leading one, is
    // kept whole and extended.
    return (kropka > 0 ? nazwa.left(kropka) : nazwa) + rozszerzenie;
}

QString FolderProgramu::Plik(const QString &rozszerzenie)
{
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return Katalog() + QLatin1Char('/') + ZmienRozszerzenie(exe, rozszerzenie);
}
