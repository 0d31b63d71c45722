#include "TCoolTrayIcon.h"
#include "TJednaKopia.h"
#include "TKoniecSesji.h"
#include "WyborPlatformy.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The lock file beside a folder's settings: here, in the test's folder.
QString blokada(const QTemporaryDir &katalog)
{
    return katalog.filePath(QStringLiteral("wiszka.lock"));
}

// The next line the helper prints, empty when none comes in good time.
QString slowo(QProcess &kopia)
{
    const QDeadlineTimer termin(30000);
    while (!kopia.canReadLine() && kopia.waitForReadyRead(int(termin.remainingTime()))) {
    }
    return QString::fromLatin1(kopia.readLine()).trimmed();
}
} // namespace

// The platform pieces of the application shell: the tray icon's buttons, one running copy
// per notes folder, the end of the session, the choice of X11 under Wayland.
class TestPowloka final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void trayPrzyciski_data();
    void trayPrzyciski();
    void trayObrazekWedlugIndeksu();

    void drugaKopiaWzywaPierwsza();
    void polecenieDlaDzialajacej();
    void innyKatalogToInnaKopia();
    void gniazdoPoPadnietejKopii();
    void bezGniazdaKopiaDziala();
    void blokadaPoPadnietejKopii();
    void bezBlokadyKopiaDziala();
    void kopieNaraz();
    void blokadaPuszczonaPrzejeta();

    void sygnalyKoncza_data();
    void sygnalyKoncza();

    void wyborX11_data();
    void wyborX11();

private:
    // Lives as long as the test object, so the folder and the sockets in it are removed after the
    // last test.
    QTemporaryDir FRuntime;
};

void TestPowloka::initTestCase()
{
    QVERIFY(FRuntime.isValid());
    // Access for the owner alone, as the XDG rules ask of a runtime folder.
    QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Keeps the sockets of the tests away from the user's real runtime folder, where a running
    // copy of the program could answer them.
    qputenv("XDG_RUNTIME_DIR", FRuntime.path().toLocal8Bit());
}

void TestPowloka::trayPrzyciski_data()
{
    QTest::addColumn<int>("powod");
    QTest::addColumn<int>("przycisk");
    QTest::newRow("trigger-left") << int(QSystemTrayIcon::Trigger) << int(Qt::LeftButton);
    QTest::newRow("middle") << int(QSystemTrayIcon::MiddleClick) << int(Qt::MiddleButton);
    QTest::newRow("context-right") << int(QSystemTrayIcon::Context) << int(Qt::RightButton);
    // NoButton marks the row in which the callback must not be called at all.
    QTest::newRow("double-click-none") << int(QSystemTrayIcon::DoubleClick) << int(Qt::NoButton);
}

void TestPowloka::trayPrzyciski()
{
    QFETCH(int, powod);
    QFETCH(int, przycisk);
    // Declared before tray and so destroyed after it; the owner never deletes a child that lives
    // on the stack.
    QObject wlasciciel;
    TCoolTrayIcon tray(&wlasciciel);
    QList<Qt::MouseButton> przyciski;
    tray.OnMouseDown = [&](QObject *Sender, Qt::MouseButton b) {
        QCOMPARE(Sender, &tray);
        przyciski.append(b);
    };
    auto *ikona = tray.findChild<QSystemTrayIcon *>();
    QVERIFY(ikona);
    emit ikona->activated(QSystemTrayIcon::ActivationReason(powod));
    // The list is compared as a whole, so a click reported twice fails as surely as a wrong
    // button.
    if (przycisk == Qt::NoButton)
        QVERIFY(przyciski.isEmpty());
    else
        QCOMPARE(przyciski, QList<Qt::MouseButton>{Qt::MouseButton(przycisk)});
}

void TestPowloka::trayObrazekWedlugIndeksu()
{
    // Plain colours let one pixel from the middle tell which picture is shown.
    QPixmap czerwony(16, 16), zielony(16, 16);
    czerwony.fill(Qt::red);
    zielony.fill(Qt::green);
    TCoolTrayIcon tray(nullptr);
    tray.SetIconList({QIcon(czerwony), QIcon(zielony)});
    auto *ikona = tray.findChild<QSystemTrayIcon *>();
    const auto kolor = [&] { return ikona->icon().pixmap(16, 16).toImage().pixelColor(8, 8); };
    // Index 0 is shown as soon as the list is set, without a call of SetIconIndex.
    QCOMPARE(kolor(), QColor(Qt::red));
    tray.SetIconIndex(1);
    QCOMPARE(tray.IconIndex(), 1);
    QCOMPARE(kolor(), QColor(Qt::green));
    // An index past the list keeps the picture shown.
    tray.SetIconIndex(5);
    QCOMPARE(kolor(), QColor(Qt::green));
    QMenu menu;
    tray.SetPopupMenu(&menu);
    QCOMPARE(tray.PopupMenu(), &menu);
}

void TestPowloka::drugaKopiaWzywaPierwsza()
{
    QTemporaryDir katalog;
    TJednaKopia pierwsza(katalog.path(), blokada(katalog));
    int wezwania = 0;
    pierwsza.OnWezwanie = [&](QObject *) { ++wezwania; };
    QVERIFY(pierwsza.Zajmij());

    TJednaKopia druga(katalog.path() + QStringLiteral("/./"), blokada(katalog));
    QVERIFY(!druga.Zajmij());
    QTRY_COMPARE(wezwania, 1);
}

void TestPowloka::polecenieDlaDzialajacej()
{
    QTemporaryDir katalog;
    TJednaKopia pierwsza(katalog.path(), blokada(katalog));
    int wezwania = 0;
    QStringList polecenia;
    pierwsza.OnWezwanie = [&](QObject *) { ++wezwania; };
    pierwsza.OnPolecenie = [&](const QString &linia, QString &odpowiedz) {
        polecenia.append(linia);
        odpowiedz = QStringLiteral("zrobione: ") + linia;
    };
    QVERIFY(pierwsza.Zajmij());

    // A later copy's line, sent as TJednaKopia sends it; this test's loop is the running copy's.
    QLocalSocket gniazdo;
    gniazdo.connectToServer(pierwsza.NazwaGniazda());
    QVERIFY(gniazdo.waitForConnected(5000));
    gniazdo.write("importuj /tmp/%C5%BC\n");
    QTRY_COMPARE_WITH_TIMEOUT(gniazdo.state(), QLocalSocket::UnconnectedState, 10000);
    QCOMPARE(QString::fromUtf8(gniazdo.readAll()), QStringLiteral("zrobione: importuj /tmp/%C5%BC"));
    QCOMPARE(polecenia, QStringList{QStringLiteral("importuj /tmp/%C5%BC")});
    QCOMPARE(wezwania, 0);
}

void TestPowloka::innyKatalogToInnaKopia()
{
    QTemporaryDir a, b;
    TJednaKopia pierwsza(a.path(), blokada(a)), druga(b.path(), blokada(b));
    QVERIFY(pierwsza.NazwaGniazda() != druga.NazwaGniazda());
    QVERIFY(pierwsza.Zajmij());
    QVERIFY(druga.Zajmij());
}

void TestPowloka::gniazdoPoPadnietejKopii()
{
    QTemporaryDir katalog;
    TJednaKopia kopia(katalog.path(), blokada(katalog));
    // A crashed copy leaves its socket file behind, with nobody listening.
    const QByteArray sciezka = kopia.NazwaGniazda().toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adres = {};
    adres.sun_family = AF_UNIX;
    qstrncpy(adres.sun_path, sciezka.constData(), sizeof(adres.sun_path));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&adres), sizeof(adres)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(kopia.NazwaGniazda()));

    QVERIFY(kopia.Zajmij());
    TJednaKopia druga(katalog.path(), blokada(katalog));
    QVERIFY(!druga.Zajmij());
}

void TestPowloka::bezGniazdaKopiaDziala()
{
    // A runtime folder whose path is too long for a socket name.
    QTemporaryDir runtime;
    const QString dlugi = runtime.path() + QLatin1Char('/') + QString(120, QLatin1Char('r'));
    QVERIFY(QDir().mkpath(dlugi));
    QFile::setPermissions(dlugi, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray poprzedni = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dlugi.toLocal8Bit());
    QTemporaryDir katalog;
    TJednaKopia kopia(katalog.path(), blokada(katalog));
    qputenv("XDG_RUNTIME_DIR", poprzedni);
    QVERIFY(kopia.NazwaGniazda().startsWith(dlugi));
    QVERIFY(kopia.Zajmij());
}

void TestPowloka::blokadaPoPadnietejKopii()
{
    // A crashed copy leaves its lock file behind; the lock itself went with the process.
    QTemporaryDir katalog;
    QFile plik(blokada(katalog));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.close();
    TJednaKopia kopia(katalog.path(), blokada(katalog));
    QVERIFY(kopia.Zajmij());
    TJednaKopia druga(katalog.path(), blokada(katalog));
    QVERIFY(!druga.Zajmij());
}

void TestPowloka::bezBlokadyKopiaDziala()
{
    // A lock file that cannot be made: the copy runs, guarded by its socket alone.
    QTemporaryDir katalog;
    const QString brak = katalog.filePath(QStringLiteral("brak/wiszka.lock"));
    TJednaKopia kopia(katalog.path(), brak);
    QVERIFY(kopia.Zajmij());
    TJednaKopia druga(katalog.path(), brak);
    QVERIFY(!druga.Zajmij());
}

// Two copies started at one moment on one folder, round after round: one runs every time,
// and the other calls it and leaves.
void TestPowloka::kopieNaraz()
{
    for (int runda = 0; runda < 30; ++runda) {
        QTemporaryDir program;
        const QString wiszki = program.filePath(QStringLiteral("Wiszki"));
        QVERIFY(QDir().mkpath(wiszki));
        std::array<QProcess, 2> kopie;
        for (QProcess &k : kopie)
            k.start(QStringLiteral(POMOCNIK_KOPII), {wiszki, blokada(program)});
        for (QProcess &k : kopie)
            QCOMPARE(slowo(k), QStringLiteral("gotowy"));
        // Both wait in one read: they go on together.
        for (QProcess &k : kopie)
            k.write("\n");
        for (QProcess &k : kopie)
            QVERIFY(k.waitForBytesWritten());
        QStringList werdykty;
        for (QProcess &k : kopie)
            werdykty << slowo(k);
        QVERIFY2(werdykty.count(QStringLiteral("dziala")) == 1 && werdykty.count(QStringLiteral("wezwala")) == 1,
                 qPrintable(QStringLiteral("round %1: %2").arg(runda).arg(werdykty.join(u' '))));
        QProcess &dziala = kopie[size_t(werdykty.indexOf(QStringLiteral("dziala")))];
        QProcess &wezwala = kopie[size_t(werdykty.indexOf(QStringLiteral("wezwala")))];
        QCOMPARE(slowo(dziala), QStringLiteral("wezwana"));
        QVERIFY(wezwala.waitForFinished());
        QCOMPARE(wezwala.exitCode(), 0);
        dziala.closeWriteChannel();
        QVERIFY(dziala.waitForFinished());
        QCOMPARE(dziala.exitCode(), 0);
    }
}

// A copy that holds the lock but does not answer yet (between its lock and its socket, or
// on its way out): the next one waits, and runs once the lock is let go.
void TestPowloka::blokadaPuszczonaPrzejeta()
{
    QTemporaryDir program;
    QProcess trzyma, kopia;
    trzyma.start(QStringLiteral(POMOCNIK_KOPII), {QStringLiteral("--trzymaj"), blokada(program)});
    QCOMPARE(slowo(trzyma), QStringLiteral("trzyma"));
    kopia.start(QStringLiteral(POMOCNIK_KOPII), {program.path(), blokada(program)});
    QCOMPARE(slowo(kopia), QStringLiteral("gotowy"));
    kopia.write("\n");
    QVERIFY(kopia.waitForBytesWritten());
    // Nothing yet: it waits for the lock.
    QVERIFY(!kopia.waitForReadyRead(300));
    trzyma.closeWriteChannel();
    QVERIFY(trzyma.waitForFinished());
    QCOMPARE(slowo(kopia), QStringLiteral("dziala"));
    kopia.closeWriteChannel();
    QVERIFY(kopia.waitForFinished());
}

void TestPowloka::sygnalyKoncza_data()
{
    QTest::addColumn<int>("sygnal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestPowloka::sygnalyKoncza()
{
    QFETCH(int, sygnal);
    // Has to exist before the signal is raised: the default action of these three signals would
    // end the test program.
    TKoniecSesji koniec;
    int ile = 0;
    koniec.OnKoniec = [&](QObject *) { ++ile; };
    ::raise(sygnal);
    // The handler only queues the signal; the UI thread takes it from its event loop.
    QCOMPARE(ile, 0);
    QTRY_COMPARE(ile, 1);
}

void TestPowloka::wyborX11_data()
{
    QTest::addColumn<QByteArray>("sesja");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("platformy");
    // Stands for a variable that is not set and, in the last column, for no choice made by the
    // program.
    const QByteArray brak;
    QTest::newRow("wayland-with-xwayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
                                           << brak << QByteArray("xcb;wayland");
    QTest::newRow("wayland-without-x") << QByteArray("wayland") << brak << QByteArray("wayland-0") << brak
                                       << QByteArray("wayland");
    // A Wayland display is enough to recognise the session, even when its type is not given. In
    // "xcb;wayland" Qt tries X11 first and Wayland if that fails.
    QTest::newRow("wayland-display-no-session-type") << brak << QByteArray(":1") << QByteArray("wayland-1") << brak
                                                     << QByteArray("xcb;wayland");
    // A platform set by the user wins, so the result is empty here even though both displays are
    // present.
    QTest::newRow("user-chose-wayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
                                        << QByteArray("wayland") << brak;
    QTest::newRow("user-chose-xcb") << QByteArray("wayland") << brak << QByteArray("wayland-0") << QByteArray("xcb")
                                    << brak;
    QTest::newRow("x11-session") << QByteArray("x11") << QByteArray(":0") << brak << brak << brak;
    QTest::newRow("no-session-type") << brak << QByteArray(":1") << brak << brak << brak;
}

void TestPowloka::wyborX11()
{
    QFETCH(QByteArray, sesja);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, platformy);
    QCOMPARE(WyborPlatformy::Platformy(sesja, display, wayland, qpa), platformy);
}

// QTEST_MAIN creates the QApplication that the menu, the tray icon and the waiting for events
// need.
QTEST_MAIN(TestPowloka)
#include "tst_powloka.moc"
