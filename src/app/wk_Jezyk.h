#pragma once

#include <QString>
#include <QStringList>

// The language of the program's texts: Polish, its own, or English, whichever the desktop
// names first, and English for a desktop in a language the program has no texts for; Qt's
// dialogs, the system's error reasons and the dates speak the same one. Number formats stay
// with the locale.
namespace Jezyk {
// "pl" or "en": the first of the desktop's languages (most wanted first, as
// QLocale::uiLanguages gives them) that Wiszka has texts for. Polish for the C and POSIX
// locales, English for languages it has no texts for.
QString Wybierz(const QStringList &jezykiPulpitu);
// Chooses from QLocale::system().uiLanguages() and installs the program's and Qt's
// translations for that language and the dates' locale (JezykDat). Runs once the
// application object exists, before any text is shown. Returns the language chosen.
QString Zastosuj();
} // namespace Jezyk
