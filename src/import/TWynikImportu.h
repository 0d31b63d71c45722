#pragma once

#include "TNotatkaImportowana.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a reader found in a source: every note it could read, and a message for each thing it
// could not, naming it.
struct TWynikImportu final {
    QList<TNotatkaImportowana> Notatki;
    QStringList Bledy;

    // No source holds this many notes; a folder of millions of files must not open as many
    // windows.
    static constexpr qsizetype NajwiecejNotatek = 10000;
    // False, with a message, once the list is full.
    bool Dodaj(TNotatkaImportowana notatka);
};
