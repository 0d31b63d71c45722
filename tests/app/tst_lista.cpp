// The open notes list: searching and filtering, what a row shows, keeping up with the notes,
// the keyboard, and the list's place in the settings.

#include "TestListy.h"

class TestLista final : public TTestAplikacji
{
    Q_OBJECT
private slots:
    void szukanie_data();
    void szukanie();
    void filtr_data();
    void filtr();
    void wierszPokazujeStan();
    void nadazaZaNotatkami();
    void klawiatura();
    void miejsceWUstawieniach();
};

void TestLista::szukanie_data()
{
    // Start and length count QChars in the original text, not in a simplified copy of it; a start
    // of -1 stands for no match.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("szukane");
    QTest::addColumn<int>("poczatek");
    QTest::addColumn<int>("dlugosc");
    QTest::newRow("case") << u"Zakupy"_s << u"zAKU"_s << 0 << 4;
    QTest::newRow("diacritics-ignored") << u"Żółw"_s << u"zolw"_s << 0 << 4;
    QTest::newRow("diacritics-in-query") << u"zolw"_s << u"ŻÓŁW"_s << 0 << 4;
    // Unlike ó or ź, the letter ł has no Unicode decomposition, so stripping combining marks alone
    // would not turn it into l.
    QTest::newRow("l-stroke") << u"Łódź"_s << u"lodz"_s << 0 << 4;
    QTest::newRow("middle") << u"Kupić mleko"_s << u"MLEKO"_s << 6 << 5;
    QTest::newRow("after-polish-letters") << u"źdźbło trawy"_s << u"trawy"_s << 7 << 5;
    // The four letters found span six QChars, since the two combining marks inside the match count
    // towards its length.
    QTest::newRow("marks-typed-apart") << u"Z\u0307o\u0301lw!"_s << u"zolw"_s << 0 << 6;
    QTest::newRow("no-match") << u"Żółw"_s << u"kot"_s << -1 << 0;
    // An empty query finds nothing here, yet an empty search field lets every note through, as the
    // first row of filtr_data() expects.
    QTest::newRow("empty-query") << u"Żółw"_s << QString() << -1 << 0;
}

void TestLista::szukanie()
{
    QFETCH(QString, tekst);
    QFETCH(QString, szukane);
    QFETCH(int, poczatek);
    QFETCH(int, dlugosc);
    const std::optional<TSzukanie::TTrafienie> t = TSzukanie::Znajdz(tekst, szukane);
    QCOMPARE(t.has_value(), poczatek >= 0);
    if (t) {
        QCOMPARE(t->Poczatek, poczatek);
        QCOMPARE(t->Dlugosc, dlugosc);
    }
}

void TestLista::filtr_data()
{
    QTest::addColumn<QString>("szukane");
    QTest::addColumn<QStringList>("tytuly");
    QTest::newRow("nothing-typed") << QString() << QStringList{u"Żółw"_s, u"Zakupy"_s, u"Praca"_s};
    QTest::newRow("title-without-diacritics") << u"zolw"_s << QStringList{u"Żółw"_s};
    QTest::newRow("title-other-case") << u"ZAKUPY"_s << QStringList{u"Zakupy"_s};
    QTest::newRow("body-first-line") << u"CHLEB"_s << QStringList{u"Zakupy"_s};
    QTest::newRow("body-later-line") << u"lukasza"_s << QStringList{u"Praca"_s};
    // Zakupy matches by its title, Praca by the end of "Łukasza" in its body.
    QTest::newRow("title-and-body") << u"za"_s << QStringList{u"Zakupy"_s, u"Praca"_s};
    QTest::newRow("no-match") << u"kot"_s << QStringList{};
}

void TestLista::filtr()
{
    QFETCH(QString, szukane);
    QFETCH(QStringList, tytuly);
    Program p;
    // The notes are written before Start(), which reads them from the folder.
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw"_s, u"Zielony\nidzie na spacer"_s);
    ZapiszNotatke(p.folder, u"0001.wk"_s, u"Zakupy"_s, u"mleko, chleb"_s);
    ZapiszNotatke(p.folder, u"0002.wk"_s, u"Praca"_s, u"Raport\ndla Łukasza"_s);
    TMainForm &mf = p.Start();
    Lista lista(mf);
    Uzytkownik::Pisz(szukane);
    QCOMPARE(lista.Tytuly(), tytuly);
    // The counts are of every note, whatever the search leaves.
    QCOMPARE(lista.Stan(), u"Wiszki: 3   Ukryte: 0"_s);
}

void TestLista::wierszPokazujeStan()
{
    Program p;
    // The clock is fixed before the start, one day ahead of the alarm at 46001.5, so the alarm is
    // still to come when the row is read.
    Zegar::UstawTeraz(46000.5);
    // A failed check returns from the function at once; the guard gives the real clock back in
    // that case too, so later tests are not affected.
    const auto zegar = qScopeGuard([] { Zegar::UstawTeraz(std::nullopt); });
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw"_s, u"Zielony\nidzie na spacer"_s,
                  u"<Zlozona>T</Zlozona><StayOnTop>T</StayOnTop><Ukryta>T</Ukryta>"
                  "<Alarm_Dziala>T</Alarm_Dziala><Alarm_DateTime>46001.5</Alarm_DateTime>"
                  "<Kolory><TrescKolorTla>15333617</TrescKolorTla></Kolory>"_s);
    ZapiszNotatke(p.folder, u"0001.wk"_s, u"Zakupy"_s, u"mleko"_s);
    TMainForm &mf = p.Start();
    Lista lista(mf);
    // The swatch is the body's colour: the note's own, else the settings'.
    QCOMPARE(lista.Kolor(0), Kolor::DoRGB(TColor(15333617)));
    QCOMPARE(lista.Kolor(1), Kolor::DoRGB(Konfig->TrescKolorTla()));
    // Formatted with the current locale, so the expected text holds wherever the test runs.
    const QString alarm = QLocale().toString(Zegar::DoDateTime(46001.5), QLocale::ShortFormat);
    // Only the body's first line appears, and the states come as hidden, collapsed, on top,
    // whatever their order in the file.
    QCOMPARE(lista.Wiersz(0), u"Żółw|Zielony|"_s + alarm + u"|ukryta, zwinięta, na wierzchu"_s);
    QCOMPARE(lista.Stan(), u"Wiszki: 2   Ukryte: 1"_s);
}

void TestLista::nadazaZaNotatkami()
{
    Program p;
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw"_s, u"Zielony"_s);
    TMainForm &mf = p.Start();
    Lista lista(mf);
    QCOMPARE(lista.Tytuly(), QStringList{u"Żółw"_s});

    // A new note from the tray, retitled by the user.
    mf.Dodaj1->trigger();
    TNotatkaForm *nowa = Notatki().last();
    // The list follows the notes with a delay, so its rows are awaited rather than compared at
    // once.
    QTRY_COMPARE(lista.Tytuly().size(), 2);
    nowa->activateWindow();
    // Activation is asynchronous; keys sent too early could land in the list, which was active
    // before.
    QVERIFY(QTest::qWaitForWindowActive(nowa));
    Uzytkownik::DwuklikTytulu(nowa);
    // Selecting the whole title first makes the typed one replace it; the line end then closes the
    // editing.
    Uzytkownik::Klawisz(Qt::Key_A, Qt::ControlModifier);
    Uzytkownik::Pisz(u"Kot\n"_s);
    QTRY_COMPARE(lista.Tytuly(), (QStringList{u"Żółw"_s, u"Kot"_s}));

    // One that another computer put into the folder.
    ZapiszNotatke(p.folder, u"0007.wk"_s, u"Z daleka"_s, u"zsynchronizowana"_s);
    // The test reports the changed names itself instead of waiting for a folder watcher. Both
    // files of the note are named.
    mf.Wiszki_ZmianyWFolderze({u"0007.wk"_s, u"0007.wkt"_s}, false);
    QTRY_COMPARE(lista.Tytuly(), (QStringList{u"Żółw"_s, u"Kot"_s, u"Z daleka"_s}));

    // One deleted by its own menu, and one whose files another computer deleted.
    Uzytkownik::WybierzZMenu(nowa, u"Usuń"_s);
    QTRY_COMPARE(lista.Tytuly(), (QStringList{u"Żółw"_s, u"Z daleka"_s}));
    // Both files must be gone before the change is reported, so that the program finds nothing
    // left of the note.
    QVERIFY(QFile::remove(p.folder.Plik(u"0000.wk"_s)));
    QVERIFY(QFile::remove(p.folder.Plik(u"0000.wkt"_s)));
    mf.Wiszki_ZmianyWFolderze({u"0000.wk"_s, u"0000.wkt"_s}, false);
    QTRY_COMPARE(lista.Tytuly(), QStringList{u"Z daleka"_s});
    QCOMPARE(lista.Stan(), u"Wiszki: 1   Ukryte: 0"_s);
}

void TestLista::klawiatura()
{
    Program p;
    ZapiszNotatke(p.folder, u"0000.wk"_s, u"Żółw"_s, u"Zielony"_s);
    ZapiszNotatke(p.folder, u"0001.wk"_s, u"Zakupy"_s, u"mleko"_s, u"<Zlozona>T</Zlozona><Ukryta>T</Ukryta>"_s);
    ZapiszNotatke(p.folder, u"0002.wk"_s, u"Zadania"_s, u"raport"_s);
    TMainForm &mf = p.Start();
    TNotatkaForm *zakupy = OTytule(u"Zakupy"_s);
    // The note starts hidden and collapsed, so Return has to undo both, besides bringing it back
    // on screen.
    QVERIFY(zakupy && !zakupy->isVisible());
    // Left where no monitor shows it.
    zakupy->move(-20000, -20000);

    Lista lista(mf);
    Uzytkownik::Pisz(u"za"_s);
    QCOMPARE(lista.Tytuly(), (QStringList{u"Zakupy"_s, u"Zadania"_s}));
    // The first match becomes current without any arrow key, so Return could open it straight
    // away.
    QCOMPARE(lista.Biezacy(), u"Zakupy"_s);
    Uzytkownik::Klawisz(Qt::Key_Down);
    QCOMPARE(lista.Biezacy(), u"Zadania"_s);
    Uzytkownik::Klawisz(Qt::Key_Up);
    QCOMPARE(lista.Biezacy(), u"Zakupy"_s);
    Uzytkownik::Klawisz(Qt::Key_Return);
    QVERIFY(zakupy->isVisible());
    QVERIFY(!zakupy->Zlozona());
    QVERIFY(!zakupy->Ukryta());
    // Touching the primary screen is enough; the exact place is left open.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().intersects(zakupy->geometry()));
    QTRY_COMPARE(QApplication::activeWindow(), zakupy);

    // Back in the list: Delete in the search field with the cursor at its end trashes the row.
    lista.Okno()->activateWindow();
    QTRY_VERIFY(lista.Okno()->isActiveWindow());
    Uzytkownik::Klawisz(Qt::Key_Down);
    QCOMPARE(lista.Biezacy(), u"Zadania"_s);
    // The path is taken while the note still exists, for the checks made after its deletion.
    const QString plik = OTytule(u"Zadania"_s)->Plik;
    Uzytkownik::Klawisz(Qt::Key_Delete);
    QTRY_COMPARE(lista.Tytuly(), QStringList{u"Zakupy"_s});
    QVERIFY(!QFile::exists(plik));
    // The file keeps its name in the trash, which shows that it was moved there and not erased.
    QVERIFY(QFileInfo(FDane.filePath(u"Trash/files/"_s + QFileInfo(plik).fileName())).isFile());
    QCOMPARE(Notatki().size(), 2);

    // Elsewhere in the field Delete edits the text.
    Uzytkownik::Klawisz(Qt::Key_Home);
    // With the cursor before "za" the key removes the "z". The remaining "a" still finds Zakupy
    // alone, so the row stays, and the unchanged count of two shows that no note was deleted.
    Uzytkownik::Klawisz(Qt::Key_Delete);
    QCOMPARE(lista.Szukane(), u"a"_s);
    QCOMPARE(lista.Tytuly(), QStringList{u"Zakupy"_s});
    QCOMPARE(Notatki().size(), 2);

    Uzytkownik::Klawisz(Qt::Key_Escape);
    QVERIFY(!lista.Okno()->isVisible());
}

void TestLista::miejsceWUstawieniach()
{
    Program p;
    const QString ustawienia = p.folder.Sciezka() + QLatin1Char('/') + QCoreApplication::applicationName() + u".xml"_s;
    {
        // The block ends the first list before the settings file is read and the program started
        // again.
        TMainForm &mf = p.Start();
        // Only the empty file that kept the help note away: the list writes it anew.
        QVERIFY(QFile::remove(ustawienia));
        Lista lista(mf);
        lista.Okno()->move(70, 80);
        lista.Okno()->resize(611, 422);
        // Closing the list has to be enough to store its place, as the file is read before the
        // restart.
        Uzytkownik::Klawisz(Qt::Key_Escape);
    }
    TvxXML xml;
    QVERIFY(xml.LoadFromFile(ustawienia));
    QVERIFY(std::as_const(xml).NodeByName(u"ListaForm"_s));
    TMainForm &mf = Ponownie(p);
    Lista lista(mf);
    // The size and position must come from the file, since this list belongs to a new start on the
    // same folder.
    QCOMPARE(lista.Okno()->size(), QSize(611, 422));
    QCOMPARE(lista.Okno()->pos(), QPoint(70, 80));
}

QTEST_MAIN(TestLista)
#include "tst_lista.moc"
