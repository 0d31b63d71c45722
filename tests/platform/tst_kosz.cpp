#include "DyskTestowy.h"
#include "TKosz.h"
#include "Zegar.h"
#include "ut_pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Before main, while the process has one thread: the trash meets disks of the test's own.
const bool przestrzenMontowan = TDyskTestowy::WlasnaPrzestrzen();

void zapisz(const QString &plik, const QByteArray &bajty)
{
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bajty), bajty.size());
}

QByteArray czytaj(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QByteArray info(const QByteArray &sciezka)
{
    return "[Trash Info]\nPath=" + sciezka.toPercentEncoding("/") + "\nDeletionDate=2025-03-04T05:06:07\n";
}

const QString uid = QString::number(::getuid());
} // namespace

// The desktop's trash, as file managers read it, on a tmpfs of the test's own: the home
// trash ($XDG_DATA_HOME/Trash) for a file on its file system, the file system's own trash for
// any other; the info a file manager restores from is there exactly when the file is.
class TstKosz final : public QObject
{
    Q_OBJECT
    std::unique_ptr<TDyskTestowy> FDysk;

    // A file on the tmpfs, "a b%ł.wk" in its notes folder, its name one a URL must escape.
    QString plikNaDysku()
    {
        const QString wiszki = FDysk->Sciezka(QStringLiteral("Wiszki"));
        const QString plik = wiszki + QStringLiteral("/a b%ł.wk");
        if (QDir().mkpath(wiszki))
            zapisz(plik, "notatka");
        return plik;
    }

private slots:
    void init()
    {
        FDysk = std::make_unique<TDyskTestowy>();
        if (!przestrzenMontowan || !FDysk->Gotowy())
            QSKIP("no mount namespace here for a disk of the test's own");
        Zegar::UstawTeraz(Zegar::ZDateTime(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))));
    }
    void cleanup()
    {
        Zegar::UstawTeraz(std::nullopt);
        qunsetenv("XDG_DATA_HOME");
        FDysk.reset();
    }

    // Which trash takes the file, and what its info says of where it came from: the whole
    // path in the home trash, the path from the file system's top in its own.
    void ktoryKosz_data()
    {
        QTest::addColumn<bool>("daneNaDysku"); // the home trash on the tmpfs (else beside it)
        QTest::addColumn<QString>("przygotuj");
        QTest::addColumn<QString>("kosz"); // on the tmpfs; empty: no trash, the file is deleted
        QTest::newRow("home-trash-on-the-same-disk") << true << "" << "dane/Trash";
        QTest::newRow("own-trash-of-another-disk") << false << "" << ".Trash-" + uid;
        QTest::newRow("shared-sticky-trash") << false << "sticky" << ".Trash/" + uid;
        QTest::newRow("shared-trash-without-sticky-bit") << false << "bez-sticky" << ".Trash-" + uid;
        QTest::newRow("own-trash-is-a-link") << false << "link" << "";
    }
    void ktoryKosz()
    {
        QFETCH(bool, daneNaDysku);
        QFETCH(QString, przygotuj);
        QFETCH(QString, kosz);
        qputenv("XDG_DATA_HOME", QFile::encodeName(daneNaDysku ? FDysk->Sciezka(QStringLiteral("dane"))
                                                               : FDysk->Obok(QStringLiteral("dane"))));
        const QString plik = plikNaDysku();
        const QString wspolny = FDysk->Sciezka(QStringLiteral(".Trash"));
        if (przygotuj == QLatin1String("sticky") || przygotuj == QLatin1String("bez-sticky")) {
            QVERIFY(QDir().mkdir(wspolny));
            QVERIFY(::chmod(QFile::encodeName(wspolny).constData(), przygotuj == QLatin1String("sticky") ? 01777 : 0777) == 0);
        } else if (przygotuj == QLatin1String("link")) {
            QVERIFY(QDir().mkdir(FDysk->Sciezka(QStringLiteral("gdzies"))));
            QVERIFY(QFile::link(FDysk->Sciezka(QStringLiteral("gdzies")), FDysk->Sciezka(".Trash-" + uid)));
        }

        QString blad;
        QVERIFY2(DoKosza({plik}, blad), qPrintable(blad));
        QVERIFY(!QFileInfo::exists(plik));
        const QStringList wKoszu = FDysk->Znajdz(QStringLiteral("a b%ł.wk*"));
        if (kosz.isEmpty()) {
            QCOMPARE(wKoszu, QStringList());
            return;
        }
        const QString k = FDysk->Sciezka(kosz);
        QCOMPARE(wKoszu, (QStringList{k + QStringLiteral("/files/a b%ł.wk"), k + QStringLiteral("/info/a b%ł.wk.trashinfo")}));
        QCOMPARE(czytaj(wKoszu[0]), QByteArray("notatka"));
        QCOMPARE(czytaj(wKoszu[1]), info(daneNaDysku ? QFile::encodeName(plik) : QByteArray("Wiszki/a b%ł.wk")));
        // A trash made on a shared disk is the user's alone.
        struct stat st = {};
        QVERIFY(::stat(QFile::encodeName(k).constData(), &st) == 0);
        if (!daneNaDysku)
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }

    // A name the trash holds already: the file goes in beside it, its info under the same new name.
    void nazwaZajeta()
    {
        const QString dane = FDysk->Sciezka(QStringLiteral("dane"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dane));
        QString blad;
        const QString plik = plikNaDysku();
        QVERIFY(DoKosza({plik}, blad));
        zapisz(plik, "druga");
        QVERIFY(DoKosza({plik}, blad));
        QCOMPARE(czytaj(dane + QStringLiteral("/Trash/files/a b%ł.wk")), QByteArray("notatka"));
        QCOMPARE(czytaj(dane + QStringLiteral("/Trash/files/a b%ł.2.wk")), QByteArray("druga"));
        QCOMPARE(czytaj(dane + QStringLiteral("/Trash/info/a b%ł.2.wk.trashinfo")), info(QFile::encodeName(plik)));
    }

    // Info written, then the move fails (the trash's files folder lies on another disk): the
    // info goes again, the file stays.
    void ruchNieudanyNieZostawiaInfo()
    {
        const QString dane = FDysk->Sciezka(QStringLiteral("dane"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dane));
        QVERIFY(QDir().mkpath(dane + QStringLiteral("/Trash")));
        QVERIFY(QDir().mkdir(FDysk->Obok(QStringLiteral("pliki"))));
        QVERIFY(QFile::link(FDysk->Obok(QStringLiteral("pliki")), dane + QStringLiteral("/Trash/files")));
        const QString plik = plikNaDysku();
        QString blad;
        QVERIFY(!DoKosza({plik}, blad));
        QVERIFY(!blad.isEmpty());
        QCOMPARE(czytaj(plik), QByteArray("notatka"));
        QCOMPARE(FDysk->Znajdz(QStringLiteral("*.trashinfo")), QStringList());
    }

    // All or none: the second file cannot go (a read-only folder), so the first comes back
    // from the trash, with no info left behind.
    void wszystkieAlboZaden()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDysk->Sciezka(QStringLiteral("dane"))));
        const QString plik = plikNaDysku();
        const QString zablokowany = FDysk->Sciezka(QStringLiteral("ro/0000.wkt"));
        QVERIFY(QDir().mkpath(FDysk->Sciezka(QStringLiteral("ro"))));
        zapisz(zablokowany, "tresc");
        QVERIFY(FDysk->TylkoDoOdczytu(FDysk->Sciezka(QStringLiteral("ro"))));
        QString blad;
        QVERIFY(!DoKosza({plik, zablokowany}, blad));
        QVERIFY(!blad.isEmpty());
        QCOMPARE(czytaj(plik), QByteArray("notatka"));
        QCOMPARE(czytaj(zablokowany), QByteArray("tresc"));
        QCOMPARE(FDysk->Znajdz(QStringLiteral("*.trashinfo")), QStringList());
        QCOMPARE(FDysk->Znajdz(QStringLiteral("a b%ł.wk")), QStringList{plik});
    }

    // An info that cannot be written whole (a file size limit stops it part way): none is
    // left, and the file stays where it was.
    void infoNiepelne()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDysk->Sciezka(QStringLiteral("dane"))));
        const QString plik = plikNaDysku();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit maly{16, limit.rlim_max};
        const auto poprzedni = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &maly);
        QString blad;
        const bool wyrzucony = DoKosza({plik}, blad);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, poprzedni);
        QVERIFY(!wyrzucony);
        QCOMPARE(czytaj(plik), QByteArray("notatka"));
        QCOMPARE(FDysk->Znajdz(QStringLiteral("*.trashinfo")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstKosz)
#include "tst_kosz.moc"
