// The form storage's frame: its defaults, its section and file names, the order of its
// hooks, and the form's place, size and state it keeps.

#include "Komponent.h"
#include "PamiecTestowa.h"
#include "TForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

// Tests pair a TForm with a Pamiec whose map stands for the stored file: values put there
// beforehand are what a read finds, and after a save the map and the log show what was written. A
// storage on the stack is declared after its form, so it is destroyed first, while its owner is
// still alive.
class TstStorage final : public QObject
{
    Q_OBJECT

private slots:
    void domyslne()
    {
        TForm f;
        f.setObjectName(QStringLiteral("MainForm"));
        Pamiec s(&f);
        QVERIFY(s.Aktywny() && s.AutoNazwaPliku() && s.AutoSekcja());
        QVERIFY(s.ZachowajPozFormy() && s.ZachowajSizeFormy() && s.PrzesunOknoJesliZaEkranem());
        // This name comes from the backend's UstawDomyslnaNazwePliku, run in its constructor.
        QCOMPARE(s.NazwaPliku(), QStringLiteral("domyslny.xml"));
        QCOMPARE(s.Sekcja(), QStringLiteral("MainForm"));
        QVERIFY(s.Wlasciwosci().isEmpty());
        // Automatic naming wins over a given value until it is turned off.
        s.SetNazwaPliku(QStringLiteral("inny.xml"));
        s.SetSekcja(QStringLiteral("Inna"));
        QCOMPARE(s.NazwaPliku(), QStringLiteral("domyslny.xml"));
        QCOMPARE(s.Sekcja(), QStringLiteral("MainForm"));
        s.SetAutoNazwaPliku(false);
        s.SetAutoSekcja(false);
        // Both names are given again once the switches are off, so the test does not settle
        // whether values given earlier are remembered.
        s.SetNazwaPliku(QStringLiteral("inny.xml"));
        s.SetSekcja(QStringLiteral("Inna"));
        QCOMPARE(s.NazwaPliku(), QStringLiteral("inny.xml"));
        QCOMPARE(s.Sekcja(), QStringLiteral("Inna"));
        // Switching automatic naming back on replaces "Inna" with the form's own name.
        s.SetAutoSekcja(true);
        QCOMPARE(s.Sekcja(), QStringLiteral("MainForm"));
    }

    void sekcjaNadazaZaNazwaFormy()
    {
        TForm f;
        Pamiec s(&f);
        // The form has no name yet when the storage is built, so the section starts empty. It is
        // checked again only after a save, by which time it must have picked up the later name.
        QCOMPARE(s.Sekcja(), QString());
        f.setObjectName(QStringLiteral("KonfigForm"));
        s.ZapiszWszystko(TVxStorage::sriZmienne);
        QCOMPARE(s.Sekcja(), QStringLiteral("KonfigForm"));
    }

    // The storage puts itself in front of the form's own handlers. These are set before it is
    // built so that it finds them, and it lives on the heap so that it can be deleted while the
    // form lives on.
    void kolejnoscHakow()
    {
        TForm f;
        bool zgoda = false;
        QStringList kolejnosc;
        f.OnCloseQuery = [&](QObject *, bool &CanClose) {
            kolejnosc << QStringLiteral("forma");
            CanClose = zgoda;
        };
        f.OnShow = [&](QObject *) { kolejnosc << QStringLiteral("forma pokazana"); };
        auto *s = new Pamiec(&f);
        s->BeforeZapiszWsz = [&](QObject *) { kolejnosc << QStringLiteral("przed zapisem"); };
        s->BeforeCzytajWsz = [&](QObject *) { kolejnosc << QStringLiteral("przed odczytem"); };
        f.show();
        // Reading comes before the form's OnShow, so that handler already sees the restored
        // values.
        QCOMPARE(kolejnosc, QStringList({QStringLiteral("przed odczytem"), QStringLiteral("forma pokazana")}));
        kolejnosc.clear();
        // The form's own refusal comes first and nothing is written.
        QVERIFY(!f.Close());
        QCOMPARE(kolejnosc, QStringList{QStringLiteral("forma")});
        QCOMPARE(s->Zapisow, 0);
        zgoda = true;
        QVERIFY(f.Close());
        // The list was not cleared after the refused close, so the first "forma" belongs to that
        // attempt; the second is followed by the save because the form now agrees.
        QCOMPARE(kolejnosc, QStringList({QStringLiteral("forma"), QStringLiteral("forma"), QStringLiteral("przed zapisem")}));
        QCOMPARE(s->Zapisow, 1);
        // Gone, the storage gives the form its own handlers back.
        delete s;
        kolejnosc.clear();
        f.show();
        QVERIFY(f.Close());
        // Neither storage event appears any more, and the close succeeds because zgoda is still
        // true.
        QCOMPARE(kolejnosc, QStringList({QStringLiteral("forma pokazana"), QStringLiteral("forma")}));
    }

    void nieaktywnyNieCzytaNiePisze()
    {
        TForm f;
        Pamiec s(&f);
        s.SetAktywny(false);
        f.show();
        f.Close();
        // An empty log means the backend was not even opened, neither on show nor on close.
        QVERIFY(s.Dziennik.isEmpty());
        // Direct calls work whatever Aktywny says.
        s.ZapiszWszystko(TVxStorage::sriKomponenty);
        QCOMPARE(s.Zapisow, 1);
    }

    void pustaNazwaPlikuNicNiePisze()
    {
        TForm f;
        Pamiec s(&f);
        s.SetAutoNazwaPliku(false);
        s.SetNazwaPliku(QString());
        int zdarzen = 0;
        s.BeforeZapiszWsz = [&](QObject *) { ++zdarzen; };
        s.AfterZapiszWsz = [&](QObject *) { ++zdarzen; };
        s.ZapiszWszystko(TVxStorage::TSaveReadItemSet(TVxStorage::sriKomponenty | TVxStorage::sriZmienne));
        // Before and after events each fire once although there is no file name to save under;
        // just the backend is left alone.
        QCOMPARE(zdarzen, 2);
        QVERIFY(s.Dziennik.isEmpty());
    }

    void pozycjaZapisana()
    {
        TForm f;
        // Four different numbers, so that a swapped pair such as Top and Left would show.
        f.setGeometry(100, 200, 300, 150);
        Pamiec s(&f);
        s.ZapiszKomponenty();
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Width")), QStringLiteral("300"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Height")), QStringLiteral("150"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Top")), QStringLiteral("200"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Left")), QStringLiteral("100"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("State")), QStringLiteral("0"));
    }

    // The columns give top before left, while QRect takes left first: top "40" and left "30"
    // become QRect(30, 40, ...). The form starts at (10, 20) with size 200 by 100, and the stored
    // size is 250 by 120, so each expected rectangle shows which parts were taken from storage.
    void pozycjaOdczytana_data()
    {
        QTest::addColumn<int>("styl");
        QTest::addColumn<bool>("rozmiar");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QRect>("wynik");
        const int h = QGuiApplication::primaryScreen()->geometry().height();
        const int w = QGuiApplication::primaryScreen()->geometry().width();
        QTest::newRow("sizeable gets its size") << int(bsSizeable) << false << QStringLiteral("40") << QStringLiteral("30") << QRect(30, 40, 250, 120);
        QTest::newRow("fixed keeps its size") << int(bsDialog) << false << QStringLiteral("40") << QStringLiteral("30") << QRect(30, 40, 200, 100);
        QTest::newRow("fixed with size kept") << int(bsNone) << true << QStringLiteral("40") << QStringLiteral("30") << QRect(30, 40, 250, 120);
        // Rows run from 0 to h - 1, so a top equal to h is already off the screen and becomes 0.
        // The left of -50 stays, as 150 of the form's 200 pixels still show.
        QTest::newRow("top at screen height") << int(bsNone) << false << QString::number(h) << QStringLiteral("-50") << QRect(-50, 0, 200, 100);
        QTest::newRow("left past the screen") << int(bsNone) << false << QStringLiteral("40") << QString::number(w + 5) << QRect(0, 40, 200, 100);
        QTest::newRow("not a number keeps") << int(bsNone) << false << QStringLiteral("x") << QStringLiteral("") << QRect(10, 20, 200, 100);
        // Adding the width of 200 to this left would overflow an int, so the extreme values check
        // that the position is still brought back to 0.
        QTest::newRow("left at INT_MAX") << int(bsNone) << false << QStringLiteral("40") << QStringLiteral("2147483647") << QRect(0, 40, 200, 100);
        QTest::newRow("top at INT_MIN") << int(bsNone) << false << QStringLiteral("-2147483648") << QStringLiteral("30") << QRect(30, 0, 200, 100);
        QTest::newRow("huge negative left") << int(bsNone) << false << QStringLiteral("40") << QStringLiteral("-1000000000") << QRect(0, 40, 200, 100);
        // These do not fit in 32 bits, so they count as unreadable and the form stays at (10, 20),
        // unlike the extremes above, which are read and then moved.
        QTest::newRow("past the integers keeps") << int(bsNone) << false << QStringLiteral("99999999999") << QStringLiteral("-99999999999") << QRect(10, 20, 200, 100);
        QTest::newRow("sizeable at INT_MAX") << int(bsSizeable) << false << QStringLiteral("2147483647") << QStringLiteral("2147483647") << QRect(0, 0, 250, 120);
    }
    void pozycjaOdczytana()
    {
        QFETCH(int, styl);
        QFETCH(bool, rozmiar);
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(QRect, wynik);
        TForm f;
        // Set before reading because the style decides about the size: bsSizeable takes 250 by 120
        // even with the size switch off, while bsDialog and bsNone keep 200 by 100 unless it is
        // on.
        f.BorderStyle = TFormBorderStyle(styl);
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        s.SetZachowajSizeFormy(rozmiar);
        // The lower-case name is found because the backend ignores case.
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("width"), QStringLiteral("250"));
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Height"), QStringLiteral("120"));
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Top"), top);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Left"), left);
        // A number that is no known state must leave the window normal.
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("State"), QStringLiteral("7"));
        // The read succeeds even in the rows with an unreadable position; a bad place is skipped
        // and does not end the reading.
        QVERIFY(s.CzytajKomponenty());
        QCOMPARE(f.geometry(), wynik);
        QCOMPARE(f.windowState(), Qt::WindowNoState);
    }

    // A stored size no monitor could show is cut to the desktop; nothing is less than nothing.
    void rozmiarOgraniczony_data()
    {
        QTest::addColumn<QString>("szerokosc");
        QTest::addColumn<QString>("wysokosc");
        QTest::addColumn<QSize>("wynik");
        const QSize ekran = QGuiApplication::primaryScreen()->geometry().size();
        QTest::newRow("100000-square") << QStringLiteral("100000") << QStringLiteral("100000") << ekran;
        QTest::newRow("INT_MAX") << QStringLiteral("2147483647") << QStringLiteral("2147483647") << ekran;
        // Each side is limited on its own: the width loses its one extra pixel and the height of
        // 100 stays.
        QTest::newRow("one-too-wide") << QString::number(ekran.width() + 1) << QStringLiteral("100") << QSize(ekran.width(), 100);
        // Below zero the size becomes 0 by 0, not the previous 200 by 100.
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("-2147483648") << QSize(0, 0);
    }
    void rozmiarOgraniczony()
    {
        QFETCH(QString, szerokosc);
        QFETCH(QString, wysokosc);
        QFETCH(QSize, wynik);
        TForm f;
        f.BorderStyle = bsSizeable;
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Width"), szerokosc);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Height"), wysokosc);
        QVERIFY(s.CzytajKomponenty());
        QCOMPARE(f.size(), wynik);
    }

    void stanOkna()
    {
        TForm f;
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        // State 2 is maximised. No width or height is stored, so the rectangle to return to
        // remains the 200 by 100 set above.
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("State"), QStringLiteral("2"));
        s.CzytajKomponenty();
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        // Shown before saving, so that the form really has a maximised size different from the 200
        // expected below.
        f.show();
        // The restored rectangle is what is kept, not the maximised one.
        s.ZapiszKomponenty();
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("State")), QStringLiteral("2"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Width")), QStringLiteral("200"));
    }

    void bezZachowaniaPozycjiNicNieCzyta()
    {
        TForm f;
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        // Both switches go off, since either the place or the size could otherwise be taken from
        // storage.
        s.SetZachowajPozFormy(false);
        s.SetZachowajSizeFormy(false);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Width"), QStringLiteral("250"));
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Top"), QStringLiteral("40"));
        s.CzytajKomponenty();
        QCOMPARE(f.geometry(), QRect(10, 20, 200, 100));
        s.ZapiszKomponenty();
        // The form's top is 20, so the remaining "40" proves that saving skipped the position as
        // well and left the earlier entry alone.
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Top")), QStringLiteral("40"));
    }
};

// Forms and primaryScreen need a GUI application object, which a guiless test main would not
// create.
QTEST_MAIN(TstStorage)
#include "tst_storage.moc"
