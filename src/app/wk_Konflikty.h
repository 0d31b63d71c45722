#pragma once

#include <QString>
#include <QStringList>

// Conflict copies that sync engines make of a note's files. They make them file by file: when
// only the bodies differ there is a copy of the body file alone, and a pair of copies may
// carry different time stamps.

// The base name (no extension) of the note a conflict copy was made of, for a base name such
// as "0000.sync-conflict-20261231-181328-ABCDEFG" or "0000 (conflicted copy)"; empty for a
// name that is no conflict copy's.
QString OryginalKopii(const QString &nazwa);

// Makes every conflict copy in the notes folder a note of its own, under its own name: a
// body copy joins a note-file copy of the same note that has no body yet, or else gets a
// note file made from its original's, its title marked as a conflicting copy; a note-file
// copy lying exactly where its original lies moves 20 px lower right. Everything written
// depends only on the files, so two computers sharing the folder write the same bytes.
// Returns the note files made or changed.
QStringList UporzadkujKopieKonfliktu(const QString &folder);
