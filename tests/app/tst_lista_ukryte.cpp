// Notes hidden from the screen: kept hidden after a restart, hidden or shown on another
// computer, and shown again by their alarm.

#include "TestListy.h"

// Each test runs the program on its own folder of note files, then compares what the form reports,
// which notes are on screen and, in two of the tests, what the file holds. Notes are written
// before the start, so the program reads them as it would a user's. Form pointers are looked up by
// title after each start, since a restart makes earlier ones useless.
class TestListaUkryte final : public TTestAplikacji
{
    Q_OBJECT
private slots:
    void ukrytaPoRestarcie();
    void ukrytaNaInnymKomputerze();
    void alarmPokazujeUkryta();
};

void TestListaUkryte::ukrytaPoRestarcie()
{
    Program p;
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw"_s, u"Zielony"_s);
    ZapiszNotatke(p.folder, u"0001.wk"_s, u"Zakupy"_s, u"mleko"_s);
    const QString zolw = p.folder.Plik(u"0000.wk"_s);
    const QString zakupy = p.folder.Plik(u"0001.wk"_s);
    QByteArray przed;
    {
        TMainForm &mf = p.Start();
        QCOMPARE(Widoczne(), 2);
        TNotatkaForm *nf = OTytule(u"Żółw"_s);
        // Saving first gives a baseline in the program's own format; the hand-written file could
        // differ from it in bytes even if hiding left no trace.
        QVERIFY(nf->Zapisz());
        przed = Bajty(zolw);
        QVERIFY(!MaUkryta(zolw));
        Uzytkownik::WybierzZMenu(nf, u"Ukryj"_s);
        QCOMPARE(Widoczne(), 1);
        QVERIFY(MaUkryta(zolw));
        QVERIFY(!MaUkryta(zakupy));
        mf.ZamknijProgram();
    }
    TMainForm &mf = Ponownie(p);
    TNotatkaForm *nf = OTytule(u"Żółw"_s);
    QVERIFY(nf && nf->Ukryta() && !nf->isVisible());
    QCOMPARE(Widoczne(), 1);
    // The tray's hide and show of all, and its left click, leave it hidden.
    p.Kliknij(QSystemTrayIcon::MiddleClick);
    QCOMPARE(Widoczne(), 0);
    p.Kliknij(QSystemTrayIcon::MiddleClick);
    QCOMPARE(Widoczne(), 1);
    p.Kliknij(QSystemTrayIcon::Trigger);
    QCOMPARE(Widoczne(), 1);
    QVERIFY(!nf->isVisible());

    Lista lista(mf);
    // The total still includes the hidden note: 2 in all, 1 of them hidden.
    QCOMPARE(lista.Stan(), u"Wiszki: 2   Ukryte: 1"_s);
    // Typed without Polish letters, the text still finds "Żółw", and the newline opens it.
    Uzytkownik::Pisz(u"zolw\n"_s);
    QVERIFY(nf->isVisible());
    QVERIFY(!MaUkryta(zolw));
    QTRY_COMPARE(lista.Stan(), u"Wiszki: 2   Ukryte: 0"_s);
    mf.ZamknijProgram();
    // Shown again, it is stored as before it was hidden.
    QCOMPARE(Bajty(zolw), przed);
    Ponownie(p);
    QCOMPARE(Widoczne(), 2);
}

void TestListaUkryte::ukrytaNaInnymKomputerze()
{
    Program p;
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw"_s, u"Zielony"_s);
    TMainForm &mf = p.Start();
    TNotatkaForm *nf = OTytule(u"Żółw"_s);
    QVERIFY(nf && nf->isVisible());
    const QSet<QString> pliki{u"0000.wk"_s, u"0000.wkt"_s};
    // The title changes along with the flag, so waiting for the new title shows that the file was
    // read before the hidden state is checked.
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw ukryty"_s, u"Zielony"_s, u"<Ukryta>T</Ukryta>"_s);
    mf.Wiszki_ZmianyWFolderze(pliki, false);
    QTRY_COMPARE(Uzytkownik::TytulPokazany(nf), u"Żółw ukryty"_s);
    QVERIFY(nf->Ukryta());
    QVERIFY(!nf->isVisible());
    // No Ukryta element this time: its absence alone must bring the note back.
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw znów"_s, u"Zielony"_s);
    mf.Wiszki_ZmianyWFolderze(pliki, false);
    QTRY_COMPARE(Uzytkownik::TytulPokazany(nf), u"Żółw znów"_s);
    QVERIFY(!nf->Ukryta());
    QVERIFY(nf->isVisible());
}

void TestListaUkryte::alarmPokazujeUkryta()
{
    Program p;
    Zegar::UstawTeraz(46000.5);
    // A failed check returns early from the test; the guard still gives the clock back.
    const auto zegar = qScopeGuard([] { Zegar::UstawTeraz(std::nullopt); });
    // Its alarm came while the program was not running.
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Budzik"_s, u"wstawaj"_s,
                  u"<Ukryta>T</Ukryta><Alarm_Dziala>T</Alarm_Dziala><Alarm_DateTime>46000.25</Alarm_DateTime>"_s);
    p.Start();
    TNotatkaForm *nf = OTytule(u"Budzik"_s);
    QVERIFY(nf);
    QTRY_VERIFY(nf->isVisible());
    QVERIFY(!nf->Ukryta());
    QVERIFY(!MaUkryta(p.folder.Plik(u"0000.wk"_s)));
}

QTEST_MAIN(TestListaUkryte)
#include "tst_lista_ukryte.moc"
