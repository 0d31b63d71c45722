/*
 * Tests event handlers, timers, alarms and the helpers for file names, listing and deletion.
 * Timers run on a virtual clock that stands still until a test moves it with Uplyw, so a minute
 * passes without waiting and the order of ticks is exact. Alarms compare their moment with a
 * separate wall clock, which the alarm test moves in step with the virtual one. The timer and
 * alarm tests read short scripts, one step per word, from their data rows. The file tests work in
 * temporary folders of their own.
 */
#include "TBudzik.h"
#include "TTimer.h"
#include "TZdarzenie.h"
#include "Zegar.h"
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
    // Manual time must be on before a test arms its timers; cleanup brings real time back even
    // after a failed test.
    void init() { ZegarTimerow::UstawReczny(true); }
    void cleanup() { ZegarTimerow::UstawReczny(false); }

    // A handler holds what it captured, small in place or large on the heap, through copies,
    // moves, reassignment and wrapping; the sanitizer build sees every copy freed once.
    void zdarzenie()
    {
        TZdarzenie<int(int, bool &)> pusty;
        bool b = false;
        QVERIFY(!pusty);
        // Calling an empty handler throws, as std::function does, so a caller has to test it
        // first.
        QVERIFY_THROWS_EXCEPTION(std::bad_function_call, pusty(1, b));

        int licznik = 0;
        TZdarzenie<int(int, bool &)> maly = [&licznik](int x, bool &ok) {
            ok = true;
            return x + ++licznik;
        };
        QVERIFY(maly);
        // The counter is captured by reference, so copies of this handler share it: 10 + 1 = 11
        // here, and later calls go on from 1.
        QCOMPARE(maly(10, b), 11);
        QVERIFY(b);

        // A large capture, changed by each call: a copy carries on from the state copied.
        TZdarzenie<int(int, bool &)> duzy = [tekst = QStringLiteral("abc"), n = 0](int x, bool &) mutable {
            tekst += u'x';
            return x + ++n * 100 + int(tekst.size());
        };
        // The first call makes the text "abcx" and n 1: 0 + 1 * 100 + 4 = 104. Each later call
        // adds 101.
        QCOMPARE(duzy(0, b), 104);
        TZdarzenie<int(int, bool &)> kopia = duzy;
        QCOMPARE(duzy(0, b), 205);
        // The copy was taken at n = 1, so it also gives 205, unmoved by the original's second
        // call.
        QCOMPARE(kopia(0, b), 205);
        QCOMPARE(kopia(0, b), 306);

        // Wrapping the handler it replaces, as a component wraps its form's.
        duzy = [poprzedni = duzy](int x, bool &ok) { return poprzedni(x, ok) + 1; };
        QCOMPARE(duzy(0, b), 307);
        TZdarzenie<int(int, bool &)> przeniesiony = std::move(duzy);
        QVERIFY(!duzy);
        QCOMPARE(przeniesiony(0, b), 408);
        const auto &sam = przeniesiony;
        // Freeing the old handler before copying the new one would destroy the source here; the
        // next call must go on to 508 + 1 = 509.
        przeniesiony = sam; // assigned to itself
        QCOMPARE(przeniesiony(0, b), 509);
        przeniesiony = maly;
        // The shared counter stood at 1, so this call returns 2 and the direct one below 3.
        QCOMPARE(przeniesiony(0, b), 2);
        przeniesiony = nullptr;
        QVERIFY(!przeniesiony);
        QCOMPARE(maly(0, b), 3);
    }

    // A script of steps on one timer: iN interval, e1/e0 enable or disable, uN let N virtual
    // milliseconds pass, =N the ticks so far, ?1/?0 whether it is enabled.
    void timer_data()
    {
        QTest::addColumn<QString>("kroki");
        // After the tick at 50 ms, another 175 ms reach 225 and take in the ticks at 100, 150 and
        // 200, which makes 4.
        QTest::newRow("repeats-as-often-as-it-fits") << "i50 e1 u49 =0 u1 =1 u175 =4";
        QTest::newRow("enabling-a-running-one-keeps-its-countdown") << "i100 e1 u60 e1 i100 u40 =1";
        QTest::newRow("disabling-and-enabling-restarts") << "i100 e1 u60 e0 e1 u99 =0 u1 =1";
        // The 90 ms already waited are dropped: the new 30 ms count from the change of interval.
        QTest::newRow("a-new-interval-restarts") << "i100 e1 u90 i30 u29 =0 u1 =1";
        // With interval 0 the timer still reports itself enabled, and a later positive interval
        // starts it without enabling it again.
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
        // Virtual time runs on from test to test, so moments are logged relative to this start.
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
        // The step timer is armed at 30, so it ticks at 80, 130 and 180. During each handler the
        // clock shows that timer's due time, not the end of the 200 ms.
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
        // Both fall due at 10 and 20 ms. The tie goes to the one armed first, b, and re-arming
        // after a tick keeps that order.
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
        // The victim goes at 5 ms, before its first tick at 10, so the clock must drop a deleted
        // timer. Later ticks reset an already empty pointer, which does nothing.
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
        // Disabling itself at the first tick holds the count at 1, however late the waiting loop
        // looks.
        t.OnTimer = [&] { ++tiki; t.SetEnabled(false); };
        t.SetEnabled(true);
        QTRY_COMPARE(tiki, 1);
    }

    // A script of alarms on the one alarm clock, the wall clock moving with virtual time:
    // aK+S or aK-S arms alarm K S seconds from now, xK disables it, uN lets N ms pass,
    // jS makes the wall clock jump S seconds without time passing, rK,L the alarms rung so far
    // in order (r- none), wN the wait until the next check. A rung alarm disables itself.
    void budzik_data()
    {
        QTest::addColumn<QString>("kroki");
        // The wait is capped at 10 s, so checks come at 10 and 20 s and then at the moment itself,
        // 25 s. With no alarm armed the wait is 0.
        QTest::newRow("rings-at-its-moment") << "a0+25 w10000 u24999 r- u1 r0 w0";
        QTest::newRow("far-alarm-checked-every-10s") << "a0+3600 w10000 u10000 w10000 u60000 r- w10000";
        QTest::newRow("earliest-first") << "a0+100 a1+25 a2+50 u25000 r1 u25000 r1,2 u50000 r1,2,0 w0";
        // The jump puts the wall clock past the moment, but nothing looks until the check at 10 s:
        // 1000 + 8999 + 1 ms.
        QTest::newRow("clock-jump-noticed-at-the-next-check") << "a0+3600 u1000 j3600 u8999 r- u1 r0";
        // After 5 s the clock falls back to -55 s, so 75 more seconds, 15 and then 60, bring it to
        // the moment at +20 s.
        QTest::newRow("clock-jump-back-waits-again") << "a0+20 u5000 j-60 u15000 r- u60000 r0";
        QTest::newRow("past-moment-rings-within-a-second") << "a0-10 w1000 u999 r- u1 r0";
        QTest::newRow("disabled-never-rings") << "a0+5 x0 w0 u20000 r-";
        QTest::newRow("a-later-alarm-does-not-postpone") << "a0+20 u5000 a1+600 u15000 r0 w10000";
        QTest::newRow("an-earlier-alarm-shortens-the-wait") << "a0+600 u5000 a1+2 w2000 u2000 r1";
        QTest::newRow("moment-moved-ahead-waits-again") << "a0+5 a0+60 u5000 r- u55000 r0";
    }
    void budzik()
    {
        QFETCH(QString, kroki);
        constexpr double msNaDzien = 86400000.0;
        const double start = 40569.5;
        const qint64 t0 = ZegarTimerow::Teraz();
        qint64 skok = 0;
        // The wall clock of the moment a timer fires, so it sees the moment as it ticks.
        const auto zegar = [&](qint64 naprzod) {
            // Wall time is the start day plus virtual milliseconds gone by and the jumps so far,
            // turned into a fraction of a day.
            Zegar::UstawTeraz(start + double(ZegarTimerow::Teraz() + naprzod - t0 + skok) / msNaDzien);
        };
        zegar(0);
        TBudzik budziki[3];
        QStringList dzwonily;
        for (int i = 0; i < 3; ++i)
            budziki[i].OnTimer = [&, i] {
                dzwonily << QString::number(i);
                budziki[i].SetEnabled(false);
            };
        for (const QString &k : kroki.split(u' ')) {
            const QString r = k.mid(1);
            switch (k[0].toLatin1()) {
            case 'a': {
                TBudzik &b = budziki[r.left(1).toInt()];
                b.SetMoment(Zegar::Teraz() + r.mid(1).toInt() * 1000 / msNaDzien);
                b.SetEnabled(true);
                break;
            }
            case 'x': budziki[r.toInt()].SetEnabled(false); break;
            case 'u':
                for (int i = 0; i < r.toInt(); ++i) {
                    // The wall clock is set one step ahead before time passes, so a handler firing
                    // in that millisecond sees the time at its end. Larger steps would leave it
                    // stale for checks in between.
                    zegar(1);
                    ZegarTimerow::Uplyw(1);
                }
                break;
            case 'j':
                skok += r.toInt() * 1000;
                zegar(0);
                break;
            case 'r': QCOMPARE(dzwonily.join(u','), r == u"-" ? QString() : r); break;
            case 'w': QCOMPARE(TBudzik::DoSprawdzenia(), r.toInt()); break;
            default: QFAIL(qPrintable(k));
            }
        }
        // The clock's own count of waiting alarms must agree with those enabled when the script
        // ends.
        QCOMPARE(TBudzik::Czekajace(), int(std::count_if(std::begin(budziki), std::end(budziki),
                                                          [](const TBudzik &b) { return b.Enabled(); })));
        Zegar::UstawTeraz(std::nullopt);
    }

    void plikTresci_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("tresc");
        QTest::newRow("note") << "/a/Wiszki/0001.wk" << "/a/Wiszki/0001.wkt";
        QTest::newRow("no-extension") << "/a/b/notatka" << "/a/b/notatka.wkt";
        // A dot in a folder's name is no extension; the last dot after the last slash is what
        // counts.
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
        // An empty path stays empty, since a lone slash would turn it into the root folder.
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
        // Names that must match differ in case or begin with a dot; the others test the mask,
        // nested folders and a hidden folder that is not entered.
        for (const char *n : {"0001.wk", "0000.WK", "0000.wkt", ".0003.wk", "x.txt", "sub/0002.wk",
                              "sub/deep/0004.wk", ".ukryty/0005.wk"}) {
            QDir().mkpath(QFileInfo(d + u'/' + QLatin1String(n)).path());
            QFile f(d + u'/' + QLatin1String(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QDir(d).mkdir(QStringLiteral("folder.wk"));
        // Following this link would list the files of "sub" a second time under "petla".
        QFile::link(d + QStringLiteral("/sub"), d + QStringLiteral("/petla"));
        QFile(d + QStringLiteral("/0001.wk")).setPermissions(QFile::ReadOwner);

        QStringList lista{QStringLiteral("stale")};
        ListaPlikow(d, QStringLiteral("*.wk"), lista, false, false);
        QCOMPARE(lista, QStringList({d + "/.0003.wk", d + "/0000.WK", d + "/0001.wk"}));

        // The list is emptied at the start: "stale" was gone after the first call, and the three
        // files found then do not appear twice now. The trailing slash must not double in the
        // paths.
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

        // An empty name or a missing file counts as deleted, so a caller need not check
        // beforehand.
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
        // The target must still lack the owner's write permission: making it writable first would
        // have reached through the link.
        QCOMPARE(w.permissions() & QFile::WriteOwner, QFile::Permissions());

        // A real folder is refused and stays, unlike the link to it above.
        QVERIFY(!UsunPlik(folder));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

// The event loop of a core application is enough for the one test in real time.
QTEST_GUILESS_MAIN(TstTimeryPliki)
#include "tst_timery_pliki.moc"
