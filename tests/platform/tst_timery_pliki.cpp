#include "TTimer.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstTimeryPliki : public QObject
{
    Q_OBJECT
private slots:
    void init() { ZegarTimerow::UstawReczny(true); }
    void cleanup() { ZegarTimerow::UstawReczny(false); }

    // A script of steps on one timer: iN interval, e1/e0 enable or disable, uN let N virtual
    // milliseconds pass, =N the ticks so far, ?1/?0 whether it is enabled.
    void timer_data()
    {
        QTest::addColumn<QString>("kroki");
        QTest::newRow("repeats-as-often-as-it-fits") << "i50 e1 u49 =0 u1 =1 u175 =4";
        QTest::newRow("enabling-a-running-one-keeps-its-countdown") << "i100 e1 u60 e1 i100 u40 =1";
        QTest::newRow("disabling-and-enabling-restarts") << "i100 e1 u60 e0 e1 u99 =0 u1 =1";
        QTest::newRow("a-new-interval-restarts") << "i100 e1 u90 i30 u29 =0 u1 =1";
        QTest::newRow("interval-zero-never-fires") << "i0 e1 u100000 =0 ?1 i10 u10 =1";
        QTest::newRow("disabled-never-fires") << "i10 e1 e0 u100 =0 ?0";
    }
    void timer()
    {
        QFETCH(QString, kroki);
        TTimer t;
        int tiki = 0;
        t.OnTimer = [&] { ++tiki; };
        for (const QString &k : kroki.split(u' ')) {
            const int n = k.mid(1).toInt();
            switch (k[0].toLatin1()) {
            case 'i': t.SetInterval(n); break;
            case 'e': t.SetEnabled(n != 0); break;
            case 'u': ZegarTimerow::Uplyw(n); break;
            case '=': QCOMPARE(tiki, n); break;
            case '?': QCOMPARE(t.Enabled(), n != 0); break;
            default: QFAIL(qPrintable(k));
            }
        }
    }
    void kolejnoscWedlugTerminu()
    {
        // A chain as the fading uses it: a delay timer that hands over to a step timer.
        TTimer opoznienie, krok, inny;
        QStringList log;
        const qint64 t0 = ZegarTimerow::Teraz();
        opoznienie.SetInterval(30);
        krok.SetInterval(50);
        inny.SetInterval(70);
        opoznienie.OnTimer = [&] {
            log << QStringLiteral("o%1").arg(ZegarTimerow::Teraz() - t0);
            opoznienie.SetEnabled(false);
            krok.SetEnabled(true);
        };
        krok.OnTimer = [&] { log << QStringLiteral("k%1").arg(ZegarTimerow::Teraz() - t0); };
        inny.OnTimer = [&] {
            log << QStringLiteral("i%1").arg(ZegarTimerow::Teraz() - t0);
            inny.SetEnabled(false);
        };
        inny.SetEnabled(true);
        opoznienie.SetEnabled(true);
        ZegarTimerow::Uplyw(200);
        QCOMPARE(log, QStringList({"o30", "i70", "k80", "k130", "k180"}));
    }
    void rownyTerminWedlugUzbrojenia()
    {
        TTimer a, b;
        QString log;
        a.SetInterval(10);
        b.SetInterval(10);
        a.OnTimer = [&] { log += u'a'; };
        b.OnTimer = [&] { log += u'b'; };
        b.SetEnabled(true);
        a.SetEnabled(true);
        ZegarTimerow::Uplyw(20);
        QCOMPARE(log, QStringLiteral("baba"));
    }
    void timerUsunietyWHandlerzeInnego()
    {
        auto ofiara = std::make_unique<TTimer>();
        TTimer zabojca;
        int tikiOfiary = 0;
        ofiara->SetInterval(10);
        ofiara->OnTimer = [&] { ++tikiOfiary; };
        ofiara->SetEnabled(true);
        zabojca.SetInterval(5);
        zabojca.OnTimer = [&] { ofiara.reset(); };
        zabojca.SetEnabled(true);
        ZegarTimerow::Uplyw(100);
        QCOMPARE(tikiOfiary, 0);
    }
    void trybRzeczywisty()
    {
        ZegarTimerow::UstawReczny(false);
        TTimer t;
        int tiki = 0;
        t.SetInterval(1);
        t.OnTimer = [&] { ++tiki; t.SetEnabled(false); };
        t.SetEnabled(true);
        QTRY_COMPARE(tiki, 1);
    }

    void plikTresci_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("tresc");
        QTest::newRow("note") << "/a/Wiszki/0001.wk" << "/a/Wiszki/0001.wkt";
        QTest::newRow("no-extension") << "/a/b/notatka" << "/a/b/notatka.wkt";
        QTest::newRow("dot-in-folder") << "/a.b/notatka" << "/a.b/notatka.wkt";
        QTest::newRow("two-dots") << "/a/x.y.wk" << "/a/x.y.wkt";
    }
    void plikTresci()
    {
        QFETCH(QString, plik);
        QFETCH(QString, tresc);
        QCOMPARE(PlikTresci(plik), tresc);
    }
    void dodajBackslash_data()
    {
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("po");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("plain") << "/a/b" << "/a/b/";
        QTest::newRow("already") << "/a/b/" << "/a/b/";
    }
    void dodajBackslash()
    {
        QFETCH(QString, przed);
        QFETCH(QString, po);
        DodajBackslash(przed);
        QCOMPARE(przed, po);
    }
    void listaPlikow()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        for (const char *n : {"0001.wk", "0000.WK", "0000.wkt", ".0003.wk", "x.txt", "sub/0002.wk",
                              "sub/deep/0004.wk", ".ukryty/0005.wk"}) {
            QDir().mkpath(QFileInfo(d + u'/' + QLatin1String(n)).path());
            QFile f(d + u'/' + QLatin1String(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QDir(d).mkdir(QStringLiteral("folder.wk"));
        QFile::link(d + QStringLiteral("/sub"), d + QStringLiteral("/petla"));
        QFile(d + QStringLiteral("/0001.wk")).setPermissions(QFile::ReadOwner);

        QStringList lista{QStringLiteral("stale")};
        ListaPlikow(d, QStringLiteral("*.wk"), lista, false, false);
        QCOMPARE(lista, QStringList({d + "/.0003.wk", d + "/0000.WK", d + "/0001.wk"}));

        ListaPlikow(d + u'/', QStringLiteral("*.wk"), lista, true, true);
        QCOMPARE(lista, QStringList({d + "/.0003.wk", d + "/0000.WK", d + "/0001.wk",
                                     d + "/sub/0002.wk", d + "/sub/deep/0004.wk"}));

        ListaPlikow(d + QStringLiteral("/brak"), QStringLiteral("*.wk"), lista, false, true);
        QVERIFY(lista.isEmpty());
    }
    void usunPlik()
    {
        QTemporaryDir tmp;
        const QString d = tmp.path();
        const QString ro = d + QStringLiteral("/0003.wk");
        QFile f(ro);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
        QVERIFY(UsunPlik(ro));
        QVERIFY(!QFileInfo::exists(ro));

        QVERIFY(UsunPlik(QString()));
        QVERIFY(UsunPlik(d + QStringLiteral("/brak.wk")));

        // A link to a folder goes; the folder and what is in it stay.
        const QString folder = d + QStringLiteral("/cel");
        QVERIFY(QDir().mkdir(folder));
        QFile w(folder + QStringLiteral("/w.wk"));
        QVERIFY(w.open(QIODevice::WriteOnly));
        w.close();
        const QString link = d + QStringLiteral("/link");
        QVERIFY(QFile::link(folder, link));
        QVERIFY(UsunPlik(link));
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/w.wk")));

        // A link to a read-only file goes without touching the file's permissions.
        const QString linkDoPliku = d + QStringLiteral("/link.wk");
        QVERIFY(w.setPermissions(QFile::ReadOwner));
        QVERIFY(QFile::link(w.fileName(), linkDoPliku));
        QVERIFY(UsunPlik(linkDoPliku));
        QCOMPARE(w.permissions() & QFile::WriteOwner, QFile::Permissions());

        QVERIFY(!UsunPlik(folder));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TstTimeryPliki)
#include "tst_timery_pliki.moc"
