#pragma once

#include <QLocale>

#include <optional>

// The locale that names months and days and formats dates and times in the interface's
// language. Numbers keep the default locale: the stored files' numbers follow it.
class JezykDat final
{
public:
    // The one set, else the default locale.
    static QLocale Locale();
    static void Ustaw(std::optional<QLocale> locale);
    // Dates for an interface in jezyk ("pl", "en") on a desktop of the locale system: the
    // desktop's own where it speaks that language, else the language's variant for the
    // desktop's country where there is one, else Polish of Poland or US English.
    static QLocale Wybierz(const QString &jezyk, const QLocale &system);
    // A time with seconds in the locale's format, as a time picker shows it: without the
    // time zone, 12-hour where the locale counts so.
    static QString FormatGodziny(const QLocale &locale);
};
