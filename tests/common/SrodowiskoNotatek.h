#pragma once

// What a test of notes and their dialogs runs in: the settings, the manual clock of the
// timers, and the dialogs' places in a shared document in the test's own folder, held as the
// settings dialog would hold it, so nothing reaches the settings file beside the test program.

#include "TVxStorageXml_WspolnyXML.h"
#include "ZegarTimerow.h"
#include "wk_def.h"

#include <QDir>

namespace SrodowiskoNotatek {

// The settings and the manual clock alone, for tests that open no dialog.
inline void UstawKonfig()
{
    Konfig = new TKonfig;
    ZegarTimerow::UstawReczny(true);
}

inline void UsunKonfig()
{
    delete Konfig;
    Konfig = nullptr;
}

inline void Przygotuj(const QString &folder)
{
    UstawKonfig();
    WspolnyXML_Pobierz(QDir(folder).filePath(QStringLiteral("wiszka.xml")));
}

inline void Sprzatnij()
{
    WspolnyXML_Usun();
    UsunKonfig();
}

} // namespace SrodowiskoNotatek
