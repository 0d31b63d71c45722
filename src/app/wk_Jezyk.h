#pragma once

#include <QString>
#include <QStringList>

// The language of the program's texts: Polish, its own, or English, whichever the desktop
// names first; Qt's dialogs speak the same one. Number formats stay with the locale.
namespace Jezyk {
// "pl" or "en": the first of the desktop's languages (most wanted first, as
// QLocale::uiLanguages gives them) that Wiszka has texts for. Polish when none is.
QString Wybierz(const QStringList &jezykiPulpitu);
// Chooses from QLocale::system().uiLanguages() and installs the program's and Qt's
// translations for that language. Runs once the application object exists, before any
// window is made. Returns the language chosen.
QString Zastosuj();
} // namespace Jezyk
