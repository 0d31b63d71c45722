#include "wk_PrzejecieDanych.h"

#include "FolderProgramu.h"
#include "ut_pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {
bool maNotatki(const QString &katalog)
{
    // Body files alone (*.wkt) do not count as notes; a note whose name starts with a dot does.
    return !QDir(katalog).entryList({QStringLiteral("*.wk")}, QDir::Files | QDir::Hidden).isEmpty();
}

bool kopiujPliki(const QString &z, const QString &doKatalogu)
{
    const QFileInfoList pliki = QDir(z).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &plik : pliki) {
        // A link out of the folder, a fifo or a device is no file of the notes.
        if (!PlikDoCzytania(plik.filePath()))
            continue;
        if (!QFile::copy(plik.filePath(), doKatalogu + QLatin1Char('/') + plik.fileName()))
            return false;
    }
    return true;
}

// The notes arrive whole or not at all: copied into a hidden folder beside, then renamed.
bool kopiujWiszki(const QString &z, const QString &katalogDanych)
{
    const QString cel = katalogDanych + QStringLiteral("/Wiszki");
    // Created inside the data folder so that the final rename stays within one file system.
    QTemporaryDir tymczasowy(katalogDanych + QStringLiteral("/.Wiszki-XXXXXX"));
    if (!tymczasowy.isValid() || !kopiujPliki(z, tymczasowy.path()))
        return false;
    // An empty notes folder is what a first start leaves; anything in it stays untouched.
    QDir().rmdir(cel);
    if (!QDir().rename(tymczasowy.path(), cel))
        return false;
    // The folder now lives under its final name, so the destructor has nothing to remove. On the
    // earlier returns it still deletes the partial copy.
    tymczasowy.setAutoRemove(false);
    return true;
}

// The settings file, like every file of ours, replaced by a rename.
bool kopiujUstawienia(const QString &z, const QString &cel)
{
    const QString tymczasowy = cel + QStringLiteral(".kopia");
    // QFile::copy does not overwrite, so a leftover from an interrupted run would block each later
    // attempt.
    QFile::remove(tymczasowy);
    if (!QFile::copy(z, tymczasowy))
        return false;
    if (QFile::rename(tymczasowy, cel))
        return true;
    QFile::remove(tymczasowy);
    return false;
}
} // namespace

PrzejecieDanych::Wynik PrzejecieDanych::Wykonaj(const QString &katalogProgramu,
                                                const QString &katalogDanych,
                                                const QString &nazwaUstawien, QString &opis)
{
    opis.clear();
    const QString zrodloWiszek = katalogProgramu + QStringLiteral("/Wiszki");
    const QString zrodloUstawien = katalogProgramu + QLatin1Char('/') + nazwaUstawien;
    const QString celWiszek = katalogDanych + QStringLiteral("/Wiszki");
    const QString celUstawien = katalogDanych + QLatin1Char('/') + nazwaUstawien;
    // Compared as cleaned text, so "/opt/w/" and "/opt/w" count as one folder and nothing is
    // copied onto itself.
    if (QDir::cleanPath(katalogProgramu) == QDir::cleanPath(katalogDanych))
        return Wynik::Nic;
    const bool saWiszki = maNotatki(zrodloWiszek);
    const bool saUstawienia = QFileInfo(zrodloUstawien).isFile();
    if (!saWiszki && !saUstawienia)
        return Wynik::Nic;
    // Either one is enough to stop: data already in use is never mixed with older files.
    if (maNotatki(celWiszek) || QFileInfo::exists(celUstawien))
        return Wynik::Nic;

    // Both copies build their temporary names in this folder, so it has to exist first.
    QDir().mkpath(katalogDanych);
    if (saWiszki && !kopiujWiszki(zrodloWiszek, katalogDanych)) {
        opis = QStringLiteral("could not copy the notes from %1 to %2; they stay where they are")
                   .arg(zrodloWiszek, celWiszek);
        return Wynik::Blad;
    }
    // After the notes: a settings file without them would hide their absence behind no help note.
    if (saUstawienia && !kopiujUstawienia(zrodloUstawien, celUstawien)) {
        opis = QStringLiteral("could not copy the settings from %1 to %2")
                   .arg(zrodloUstawien, celUstawien);
        return Wynik::Blad;
    }
    opis = QStringLiteral("%1 cannot be written; its notes and settings were copied to %2, "
                          "and Wiszka goes on from there")
               .arg(QDir::toNativeSeparators(katalogProgramu), QDir::toNativeSeparators(katalogDanych));
    return Wynik::Przejete;
}

void PrzejecieDanych::ZFolderuProgramu()
{
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Stays empty for Nic, the one result that prints nothing.
    QString opis;
    if (Wykonaj(QCoreApplication::applicationDirPath(), FolderProgramu::Katalog(),
                FolderProgramu::ZmienRozszerzenie(exe, QStringLiteral(".xml")), opis)
        != Wynik::Nic)
        std::fprintf(stderr, "wiszka: %s\n", qPrintable(opis));
}
