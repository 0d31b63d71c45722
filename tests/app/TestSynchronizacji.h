#pragma once

// What the sync tests share: a notes folder of their own, other versions of its files as a
// sync engine brings them, the notes freed after each test, and the quiet that lets the
// folder's watcher report.

#include "ProgramTestowy.h"
#include "Uzytkownik.h"
#include "TObserwatorFolderu.h"
#include "TvxXML.h"
#include "VxLabel.h"
#include "WpisyTrudne.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"
#include "wk_def.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

// The folder has been quiet long enough: the watcher reports and the main form acts.
inline void cisza()
{
    QCoreApplication::processEvents();
    ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza);
}

// As a sync engine writes a file: a temporary file beside it, renamed over it.
inline void podmien(const QString &plik, const QByteArray &bajty)
{
    const QString tymczasowy = plik + QStringLiteral(".syncthing.tmp");
    QFile f(tymczasowy);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bajty), bajty.size());
    f.close();
    QVERIFY(std::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(plik).constData()) == 0);
}

inline QByteArray tresc(const QString &tekst)
{
    return "\xEF\xBB\xBF" + tekst.toUtf8() + "\r\n";
}

// The other computer's version of a note file: its title and place changed as given.
inline QByteArray wersjaNotatkiZ(const QByteArray &bajty, const std::optional<QString> &tytul, const std::optional<QPoint> &poz)
{
    TvxXML xml;
    if (!xml.LoadFromBuf(bajty))
        return {};
    TvxXMLNode *w = xml.NodeByName(QStringLiteral("Wiszka"), true);
    if (tytul)
        w->NodeByName(QStringLiteral("Comp"), true)->NodeByName(QStringLiteral("lTytul"), true)
            ->NodeByName(QStringLiteral("Caption"), true)->SetValue(*tytul);
    if (poz) {
        TvxXMLNode *p = w->NodeByName(QStringLiteral("FormPos"), true);
        p->NodeByName(QStringLiteral("Left"), true)->SetValueInt(poz->x());
        p->NodeByName(QStringLiteral("Top"), true)->SetValueInt(poz->y());
    }
    xml.SetUnicode(true);
    return xml.SaveToBuf();
}

inline QByteArray wersjaNotatki(const QString &plik, const std::optional<QString> &tytul, const std::optional<QPoint> &poz)
{
    return wersjaNotatkiZ(zawartosc(plik), tytul, poz);
}

inline void innaWersjaNotatki(const QString &plik, const std::optional<QString> &tytul, const std::optional<QPoint> &poz)
{
    const QByteArray bajty = wersjaNotatki(plik, tytul, poz);
    QVERIFY(!bajty.isEmpty());
    podmien(plik, bajty);
}

// A note file holding only a title, as another computer may have written it.
inline QByteArray notatka()
{
    TvxXML xml;
    xml.NodeByName(QStringLiteral("Wiszka"), true)->NodeByName(QStringLiteral("Comp"), true)
        ->NodeByName(QStringLiteral("lTytul"), true)->NodeByName(QStringLiteral("Caption"), true)
        ->SetValue(QStringLiteral("T0"));
    xml.SetUnicode(true);
    return xml.SaveToBuf();
}

inline QString cialo(const TNotatkaForm *nf)
{
    return Uzytkownik::TrescPokazana(nf).trimmed();
}

// The bodies of the open notes, sorted.
inline QStringList ciala()
{
    QStringList wynik;
    for (const TNotatkaForm *nf : Notatki())
        wynik << cialo(nf);
    wynik.sort();
    return wynik;
}

// "NNNN=body" for every note file in the folder, sorted.
inline QStringList plikiNotatek(const Folder &folder)
{
    QStringList wynik;
    for (const QString &nazwa : QDir(folder.Wiszki()).entryList({QStringLiteral("*.wk")}, QDir::Files)) {
        QByteArray b;
        CzytajPlik(PlikTresci(folder.Plik(nazwa)), b);
        wynik << nazwa.chopped(3) + u'=' + QString::fromUtf8(b.mid(3)).trimmed();
    }
    wynik.sort();
    return wynik;
}

inline QString tytulPliku(const QString &plik)
{
    TvxXML xml;
    xml.LoadFromFile(plik);
    const TvxXMLNode *n = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
    for (const char *nazwa : {"Comp", "lTytul", "Caption"})
        n = n ? n->NodeByName(QLatin1String(nazwa)) : nullptr;
    return n ? n->Value() : QString();
}

// "NNNN=title|body" for every note file in the folder, sorted.
inline QStringList wersjeNotatek(const Folder &folder)
{
    QStringList wynik;
    const QStringList ciala = plikiNotatek(folder);
    for (const QString &c : ciala) {
        const QString numer = c.section(u'=', 0, 0);
        wynik << numer + u'=' + tytulPliku(folder.Plik(numer + QStringLiteral(".wk"))) + u'|' + c.section(u'=', 1);
    }
    return wynik;
}

// Every edit that is open ends where it is.
inline void zakonczEdycje()
{
    for (TNotatkaForm *n : Notatki())
        if (n->EdycjaTresci() || n->EdycjaTytulu())
            Uzytkownik::Opusc(n);
}

inline TNotatkaForm *notatkaPliku(const QString &plik)
{
    for (TNotatkaForm *nf : Notatki())
        if (nf->Plik == plik)
            return nf;
    return nullptr;
}

// The program started on the note 0000 ("T0", body "B0"), "lokalna" typed into its body's
// editor and not saved yet; null when the note did not open.
inline TNotatkaForm *piszacy(Program &p, TMainForm *&mf)
{
    p.folder.Utworz("0000.wk", notatka());
    p.folder.Utworz("0000.wkt", tresc(QStringLiteral("B0")));
    mf = &p.Start();
    TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0000.wk"));
    if (!nf)
        return nullptr;
    QCoreApplication::processEvents();
    Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
    Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("lokalna"));
    return nf;
}

class TTestSynchronizacji : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Konfig = new TKonfig();
        ZegarTimerow::UstawReczny(true);
        QVERIFY(FDane.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDane.path()));
        // A save that fails when the display goes leaves its rescue copy there, not in the home folder.
        qputenv("XDG_STATE_HOME", QFile::encodeName(FDane.filePath(QStringLiteral("stan"))));
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(TEkran::Forms());
    }

protected:
    QTemporaryDir FDane;
};
