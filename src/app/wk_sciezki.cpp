/*
 * Builds the path of the notes folder from the program's folder, and on request makes that folder
 * on disk.
 */
#include "wk_sciezki.h"

#include "ut_pliki.h"

#include <QDir>

QString KatalogWiszek(const QString &katalogProgramu)
{
    QString katalog = katalogProgramu;
    DodajBackslash(katalog);
    katalog += QStringLiteral("Wiszki");
    DodajBackslash(katalog);
    return katalog;
}

QString UtworzKatalogWiszek(const QString &katalogProgramu)
{
    const QString katalog = KatalogWiszek(katalogProgramu);
    QDir().mkpath(katalog);
    return katalog;
}
