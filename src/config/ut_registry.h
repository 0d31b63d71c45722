#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Starting with the system: a store of named string values, each naming a program to start
// at logon. Here the store is an XDG autostart folder and a value is one desktop entry in
// it: the value's name is the file's base name, its data the command in Exec.
// Klucz chooses the folder: 0 the user's ($XDG_CONFIG_HOME/autostart), 1 the system's.
//
// A value belongs to the program when its name begins with Nazwa and its data equals
// Sciezka, both compared upper-cased. An entry whose Exec is missing, cannot be read or is
// more than one command without arguments is never taken for the program's value.

// The program's value as its name is stored, or empty.
QString Autostart_Znajdz(const QString &Nazwa, const QString &Sciezka, int Klucz = 0);
bool Autostart_Jest(const QString &Nazwa, const QString &Sciezka, int Klucz = 0);
// Exactly one value of the program afterwards, under Nazwa or the first free Nazwa_0,
// Nazwa_1, ...; the folder is created when missing. False when Nazwa is empty or cannot
// be a file name.
bool Autostart_Dodaj(const QString &Nazwa, const QString &Sciezka, int Klucz = 0);
void Autostart_Usun(const QString &Nazwa, const QString &Sciezka, int Klucz = 0);

// The folder of the store Klucz, without a trailing slash.
QString Autostart_Folder(int Klucz);
// A program path as the Exec value of a desktop entry: one quoted argument, so no path can
// add an argument or a field code.
QString Autostart_ExecZeSciezki(const QString &Sciezka);
// The arguments of an Exec value as the desktop-entry rules read them; none when the
// value is malformed or holds a field code other than "%%".
std::optional<QStringList> Autostart_ArgumentyExec(const QString &Exec);
