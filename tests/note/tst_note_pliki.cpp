/*
 * Checks how a note window keeps its two files on disk: the note's own file and the body file that
 * PlikTresci names after it. A typical test takes a path from nowyPlik, writes bytes there or lets
 * the window create them, opens a TNotatkaForm with otworz, and compares bytes and captions after
 * Zapisz, close or Usun. Slots ending in _data supply the rows for the test of the same name.
 * Order matters throughout: file contents, the test clock and the answer to an expected message
 * must be in place before the call that meets them.
 */
#include "TestNotatek.h"

class TstNotePliki final : public TTestNotatek
{
    Q_OBJECT
private slots:
    // Each row gives the caption set, the exact bytes expected on disk, and the text a second
    // window shows after reading them. The last two differ from the first because saving
    // normalises line breaks.
    void trescPlik_data()
    {
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("poOdczycie");
        // Saving ends the text with one CRLF, so "abc" becomes "abc\r\n" after the byte order
        // mark. Reading keeps that break, and saving again must not add another.
        QTest::newRow("abc") << "abc" << bom + "abc\r\n" << "abc\r\n";
        // Empty text gets no closing break: the file holds the mark alone.
        QTest::newRow("empty") << "" << bom << "";
        // A lone \n and a lone \r each become \r\n, while the existing \r\n stays a single break.
        // The text already ends in a break, so none is added.
        QTest::newRow("mixed-breaks") << "a\nb\rc\r\n" << bom + "a\r\nb\r\nc\r\n" << "a\r\nb\r\nc\r\n";
        QTest::newRow("empty-lines") << "\r\n\r\nx" << bom + "\r\n\r\nx\r\n" << "\r\n\r\nx\r\n";
        QTest::newRow("polish") << "Zażółć gęślą jaźń" << bom + QString("Zażółć gęślą jaźń\r\n").toUtf8()
                                << "Zażółć gęślą jaźń\r\n";
    }
    void trescPlik()
    {
        QFETCH(QString, tresc);
        QFETCH(QByteArray, plik);
        QFETCH(QString, poOdczycie);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        Uzytkownik::EtykietaTresci(nf)->SetCaption(tresc);
        QVERIFY(nf->Zapisz());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), plik);

        // The second window starts from the file just written. Its save must give the same bytes,
        // which shows that reading and writing again is stable and doesn't grow the text.
        TNotatkaForm *drugi = otworz(nazwa);
        QCOMPARE(Uzytkownik::TrescPokazana(drugi), poOdczycie);
        QVERIFY(drugi->Zapisz());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), plik);
    }
    // Covers the encodings and line breaks a body file may arrive in. Whatever the source, the
    // caption comes out with CRLF breaks and one at the end.
    void trescZPliku_data()
    {
        const QString tekst = QStringLiteral("Zażółć gęślą\r\njaźń");
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("tresc");
        // A body an older version wrote in the ANSI code page.
        QTest::newRow("windows-1250") << PlikiTestowe::daneTestu(QStringLiteral("ansi-1250.wkt")) << tekst + "\r\n";
        QTest::newRow("utf-8-bom") << bom + tekst.toUtf8() << tekst + "\r\n";
        // The bytes FF FE mark little-endian UTF-16. The text follows as the string's own 16-bit
        // units, hence size() * 2 bytes; the length is passed explicitly because ASCII letters
        // contain zero bytes that would end a C string early.
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char *>(tekst.utf16()), tekst.size() * 2);
        QTest::newRow("utf-16-bom") << utf16 << tekst + "\r\n";
        // No mark and bare \n breaks: the blank line between b and c survives as its own CRLF, and
        // the closing break is added after c.
        QTest::newRow("lf-only") << QByteArray("a\nb\n\nc") << "a\r\nb\r\n\r\nc\r\n";
    }
    void trescZPliku()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, tresc);
        const QString nazwa = nowyPlik();
        // The note's file is written without body text of its own, so the caption checked below
        // can only come from the body file written next.
        zapiszNotatke(nazwa, userData(QString()));
        zapiszPlik(PlikTresci(nazwa), plik);
        QCOMPARE(Uzytkownik::EtykietaTresci(otworz(nazwa))->Caption(), tresc);
    }
    // With a note file but no body file, the label keeps its default caption, which has no closing
    // CRLF because nothing was read.
    void brakPlikuTresciZostawiaTresc()
    {
        const QString nazwa = nowyPlik();
        zapiszNotatke(nazwa, userData(QString()));
        QCOMPARE(Uzytkownik::EtykietaTresci(otworz(nazwa))->Caption(), QStringLiteral("Treść"));
    }

    // Showing a hidden note loads its saved state again, so the position, stay-on-top flag and
    // title changed after Zapisz are all dropped.
    void pokazaniePrzywracaZapisanyStan()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->move(100, 110);
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("Zakupy"));
        QVERIFY(nf->Zapisz());
        nf->move(300, 310);
        nf->SetStayOnTop(true);
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("Nie zapisane"));
        // The note must be hidden first, since show() on a visible widget does nothing and would
        // leave the unsaved values in place.
        nf->hide();
        nf->show();
        QCOMPARE(nf->pos(), QPoint(100, 110));
        QVERIFY(!nf->StayOnTop());
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("Zakupy"));
    }
    // A save has to update the existing XML tree rather than write a new one, or elements this
    // program doesn't know would be lost.
    void zapisZachowujeNieznaneElementy()
    {
        const QString nazwa = nowyPlik();
        zapiszPlik(nazwa, PlikiTestowe::daneTestu(QStringLiteral("nieznane-elementy.wk")));
        TNotatkaForm *nf = otworz(nazwa);
        QVERIFY(nf->Zapisz());
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        // Unknown elements are checked at four depths: the root, Wiszka, UserData and PanelMain.
        // The defaults passed here (empty or 0) differ from the expected values, so a dropped
        // element fails the comparison.
        QCOMPARE(xml.MainNode().NodeValueDf(QStringLiteral("Inne"), QString()), QStringLiteral("x"));
        const TvxXMLNode *w = xml.NodeByName(QStringLiteral("Wiszka"));
        QCOMPARE(w->NodeValueDf(QStringLiteral("Obcy"), 0), 1);
        const TvxXMLNode *ud = w->NodeByName(QStringLiteral("UserData"));
        QCOMPARE(ud->NodeValueDf(QStringLiteral("Kolor"), 0), 2);
        QCOMPARE(ud->NodeByName(QStringLiteral("PanelMain"))->NodeValueDf(QStringLiteral("Glebia"), 0), 3);
        // The same save also wrote the known width next to the unknown Glebia, so keeping foreign
        // elements doesn't stop known ones from being refreshed.
        QCOMPARE(ud->NodeByName(QStringLiteral("PanelMain"))->NodeValueDf(QStringLiteral("Width"), 0),
                 nf->width());
    }
    void pustyTytulNieJestZapisany()
    {
        // The clock counts days, with the time as the fraction: 40569.8625 is 20:42 on 2011.01.26,
        // and 40600.5 below is noon on 2011.02.26. Two different moments let the final check tell
        // the second window's title from the first one's.
        Zegar::UstawTeraz(40569.8625);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QString());
        QVERIFY(nf->Zapisz());
        Zegar::UstawTeraz(40600.5);
        // Nothing stored: the title of the reading window, made at its creation, stays.
        QCOMPARE(Uzytkownik::EtykietaTytulu(otworz(nazwa))->Caption(), QStringLiteral("2011.02.26 12:00"));
    }
    // An alarm moment that cannot be read leaves the creation moment.
    void bezAlarmuWPlikuZostajeChwilaUtworzenia_data()
    {
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<double>("chwila");
        QTest::newRow("absent") << QString() << 40000.25;
        QTest::newRow("not-a-number") << "<Alarm_DateTime>NAN</Alarm_DateTime>" << 40000.25;
        QTest::newRow("infinite") << "<Alarm_DateTime>INF</Alarm_DateTime>" << 40000.25;
        QTest::newRow("minus-infinite") << "<Alarm_DateTime>-INF</Alarm_DateTime>" << 40000.25;
        QTest::newRow("far-future") << "<Alarm_DateTime>1e308</Alarm_DateTime>" << 40000.25;
        QTest::newRow("far-past") << "<Alarm_DateTime>-1e308</Alarm_DateTime>" << 40000.25;
        // Day 2958465 is 31 December 9999, so 2958466 is the first value past the accepted range,
        // while 2958465.5 in the next row, noon on that last day, is still taken as it stands.
        QTest::newRow("after-year-9999") << "<Alarm_DateTime>2958466</Alarm_DateTime>" << 40000.25;
        QTest::newRow("last-day-of-9999") << "<Alarm_DateTime>2958465.5</Alarm_DateTime>" << 2958465.5;
        // Negative values are valid moments before the day count's zero point. The lower limit is
        // -693593, the first day of year 1.
        QTest::newRow("before-1900") << "<Alarm_DateTime>-1.25</Alarm_DateTime>" << -1.25;
        QTest::newRow("first-day-of-year-1") << "<Alarm_DateTime>-693593</Alarm_DateTime>" << -693593.0;
    }
    void bezAlarmuWPlikuZostajeChwilaUtworzenia()
    {
        QFETCH(QString, zapisany);
        QFETCH(double, chwila);
        // Set before the note opens, because the creation moment is taken then; it is the 40000.25
        // that the rejected rows expect.
        Zegar::UstawTeraz(40000.25);
        const QString nazwa = nowyPlik();
        // The alarm is switched on in each row, so the test also shows that an unreadable moment
        // doesn't turn the alarm off.
        zapiszNotatke(nazwa, userData(QStringLiteral("<Alarm_Dziala>T</Alarm_Dziala>") + zapisany));
        TNotatkaForm *nf = otworz(nazwa);
        QVERIFY(nf->Alarm_Dziala());
        QCOMPARE(nf->Alarm_DateTime(), chwila);
    }
    // A damaged note file must not stop the window from opening: it comes up visible, unfolded and
    // sizing itself.
    void uszkodzonyPlikDajeDomyslne()
    {
        const QString nazwa = nowyPlik();
        zapiszPlik(nazwa, PlikiTestowe::daneTestu(QStringLiteral("uszkodzona.wk")));
        TNotatkaForm *nf = otworz(nazwa);
        QVERIFY(nf->AutoRozmiar());
        QVERIFY(!nf->Zlozona());
        QVERIFY(nf->isVisible());
    }

    void drugieZamkniecieTolerowane()
    {
        const QString nazwa = nowyPlik();
        // QPointer turns null when the window is destroyed, which lets the test tell a window
        // waiting to be freed from one already gone.
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("koniec"));
        QVERIFY(nf->close());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "koniec\r\n");
        // close() has saved the body but only scheduled the deletion, so the object still exists
        // and reports Zwalniany.
        QVERIFY(nf);
        QVERIFY(nf->Zwalniany());
        // A second close before the deferred free: granted, and the note is freed once.
        QVERIFY(nf->Close());
        // Deferred deletions are delivered by hand, as no event loop is running here to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nf);
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "koniec\r\n");
    }
    void usunUsuwaObaPlikiINicNieZapisuje()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        QVERIFY(QFileInfo::exists(nazwa));
        QVERIFY(QFileInfo::exists(PlikTresci(nazwa)));
        // On POSIX systems, removing or moving a file depends on write access to its folder, not
        // to the file, so a read-only note can still be deleted.
        QFile(nazwa).setPermissions(QFile::ReadOwner);
        nf->Usun();
        // With Plik emptied, the close that follows has no path to save to, and the deleted files
        // must not come back.
        QVERIFY(nf->Plik.isEmpty());
        QVERIFY(!QFileInfo::exists(nazwa));
        QVERIFY(!QFileInfo::exists(PlikTresci(nazwa)));
        QVERIFY(nf->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nf);
        QVERIFY(!QFileInfo::exists(nazwa));
        QVERIFY(!QFileInfo::exists(PlikTresci(nazwa)));
    }
    // "Usuń" where the files cannot go to the trash tells the user, and the note stays open
    // with its files as they were. Only a disk that holds no trash at all (another file system
    // than the home trash's, with no trash of the user's there) deletes them, as before.
    void usunNaDysku_data()
    {
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("home-trash") << "" << "kosz";
        QTest::newRow("read-only-folder") << "tylko-do-odczytu" << "odmowa";
        QTest::newRow("full-disk") << "pelny" << "odmowa";
        QTest::newRow("trash-is-a-file") << "kosz-plikiem" << "odmowa";
        QTest::newRow("no-trash-on-its-disk") << "bez-kosza" << "usuniete";
    }
    void usunNaDysku()
    {
        QFETCH(QString, stan);
        QFETCH(QString, wynik);
        // The states below fill a disk or make it read-only, so the test needs a file system of
        // its own and is skipped where none can be mounted.
        TDyskTestowy dysk;
        if (!przestrzenMontowan || !dysk.Gotowy())
            QSKIP("no mount namespace here for a disk of the test's own");
        // The home trash lives under XDG_DATA_HOME. For "bez-kosza" that folder lies off the test
        // disk, so the home trash is on another file system than the note; in the other rows both
        // share the disk.
        const QString dane = stan == QLatin1String("bez-kosza") ? dysk.Obok(QStringLiteral("dane"))
                                                                : dysk.Sciezka(QStringLiteral("dane"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dane));
        const QString wiszki = dysk.Sciezka(QStringLiteral("Wiszki"));
        QVERIFY(QDir().mkpath(wiszki));
        const QString nazwa = wiszki + QStringLiteral("/0000.wk");
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        // The contents are kept before the disk is put into its state, because opening the note is
        // what creates both files and needs a writable disk.
        const QByteArray wk = czytajPlik(nazwa);
        const QByteArray wkt = czytajPlik(PlikTresci(nazwa));
        QVERIFY(!wk.isEmpty() && !wkt.isEmpty());
        if (stan == QLatin1String("tylko-do-odczytu")) {
            QVERIFY(dysk.TylkoDoOdczytu(wiszki));
        } else if (stan == QLatin1String("pelny")) {
            QVERIFY(dysk.Zapelnij());
        } else if (stan == QLatin1String("kosz-plikiem")) {
            QVERIFY(QDir().mkpath(dane));
            // A plain file where the Trash folder belongs prevents the folder from being created.
            zapiszPlik(dane + QStringLiteral("/Trash"), "x");
        } else if (stan == QLatin1String("bez-kosza")) {
            // The per-user trash at the top of a disk is named .Trash- plus the user id. A plain
            // file under that name leaves this disk with no usable trash.
            zapiszPlik(dysk.Sciezka(QStringLiteral(".Trash-%1").arg(::getuid())), "x");
        }
        Zegar::UstawTeraz(Zegar::ZDateTime(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))));

        QString komunikat;
        // Prepared before Usun, which may raise the message. The text stays empty if no message
        // appears, as the successful rows check.
        odpowiedzKomunikatowi(komunikat);
        nf->Usun();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString kosz = dane + QStringLiteral("/Trash/");
        if (wynik == QLatin1String("odmowa")) {
            QVERIFY2(komunikat.contains(nazwa), qPrintable(komunikat));
            QVERIFY(nf && nf->isVisible() && !nf->Zwalniany());
            QCOMPARE(nf->Plik, nazwa);
            QCOMPARE(czytajPlik(nazwa), wk);
            QCOMPARE(czytajPlik(PlikTresci(nazwa)), wkt);
            // A refused move must not leave a trash record behind for a file that never got there.
            QCOMPARE(dysk.Znajdz(QStringLiteral("*.trashinfo")), QStringList());
            return;
        }
        QVERIFY2(komunikat.isEmpty(), qPrintable(komunikat));
        QVERIFY(!nf);
        QVERIFY(!QFileInfo::exists(nazwa));
        QVERIFY(!QFileInfo::exists(PlikTresci(nazwa)));
        if (wynik == QLatin1String("usuniete")) {
            // The pattern matches both 0000.wk and 0000.wkt, so this proves the files were deleted
            // and not moved elsewhere on the disk.
            QCOMPARE(dysk.Znajdz(QStringLiteral("0000.wk*")), QStringList());
            return;
        }
        QCOMPARE(czytajPlik(kosz + QStringLiteral("files/0000.wk")), wk);
        QCOMPARE(czytajPlik(kosz + QStringLiteral("files/0000.wkt")), wkt);
        // Each file gets its own record. The path is percent-encoded with its slashes kept, and
        // the date is the test clock's moment in local form without a zone.
        for (const QString &plik : {nazwa, PlikTresci(nazwa)})
            QCOMPARE(czytajPlik(kosz + QStringLiteral("info/") + QFileInfo(plik).fileName() + QStringLiteral(".trashinfo")),
                     "[Trash Info]\nPath=" + QFile::encodeName(plik).toPercentEncoding("/")
                         + "\nDeletionDate=2025-03-04T05:06:07\n");
    }

    void bladZapisuTresciZostawiaOknoOtwarte()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("ważne"));
        // A folder where the body file should be: the file cannot be replaced.
        QVERIFY(QFile::remove(PlikTresci(nazwa)));
        QVERIFY(QDir().mkdir(PlikTresci(nazwa)));
        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        QVERIFY(!nf->close());
        QVERIFY(komunikat.contains(PlikTresci(nazwa)));
        // Delivering deferred deletions here proves that the refused close didn't schedule one;
        // otherwise nf would be null on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(nf);
        QVERIFY(nf->isVisible());
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("ważne"));

        // Once the file can be written, the close goes through and the text is kept.
        QVERIFY(QDir().rmdir(PlikTresci(nazwa)));
        QVERIFY(nf->close());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + QByteArray("ważne\r\n"));
    }

    // Both rows block only the body file. Leaving the title editor fails too, because ending
    // either edit saves the whole note.
    void bladZapisuZostawiaEdycje_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("title") << true;
        QTest::newRow("body") << false;
    }
    void bladZapisuZostawiaEdycje()
    {
        QFETCH(bool, tytul);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        QTest::mouseDClick(tytul ? Uzytkownik::EtykietaTytulu(nf) : Uzytkownik::EtykietaTresci(nf), Qt::LeftButton);
        // The cast gives both branches of the conditional the common type QWidget *, as the two
        // editors are of different classes.
        QWidget *edytor = tytul ? static_cast<QWidget *>(Uzytkownik::EdytorTytulu(nf)) : Uzytkownik::EdytorTresci(nf);
        const auto edycja = [nf, tytul] { return tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci(); };
        QVERIFY(edycja());
        QVERIFY(QFile::remove(PlikTresci(nazwa)));
        QVERIFY(QDir().mkdir(PlikTresci(nazwa)));
        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        Uzytkownik::Opusc(nf);
        QVERIFY(komunikat.contains(PlikTresci(nazwa)));
        // The save failed: the edit stays open, with its editor.
        QVERIFY(edycja());
        QVERIFY(!edytor->isHidden());

        QVERIFY(QDir().rmdir(PlikTresci(nazwa)));
        // The obstacle is gone, so leaving the same edit again now saves, ends the edit and hides
        // the editor.
        Uzytkownik::Opusc(nf);
        QVERIFY(!edycja());
        QVERIFY(edytor->isHidden());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "Treść\r\n");
    }

    // A file that did not read whole is kept beside the note before the first save
    // replaces it; one that read whole is replaced without a copy.
    void uszkodzonyPlikZachowany_data()
    {
        QTest::addColumn<QString>("rozszerzenie");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("kopia");
        QTest::newRow("body-utf8") << ".wkt" << bom + "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n" << false;
        // Without a mark, these bytes aren't valid UTF-8 and are read as ANSI text, so nothing is
        // lost and no copy is due. The unmarked row further down holds valid UTF-8 instead, and
        // that one does expect a copy.
        QTest::newRow("body-ansi") << ".wkt" << QByteArray("za\xBF\xF3\xB3\xE6\r\n") << false;
        // The explicit length of 5 (a, NUL, b, CR, LF) keeps the bytes after the NUL, which would
        // otherwise end the literal.
        QTest::newRow("body-nul-bytes") << ".wkt" << bom + QByteArray("a\0b\r\n", 5) << false;
        QTest::newRow("body-utf8-without-mark") << ".wkt" << QByteArray("za\xC5\xBC\xC3\xB3\r\n") << true;
        // The literal is split before b because b is a hex digit and would be taken into the \xC5
        // escape.
        QTest::newRow("body-invalid-utf8") << ".wkt" << bom + "a\xFF\xFE\xC5" "b\r\n" << true;
        // The 22 bytes are the two-byte mark plus ten UTF-16 characters, "<Wiszka><C", which stop
        // inside a tag.
        QTest::newRow("note-cut-short") << ".wk" << QByteArray("\xFF\xFE<\0W\0i\0s\0z\0k\0a\0>\0<\0C\0", 22) << true;
        QTest::newRow("note-random-bytes") << ".wk" << QByteArray("\x01\x02<<>>\x7F&&;") << true;
    }
    void uszkodzonyPlikZachowany()
    {
        QFETCH(QString, rozszerzenie);
        QFETCH(QByteArray, bajty);
        QFETCH(bool, kopia);
        const QString nazwa = nowyPlik();
        const QString plik = rozszerzenie == u".wk" ? nazwa : PlikTresci(nazwa);
        zapiszPlik(plik, bajty);
        TNotatkaForm *nf = otworz(nazwa);
        const QString caption = Uzytkownik::TrescPokazana(nf);
        QVERIFY(nf->Zapisz());
        // Rows that expect no copy compare with an empty array, which is what reading the absent
        // file gives.
        QCOMPARE(czytajPlik(plik + QStringLiteral(".uszkodzony")), kopia ? bajty : QByteArray());
        if (kopia)
            QVERIFY(czytajPlik(plik) != bajty);
        else if (rozszerzenie == u".wkt" && bajty.startsWith(bom)) // NUL bytes too come back whole
            QCOMPARE(czytajPlik(plik), bajty);
        QCOMPARE(Uzytkownik::TrescPokazana(nf), caption);
        // The copy is made once: the next save finds a whole file.
        QVERIFY(nf->Zapisz());
        // A further copy would take the suffix -2, so its absence shows that the second save found
        // nothing damaged.
        QVERIFY(!QFileInfo::exists(plik + QStringLiteral(".uszkodzony-2")));
    }
    void trescNieDoCzytania()
    {
        // A fifo in the body's place never blocks the read; a body past the cap is not read
        // into memory and is kept before the save.
        const QString a = nowyPlik();
        // Opening a fifo for reading normally waits for a writer, and there is none here, so a
        // plain read would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(PlikTresci(a)).constData(), 0600), 0);
        const QString b = nowyPlik();
        {
            // The inner block closes the file before the note opens it. resize() gives it a length
            // one byte over the limit without writing any contents.
            QFile f(PlikTresci(b));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(NajwiekszyPlik + 1));
        }
        for (const QString &nazwa : {a, b}) {
            TNotatkaForm *nf = otworz(nazwa);
            QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("Treść\r\n"));
            QVERIFY(nf->Zapisz());
            // Both obstacles end up as ordinary body files holding the default text.
            QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "Treść\r\n");
        }
        // The oversized body is kept at its full length, while the fifo has no contents to keep
        // and so gets no copy.
        QCOMPARE(QFileInfo(PlikTresci(b) + QStringLiteral(".uszkodzony")).size(), NajwiekszyPlik + 1);
        QVERIFY(!QFileInfo::exists(PlikTresci(a) + QStringLiteral(".uszkodzony")));
    }

};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it for the slots to be found and linked.
QTEST_MAIN(TstNotePliki)
#include "tst_note_pliki.moc"
