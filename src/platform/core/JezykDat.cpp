/*
 * Chooses the locale for dates and holds it in one process-wide value, which Ustaw(nullopt)
 * clears.
 */
#include "JezykDat.h"

#include <QRegularExpression>

namespace {
std::optional<QLocale> ustawiony;
} // namespace

QLocale JezykDat::Locale()
{
    return ustawiony.value_or(QLocale());
}

void JezykDat::Ustaw(std::optional<QLocale> locale)
{
    ustawiony = std::move(locale);
}

QLocale JezykDat::Wybierz(const QString &jezyk, const QLocale &system)
{
    const QLocale::Language j = jezyk == QLatin1String("pl") ? QLocale::Polish : QLocale::English;
    if (system.language() == j)
        return system;
    // Qt falls back to the language's main variant for a country it has none for.
    const QLocale kraj(j, system.territory());
    // Comparing the territory exposes the fallback: Polish for Germany comes back as Polish of
    // Poland and is passed over here.
    if (system.territory() != QLocale::AnyTerritory && kraj.language() == j && kraj.territory() == system.territory())
        return kraj;
    return j == QLocale::Polish ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString JezykDat::FormatGodziny(const QLocale &locale)
{
    // Takes the zone letters with the spaces around them: "HH:mm:ss t" becomes "HH:mm:ss". The
    // single space put back keeps neighbours apart, and trimmed() drops it at the ends.
    static const QRegularExpression strefa(QStringLiteral("\\s*\\bt+\\b\\s*"));
    return locale.timeFormat(QLocale::LongFormat).replace(strefa, QStringLiteral(" ")).trimmed();
}
