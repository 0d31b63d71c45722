#pragma once

// A program folder of its own with the main form started on it, for the tests of the shell.

#include "TEkran.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A program folder of its own: the notes folder and the settings file live in it.
class Folder final
{
public:
    Folder() { QVERIFY(FDir.isValid()); }
    QString Sciezka() const { return FDir.path(); }
    QString Wiszki() const { return FDir.path() + QStringLiteral("/Wiszki/"); }
    QString Plik(const QString &nazwa) const { return Wiszki() + nazwa; }
    void Utworz(const QString &nazwa, const QByteArray &tresc = {}) const
    {
        QDir().mkpath(Wiszki());
        QFile f(Plik(nazwa));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    // With a settings file the start adds no help note.
    void Ustawienia() const
    {
        QFile f(FDir.path() + QLatin1Char('/') + QCoreApplication::applicationName()
                + QStringLiteral(".xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir FDir;
};

// A program folder with a settings file (so no help note) and the main form started on it.
class Program final
{
public:
    Program() { folder.Ustawienia(); }
    TMainForm &Start()
    {
        FMainForm = std::make_unique<TMainForm>(folder.Sciezka());
        return *FMainForm;
    }
    void Kliknij(QSystemTrayIcon::ActivationReason powod) const
    {
        emit FMainForm->findChild<QSystemTrayIcon *>()->activated(powod);
    }

    Folder folder;

private:
    std::unique_ptr<TMainForm> FMainForm;
};

inline QList<TNotatkaForm *> Notatki()
{
    QList<TNotatkaForm *> wynik;
    for (TForm *f : TEkran::Forms())
        if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Zwalniany())
            wynik.append(nf);
    return wynik;
}

inline int Widoczne()
{
    int n = 0;
    for (TNotatkaForm *nf : Notatki())
        n += nf->isVisible() ? 1 : 0;
    return n;
}


