#pragma once

// What the note tests share: a notes folder of their own, notes opened in it and freed after
// each test, the settings reset, and the files as the program stores them.

#include "TvxXML.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "DyskTestowy.h"
#include "PlikiTestowe.h"
#include "TSlownik.h"
#include "Uzytkownik.h"
#include "dwaWiersze.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"
#include "ut_pliki.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

inline QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void zapiszPlik(const QString &nazwa, const QByteArray &bajty)
{
    QFile f(nazwa);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bajty);
}

// A note file as the program stores it: UTF-16 little-endian with a byte-order mark.
inline void zapiszNotatke(const QString &nazwa, const QString &xml)
{
    QByteArray b("\xFF\xFE");
    b.append(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    zapiszPlik(nazwa, b);
}

inline QString userData(const QString &dzieci)
{
    return QStringLiteral("<Wiszka><FormPos><Top>120</Top><Left>140</Left></FormPos>"
                          "<UserData>%1</UserData></Wiszka>")
        .arg(dzieci);
}

inline const QByteArray bom("\xEF\xBB\xBF");

// Before main, while the process has one thread: "Usuń" meets full and read-only disks of
// the test's own.
inline const bool przestrzenMontowan = TDyskTestowy::WlasnaPrzestrzen();

// Types text into a widget key by key; LF is the Enter key. Polish letters go one by one.
inline void pisz(QWidget *w, const QString &tekst)
{
    for (const QChar c : tekst) {
        if (c == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline QImage obraz(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The fixture: each test program derives its tests from it.
class TTestNotatek : public QObject
{
    Q_OBJECT
protected:
    QTemporaryDir FDir;
    QList<QPointer<TNotatkaForm>> FNotatki;
    int FNumer = 0;

    QString nowyPlik() { return FDir.filePath(QStringLiteral("%1.wk").arg(FNumer++, 4, 10, QLatin1Char('0'))); }

    // Opens a note as the main form does: create, read, first save of a new file, show.
    TNotatkaForm *otworz(const QString &plik)
    {
        TNotatkaForm *nf = TNotatkaForm::Otworz(plik);
        FNotatki << nf;
        nf->show();
        return nf;
    }

    // Makes the editors exist, as a first editing of title and body does, and ends it.
    static void utworzEdytory(TNotatkaForm *nf)
    {
        Uzytkownik::WybierzZMenu(nf, u"Edytuj tytuł"_s);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        Uzytkownik::Opusc(nf);
        QVERIFY(Uzytkownik::EdytorTytulu(nf) && Uzytkownik::EdytorTresci(nf));
        QVERIFY(!nf->EdycjaTytulu() && !nf->EdycjaTresci());
    }

    // Answers the next modal message box, keeping its text.
    void odpowiedzKomunikatowi(QString &tekst)
    {
        QTimer::singleShot(0, this, [&tekst] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                tekst = m->text();
                m->accept();
            }
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        // Deleted notes go to a trash of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath(QStringLiteral("dane"))));
        Konfig = new TKonfig;
        ZegarTimerow::UstawReczny(true);
        // The system's dictionaries would underline words in the editors, which are compared
        // with the labels here; spelling has tests of its own.
        TSlownik::Program().Ustaw(false, QString());
    }
    void cleanupTestCase()
    {
        delete Konfig;
        Konfig = nullptr;
    }
    void cleanup()
    {
        for (const QPointer<TNotatkaForm> &nf : std::as_const(FNotatki))
            delete nf.data();
        FNotatki.clear();
        Konfig->KopiujZ(TKonfig());
        Zegar::UstawTeraz(std::nullopt);
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath(QStringLiteral("dane"))));
    }
};
