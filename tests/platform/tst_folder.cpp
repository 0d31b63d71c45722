// The state of a file read or written, told from what someone else did to it afterwards:
// saves that replace only what they expect, and links out of the folder never followed.

#include "TestFolderu.h"

class TstFolder final : public TTestFolderu
{
    Q_OBJECT

private slots:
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

};

QTEST_GUILESS_MAIN(TstFolder)
#include "tst_folder.moc"
