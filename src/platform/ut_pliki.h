#pragma once

#include <QString>
#include <QStringList>

// File helpers shared by the notes and the main form.

// The body side file of a note file: its extension replaced by ".wkt".
QString PlikTresci(const QString &plik);

// Appends "/" unless the path is empty or already ends with one.
void DodajBackslash(QString &sciezka);

// Fills lista (emptied first) with the full paths of the files in folder matching maska
// (case-insensitive wildcards), sorted by name. komunikaty processes pending events after
// each entry; rekurencja descends into sub-folders (hidden ones and links excluded).
void ListaPlikow(QString folder, const QString &maska, QStringList &lista, bool komunikaty,
                 bool rekurencja);

// Deletes one file, giving a read-only file write permission first; a link (also one to a
// folder) is removed itself. True when the path is gone or was never there.
bool UsunPlik(const QString &sciezka);
