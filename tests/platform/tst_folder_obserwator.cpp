// The folder's watcher: one report after a quiet period, the folder gone and made again,
// no inotify to be had; and a deleted note sent to the trash.

#include "TestFolderu.h"

class TstFolderObserwator final : public TTestFolderu
{
    Q_OBJECT

private slots:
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

QTEST_GUILESS_MAIN(TstFolderObserwator)
#include "tst_folder_obserwator.moc"
