// Saves that fail: a failed save settles nothing, a last save goes to a rescue copy, and the
// copy found at start comes back as a note.

#include "DyskTestowy.h"
#include "TKopiaRatunkowa.h"
#include "TKoniecSesji.h"
#include "TestAplikacji.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "ut_pliki.h"
#include "wk_MainForm.h"
#include "wk_sciezki.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Before main, while the process has one thread: a notes folder can be made read-only.
const bool przestrzenMontowan = TDyskTestowy::WlasnaPrzestrzen();

// A program folder with a settings file (so no help note) on the test's own disk; empty
// when it could not be made.
QString programNaDysku(const TDyskTestowy &dysk)
{
    const QString app = dysk.Sciezka(QStringLiteral("app"));
    QFile ustawienia(app + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".xml"));
    return QDir().mkpath(app) && ustawienia.open(QIODevice::WriteOnly) ? app : QString();
}

// The state folder and the temporary folder of a test's own, for rescue copies; a blocked
// one is a plain file, so nothing can be made in it.
class Miejsca final
{
public:
    Miejsca(bool stanZablokowany, bool tmpZablokowany)
        : FStan(qgetenv("XDG_STATE_HOME"))
        , FTmp(qgetenv("TMPDIR"))
    {
        for (const auto &[nazwa, zablokowany] : {std::pair{"stan", stanZablokowany}, {"tmp", tmpZablokowany}}) {
            if (zablokowany) {
                QFile f(FDir.filePath(QLatin1String(nazwa)));
                QVERIFY(f.open(QIODevice::WriteOnly));
            } else {
                QVERIFY(QDir().mkdir(FDir.filePath(QLatin1String(nazwa))));
            }
        }
        qputenv("XDG_STATE_HOME", QFile::encodeName(FDir.filePath(QStringLiteral("stan"))));
        qputenv("TMPDIR", QFile::encodeName(FDir.filePath(QStringLiteral("tmp"))));
    }
    ~Miejsca()
    {
        for (const auto &[nazwa, wartosc] : {std::pair{"XDG_STATE_HOME", FStan}, {"TMPDIR", FTmp}}) {
            if (wartosc.isNull())
                qunsetenv(nazwa);
            else
                qputenv(nazwa, wartosc);
        }
    }
    QString Stan() const { return FDir.filePath(QStringLiteral("stan/wiszka")); }
    QString Tmp() const { return FDir.filePath(QStringLiteral("tmp/wiszka-%1").arg(::getuid())); }
    QString Obok(const QString &nazwa) const { return FDir.filePath(nazwa); }

private:
    QTemporaryDir FDir;
    QByteArray FStan;
    QByteArray FTmp;
};

// What goes to standard error from its making until Tekst.
class StandardowyBlad final
{
public:
    explicit StandardowyBlad(const QString &plik)
        : FPlik(plik)
    {
        std::fflush(stderr);
        FStary = ::dup(2);
        const int fd = ::open(QFile::encodeName(plik).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~StandardowyBlad() { Przywroc(); }
    QString Tekst()
    {
        Przywroc();
        return QString::fromLocal8Bit(Bajty(FPlik));
    }

private:
    void Przywroc()
    {
        std::fflush(stderr);
        if (FStary >= 0 && ::dup2(FStary, 2) >= 0)
            ::close(std::exchange(FStary, -1));
    }

    QString FPlik;
    int FStary = -1;
};
} // namespace

class TestAppKopie final : public TTestAplikacji
{
    Q_OBJECT
private slots:
    void nieudanyZapisNicNieUstala();
    void przywrocenieKopiiRatunkowej_data();
    void przywrocenieKopiiRatunkowej();
    // Last: once the session has ended it stays ended for the whole process.
    void kopiaRatunkowa_data();
    void kopiaRatunkowa();
};

// A rescue copy found at start becomes a new note of the folder and goes; where that note
// cannot be written, the copy stays for the next start.
void TestAppKopie::przywrocenieKopiiRatunkowej_data()
{
    QTest::addColumn<bool>("wTmp"); // the copy lies in the temporary folder (else the state folder)
    QTest::addColumn<bool>("zapisana");
    QTest::newRow("from-the-state-folder") << false << true;
    QTest::newRow("from-the-temporary-folder") << true << true;
    QTest::newRow("note-cannot-be-written") << false << false;
}

void TestAppKopie::przywrocenieKopiiRatunkowej()
{
    QFETCH(bool, wTmp);
    QFETCH(bool, zapisana);
    Miejsca miejsca(false, false);
    Program p;
    TMainForm &mf = p.Start();
    mf.Wiszka_Nowa();
    const QString kopia = (wTmp ? miejsca.Tmp() : miejsca.Stan()) + QStringLiteral("/0000.wk");
    QVERIFY(QDir().mkpath(QFileInfo(kopia).path()));
    const QString xml = QStringLiteral("<Wiszka><Comp><lTytul><Caption>Ocalona</Caption></lTytul></Comp>"
                                       "<FormPos><Top>120</Top><Left>140</Left></FormPos></Wiszka>");
    const QByteArray wk = "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    const QByteArray wkt = "\xEF\xBB\xBFmleko\r\n";
    for (const auto &[plik, bajty] : {std::pair{kopia, wk}, {PlikTresci(kopia), wkt}}) {
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }
    if (!zapisana)
        QVERIFY(QDir().mkdir(p.folder.Plik("0001.wkt")));

    StandardowyBlad stderrTestu(miejsca.Obok(QStringLiteral("stderr")));
    mf.Wiszki_Przywroc();
    const QString powiedziane = stderrTestu.Tekst();
    if (!zapisana) {
        QCOMPARE(Notatki().size(), 1);
        QCOMPARE(TKopiaRatunkowa::Znalezione(), QStringList{kopia});
        QCOMPARE(Bajty(kopia), wk);
        QCOMPARE(Bajty(PlikTresci(kopia)), wkt);
        QVERIFY(!QFileInfo::exists(p.folder.Plik("0001.wk")));
        QVERIFY2(powiedziane.contains(kopia), qPrintable(powiedziane));
        return;
    }
    QCOMPARE(Notatki().size(), 2);
    TNotatkaForm *nf = Notatki().last();
    QCOMPARE(nf->Plik, p.folder.Plik("0001.wk"));
    QVERIFY(nf->isVisible());
    QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("Ocalona"));
    QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("mleko\r\n"));
    // Not over the version its folder kept, where the copy was.
    QCOMPARE(nf->pos(), QPoint(160, 140));
    QVERIFY(Utf16(nf->Plik).contains(QStringLiteral("<Left>160</Left>")));
    QVERIFY(Utf16(nf->Plik).contains(QStringLiteral("<Caption>Ocalona</Caption>")));
    QCOMPARE(Bajty(PlikTresci(nf->Plik)), wkt);
    QCOMPARE(TKopiaRatunkowa::Znalezione(), QStringList());
    QVERIFY(!QFileInfo::exists(kopia) && !QFileInfo::exists(PlikTresci(kopia)));
    QCOMPARE(powiedziane, QString());
}

// A last save the notes folder cannot take (a read-only folder, a full disk, a body file it
// cannot replace), at the end of the session or when the display has gone, goes whole to a
// rescue copy: the state folder first, then the temporary folder. Standard error says where,
// or that it could go nowhere.
void TestAppKopie::kopiaRatunkowa_data()
{
    QTest::addColumn<bool>("koniecSesji"); // else the display has gone
    QTest::addColumn<QString>("przeszkoda");
    QTest::addColumn<QString>("miejsce");
    QTest::newRow("session-end-read-only-folder") << true << "tylko-do-odczytu" << "stan";
    QTest::newRow("display-lost-body-file-a-mount-point") << false << "tresc-zajeta" << "stan";
    QTest::newRow("display-lost-full-disk-state-folder-blocked") << false << "pelny" << "tmp";
    QTest::newRow("session-end-full-disk-nowhere") << true << "pelny" << "nigdzie";
}

// A save that could not be written (a full disk) leaves the note knowing only what the files
// held before: a version that arrives then is set beside the unsaved title, not read over it.
void TestAppKopie::nieudanyZapisNicNieUstala()
{
    TDyskTestowy dysk;
    if (!przestrzenMontowan || !dysk.Gotowy())
        QSKIP("no mount namespace here for a disk of the test's own");
    const QString app = programNaDysku(dysk);
    QVERIFY(!app.isEmpty());
    TMainForm mf(app);
    TNotatkaForm *nf = mf.Wiszka_Nowa();
    const QString plik = nf->Plik;
    const QByteArray przed = Bajty(plik);
    Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("lokalny"));
    nf->move(nf->pos() + QPoint(40, 0));
    QVERIFY(dysk.Zapelnij());
    {
        OdpowiedziKomunikatom odpowiedzi;
        nf->Zapisz();
    }
    QCOMPARE(Bajty(plik), przed);
    QVERIFY(QFile::remove(dysk.Sciezka(QStringLiteral("wypelnienie"))));
    // The other computer's version: the title changed there.
    TvxXML xml;
    QVERIFY(xml.LoadFromBuf(przed));
    xml.NodeByName(QStringLiteral("Wiszka"), true)->NodeByName(QStringLiteral("Comp"), true)
        ->NodeByName(QStringLiteral("lTytul"), true)->NodeByName(QStringLiteral("Caption"), true)
        ->SetValue(QStringLiteral("zdalny"));
    xml.SetUnicode(true);
    QString blad;
    QVERIFY(ZapiszPlik(plik, xml.SaveToBuf(), blad));
    nf->ZmianaNaDysku();
    QStringList tytuly;
    for (TNotatkaForm *n : Notatki())
        tytuly << Uzytkownik::EtykietaTytulu(n)->Caption();
    tytuly.sort();
    QCOMPARE(tytuly, (QStringList{"lokalny", "zdalny"}));
    mf.ZamknijProgram();
}

void TestAppKopie::kopiaRatunkowa()
{
    QFETCH(bool, koniecSesji);
    QFETCH(QString, przeszkoda);
    QFETCH(QString, miejsce);
    TDyskTestowy dysk;
    if (!przestrzenMontowan || !dysk.Gotowy())
        QSKIP("no mount namespace here for a disk of the test's own");
    Miejsca miejsca(miejsce != QLatin1String("stan"), miejsce == QLatin1String("nigdzie"));
    const QString app = programNaDysku(dysk);
    QVERIFY(!app.isEmpty());
    TMainForm mf(app);
    TNotatkaForm *nf = mf.Wiszka_Nowa();
    const QString plik = nf->Plik;
    Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("Zakupy"));
    Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("mleko"));
    // Only the body file cannot be replaced: the note file is written, and the copy takes it from there.
    const bool wkZapisany = przeszkoda == QLatin1String("tresc-zajeta");
    if (przeszkoda == QLatin1String("tylko-do-odczytu"))
        QVERIFY(dysk.TylkoDoOdczytu(KatalogWiszek(app)));
    else if (wkZapisany)
        QVERIFY(dysk.TylkoDoOdczytu(PlikTresci(plik)));
    else
        QVERIFY(dysk.Zapelnij());

    StandardowyBlad stderrTestu(miejsca.Obok(QStringLiteral("stderr")));
    if (koniecSesji) {
        TKoniecSesji koniec;
        koniec.OnKoniec = [&mf](QObject *) { mf.KoniecSesji(); };
        ::raise(SIGTERM);
        QTRY_VERIFY(Notatki().isEmpty());
    } else {
        mf.ZapiszPoUtracieEkranu();
    }
    const QString powiedziane = stderrTestu.Tekst();
    QVERIFY2(powiedziane.contains(plik), qPrintable(powiedziane));
    QCOMPARE(Utf16(plik).contains(QStringLiteral("Zakupy")), wkZapisany);
    QVERIFY(!Bajty(PlikTresci(plik)).contains("mleko"));
    if (miejsce == QLatin1String("nigdzie")) {
        QCOMPARE(TKopiaRatunkowa::Znalezione(), QStringList());
        QVERIFY2(powiedziane.contains(QStringLiteral("ani jej kopii ratunkowej")), qPrintable(powiedziane));
        return;
    }
    const QString kopia = (miejsce == QLatin1String("stan") ? miejsca.Stan() : miejsca.Tmp()) + QStringLiteral("/0000.wk");
    QCOMPARE(TKopiaRatunkowa::Znalezione(), QStringList{kopia});
    QVERIFY2(powiedziane.contains(kopia), qPrintable(powiedziane));
    QVERIFY(Utf16(kopia).contains(QStringLiteral("<Caption>Zakupy</Caption>")));
    QCOMPARE(Bajty(PlikTresci(kopia)), QByteArray("\xEF\xBB\xBFmleko\r\n"));
}

QTEST_MAIN(TestAppKopie)
#include "tst_app_kopie.moc"
