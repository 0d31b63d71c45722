#include "DyskTestowy.h"
#include "TCoolTrayIcon.h"
#include "TEkran.h"
#include "TKopiaRatunkowa.h"
#include "TKoniecSesji.h"
#include "VxLabel.h"
#include "ProgramTestowy.h"
#include "Uzytkownik.h"
#include "WpisyTrudne.h"
#include "ZegarTimerow.h"
#include "TvxXML.h"
#include "ut_pliki.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"
#include "wk_sciezki.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Answers every modal message box until the guard ends, counting them.
class OdpowiedziKomunikatom final
{
public:
    OdpowiedziKomunikatom()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++Ile;
                m->accept();
            }
        });
        FTimer.start(0);
    }
    int Ile = 0;

private:
    QTimer FTimer;
};

// A folder where the note's body file should be: the note cannot save.
void BezZapisu(const TNotatkaForm *nf)
{
    QVERIFY(QFile::remove(PlikTresci(nf->Plik)));
    QVERIFY(QDir().mkdir(PlikTresci(nf->Plik)));
}

QString Utf16(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData()), b.size() / 2);
}

QByteArray Bajty(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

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

class TestApp final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void katalogWiszekTworzonyZaKazdymRazem();
    void nazwaPliku_data();
    void nazwaPliku();
    void nowaZapisanaOdRazu();
    void pozostalyPlikTresci();
    void czytajOtwieraKazdyPlikWk();
    void wrogieWpisyNicNieTraca();
    void usunietaTylkoDoOdczytuZwalniaNumer();
    void nieudanyZapisNicNieUstala();

    void pomocPrzyStarcie_data();
    void pomocPrzyStarcie();
    void tekstPomocy();

    void tray_data();
    void tray();
    void pokazanieCofaNiezapisane();
    void pokazanieAktywujeOstatnia();
    void zanikanieOdKoncaStartu();
    void menuWszystkieWiszki();
    void utrataAktywnosciKonczyEdycje();

    void enumPrzetrwaZamykanie();
    void enumPrzetrwaZwolnienie();
    void zamknijZapisujeKazda_data();
    void zamknijZapisujeKazda();
    void pozostalosciZapisuUsuwanePrzyStarcie();
    void zamknijStajePrzyNiezapisanej();
    void przywrocenieKopiiRatunkowej_data();
    void przywrocenieKopiiRatunkowej();
    // Last: once the session has ended it stays ended for the whole process.
    void koniecSesjiZamykaKazdaBezOkien();
    void kopiaRatunkowa_data();
    void kopiaRatunkowa();

private:
    QTemporaryDir FDane;
};

void TestApp::initTestCase()
{
    Konfig = new TKonfig();
    // Deleted notes go to the trash of a data folder of the test's own.
    QVERIFY(FDane.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDane.path()));
    // So are the rescue copies of notes that could not be saved.
    qputenv("XDG_STATE_HOME", QFile::encodeName(FDane.filePath(QStringLiteral("stan"))));
}

void TestApp::cleanup()
{
    // Every note of a test goes with it, closed or not.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TForm *> formy = TEkran::Forms();
    qDeleteAll(formy);
}

void TestApp::katalogWiszekTworzonyZaKazdymRazem()
{
    Folder folder;
    // Naming the folder makes nothing; making it does, each time it is asked for.
    QCOMPARE(KatalogWiszek(folder.Sciezka() + QStringLiteral("/a/b")), folder.Sciezka() + QStringLiteral("/a/b/Wiszki/"));
    QVERIFY(!QFileInfo::exists(folder.Sciezka() + QStringLiteral("/a")));
    const QString katalog = UtworzKatalogWiszek(folder.Sciezka() + QStringLiteral("/a/b"));
    QCOMPARE(katalog, folder.Sciezka() + QStringLiteral("/a/b/Wiszki/"));
    QVERIFY(QFileInfo(katalog).isDir());
    QVERIFY(QDir(katalog).removeRecursively());
    QCOMPARE(UtworzKatalogWiszek(folder.Sciezka() + QStringLiteral("/a/b")), katalog);
    QVERIFY(QFileInfo(katalog).isDir());
}

void TestApp::nazwaPliku_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QString>("oczekiwana");
    QTest::newRow("empty-folder") << QStringList{} << "0000.wk";
    QTest::newRow("hole-at-1") << QStringList{"0000.wk", "0002.wk"} << "0001.wk";
    QTest::newRow("hole-filled") << QStringList{"0000.wk", "0001.wk", "0002.wk"} << "0003.wk";
    QTest::newRow("side-file-does-not-take") << QStringList{"0000.wk", "0001.wkt"} << "0001.wk";
    QTest::newRow("folder-named-like-a-note") << QStringList{"0000.wk/"} << "0001.wk";
    QTest::newRow("other-files-ignored") << QStringList{"notatki.txt", "1.wk", "00000.wk"} << "0000.wk";
    QStringList wszystkie;
    for (int n = 0; n <= 9999; ++n)
        wszystkie << QStringLiteral("%1.wk").arg(n, 4, 10, QLatin1Char('0'));
    QTest::newRow("past-9999") << wszystkie << "10000.wk";
}

void TestApp::nazwaPliku()
{
    QFETCH(QStringList, pliki);
    QFETCH(QString, oczekiwana);
    Program p;
    TMainForm &mf = p.Start();
    for (const QString &plik : pliki) {
        if (plik.endsWith(QLatin1Char('/')))
            QDir().mkpath(p.folder.Plik(plik));
        else
            p.folder.Utworz(plik);
    }
    QCOMPARE(mf.Wiszka_PodajNazwePliku(), p.folder.Plik(oczekiwana));
}

void TestApp::nowaZapisanaOdRazu()
{
    Program p;
    TMainForm &mf = p.Start();
    QVERIFY(Notatki().isEmpty());

    TNotatkaForm *nf = mf.Wiszka_Nowa();
    QCOMPARE(nf->Plik, p.folder.Plik("0000.wk"));
    QVERIFY(nf->isVisible());
    QVERIFY(QFileInfo::exists(p.folder.Plik("0000.wk")));
    QVERIFY(QFileInfo::exists(p.folder.Plik("0000.wkt")));
    QVERIFY(Utf16(p.folder.Plik("0000.wk")).contains(QStringLiteral("<Wiszka>")));
    QCOMPARE(mf.Wiszka_Nowa()->Plik, p.folder.Plik("0001.wk"));
    QCOMPARE(Notatki().size(), 2);
}

void TestApp::pozostalyPlikTresci()
{
    Program p;
    const Folder &folder = p.folder;
    folder.Utworz("0000.wk");
    folder.Utworz("0001.wkt", QByteArray("\xEF\xBB\xBFstara\r\n"));
    TMainForm &mf = p.Start();

    TNotatkaForm *nf = mf.Wiszka_Nowa();
    QCOMPARE(nf->Plik, folder.Plik("0001.wk"));
    QVERIFY(QFileInfo::exists(folder.Plik("0001.wk")));
    // The first save rewrote the side file, in the body format.
    QFile tresc(folder.Plik("0001.wkt"));
    QVERIFY(tresc.open(QIODevice::ReadOnly));
    const QByteArray b = tresc.readAll();
    QVERIFY(b.startsWith("\xEF\xBB\xBF"));
    QVERIFY(b.endsWith("\r\n"));
}

void TestApp::czytajOtwieraKazdyPlikWk()
{
    Program p;
    const Folder &folder = p.folder;
    folder.Utworz("0000.wk");
    folder.Utworz("0003.wk", QByteArray("\xFF\xFE<\0W\0i\0", 8)); // cut off mid-element
    folder.Utworz("0004.wk", QByteArray("\x00\x01garbage\xFF", 10));
    folder.Utworz("0001.wkt");
    folder.Utworz("opis.txt");
    QDir().mkpath(folder.Plik("0002.wk"));

    p.Start();
    QStringList otwarte;
    for (TNotatkaForm *nf : Notatki()) {
        otwarte << QFileInfo(nf->Plik).fileName();
        QVERIFY(nf->isVisible());
    }
    otwarte.sort();
    QCOMPARE(otwarte, (QStringList{"0000.wk", "0003.wk", "0004.wk"}));
}

// Whatever stands in the notes folder under a note's name, the start neither hangs nor
// reads it whole, only regular notes open, no link is written through or followed out of
// the folder, and closing keeps every byte the user had.
void TestApp::wrogieWpisyNicNieTraca()
{
    Program p;
    const Folder &folder = p.folder;
    const QString obok = folder.Sciezka() + QStringLiteral("/obok");
    folder.Utworz("0000.wk");
    const QList<std::pair<const char *, const char *>> wpisy{
        {"0001.wk", "fifo"},          {"0002.wk", "gniazdo"},          {"0003.wk", "folder"},
        {"0004.wk", "link-zero"},     {"0005.wk", "link-null"},        {"0006.wk", "link-na-zewnatrz"},
        {"0007.wk", "za-duzy"},       {"0008.wkt", "link-zero"},       {"0009.wkt", "fifo"}};
    for (const auto &[nazwa, rodzaj] : wpisy)
        utworzWpis(folder.Plik(nazwa), QString::fromLatin1(rodzaj), obok);
    folder.Utworz("0008.wk");
    folder.Utworz("0009.wk");
    // A body with NUL bytes and bytes that are no UTF-8.
    const QByteArray zlaTresc("\xEF\xBB\xBF" "a\0b\xFF\xFE\xC0z\r\n", 13);
    folder.Utworz("0010.wk");
    folder.Utworz("0010.wkt", zlaTresc);

    TMainForm &mf = p.Start();
    QStringList otwarte;
    for (TNotatkaForm *nf : Notatki())
        otwarte << QFileInfo(nf->Plik).fileName();
    otwarte.sort();
    QCOMPARE(otwarte, (QStringList{"0000.wk", "0007.wk", "0008.wk", "0009.wk", "0010.wk"}));

    mf.ZamknijProgram();
    QVERIFY(Notatki().isEmpty());
    QCOMPARE(zawartosc(obok), QByteArray("poza folderem"));
    // A fifo in a body's place gives way to the body; a link out of the folder is left.
    const QFileInfo zapisany(folder.Plik("0009.wkt"));
    QVERIFY(zapisany.isFile() && !zapisany.isSymLink());
    QCOMPARE(QFileInfo(folder.Plik("0008.wkt")).symLinkTarget(), QStringLiteral("/dev/zero"));
    for (const char *nazwa : {"0001.wk", "0002.wk", "0003.wk", "0004.wk", "0005.wk"})
        QVERIFY2(!QFileInfo(folder.Plik(nazwa)).isFile() || QFileInfo(folder.Plik(nazwa)).isSymLink(), nazwa);
    QCOMPARE(QFileInfo(folder.Plik("0006.wk")).symLinkTarget(), obok);
    // What could not be read whole is kept beside the note under a name the listing skips.
    QCOMPARE(QFileInfo(folder.Plik("0007.wk.uszkodzony")).size(), 100 * 1024 * 1024);
    QCOMPARE(zawartosc(folder.Plik("0010.wkt.uszkodzony")), zlaTresc);
    // The next start opens the same notes from the files written at the close.
    p.Start();
    QCOMPARE(Notatki().size(), otwarte.size());
}

void TestApp::usunietaTylkoDoOdczytuZwalniaNumer()
{
    Program p;
    TMainForm &mf = p.Start();
    mf.Wiszka_Nowa();
    TNotatkaForm *druga = mf.Wiszka_Nowa();
    mf.Wiszka_Nowa();
    QFile::setPermissions(druga->Plik, QFile::ReadOwner | QFile::ReadUser);
    QFile::setPermissions(PlikTresci(druga->Plik), QFile::ReadOwner | QFile::ReadUser);

    druga->Usun();
    QVERIFY(!QFileInfo::exists(p.folder.Plik("0001.wk")));
    QVERIFY(!QFileInfo::exists(p.folder.Plik("0001.wkt")));
    // Both in the trash, whence a file manager brings the note back.
    for (const char *nazwa : {"0001.wk", "0001.wkt"})
        QVERIFY2(QFileInfo(FDane.filePath(QStringLiteral("Trash/files/") + QLatin1String(nazwa))).isFile(), nazwa);
    QCOMPARE(Notatki().size(), 2);
    QCOMPARE(mf.Wiszka_Nowa()->Plik, p.folder.Plik("0001.wk"));
    // Closing the program writes nothing back for the deleted note.
    mf.ZamknijProgram();
    QStringList pliki = QDir(p.folder.Wiszki()).entryList(QDir::Files);
    pliki.sort();
    QCOMPARE(pliki, (QStringList{"0000.wk", "0000.wkt", "0001.wk", "0001.wkt", "0002.wk", "0002.wkt"}));
}

void TestApp::pomocPrzyStarcie_data()
{
    QTest::addColumn<bool>("ustawienia");
    QTest::newRow("first-start") << false;
    QTest::newRow("settings-file-exists") << true;
}

void TestApp::pomocPrzyStarcie()
{
    QFETCH(bool, ustawienia);
    Folder folder;
    if (ustawienia)
        folder.Ustawienia();
    folder.Utworz("0000.wk");
    TMainForm mf(folder.Sciezka());

    TNotatkaForm *pomoc = nullptr;
    for (TNotatkaForm *nf : Notatki())
        if (Uzytkownik::TytulPokazany(nf) == QStringLiteral("Informacje o programie"))
            pomoc = nf;
    QCOMPARE(Notatki().size(), ustawienia ? 1 : 2);
    if (ustawienia) {
        QVERIFY(!pomoc);
        return;
    }
    QVERIFY(pomoc);
    QCOMPARE(pomoc->Plik, folder.Plik("0001.wk"));
    QCOMPARE(Uzytkownik::TrescPokazana(pomoc), TMainForm::TekstPomocy());
    // Written with the defaults at once; its text reaches the file when it closes.
    QVERIFY(!Utf16(pomoc->Plik).contains(QStringLiteral("Informacje o programie")));
    mf.Wiszki_Zamknij();
    QVERIFY(Utf16(folder.Plik("0001.wk")).contains(QStringLiteral("Informacje o programie")));
    // The first start wrote the settings, so the next start adds no second help note.
    TMainForm drugi(folder.Sciezka());
    QCOMPARE(Notatki().size(), 2);
    QVERIFY(!QFileInfo::exists(folder.Plik("0002.wk")));
}

void TestApp::tekstPomocy()
{
    const QStringList linie = TMainForm::TekstPomocy().split(QStringLiteral("\r\n"));
    QCOMPARE(linie.size(), 13);
    QCOMPARE(linie.first(), QStringLiteral("Wiszka:"));
    QCOMPARE(linie.at(6), QStringLiteral(" "));
    QCOMPARE(linie.at(9), QStringLiteral(" "));
    QCOMPARE(linie.last(), QStringLiteral("Kliknięcie prawym przyciskiem pokazuje menu programu."));
    QVERIFY(!TMainForm::TekstPomocy().endsWith(QLatin1Char('\n')));
}

void TestApp::tray_data()
{
    QTest::addColumn<QString>("klikniecia");
    QTest::addColumn<bool>("widoczne");
    QTest::newRow("middle-hides") << "M" << false;
    QTest::newRow("middle-middle-shows") << "MM" << true;
    QTest::newRow("left-while-shown") << "L" << true;
    QTest::newRow("left-shows-hidden") << "ML" << true;
    QTest::newRow("right-changes-nothing") << "MR" << false;
    QTest::newRow("double-click-no-handler") << "MD" << false;
    QTest::newRow("three-middles") << "MMM" << false;
}

void TestApp::tray()
{
    QFETCH(QString, klikniecia);
    QFETCH(bool, widoczne);
    Program p;
    p.folder.Utworz("0000.wk");
    p.folder.Utworz("0001.wk");
    TMainForm &mf = p.Start();
    for (QChar k : klikniecia) {
        p.Kliknij(k == QLatin1Char('L')   ? QSystemTrayIcon::Trigger
                  : k == QLatin1Char('M') ? QSystemTrayIcon::MiddleClick
                  : k == QLatin1Char('R') ? QSystemTrayIcon::Context
                                          : QSystemTrayIcon::DoubleClick);
    }
    QCOMPARE(mf.WiszkiWidoczne(), widoczne);
    QCOMPARE(mf.CoolTrayIcon1->IconIndex(), widoczne ? 0 : 1);
    QCOMPARE(Widoczne(), widoczne ? 2 : 0);
    QCOMPARE(Notatki().size(), 2);

    // A note created while hidden shows all the same; the state stays.
    mf.Wiszka_Nowa();
    QCOMPARE(Widoczne(), widoczne ? 3 : 1);
    QCOMPARE(mf.WiszkiWidoczne(), widoczne);
}

void TestApp::pokazanieCofaNiezapisane()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *nf = mf.Wiszka_Nowa();
    const QPoint zapisana = nf->pos();
    nf->move(zapisana + QPoint(37, 23));
    nf->SetStayOnTop(true);

    p.Kliknij(QSystemTrayIcon::MiddleClick);
    p.Kliknij(QSystemTrayIcon::MiddleClick);
    QVERIFY(nf->isVisible());
    QCOMPARE(nf->pos(), zapisana);
    QVERIFY(!nf->StayOnTop());
}

void TestApp::pokazanieAktywujeOstatnia()
{
    Program p;
    TMainForm &mf = p.Start();
    mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    TNotatkaForm *c = mf.Wiszka_Nowa();
    b->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), b);
    p.Kliknij(QSystemTrayIcon::Trigger);
    QTRY_COMPARE(QApplication::activeWindow(), c);
}

// Opening notes takes time; the first note must not start fading while later ones still
// open. Here every note takes a virtual second to open.
void TestApp::zanikanieOdKoncaStartu()
{
    ZegarTimerow::UstawReczny(true);
    const auto zegarRzeczywisty = qScopeGuard([] { ZegarTimerow::UstawReczny(false); });
    Program p;
    p.folder.Utworz("0000.wk");
    p.folder.Utworz("0001.wk");
    struct Otwieranie final : QObject {
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<TNotatkaForm *>(o))
                ZegarTimerow::Uplyw(1000);
            return false;
        }
    } otwieranie;
    qApp->installEventFilter(&otwieranie);
    p.Start();
    qApp->removeEventFilter(&otwieranie);
    const QList<TNotatkaForm *> notatki = Notatki();
    QCOMPARE(notatki.size(), 2);
    const auto zanikajace = [&notatki] {
        return int(std::count_if(notatki.cbegin(), notatki.cend(),
                                 [](const TNotatkaForm *nf) { return Uzytkownik::Czasomierz(nf, u"TimerAlphaMinus").Enabled(); }));
    };
    ZegarTimerow::Uplyw(int(Konfig->AlphaBlend.OpoznMinus) - 1);
    QCOMPARE(zanikajace(), 0);
    ZegarTimerow::Uplyw(1);
    QCOMPARE(zanikajace(), 2);
}

void TestApp::menuWszystkieWiszki()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    b->SetAutoRozmiar(false);

    mf.UstawZawszenawierzchu1->trigger();
    QVERIFY(a->StayOnTop() && b->StayOnTop());
    mf.UstawZawszenawierzchu2->trigger();
    QVERIFY(!a->StayOnTop() && !b->StayOnTop());
    mf.Zwi1->trigger();
    // Only a note that sizes itself collapses.
    QVERIFY(a->Zlozona());
    QVERIFY(!b->Zlozona());
    mf.Rozwi1->trigger();
    QVERIFY(!a->Zlozona());

    mf.Dodaj1->trigger();
    QCOMPARE(Notatki().size(), 3);
    mf.Pomoc1->trigger();
    QCOMPARE(Notatki().size(), 4);
    QCOMPARE(Uzytkownik::TytulPokazany(Notatki().last()), QStringLiteral("Informacje o programie"));
}

void TestApp::utrataAktywnosciKonczyEdycje()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    Uzytkownik::WybierzZMenu(a, u"Edytuj tytuł"_s);
    Uzytkownik::WybierzZMenu(b, u"Edytuj treść"_s);
    QVERIFY(a->EdycjaTytulu() && b->EdycjaTresci());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!a->EdycjaTytulu());
    QVERIFY(!b->EdycjaTresci());
}

void TestApp::enumPrzetrwaZamykanie()
{
    Program p;
    TMainForm &mf = p.Start();
    for (int i = 0; i < 3; ++i)
        mf.Wiszka_Nowa();
    int odwiedzone = 0;
    mf.Wiszki_Enum(
        [&](TNotatkaForm *nf, int Data) {
            QCOMPARE(Data, 7);
            ++odwiedzone;
            mf.Wiszka_DoClose(nf, Data);
        },
        7);
    QCOMPARE(odwiedzone, 3);
    QVERIFY(Notatki().isEmpty());
    // Closed notes stay listed until their deferred release.
    QCOMPARE(TEkran::FormCount(), 4);
}

void TestApp::enumPrzetrwaZwolnienie()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    TNotatkaForm *c = mf.Wiszka_Nowa();
    QList<TNotatkaForm *> odwiedzone;
    mf.Wiszki_Enum(
        [&](TNotatkaForm *nf, int) {
            odwiedzone.append(nf);
            if (nf == a)
                delete b;
        },
        0);
    QCOMPARE(odwiedzone, (QList<TNotatkaForm *>{a, c}));
}

void TestApp::zamknijZapisujeKazda_data()
{
    QTest::addColumn<bool>("ukryte");
    QTest::newRow("notes-shown") << false;
    QTest::newRow("notes-hidden") << true;
}

void TestApp::zamknijZapisujeKazda()
{
    QFETCH(bool, ukryte);
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    a->SetStayOnTop(true);
    Uzytkownik::EtykietaTytulu(b)->SetCaption(QStringLiteral("Zakupy"));
    QVERIFY(!Utf16(b->Plik).contains(QStringLiteral("Zakupy")));
    b->move(b->pos() + QPoint(30, 40));
    const QString left = QStringLiteral("<Left>%1</Left>").arg(b->x());
    if (ukryte)
        p.Kliknij(QSystemTrayIcon::MiddleClick);

    mf.ZamknijProgram();
    QVERIFY(Notatki().isEmpty());
    // Hidden notes close and save as well, with what they held when hidden.
    QVERIFY(Utf16(p.folder.Plik("0000.wk")).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));
    QVERIFY(Utf16(p.folder.Plik("0001.wk")).contains(QStringLiteral("Zakupy")));
    QVERIFY(Utf16(p.folder.Plik("0001.wk")).contains(left));
}

void TestApp::pozostalosciZapisuUsuwanePrzyStarcie()
{
    Program p;
    const QStringList nasze{QStringLiteral("0000.wk.zapis-Ab12Cd"), QStringLiteral("0000.wkt.zapis-x1Y2z3")};
    const QStringList obce{QStringLiteral("0000.wk"), QStringLiteral("0000.wk.zapis-Ab12"), QStringLiteral("notatki.txt.zapis-Ab12Cd")};
    for (const QString &n : nasze + obce)
        p.folder.Utworz(n, "<Wiszka/>");
    const QString ustawienia = p.folder.Sciezka() + QLatin1Char('/') + QCoreApplication::applicationName()
        + QStringLiteral(".xml.zapis-Q1w2E3");
    QVERIFY(QFile(ustawienia).open(QIODevice::WriteOnly));
    p.Start();
    for (const QString &n : nasze)
        QVERIFY2(!QFileInfo::exists(p.folder.Plik(n)), qPrintable(n));
    for (const QString &n : obce)
        QVERIFY2(QFileInfo::exists(p.folder.Plik(n)), qPrintable(n));
    QVERIFY(!QFileInfo::exists(ustawienia));
    QCOMPARE(Notatki().size(), 1);
}

void TestApp::zamknijStajePrzyNiezapisanej()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    QPointer<TNotatkaForm> b = mf.Wiszka_Nowa();
    QPointer<TNotatkaForm> c = mf.Wiszka_Nowa();
    c->SetStayOnTop(true);
    BezZapisu(b);
    {
        OdpowiedziKomunikatom odpowiedzi;
        mf.ZamknijProgram();
        QCOMPARE(odpowiedzi.Ile, 1);
    }
    QVERIFY(a->Zwalniany());
    // The walk stopped at b: b, the notes after it and the main form stay open, unsaved.
    QCOMPARE(Notatki(), (QList<TNotatkaForm *>{b, c}));
    QVERIFY(!Utf16(c->Plik).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));

    // Once b can save, "Zamknij" closes the rest.
    QVERIFY(QDir().rmdir(PlikTresci(b->Plik)));
    mf.ZamknijProgram();
    QVERIFY(Notatki().isEmpty());
    QVERIFY(Utf16(p.folder.Plik("0002.wk")).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));
}

void TestApp::koniecSesjiZamykaKazdaBezOkien()
{
    Program p;
    TMainForm &mf = p.Start();
    QPointer<TNotatkaForm> a = mf.Wiszka_Nowa();
    QPointer<TNotatkaForm> b = mf.Wiszka_Nowa();
    b->SetStayOnTop(true);
    BezZapisu(a);

    TKoniecSesji koniec;
    koniec.OnKoniec = [&mf](QObject *) { mf.ZamknijProgram(); };
    OdpowiedziKomunikatom odpowiedzi;
    ::raise(SIGTERM);
    QTRY_VERIFY(TKoniecSesji::Trwa());
    // Every note closed, the one that could not save too, and no box waited for the user.
    QVERIFY(Notatki().isEmpty());
    QCOMPARE(odpowiedzi.Ile, 0);
    QVERIFY(Utf16(p.folder.Plik("0001.wk")).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));
}

// A rescue copy found at start becomes a new note of the folder and goes; where that note
// cannot be written, the copy stays for the next start.
void TestApp::przywrocenieKopiiRatunkowej_data()
{
    QTest::addColumn<bool>("wTmp"); // the copy lies in the temporary folder (else the state folder)
    QTest::addColumn<bool>("zapisana");
    QTest::newRow("from-the-state-folder") << false << true;
    QTest::newRow("from-the-temporary-folder") << true << true;
    QTest::newRow("note-cannot-be-written") << false << false;
}

void TestApp::przywrocenieKopiiRatunkowej()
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
void TestApp::kopiaRatunkowa_data()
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
void TestApp::nieudanyZapisNicNieUstala()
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

void TestApp::kopiaRatunkowa()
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

QTEST_MAIN(TestApp)
#include "tst_app.moc"
