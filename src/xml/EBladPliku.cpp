/*
 * Joins file name and reason into the text of what(), which Komunikat converts back to a QString.
 */
#include "EBladPliku.h"

EBladPliku::EBladPliku(const QString &nazwaPliku, const QString &przyczyna)
    : std::runtime_error((nazwaPliku + QStringLiteral(": ") + przyczyna).toStdString()),
      FNazwaPliku(nazwaPliku), FPrzyczyna(przyczyna)
{
}

QString EBladPliku::Komunikat() const
{
    return QString::fromStdString(what());
}
