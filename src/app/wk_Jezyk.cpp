#include "wk_Jezyk.h"

#include "JezykDat.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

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

bool bezJezyka(const QString &nazwa)
{
    return nazwa.isEmpty() || nazwa == QLatin1String("C") || nazwa == QLatin1String("POSIX");
}
} // namespace

QString Jezyk::Wybierz(const QStringList &jezykiPulpitu)
{
    for (const QString &nazwa : jezykiPulpitu) {
        if (bezJezyka(nazwa))
            continue;
        switch (QLocale(nazwa).language()) {
        case QLocale::Polish: return QStringLiteral("pl");
        case QLocale::English: return QStringLiteral("en");
        default: break;
        }
    }
    // A desktop that names some language wants one it can read; the C locale names none.
    const bool jakis = std::any_of(jezykiPulpitu.cbegin(), jezykiPulpitu.cend(), [](const QString &n) {
        return !bezJezyka(n) && QLocale(n).language() != QLocale::C;
    });
    return jakis ? QStringLiteral("en") : QStringLiteral("pl");
}

QString Jezyk::Zastosuj()
{
    const QLocale system = QLocale::system();
    const QString jezyk = Wybierz(system.uiLanguages());
    zaladuj(QStringLiteral("qtbase_") + jezyk, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The program's own texts are Polish in the code; its Polish file holds the plural forms.
    zaladuj(QStringLiteral("wiszka_") + jezyk, QStringLiteral(":/i18n"));
    JezykDat::Ustaw(JezykDat::Wybierz(jezyk, system));
    return jezyk;
}
