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
#include <QtTest>

#include <cstdio>
#include <optional>
#include <utility>

// A notes folder that a sync engine shares with another computer: what arrives, changes or
// goes while the program runs, and saves that never write over a version they have not seen.
using namespace Qt::StringLiterals;

namespace {
// The folder has been quiet long enough: the watcher reports and the main form acts.
void cisza()
{
    QCoreApplication::processEvents();
    ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza);
}

// As a sync engine writes a file: a temporary file beside it, renamed over it.
void podmien(const QString &plik, const QByteArray &bajty)
{
    const QString tymczasowy = plik + QStringLiteral(".syncthing.tmp");
    QFile f(tymczasowy);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bajty), bajty.size());
    f.close();
    QVERIFY(std::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(plik).constData()) == 0);
}

QByteArray tresc(const QString &tekst)
{
    return "\xEF\xBB\xBF" + tekst.toUtf8() + "\r\n";
}

// The other computer's version of a note file: its title and place changed as given.
QByteArray wersjaNotatkiZ(const QByteArray &bajty, const std::optional<QString> &tytul, const std::optional<QPoint> &poz)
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

QByteArray wersjaNotatki(const QString &plik, const std::optional<QString> &tytul, const std::optional<QPoint> &poz)
{
    return wersjaNotatkiZ(zawartosc(plik), tytul, poz);
}

void innaWersjaNotatki(const QString &plik, const std::optional<QString> &tytul, const std::optional<QPoint> &poz)
{
    const QByteArray bajty = wersjaNotatki(plik, tytul, poz);
    QVERIFY(!bajty.isEmpty());
    podmien(plik, bajty);
}

// A note file holding only a title, as another computer may have written it.
QByteArray notatka()
{
    TvxXML xml;
    xml.NodeByName(QStringLiteral("Wiszka"), true)->NodeByName(QStringLiteral("Comp"), true)
        ->NodeByName(QStringLiteral("lTytul"), true)->NodeByName(QStringLiteral("Caption"), true)
        ->SetValue(QStringLiteral("T0"));
    xml.SetUnicode(true);
    return xml.SaveToBuf();
}

QString cialo(const TNotatkaForm *nf)
{
    return Uzytkownik::TrescPokazana(nf).trimmed();
}

// The bodies of the open notes, sorted.
QStringList ciala()
{
    QStringList wynik;
    for (const TNotatkaForm *nf : Notatki())
        wynik << cialo(nf);
    wynik.sort();
    return wynik;
}

// "NNNN=body" for every note file in the folder, sorted.
QStringList plikiNotatek(const Folder &folder)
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

QString tytulPliku(const QString &plik)
{
    TvxXML xml;
    xml.LoadFromFile(plik);
    const TvxXMLNode *n = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
    for (const char *nazwa : {"Comp", "lTytul", "Caption"})
        n = n ? n->NodeByName(QLatin1String(nazwa)) : nullptr;
    return n ? n->Value() : QString();
}

// "NNNN=title|body" for every note file in the folder, sorted.
QStringList wersjeNotatek(const Folder &folder)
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
void zakonczEdycje()
{
    for (TNotatkaForm *n : Notatki())
        if (n->EdycjaTresci() || n->EdycjaTytulu())
            Uzytkownik::Opusc(n);
}

TNotatkaForm *notatkaPliku(const QString &plik)
{
    for (TNotatkaForm *nf : Notatki())
        if (nf->Plik == plik)
            return nf;
    return nullptr;
}

// The program started on the note 0000 ("T0", body "B0"), "lokalna" typed into its body's
// editor and not saved yet; null when the note did not open.
TNotatkaForm *piszacy(Program &p, TMainForm *&mf)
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
} // namespace

class TstSynchronizacja final : public QObject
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

    void uzgodnienie_data()
    {
        QTest::addColumn<bool>("lokalne");     // the body changed here and is not saved yet
        QTest::addColumn<QString>("dysk");     // what the other computer did to the note's files
        QTest::addColumn<bool>("edycja");      // the body's editor is open
        QTest::addColumn<bool>("obserwator");  // the folder's change is seen before the save
        QTest::addColumn<QStringList>("otwarte"); // bodies of the open notes once it was seen
        QTest::addColumn<QStringList>("pliki");   // the folder after the edit ended and all closed
        const QStringList b0{"B0"}, lok{"lokalna"}, zd{"zdalna"}, oba{"lokalna", "zdalna"}, nic;
        const QStringList pB0{"0000=B0"}, pLok{"0000=lokalna"}, pZd{"0000=zdalna"},
            pOba{"0000=zdalna", "0001=lokalna"};
        QTest::newRow("same-clean") << false << "bez" << false << true << b0 << pB0;
        QTest::newRow("same-local") << true << "bez" << false << true << lok << pLok;
        QTest::newRow("same-local-editing") << true << "bez" << true << true << lok << pLok;
        QTest::newRow("changed-clean") << false << "zmieniony" << false << true << zd << pZd;
        QTest::newRow("changed-clean-editing") << false << "zmieniony" << true << true << b0 << pZd;
        QTest::newRow("changed-local") << true << "zmieniony" << false << true << oba << pOba;
        QTest::newRow("changed-local-editing") << true << "zmieniony" << true << true << lok << pOba;
        QTest::newRow("deleted-clean") << false << "usuniety" << false << true << nic << QStringList{};
        QTest::newRow("deleted-clean-editing") << false << "usuniety" << true << true << b0 << QStringList{};
        QTest::newRow("deleted-local") << true << "usuniety" << false << true << lok << pLok;
        QTest::newRow("deleted-local-editing") << true << "usuniety" << true << true << lok << pLok;
        // Closed before the watcher spoke: the saves themselves must look at the disk.
        QTest::newRow("unseen-changed-clean") << false << "zmieniony" << false << false << nic << pZd;
        QTest::newRow("unseen-changed-clean-editing") << false << "zmieniony" << true << false << nic << pZd;
        QTest::newRow("unseen-changed-local") << true << "zmieniony" << false << false << nic << pOba;
        QTest::newRow("unseen-changed-local-editing") << true << "zmieniony" << true << false << nic << pOba;
        QTest::newRow("unseen-deleted-clean") << false << "usuniety" << false << false << nic << QStringList{};
        QTest::newRow("unseen-deleted-clean-editing") << false << "usuniety" << true << false << nic << QStringList{};
        QTest::newRow("unseen-deleted-local") << true << "usuniety" << false << false << nic << pLok;
        QTest::newRow("unseen-deleted-local-editing") << true << "usuniety" << true << false << nic << pLok;
    }
    void uzgodnienie()
    {
        QFETCH(bool, lokalne);
        QFETCH(QString, dysk);
        QFETCH(bool, edycja);
        QFETCH(bool, obserwator);
        QFETCH(QStringList, otwarte);
        QFETCH(QStringList, pliki);
        Program p;
        p.folder.Utworz("0000.wk", notatka());
        p.folder.Utworz("0000.wkt", tresc(QStringLiteral("B0")));
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(nf);
        QCoreApplication::processEvents(); // the start's activation is over
        if (edycja) {
            Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
            if (lokalne)
                Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("lokalna"));
        } else if (lokalne) {
            Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("lokalna\r\n")); // as "Dodaj ze schowka" does
        }
        if (dysk == QLatin1String("zmieniony")) {
            podmien(p.folder.Plik("0000.wkt"), tresc(QStringLiteral("zdalna")));
        } else if (dysk == QLatin1String("usuniety")) {
            QVERIFY(QFile::remove(p.folder.Plik("0000.wk")));
            QVERIFY(QFile::remove(p.folder.Plik("0000.wkt")));
        }
        if (obserwator) {
            cisza();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(ciala(), otwarte);
        }
        // The edit ends where it began (it may have moved on into a note of its own).
        for (TNotatkaForm *n : Notatki())
            if (n->EdycjaTresci())
                Uzytkownik::Opusc(n);
        mf.ZamknijProgram();
        QVERIFY(Notatki().isEmpty());
        QCOMPARE(plikiNotatek(p.folder), pliki);
    }

    // The local version moves aside, 20 px lower right, under the next free number; the other
    // version opens where the note was; the next start shows both where they were.
    void obieWersjeObokSiebie()
    {
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        mf.Wiszka_Nowa(); // 0001 is taken
        nf->move(100, 100);
        nf->activateWindow();
        QCoreApplication::processEvents(); // the second note's activation is over
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        Uzytkownik::Opusc(nf); // saved at 100,100
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("lokalna"));
        innaWersjaNotatki(nf->Plik, QStringLiteral("zdalny tytuł"), std::nullopt);
        podmien(PlikTresci(nf->Plik), tresc(QStringLiteral("zdalna")));
        cisza();
        QCOMPARE(nf->Plik, p.folder.Plik("0000.wk")); // the edit goes on undisturbed
        QVERIFY(nf->EdycjaTresci());
        // The autosave while typing keeps both.
        ZegarTimerow::Uplyw(2000);
        QCOMPARE(nf->Plik, p.folder.Plik("0002.wk"));
        QVERIFY(nf->EdycjaTresci());
        QCOMPARE(nf->pos(), QPoint(120, 120));
        QCOMPARE(plikiNotatek(p.folder), (QStringList{"0000=zdalna", "0001=Treść", "0002=lokalna"}));
        TNotatkaForm *inna = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(inna);
        QCOMPARE(inna->pos(), QPoint(100, 100));
        QCOMPARE(Uzytkownik::TytulPokazany(inna), QStringLiteral("zdalny tytuł"));
        QCOMPARE(cialo(inna), QStringLiteral("zdalna"));
        Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("lokalna i dalej"));
        mf.ZamknijProgram();
        QCOMPARE(plikiNotatek(p.folder), (QStringList{"0000=zdalna", "0001=Treść", "0002=lokalna i dalej"}));
        p.Start();
        QCOMPARE(notatkaPliku(p.folder.Plik("0002.wk"))->pos(), QPoint(120, 120));
    }

    // A note read anew moves to its stored place only when the other version moved it;
    // what only this side changed stays.
    void miejsceZmienioneTylkoTam_data()
    {
        QTest::addColumn<bool>("przesunietaTam");
        QTest::addColumn<QPoint>("oczekiwane");
        QTest::newRow("moved-here-only") << false << QPoint(300, 200);
        QTest::newRow("moved-there") << true << QPoint(50, 60);
    }
    void miejsceZmienioneTylkoTam()
    {
        QFETCH(bool, przesunietaTam);
        QFETCH(QPoint, oczekiwane);
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        nf->move(100, 100);
        nf->SetStayOnTop(false);
        nf->Zapisz();
        nf->move(300, 200);     // not saved
        nf->SetStayOnTop(true); // not saved
        innaWersjaNotatki(nf->Plik, QStringLiteral("nowy"), przesunietaTam ? std::optional(QPoint(50, 60)) : std::nullopt);
        cisza();
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("nowy"));
        QCOMPARE(nf->pos(), oczekiwane);
        QVERIFY(nf->StayOnTop());
        QCOMPARE(Notatki().size(), 1);
    }

    // The program's own saves, and a file touched with the same bytes, are no change:
    // unsaved text stays unsaved and nothing is split.
    void wlasneZapisyNicNieZmieniaja()
    {
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        nf->Zapisz();
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("niezapisana\r\n"));
        cisza();
        const QByteArray bajty = zawartosc(PlikTresci(nf->Plik));
        podmien(PlikTresci(nf->Plik), bajty);
        cisza();
        QCOMPARE(Notatki().size(), 1);
        QCOMPARE(cialo(nf), QStringLiteral("niezapisana"));
        QCOMPARE(zawartosc(PlikTresci(nf->Plik)), bajty);
    }

    // What the folder takes as a note when it appears, as the start would.
    void nowyPlikWFolderze_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("otwarta");
        QTest::newRow("note") << "0005.wk" << true;
        QTest::newRow("syncthing-conflict") << "0003.sync-conflict-20261215-101500-ABCDEFG.wk" << true;
        QTest::newRow("dropbox-conflict") << "0003 (conflicted copy).wk" << true;
        QTest::newRow("syncthing-temporary") << ".syncthing.0004.wk.tmp" << false;
        QTest::newRow("syncthing-windows-temporary") << "~syncthing~0004.wk.tmp" << false;
        QTest::newRow("partial-download") << "0004.wk.part" << false;
        QTest::newRow("own-damaged-copy") << "0004.wk.uszkodzony" << false;
    }
    void nowyPlikWFolderze()
    {
        QFETCH(QString, nazwa);
        QFETCH(bool, otwarta);
        Program zrodlo;
        const TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Program p;
        p.Start();
        QDir().mkpath(p.folder.Wiszki());
        podmien(p.folder.Plik(nazwa), zawartosc(wzor->Plik));
        cisza();
        QCOMPARE(Notatki().size(), otwarta ? 2 : 1);
        QCOMPARE(notatkaPliku(p.folder.Plik(nazwa)) != nullptr, otwarta);
    }

    // A body file that arrives after its note file is read into that note.
    void trescPoNotatce()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Program p;
        p.Start();
        QDir().mkpath(p.folder.Wiszki());
        podmien(p.folder.Plik("0007.wk"), zawartosc(wzor->Plik));
        cisza();
        QCOMPARE(Notatki().size(), 2);
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0007.wk"));
        QVERIFY(nf);
        QCOMPARE(cialo(nf), QStringLiteral("Treść"));
        podmien(p.folder.Plik("0007.wkt"), tresc(QStringLiteral("dotarła")));
        cisza();
        QCOMPARE(cialo(nf), QStringLiteral("dotarła"));
        QCOMPARE(Notatki().size(), 2);
    }

    // A note file still being written (it does not parse yet) is neither opened nor read nor
    // kept as damaged; once whole it is.
    void niepelnyPlikCzeka()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Uzytkownik::EtykietaTytulu(wzor)->SetCaption(QStringLiteral("cała"));
        wzor->Zapisz();
        const QByteArray caly = zawartosc(wzor->Plik);
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        const QString tytul = Uzytkownik::TytulPokazany(nf);
        for (const QString &plik : {p.folder.Plik("0008.wk"), nf->Plik})
            podmien(plik, caly.left(caly.size() / 2));
        cisza();
        QCOMPARE(Notatki().size(), 2); // the new note has not opened yet (the other is the folder's own)
        QCOMPARE(Uzytkownik::TytulPokazany(nf), tytul);
        ZegarTimerow::Uplyw(3000); // looked at again while it is still cut short
        QCOMPARE(Notatki().size(), 2);
        for (const QString &plik : {p.folder.Plik("0008.wk"), nf->Plik})
            podmien(plik, caly);
        cisza();
        QCOMPARE(Notatki().size(), 3);
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("cała"));
        QVERIFY(QDir(p.folder.Wiszki()).entryList({QStringLiteral("*.uszkodzony*")}).isEmpty());
    }

    // A folder copied in: every note opens after one quiet moment, none twice.
    void dwiescieNaRaz()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        const QByteArray wk = zawartosc(wzor->Plik), wkt = zawartosc(PlikTresci(wzor->Plik));
        Program p;
        p.Start();
        QDir().mkpath(p.folder.Wiszki());
        for (int n = 0; n < 200; ++n) {
            const QString plik = p.folder.Plik(QStringLiteral("%1.wk").arg(n + 100, 4, 10, QLatin1Char('0')));
            podmien(plik, wk);
            podmien(PlikTresci(plik), wkt);
        }
        cisza();
        QSet<QString> pliki;
        for (TNotatkaForm *nf : Notatki())
            if (nf->Plik.startsWith(p.folder.Wiszki()))
                pliki.insert(nf->Plik);
        QCOMPARE(pliki.size(), 200);
        QCOMPARE(Notatki().size(), 201); // and the source's one
    }

    // "Usuń" puts both files in the trash; restoring them brings the note back.
    void koszIPrzywrocenie()
    {
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("do kosza\r\n"));
        nf->Zapisz();
        Uzytkownik::WybierzZMenu(nf, u"Usuń"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cisza();
        QVERIFY(Notatki().isEmpty());
        const QString kosz = FDane.filePath(QStringLiteral("Trash/"));
        for (const char *nazwa : {"0000.wk", "0000.wkt"}) {
            QVERIFY(QFile::rename(kosz + QStringLiteral("files/") + QLatin1String(nazwa), p.folder.Plik(nazwa)));
            QVERIFY(QFile::remove(kosz + QStringLiteral("info/") + QLatin1String(nazwa) + QStringLiteral(".trashinfo")));
        }
        cisza();
        QCOMPARE(ciala(), QStringList{"do kosza"});
    }

    // The display gone: text typed here is written, beside a version that arrived meanwhile,
    // and no window opens, closes or moves.
    void zapisPoUtracieEkranu_data()
    {
        QTest::addColumn<bool>("lokalne");
        QTest::addColumn<bool>("zdalne");
        QTest::addColumn<QStringList>("pliki");
        QTest::newRow("typed") << true << false << QStringList{"0000=lokalna"};
        QTest::newRow("typed-other-version-arrived") << true << true << QStringList{"0000=zdalna", "0001=lokalna"};
        QTest::newRow("other-version-arrived") << false << true << QStringList{"0000=zdalna"};
    }
    void zapisPoUtracieEkranu()
    {
        QFETCH(bool, lokalne);
        QFETCH(bool, zdalne);
        QFETCH(QStringList, pliki);
        Program p;
        p.folder.Utworz("0000.wk", notatka());
        p.folder.Utworz("0000.wkt", tresc(QStringLiteral("B0")));
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0000.wk"));
        const QPoint miejsce = nf->pos();
        if (lokalne)
            Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("lokalna\r\n"));
        if (zdalne)
            podmien(p.folder.Plik("0000.wkt"), tresc(QStringLiteral("zdalna")));
        mf.ZapiszPoUtracieEkranu();
        QCOMPARE(plikiNotatek(p.folder), pliki);
        QCOMPARE(Notatki().size(), 1);
        QCOMPARE(nf->pos(), miejsce);
        QVERIFY(nf->isVisible());
    }

    // A note arriving while all are hidden stays hidden until they are shown.
    void ukryteZostajaUkryte()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Program p;
        p.Start();
        p.Kliknij(QSystemTrayIcon::MiddleClick);
        QDir().mkpath(p.folder.Wiszki());
        podmien(p.folder.Plik("0000.wk"), zawartosc(wzor->Plik));
        cisza();
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(nf);
        QVERIFY(!nf->isVisible());
        p.Kliknij(QSystemTrayIcon::Trigger);
        QVERIFY(nf->isVisible());
    }

    // Text typed and not saved yet when the program ends, after the other computer changed
    // the title: the original keeps the other version whole, the typed text a note of its own.
    void koniecZEdycjaPoZmianieTytulu_data()
    {
        QTest::addColumn<bool>("widziana"); // the folder's change was seen before the end
        QTest::addColumn<bool>("ekran");    // the display went away instead of a quit
        QTest::newRow("quit-unseen") << false << false;
        QTest::newRow("quit-seen") << true << false;
        QTest::newRow("display-lost-unseen") << false << true;
        QTest::newRow("display-lost-seen") << true << true;
    }
    void koniecZEdycjaPoZmianieTytulu()
    {
        QFETCH(bool, widziana);
        QFETCH(bool, ekran);
        Program p;
        TMainForm *mf = nullptr;
        TNotatkaForm *nf = piszacy(p, mf);
        QVERIFY(nf);
        innaWersjaNotatki(nf->Plik, QStringLiteral("zdalny"), std::nullopt);
        if (widziana)
            cisza();
        if (ekran)
            mf->ZapiszPoUtracieEkranu();
        else
            mf->ZamknijProgram();
        QCOMPARE(wersjeNotatek(p.folder), (QStringList{"0000=zdalny|B0", "0001=T0|lokalna"}));
    }

    // A sync engine renames its version in after the save's look at the file and before
    // its rename: at every save point that version stays where it is and the local one
    // becomes a note of its own.
    void wersjaMiedzySprawdzeniemAZapisem_data()
    {
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<bool>("wk"); // the note file arrives, else the body file
        QTest::addColumn<QStringList>("pliki");
        const QStringList pWk{"0000=zdalny|B0", "0001=T0|lokalna"}, pWkt{"0000=T0|zdalna", "0001=T0|lokalna"};
        for (const char *punkt : {"autosave", "end-of-editing", "quit", "display-lost"}) {
            QTest::addRow("%s-note-file", punkt) << punkt << true << pWk;
            QTest::addRow("%s-body-file", punkt) << punkt << false << pWkt;
        }
    }
    void wersjaMiedzySprawdzeniemAZapisem()
    {
        QFETCH(QString, punkt);
        QFETCH(bool, wk);
        QFETCH(QStringList, pliki);
        Program p;
        TMainForm *mf = nullptr;
        TNotatkaForm *nf = piszacy(p, mf);
        QVERIFY(nf);
        nf->move(nf->pos() + QPoint(30, 0)); // the note file has something new to write too
        const QString cel = p.folder.Plik(wk ? QStringLiteral("0000.wk") : QStringLiteral("0000.wkt"));
        const QByteArray inna = wk ? wersjaNotatki(cel, QStringLiteral("zdalny"), std::nullopt) : tresc(QStringLiteral("zdalna"));
        bool podmieniona = false;
        UstawPrzedPodmiana([&](const QString &sciezka) {
            if (sciezka == cel && !std::exchange(podmieniona, true))
                podmien(cel, inna);
        });
        if (punkt == QLatin1String("autosave"))
            ZegarTimerow::Uplyw(2000);
        else if (punkt == QLatin1String("end-of-editing"))
            Uzytkownik::Opusc(nf);
        else if (punkt == QLatin1String("quit"))
            mf->ZamknijProgram();
        else
            mf->ZapiszPoUtracieEkranu();
        UstawPrzedPodmiana(nullptr);
        QVERIFY(podmieniona);
        zakonczEdycje();
        mf->ZamknijProgram();
        QCOMPARE(wersjeNotatek(p.folder), pliki);
    }

    // A note whose note file came before its body shows the placeholder but never writes
    // it: the real body may still be on its way, and would lose to a newer placeholder.
    void zastepczaTrescNieJestZapisywana()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Uzytkownik::EtykietaTytulu(wzor)->SetCaption(QStringLiteral("przybyła"));
        wzor->Zapisz();
        Program p;
        TMainForm &mf = p.Start();
        QDir().mkpath(p.folder.Wiszki());
        const QString plik = p.folder.Plik("0007.wk");
        podmien(plik, zawartosc(wzor->Plik));
        cisza();
        TNotatkaForm *nf = notatkaPliku(plik);
        QVERIFY(nf);
        QCOMPARE(cialo(nf), QStringLiteral("Treść"));
        nf->SetStayOnTop(true);
        QVERIFY(nf->Zapisz());
        QVERIFY(!QFileInfo::exists(PlikTresci(plik)));
        mf.ZamknijProgram();
        QVERIFY(!QFileInfo::exists(PlikTresci(plik)));
        QCOMPARE(tytulPliku(plik), QStringLiteral("przybyła"));
        // Its own text, once typed, is the note's to write.
        TNotatkaForm *znow = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(!znow); // only the arrived note is there
        mf.Wiszki_Czytaj();
        nf = notatkaPliku(plik);
        QVERIFY(nf);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("własna"));
        Uzytkownik::Opusc(nf);
        QCOMPARE(zawartosc(PlikTresci(plik)), tresc(QStringLiteral("własna")));
    }

    // A note file written in place slowly, for longer than a stalled one is waited for, is
    // never opened as damaged nor kept aside while it still grows; whole, it opens.
    void wolnoPisanyPlik_data()
    {
        QTest::addColumn<bool>("otwarta"); // the note is open and its file is rewritten
        QTest::newRow("arriving") << false;
        QTest::newRow("rewritten") << true;
    }
    void wolnoPisanyPlik()
    {
        QFETCH(bool, otwarta);
        const QByteArray caly = wersjaNotatkiZ(notatka(), QStringLiteral("cała"), std::nullopt);
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = otwarta ? mf.Wiszka_Nowa() : nullptr;
        const QString plik = otwarta ? nf->Plik : p.folder.Plik("0008.wk");
        const int przed = Notatki().size();
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 20 s of a slow writer: a few bytes every two seconds, the file never whole.
        for (int krok = 0; krok < 10; ++krok) {
            QVERIFY(f.write(caly.mid(krok * 8, 8)) == 8);
            QVERIFY(f.flush());
            cisza();
            ZegarTimerow::Uplyw(2000 - TObserwatorFolderu::Cisza);
            QVERIFY2(Notatki().size() == przed, qPrintable(QString::number(krok)));
        }
        QVERIFY(f.write(caly.mid(80)) == caly.size() - 80);
        f.close();
        cisza();
        QCOMPARE(Notatki().size(), otwarta ? przed : przed + 1);
        QVERIFY(notatkaPliku(plik));
        QCOMPARE(Uzytkownik::EtykietaTytulu(notatkaPliku(plik))->Caption(), QStringLiteral("cała"));
        mf.ZamknijProgram();
        QVERIFY(QDir(p.folder.Wiszki()).entryList({QStringLiteral("*.uszkodzony*")}).isEmpty());
        QCOMPARE(tytulPliku(plik), QStringLiteral("cała"));
    }

    // A sync engine's conflict copies, made file by file, each show as a note of their own,
    // 20 px lower right of their original, whether they arrive while the program runs or
    // are found at its start.
    void kopieKonfliktu_data()
    {
        QTest::addColumn<QString>("wk");  // the note file's copy, if any
        QTest::addColumn<QString>("wkt"); // the body file's copy
        QTest::addColumn<bool>("start");  // found at start, else arriving
        QTest::addColumn<QString>("tytul");
        const QString stamp = QStringLiteral("0000.sync-conflict-20261231-181328-ABCDEFG");
        const QString wczesniej = QStringLiteral("0000.sync-conflict-20261231-101700-ABCDEFG");
        const QString pozniej = QStringLiteral("0000.sync-conflict-20261231-101701-ABCDEFG");
        for (const bool start : {false, true}) {
            const char *kiedy = start ? "at-start" : "arriving";
            QTest::addRow("body-copy-only-%s", kiedy) << QString() << stamp + ".wkt" << start << "T0 (konflikt)";
            QTest::addRow("pair-with-two-stamps-%s", kiedy) << wczesniej + ".wk" << pozniej + ".wkt" << start << "zdalny";
            QTest::addRow("pair-%s", kiedy) << stamp + ".wk" << stamp + ".wkt" << start << "zdalny";
            QTest::addRow("dropbox-body-copy-%s", kiedy) << QString() << "0000 (conflicted copy).wkt" << start
                                                         << "T0 (konflikt)";
        }
    }
    void kopieKonfliktu()
    {
        QFETCH(QString, wk);
        QFETCH(QString, wkt);
        QFETCH(bool, start);
        QFETCH(QString, tytul);
        Program p;
        p.folder.Utworz("0000.wk", wersjaNotatkiZ(notatka(), std::nullopt, QPoint(100, 120)));
        p.folder.Utworz("0000.wkt", tresc(QStringLiteral("B0")));
        const auto kopie = [&] {
            if (!wk.isEmpty())
                podmien(p.folder.Plik(wk), wersjaNotatkiZ(zawartosc(p.folder.Plik("0000.wk")), QStringLiteral("zdalny"), std::nullopt));
            podmien(p.folder.Plik(wkt), tresc(QStringLiteral("zdalna")));
        };
        if (start)
            kopie();
        p.Start();
        if (!start) {
            kopie();
            cisza();
        }
        const QString plik = p.folder.Plik(wk.isEmpty() ? wkt.chopped(1) : wk);
        TNotatkaForm *nf = notatkaPliku(plik);
        QVERIFY(nf);
        QCOMPARE(Notatki().size(), 2);
        QCOMPARE(Uzytkownik::TytulPokazany(nf), tytul);
        QCOMPARE(cialo(nf), QStringLiteral("zdalna"));
        QCOMPARE(nf->pos(), QPoint(120, 140));
        QCOMPARE(cialo(notatkaPliku(p.folder.Plik("0000.wk"))), QStringLiteral("B0"));
        // From then on an ordinary note under its own name: nothing more is made of it.
        const QStringList pliki = QDir(p.folder.Wiszki()).entryList(QDir::Files);
        cisza();
        QCOMPARE(QDir(p.folder.Wiszki()).entryList(QDir::Files), pliki);
        QCOMPARE(pliki.size(), 4);
    }

    // Links in the shared folder, there at the start or arriving while the program runs:
    // nothing of what a link out of the folder leads to reaches a note or any file, that file
    // stays as it was, and so does the link. A link within the folder opens.
    void linkiWFolderze_data()
    {
        QTest::addColumn<QString>("nazwa"); // the link's name: a note file or a body file
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("przybywa");
        QTest::addColumn<bool>("wewnatrz");
        const QList<std::pair<const char *, const char *>> rodzaje{
            {"outside-file", "link-na-zewnatrz"},      {"relative-outside", "link-wzgledny-na-zewnatrz"},
            {"proc-environ", "link-proc"},             {"folder", "link-do-folderu"},
            {"loop", "link-petla"},                    {"chain-out", "link-lancuch"},
            {"inside-the-folder", "link-wewnatrz"}};
        for (const bool przybywa : {false, true})
            for (const char *nazwa : {"0001.wk", "0000.wkt"})
                for (const auto &[opis, rodzaj] : rodzaje)
                    QTest::addRow("%s-%s-%s", nazwa, opis, przybywa ? "arriving" : "at-start")
                        << nazwa << rodzaj << przybywa << (QByteArray(rodzaj) == "link-wewnatrz");
    }
    void linkiWFolderze()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, rodzaj);
        QFETCH(bool, przybywa);
        QFETCH(bool, wewnatrz);
        Program p;
        const Folder &folder = p.folder;
        const QString link = folder.Plik(nazwa), obok = folder.Sciezka() + QStringLiteral("/obok");
        const bool tresc = nazwa.endsWith(QLatin1String(".wkt"));
        // What lies outside reads as a note or a body, should it ever be read.
        TvxXML sekret;
        sekret.NodeByName(QStringLiteral("Wiszka"), true)->NodeByName(QStringLiteral("Comp"), true)
            ->NodeByName(QStringLiteral("lTytul"), true)->NodeByName(QStringLiteral("Caption"), true)
            ->SetValue(QStringLiteral("SEKRET"));
        sekret.SetUnicode(true);
        const QByteArray poza = tresc ? ::tresc(QStringLiteral("SEKRET")) : sekret.SaveToBuf();
        zapiszBajty(obok, poza);
        folder.Utworz("0000.wk", notatka());
        folder.Utworz("0000.wkt", ::tresc(QStringLiteral("moja")));
        const auto utworzLink = [&] {
            QFile::remove(link);
            utworzWpis(link, rodzaj, obok);
        };
        if (!przybywa)
            utworzLink();
        TMainForm &mf = p.Start();
        if (przybywa) {
            utworzLink();
            cisza();
            // A body that does not read is looked at again a few times before it is let be.
            for (int i = 0; i < 12; ++i)
                ZegarTimerow::Uplyw(1000);
        }
        const QString cel = QFile::symLinkTarget(link);

        for (const TNotatkaForm *nf : Notatki()) {
            QVERIFY(!Uzytkownik::TytulPokazany(nf).contains(QStringLiteral("SEKRET")));
            QVERIFY(!cialo(nf).contains(QStringLiteral("SEKRET")));
        }
        // A body refused at the start leaves the note's own; one refused later, what it read before.
        if (tresc)
            QCOMPARE(cialo(notatkaPliku(folder.Plik("0000.wk"))),
                     wewnatrz ? QStringLiteral("w folderze") : przybywa ? QStringLiteral("moja") : QStringLiteral("Treść"));
        else
            QCOMPARE(notatkaPliku(link) != nullptr, wewnatrz);

        mf.ZamknijProgram();
        QCOMPARE(zawartosc(obok), poza);
        // Nothing of it was written anywhere in the folder either.
        for (const QFileInfo &f : QDir(folder.Wiszki()).entryInfoList(QDir::Files | QDir::System | QDir::Hidden)) {
            if (f.isSymLink())
                continue;
            const QByteArray b = zawartosc(f.filePath());
            QVERIFY2(!b.contains("SEKRET") && !b.contains(QByteArray("S\0E\0K\0R\0E\0T", 11)), qPrintable(f.fileName()));
        }
        if (wewnatrz)
            return;
        QCOMPARE(QFile::symLinkTarget(link), cel);
    }

private:
    QTemporaryDir FDane;
};

QTEST_MAIN(TstSynchronizacja)
#include "tst_synchronizacja.moc"
