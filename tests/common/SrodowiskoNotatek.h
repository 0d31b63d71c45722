#pragma once

// What a test of notes and their dialogs runs in: the settings, the manual clock of the
// timers, and the dialogs' places in a shared document in the test's own folder, held as the
// settings dialog would hold it, so nothing reaches the settings file beside the test program.

#include "TVxStorageXml_WspolnyXML.h"
#include "ZegarTimerow.h"
#include "wk_def.h"

#include <QDir>

namespace SrodowiskoNotatek {

inline void Przygotuj(const QString &folder)
{
    Konfig = new TKonfig;
    ZegarTimerow::UstawReczny(true);
    WspolnyXML_Pobierz(QDir(folder).filePath(QStringLiteral("wiszka.xml")));
}

inline void Sprzatnij()
{
    WspolnyXML_Usun();
    delete Konfig;
    Konfig = nullptr;
}

} // namespace SrodowiskoNotatek
