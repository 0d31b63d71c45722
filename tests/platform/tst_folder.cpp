#include "TObserwatorFolderu.h"
#include "TStanPliku.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {
void zapisz(const QString &plik, const QByteArray &bajty)
{
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bajty), bajty.size());
}

// As a sync engine writes: a temporary file beside it, renamed over it.
void podmien(const QString &plik, const QByteArray &bajty)
{
    zapisz(plik + QStringLiteral(".tmp"), bajty);
    QVERIFY(::rename(QFile::encodeName(plik + QStringLiteral(".tmp")).constData(),
                     QFile::encodeName(plik).constData()) == 0);
}

// Rewritten in place, as a client that keeps times does: the same file, its size and its
// modification time as they were. Only the inode change time, which no one can set, moves;
// the rewrite is repeated until it has (the kernel's clock ticks every few milliseconds).
void przepiszZCzasem(const QString &plik, const QByteArray &bajty)
{
    const QByteArray nazwa = QFile::encodeName(plik);
    struct stat przed = {}, po = {};
    QVERIFY(::stat(nazwa.constData(), &przed) == 0);
    const struct timespec czasy[2] = {przed.st_atim, przed.st_mtim};
    QDeadlineTimer termin(10000);
    do {
        zapisz(plik, bajty);
        QVERIFY(::utimensat(AT_FDCWD, nazwa.constData(), czasy, 0) == 0);
        QVERIFY(::stat(nazwa.constData(), &po) == 0);
    } while (po.st_ctim.tv_sec == przed.st_ctim.tv_sec && po.st_ctim.tv_nsec == przed.st_ctim.tv_nsec
             && !termin.hasExpired());
    QCOMPARE(po.st_ino, przed.st_ino);
    QCOMPARE(po.st_mtim.tv_nsec, przed.st_mtim.tv_nsec);
}

// The modification time a second later, bytes untouched.
void dotknij(const QString &plik)
{
    struct stat st = {};
    QVERIFY(::stat(QFile::encodeName(plik).constData(), &st) == 0);
    const struct utimbuf czasy{st.st_atime, st.st_mtime + 1};
    QVERIFY(::utime(QFile::encodeName(plik).constData(), &czasy) == 0);
}

// What someone else does to a file that held bajty, as a row names it; inne are other bytes.
void zmien(const QString &plik, const QString &potem, const QByteArray &bajty, const QByteArray &inne)
{
    if (potem == QLatin1String("dotkniety"))
        dotknij(plik);
    else if (potem == QLatin1String("te-same"))
        podmien(plik, bajty);
    else if (potem == QLatin1String("inne-bajty"))
        podmien(plik, inne);
    else if (potem == QLatin1String("w-miejscu"))
        przepiszZCzasem(plik, inne);
    else if (potem == QLatin1String("w-miejscu-te-same"))
        przepiszZCzasem(plik, bajty);
    else if (potem == QLatin1String("dluzszy"))
        zapisz(plik, bajty + "!");
    else if (potem == QLatin1String("usuniety"))
        QVERIFY(QFile::remove(plik));
}
} // namespace

class TstFolder : public QObject
{
    Q_OBJECT
private slots:
    void init() { ZegarTimerow::UstawReczny(true); }
    void cleanup() { ZegarTimerow::UstawReczny(false); }

    // What was read or written is told from what someone else did to the file afterwards.
    void stanPliku_data()
    {
        QTest::addColumn<bool>("zapisany"); // the state comes from a write (else from a read)
        QTest::addColumn<QString>("potem");
        QTest::addColumn<bool>("aktualny");
        for (const bool z : {false, true}) {
            const char *skad = z ? "written" : "read";
            QTest::addRow("%s-untouched", skad) << z << "nic" << true;
            QTest::addRow("%s-touched", skad) << z << "dotkniety" << true;
            QTest::addRow("%s-same-bytes-renamed-over", skad) << z << "te-same" << true;
            QTest::addRow("%s-same-size-other-bytes", skad) << z << "inne-bajty" << false;
            QTest::addRow("%s-rewritten-in-place-times-kept", skad) << z << "w-miejscu" << false;
            QTest::addRow("%s-same-bytes-in-place-times-kept", skad) << z << "w-miejscu-te-same" << true;
            QTest::addRow("%s-longer", skad) << z << "dluzszy" << false;
            QTest::addRow("%s-deleted", skad) << z << "usuniety" << false;
        }
    }
    void stanPliku()
    {
        QFETCH(bool, zapisany);
        QFETCH(QString, potem);
        QFETCH(bool, aktualny);
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("0000.wk"));
        const QByteArray bajty("tresc notatki");
        TStanPliku stan;
        {
            QString blad;
            QByteArray przeczytane;
            std::optional<TStanPliku> widziany;
            if (zapisany) {
                TZapisanyPlik z;
                QVERIFY(ZapiszPlik(plik, bajty, blad, nullptr, &z));
                QVERIFY(!z.InnaWersja);
                widziany = z.Stan;
            } else {
                QCOMPARE((zapisz(plik, bajty), CzytajPlik(plik, przeczytane, nullptr, &widziany)), woOdczytany);
            }
            QVERIFY(widziany.has_value());
            stan = *widziany;
        }
        QVERIFY(stan.Jest());
        zmien(plik, potem, bajty, "TRESC NOTATKI");
        QCOMPARE(stan.Aktualny(plik), aktualny);
        // A second look gives the same answer (a touched file's new times were taken).
        QCOMPARE(stan.Aktualny(plik), aktualny);
    }

    // A save given the state it expects replaces only a file still in that state; another
    // version stays where it is, and the caller hears of it.
    void zapisOczekiwanegoStanu_data()
    {
        QTest::addColumn<QString>("potem");
        QTest::addColumn<bool>("zastapiony");
        QTest::newRow("as-read") << "nic" << true;
        QTest::newRow("touched") << "dotkniety" << true;
        QTest::newRow("replaced-by-another") << "inne-bajty" << false;
        QTest::newRow("rewritten-in-place") << "w-miejscu" << false;
        QTest::newRow("deleted") << "usuniety" << false;
    }
    void zapisOczekiwanegoStanu()
    {
        QFETCH(QString, potem);
        QFETCH(bool, zastapiony);
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("0000.wk"));
        zapisz(plik, "przeczytane");
        QByteArray bajty;
        std::optional<TStanPliku> stan;
        QCOMPARE(CzytajPlik(plik, bajty, nullptr, &stan), woOdczytany);
        QVERIFY(stan.has_value());
        zmien(plik, potem, "przeczytane", "INNA WERSJA");
        QString blad;
        TZapisanyPlik z;
        QCOMPARE(ZapiszPlik(plik, "nowe", blad, &*stan, &z), zastapiony);
        QCOMPARE(z.InnaWersja, !zastapiony);
        QCOMPARE(CzytajPlik(plik, bajty), potem == QLatin1String("usuniety") ? woBrak : woOdczytany);
        QCOMPARE(bajty, zastapiony ? QByteArray("nowe") : potem == QLatin1String("usuniety") ? QByteArray() : QByteArray("INNA WERSJA"));
        if (zastapiony)
            QVERIFY(z.Stan.has_value() && z.Stan->Aktualny(plik));
    }

    // Saving what the file holds already leaves the file alone: a sync engine sees no new
    // version (a close saves every note). Other bytes replace it.
    void zapisTegoSamegoNieDotykaPliku()
    {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("0000.wk"));
        QString blad;
        QVERIFY(ZapiszPlik(plik, "tresc", blad));
        struct stat przed = {}, po = {};
        QVERIFY(::stat(QFile::encodeName(plik).constData(), &przed) == 0);
        TZapisanyPlik z;
        QVERIFY(ZapiszPlik(plik, "tresc", blad, nullptr, &z));
        QVERIFY(::stat(QFile::encodeName(plik).constData(), &po) == 0);
        QCOMPARE(po.st_ino, przed.st_ino);
        QVERIFY(z.Stan.has_value());
        QVERIFY(z.Stan->Aktualny(plik));
        QVERIFY(ZapiszPlik(plik, "TRESC", blad));
        QVERIFY(::stat(QFile::encodeName(plik).constData(), &po) == 0);
        QVERIFY(po.st_ino != przed.st_ino);
        QVERIFY(!TStanPliku(przed, nullptr).Aktualny(plik));
    }

    // A link out of the folder is never followed: while the link itself stays as it was, no
    // change is seen, whatever happens to what it leads to.
    void stanOdrzuconegoLinku_data()
    {
        QTest::addColumn<QString>("potem");
        QTest::addColumn<bool>("aktualny");
        QTest::newRow("untouched") << "nic" << true;
        QTest::newRow("outside-file-changed") << "cel-zmieniony" << true;
        QTest::newRow("pointed-elsewhere-outside") << "inny-link" << false;
        QTest::newRow("pointed-inside") << "link-do-wewnatrz" << false;
        QTest::newRow("replaced-by-a-file") << "plik" << false;
        QTest::newRow("deleted") << "usuniety" << false;
    }
    void stanOdrzuconegoLinku()
    {
        QFETCH(QString, potem);
        QFETCH(bool, aktualny);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Wiszki"));
        QVERIFY(QDir().mkpath(folder));
        const QString obok = dir.filePath(QStringLiteral("obok")), plik = folder + QStringLiteral("/0000.wkt");
        zapisz(obok, "poza folderem");
        zapisz(folder + QStringLiteral("/wewnatrz"), "w folderze");
        QVERIFY(QFile::link(obok, plik));
        TStanPliku stan;
        {
            QByteArray bajty;
            std::optional<TStanPliku> widziany;
            QCOMPARE(CzytajPlik(plik, bajty, nullptr, &widziany), woOdrzucony);
            QVERIFY(widziany.has_value());
            stan = *widziany;
        }
        QVERIFY(stan.Jest());
        const auto nowyLink = [&](const QString &cel) {
            QVERIFY(QFile::remove(plik));
            QVERIFY(QFile::link(cel, plik));
        };
        if (potem == QLatin1String("cel-zmieniony")) {
            podmien(obok, "INNE POZA FOLDEREM");
        } else if (potem == QLatin1String("inny-link")) {
            zapisz(dir.filePath(QStringLiteral("drugi")), "poza folderem");
            nowyLink(dir.filePath(QStringLiteral("drugi")));
        } else if (potem == QLatin1String("link-do-wewnatrz")) {
            nowyLink(QStringLiteral("wewnatrz"));
        } else if (potem == QLatin1String("plik")) {
            QVERIFY(QFile::remove(plik));
            zapisz(plik, "poza folderem");
        } else if (potem == QLatin1String("usuniety")) {
            QVERIFY(QFile::remove(plik));
        }
        QCOMPARE(stan.Aktualny(plik), aktualny);
        QCOMPARE(stan.Aktualny(plik), aktualny);
    }

    void stanBrakujacegoPliku()
    {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("0000.wkt"));
        QByteArray bajty;
        std::optional<TStanPliku> widziany;
        QCOMPARE(CzytajPlik(plik, bajty, nullptr, &widziany), woBrak);
        QVERIFY(widziany.has_value());
        TStanPliku stan = *widziany;
        QVERIFY(!stan.Jest());
        QVERIFY(stan.Aktualny(plik));
        zapisz(plik, "przybyl");
        QVERIFY(!stan.Aktualny(plik));
    }

    // Each read hands its caller the state of its own file, whatever was read in between.
    void stanyOsobnychOdczytow()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a")), b = dir.filePath(QStringLiteral("b"));
        zapisz(a, "plik a");
        QByteArray bajty;
        std::optional<TStanPliku> stanA, stanB;
        CzytajPlik(a, bajty, nullptr, &stanA);
        CzytajPlik(b, bajty, nullptr, &stanB);
        QVERIFY(stanA.has_value() && stanA->Jest());
        QVERIFY(stanB.has_value() && !stanB->Jest());
        QVERIFY(stanA->Aktualny(a));
        QVERIFY(!stanA->Aktualny(b));
        QVERIFY(stanB->Aktualny(b));
    }

    // A burst of changes comes as one report, once the folder has been quiet long enough.
    void obserwatorCzekaNaCisze()
    {
        QTemporaryDir dir;
        TObserwatorFolderu obserwator;
        QList<QSet<QString>> raporty;
        obserwator.OnZmiany = [&](const QSet<QString> &nazwy, bool wszystko) {
            QVERIFY(!wszystko);
            raporty.append(nazwy);
        };
        QVERIFY(obserwator.Obserwuj(dir.path()));
        QString blad;
        QVERIFY(ZapiszPlik(dir.filePath(QStringLiteral("0000.wk")), "a", blad));
        QCoreApplication::processEvents();
        ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza - 100);
        podmien(dir.filePath(QStringLiteral("0001.wkt")), "b");
        QCoreApplication::processEvents();
        ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza - 100);
        QVERIFY(raporty.isEmpty());
        QFile::remove(dir.filePath(QStringLiteral("0000.wk")));
        QCoreApplication::processEvents();
        ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza);
        QCOMPARE(raporty.size(), 1);
        QVERIFY(raporty[0].contains(QStringLiteral("0000.wk")));
        QVERIFY(raporty[0].contains(QStringLiteral("0001.wkt")));
        // Nothing more happens, nothing more is reported.
        QCoreApplication::processEvents();
        ZegarTimerow::Uplyw(10 * TObserwatorFolderu::Cisza);
        QCOMPARE(raporty.size(), 1);
    }

    // The folder itself gone and made again, by whoever hears of it or later by someone else:
    // everything is looked at, and it is watched anew.
    void obserwatorPoUsunieciuFolderu_data()
    {
        QTest::addColumn<bool>("odRazu");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("made-by-the-listener") << true << "Wiszki";
        QTest::newRow("made-later") << false << "Wiszki";
        QTest::newRow("made-later-named-with-slash") << false << "Wiszki/";
    }
    void obserwatorPoUsunieciuFolderu()
    {
        QFETCH(bool, odRazu);
        QFETCH(QString, nazwa);
        QTemporaryDir dir;
        const QString folder = dir.filePath(nazwa);
        QVERIFY(QDir().mkpath(folder));
        TObserwatorFolderu obserwator;
        int wszystkie = 0;
        QSet<QString> nazwy;
        obserwator.OnZmiany = [&](const QSet<QString> &n, bool wszystko) {
            wszystkie += wszystko ? 1 : 0;
            nazwy += n;
            if (odRazu)
                QDir().mkpath(folder);
        };
        QVERIFY(obserwator.Obserwuj(folder));
        QVERIFY(QDir(folder).removeRecursively());
        QCoreApplication::processEvents();
        ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza);
        QCOMPARE(wszystkie, 1);
        if (!odRazu) {
            zapisz(dir.filePath(QStringLiteral("obok")), "no folder of its");
            QVERIFY(QDir().mkpath(folder));
            QCoreApplication::processEvents();
            ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza);
            QCOMPARE(wszystkie, 2);
            QVERIFY(!nazwy.contains(QStringLiteral("obok")));
        }
        zapisz(folder + QStringLiteral("/0002.wk"), "c");
        QCoreApplication::processEvents();
        ZegarTimerow::Uplyw(TObserwatorFolderu::Cisza);
        QVERIFY(nazwy.contains(QStringLiteral("0002.wk")));
    }

    // No inotify to be had (here: no descriptor left for one): the folder's listing is
    // looked at instead, and a change is reported after the same quiet period.
    void obserwatorBezInotify()
    {
        QTemporaryDir dir;
        zapisz(dir.filePath(QStringLiteral("0000.wk")), "a");
        TObserwatorFolderu obserwator;
        QList<QSet<QString>> raporty;
        obserwator.OnZmiany = [&](const QSet<QString> &nazwy, bool) { raporty.append(nazwy); };
        rlimit bylo = {};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &bylo) == 0);
        const int wolny = ::dup(0);
        ::close(wolny);
        rlimit brak = bylo;
        brak.rlim_cur = rlim_t(wolny);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &brak) == 0);
        const bool inotify = obserwator.Obserwuj(dir.path());
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &bylo) == 0);
        QVERIFY(!inotify);
        zapisz(dir.filePath(QStringLiteral("0001.wkt")), "b");
        podmien(dir.filePath(QStringLiteral("0000.wk")), "A");
        ZegarTimerow::Uplyw(TObserwatorFolderu::Odpytanie + TObserwatorFolderu::Cisza);
        QCOMPARE(raporty.size(), 1);
        QCOMPARE(raporty[0], (QSet<QString>{QStringLiteral("0000.wk"), QStringLiteral("0001.wkt")}));
        QFile::remove(dir.filePath(QStringLiteral("0001.wkt")));
        ZegarTimerow::Uplyw(TObserwatorFolderu::Odpytanie + TObserwatorFolderu::Cisza);
        QCOMPARE(raporty.size(), 2);
        QCOMPARE(raporty[1], QSet<QString>{QStringLiteral("0001.wkt")});
        ZegarTimerow::Uplyw(5 * TObserwatorFolderu::Odpytanie);
        QCOMPARE(raporty.size(), 2);
    }

    // A deleted note goes to the trash of the data folder, where a file manager restores it;
    // a data folder not made yet is made, never a trash in the working folder.
    void doKosza()
    {
        QTemporaryDir katalog;
        const QDir dane(katalog.filePath(QStringLiteral("dane")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dane.path()));
        const QString plik = katalog.filePath(QStringLiteral("Wiszki/0003.wk"));
        QVERIFY(QDir().mkpath(katalog.filePath(QStringLiteral("Wiszki"))));
        const QString roboczy = QDir::currentPath();
        QVERIFY(QDir::setCurrent(katalog.path()));
        zapisz(plik, "notatka");
        QFile::setPermissions(plik, QFile::ReadOwner);
        QString blad;
        QVERIFY(DoKosza({plik}, blad));
        QVERIFY(!QFileInfo::exists(plik));
        QFile wKoszu(dane.filePath(QStringLiteral("Trash/files/0003.wk")));
        QVERIFY(wKoszu.open(QIODevice::ReadOnly));
        QCOMPARE(wKoszu.readAll(), QByteArray("notatka"));
        QVERIFY(QFileInfo::exists(dane.filePath(QStringLiteral("Trash/info/0003.wk.trashinfo"))));
        QVERIFY(!QFileInfo::exists(katalog.filePath(QStringLiteral("files"))));
        // Nothing there: nothing to do, and that is no failure.
        QVERIFY(DoKosza({plik}, blad));
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(roboczy);
    }
};

QTEST_GUILESS_MAIN(TstFolder)
#include "tst_folder.moc"
