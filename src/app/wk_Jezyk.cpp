#include "wk_Jezyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// A translation missing on this system leaves its texts as they are: Qt's in English.
void zaladuj(const QString &nazwa, const QString &katalog)
{
    auto *t = new QTranslator(QCoreApplication::instance());
    if (t->load(nazwa, katalog))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}
} // namespace

QString Jezyk::Wybierz(const QStringList &jezykiPulpitu)
{
    for (const QString &nazwa : jezykiPulpitu) {
        switch (QLocale(nazwa).language()) {
        case QLocale::Polish: return QStringLiteral("pl");
        case QLocale::English: return QStringLiteral("en");
        default: break;
        }
    }
    return QStringLiteral("pl");
}

QString Jezyk::Zastosuj()
{
    const QString jezyk = Wybierz(QLocale::system().uiLanguages());
    zaladuj(QStringLiteral("qtbase_") + jezyk, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The program's own texts are Polish in the code.
    if (jezyk != QLatin1String("pl"))
        zaladuj(QStringLiteral("wiszka_") + jezyk, QStringLiteral(":/i18n"));
    return jezyk;
}
