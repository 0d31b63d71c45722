#pragma once

#include "TStanPliku.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// File helpers shared by the notes and the main form.

// The body side file of a note file: its extension replaced by ".wkt".
QString PlikTresci(const QString &plik);

// Appends "/" unless the path is empty or already ends with one.
void DodajBackslash(QString &sciezka);

// Fills lista (emptied first) with the full paths of the files CzytajPlik would read in
// folder matching maska (case-insensitive wildcards), sorted by name. komunikaty
// processes pending events after each entry; rekurencja descends into sub-folders (hidden
// ones and links excluded).
void ListaPlikow(QString folder, const QString &maska, QStringList &lista, bool komunikaty,
                 bool rekurencja);

// Deletes one file, giving a read-only file write permission first; a link (also one to a
// folder) is removed itself. True when the path is gone or was never there.
bool UsunPlik(const QString &sciezka);

// Moves the files to the desktop's trash (TKosz), so that a deletion can be undone from a
// file manager: all of them or none. A file that is not there is passed over; one whose file
// system holds no trash is deleted as UsunPlik, once the others are in the trash. On
// failure blad names the cause, and the files are where they were.
bool DoKosza(const QStringList &pliki, QString &blad);

// The most a stored file is read into memory: no note, body or settings file comes near it,
// while a link to /dev/zero or a stray huge file must not fill the memory.
constexpr qint64 NajwiekszyPlik = 16 * 1024 * 1024;

enum TWynikOdczytu {
    woBrak,        // no such file (also a dangling link or a folder)
    woOdczytany,   // the whole file is in bajty
    woZaDuzy,      // a regular file past NajwiekszyPlik; nothing read
    woNieczytelny, // there, but no regular file (fifo, socket, device) or not readable
    woOdrzucony,   // never read: a link out of its own folder or in a loop, a file on no disk
};

// Reads a whole regular file, never blocking on a fifo and never past NajwiekszyPlik. A
// link is followed only to a file inside the link's own folder; files of /proc, /sys and
// the like are not read. bajty is empty unless the result is woOdczytany; blad names the
// cause of woNieczytelny. stan, when given, gets the state of what was read (of a refused
// link, the link itself), or none when nothing could be looked at.
TWynikOdczytu CzytajPlik(const QString &sciezka, QByteArray &bajty, QString *blad = nullptr,
                         std::optional<TStanPliku> *stan = nullptr);

// Whether sciezka is a file CzytajPlik reads: a regular file on a disk, or a link to one
// inside the link's own folder; whatever its size.
bool PlikDoCzytania(const QString &sciezka);

// What a save saw of the file it wrote.
struct TZapisanyPlik {
    // The file's state as the save last saw it: what it wrote, else what it read of the
    // file on its way; none when it saw nothing.
    std::optional<TStanPliku> Stan;
    // A version other than the expected one was found in the file's place and left there.
    bool InnaWersja = false;
};

// Replaces the file atomically: the bytes go to a temporary file beside it (its name the
// file's name plus ".zapis-" and six letters or digits), flushed to disk and renamed over
// the file, so a kill or a full disk leaves the old file or the new one. A link in the
// file's place is replaced, never written through. On failure blad holds the cause and
// the old file is untouched. A file that holds the bytes already is left as it is. A
// TKopiaRatunkowa that exists hears the bytes that could not be written. Given the state
// the file is expected in (oczekiwany), a file found in another one is not replaced: the
// save fails and zapisany says another version was found.
bool ZapiszPlik(const QString &sciezka, const QByteArray &bajty, QString &blad,
                const TStanPliku *oczekiwany = nullptr, TZapisanyPlik *zapisany = nullptr);

// For tests: called by ZapiszPlik after its last look at the file, right before the rename,
// so that a test can rename another version in at that moment as a sync engine may.
void UstawPrzedPodmiana(std::function<void(const QString &sciezka)> hak);

// Removes the temporary files that a kill during ZapiszPlik left in folder, for files
// matching one of maski; nothing else, and no link or folder.
void UsunPozostalosciZapisu(const QString &folder, const QStringList &maski);

// Keeps what is in a file that could not be read whole before it is overwritten: a hard
// link (or, where the file system has none, a copy) named like the file plus
// ".uszkodzony" (then "-2", "-3", ...). True when the copy exists or nothing needs one
// (no file, an empty one, a link, no regular file); false when it could not be made.
bool ZachowajKopie(const QString &sciezka);
