/*
 * Drives a note window through editing of its title and body and checks what the user sees, what
 * reaches the disk and how many saves it took. A test opens a note on a fresh file, acts on it
 * through Uzytkownik or with direct key and mouse events, then compares the labels, the editors
 * and the files. The labels hold the shown text, and the editors lie over them while an edit
 * lasts. An editor may not exist until its first use, so tests fetch it after editing has begun.
 * Waiting is played through ZegarTimerow, which lets a test stop one millisecond before a save is
 * due.
 */
#include "TestNotatek.h"

// Qt Test runs the private slots as tests and pairs each slot with the one of the same name ending
// in _data, calling it once per row of that table.
class TstNoteEdycja final : public TTestNotatek
{
    Q_OBJECT
private slots:
    // Rows pair the edited field with a way of ending the edit. A call passes values for tytul and
    // jak alone; edytoryPrzed is left to dwaWiersze, which also gets the name suffix for rows with
    // editors made beforehand.
    void koniecEdycji_data()
    {
        // Column names and types must match the QFETCH lines of the test, since a mismatch shows
        // up at run time and not when compiling.
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("edytoryPrzed");
        dwaWiersze("title-enter", ", editors made before", true, "enter");
        dwaWiersze("title-escape", ", editors made before", true, "escape");
        dwaWiersze("title-focus", ", editors made before", true, "focus");
        dwaWiersze("title-body-click", ", editors made before", true, "click-body");
        dwaWiersze("title-body-menu", ", editors made before", true, "menu-body");
        dwaWiersze("title-form", ", editors made before", true, "form");
        dwaWiersze("title-program", ", editors made before", true, "program");
        dwaWiersze("body-escape", ", editors made before", false, "escape");
        dwaWiersze("body-focus", ", editors made before", false, "focus");
        dwaWiersze("body-title-click", ", editors made before", false, "click-title");
        dwaWiersze("body-form", ", editors made before", false, "form");
        dwaWiersze("body-program", ", editors made before", false, "program");
    }
    // However an edit ends, it must hide the editor, save exactly once and leave the same text in
    // the label and in the file.
    void koniecEdycji()
    {
        QFETCH(bool, tytul);
        QFETCH(QString, jak);
        QFETCH(bool, edytoryPrzed);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        Uzytkownik::ZbudowaneMenu(nf);
        if (edytoryPrzed)
            utworzEdytory(nf);
        // Qt gives keyboard focus only within the active window, so without this wait the hasFocus
        // checks and the keys sent to the focused widget would fail at random.
        nf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nf));
        // LiczZapisy takes the counter by reference and the note's saves raise it. Counting starts
        // here so that opening the note does not add to the number.
        int zapisy = 0;
        Uzytkownik::LiczZapisy(nf, zapisy);

        // Without edytoryPrzed the title editor is still null here and the double click has to
        // create it, which is why the pointer is fetched after the click.
        QCOMPARE(Uzytkownik::EdytorTytulu(nf) != nullptr, edytoryPrzed);
        if (tytul)
            Uzytkownik::DwuklikTytulu(nf);
        else
            Uzytkownik::DwuklikTresci(nf);
        // The two editors have different pointer types, so one branch is cast to QWidget for the
        // conditional to have a common type.
        QWidget *edytor = tytul ? static_cast<QWidget *>(Uzytkownik::EdytorTytulu(nf)) : Uzytkownik::EdytorTresci(nf);
        QVERIFY(tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci());
        QVERIFY(edytor->isVisible());
        QVERIFY(edytor->hasFocus());
        QCOMPARE(zapisy, 0);
        // Ctrl+End puts the cursor behind whatever the note already held, so the typed word ends
        // the text, in a body of several lines too.
        Uzytkownik::Klawisz(Qt::Key_End, Qt::ControlModifier);
        Uzytkownik::Pisz(u"Domż"_s);
        // The expected text is read while the editor still holds the edit, as the label and the
        // file are to be compared with it afterwards.
        const QString oczekiwany = tytul ? Uzytkownik::EdytorTytulu(nf)->text() : Uzytkownik::EdytorTresci(nf)->toPlainText();
        QVERIFY(oczekiwany.endsWith(QStringLiteral("Domż")));

        if (jak == "enter")
            Uzytkownik::Klawisz(Qt::Key_Return);
        else if (jak == "escape")
            Uzytkownik::Klawisz(Qt::Key_Escape);
        else if (jak == "focus")
            edytor->clearFocus();
        else if (jak == "click-body")
            QTest::mouseClick(Uzytkownik::EtykietaTresci(nf), Qt::LeftButton);
        else if (jak == "click-title")
            QTest::mouseClick(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton);
        else if (jak == "menu-body")
            Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        else if (jak == "form") {
            // The event is delivered straight to the form, without another window taking over.
            // sendEvent returns after it is handled, so the checks below see its result.
            QEvent e(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(nf, &e);
        } else if (jak == "program")
            Uzytkownik::Opusc(nf);

        QVERIFY(!(tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci()));
        QVERIFY(edytor->isHidden());
        // One save exactly: zero would mean a lost edit, and two would mean that, say, Escape and
        // the loss of focus that follows both saved.
        QCOMPARE(zapisy, 1);
        if (tytul) {
            QCOMPARE(Uzytkownik::TytulPokazany(nf), oczekiwany);
            QCOMPARE(Uzytkownik::TytulWPliku(nazwa), oczekiwany);
        } else {
            // The editor separates lines with a line feed, the label and the file with CRLF. The
            // file also has the byte order mark in front and a closing CRLF: "a\nb" is shown as
            // "a\r\nb" and stored as the mark plus "a\r\nb\r\n". The copy is needed because
            // replace changes the string it is called on.
            const QString zCRLF = QString(oczekiwany).replace(u'\n', QStringLiteral("\r\n"));
            QCOMPARE(Uzytkownik::TrescPokazana(nf), zCRLF);
            QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + zCRLF.toUtf8() + "\r\n");
        }
        // Choosing the body from the menu ends the title's edit and starts another, so the focus
        // must already be in the body editor.
        if (jak == "menu-body") {
            QVERIFY(nf->EdycjaTresci());
            QVERIFY(Uzytkownik::EdytorTresci(nf)->hasFocus());
        }
    }
    // Layout follows each keystroke and does not wait for the edit to end.
    void pisanieOdswiezaRozmiar()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        // With both texts empty nothing widens the note, so typing starts from the width of 70
        // checked below.
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QString());
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QString());
        nf->MyOnKonfigZmiana();
        nf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nf));
        Uzytkownik::ZbudowaneMenu(nf);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj tytuł"_s);
        QCOMPARE(nf->width(), 70);
        int poprzednia = nf->width();
        // A letter may leave the width as it is but must not shrink it. The label is compared
        // after each key too, since it takes over the text while the editor is still open.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(Uzytkownik::EdytorTytulu(nf), Qt::Key_W);
            QCOMPARE(Uzytkownik::TytulPokazany(nf), Uzytkownik::EdytorTytulu(nf)->text());
            QVERIFY(nf->width() >= poprzednia);
            poprzednia = nf->width();
        }
        QCOMPARE(nf->width(), 210);
        QVERIFY(nf->EdycjaTytulu());

        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s); // the focus moves into the body: the title's editing ends
        QVERIFY(!nf->EdycjaTytulu());
        // Measured after the body editor has opened, so that the growth checked below comes from
        // the Enter key alone.
        const int wysokosc = nf->height();
        QTest::keyClick(Uzytkownik::EdytorTresci(nf), Qt::Key_Return);
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("\r\n"));
        QVERIFY(nf->height() > wysokosc);
        QVERIFY(nf->EdycjaTresci()); // Enter in the body is a line break
    }
    // Each row holds a body and the same body after "!" is typed at its start.
    // QTextDocument::toPlainText turns a no-break space into a plain space and a line separator
    // into a line feed, so a note reading its editor that way would fail these rows.
    void edycjaBezPisaniaZachowujeTresc_data()
    {
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QString>("poPisaniu");
        QTest::newRow("no-break-spaces") << "5\u00a0kg w\u00a0domu\r\n" << "!5\u00a0kg w\u00a0domu\r\n";
        QTest::newRow("line-separator") << "jeden\u2028dwa\r\n" << "!jeden\u2028dwa\r\n";
        // The editor's paragraphs are its lines: a typed-in body keeps a paragraph separator
        // as a line break.
        QTest::newRow("paragraph-separator") << "jeden\u2029dwa\r\n" << "!jeden\r\ndwa\r\n";
        QTest::newRow("mixed") << "a\tb\u00a0c\r\n\r\nd\u2028\u2029e\r\n" << "!a\tb\u00a0c\r\n\r\nd\u2028\r\ne\r\n";
    }
    // Opening and leaving the editor must not change a byte. Typing one character must change that
    // character and, at most, the paragraph separators.
    void edycjaBezPisaniaZachowujeTresc()
    {
        QFETCH(QString, tresc);
        QFETCH(QString, poPisaniu);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        Uzytkownik::EtykietaTresci(nf)->SetCaption(tresc);
        QVERIFY(nf->Zapisz());
        const QByteArray plik = czytajPlik(PlikTresci(nazwa));
        // These bodies already end in CRLF, so the file gets no second one.
        QCOMPARE(plik, bom + tresc.toUtf8());

        QTest::mouseDClick(Uzytkownik::EtykietaTresci(nf), Qt::LeftButton);
        QVERIFY(nf->EdycjaTresci());
        QCOMPARE(Uzytkownik::TrescPokazana(nf), tresc);
        QTest::keyClick(Uzytkownik::EdytorTresci(nf), Qt::Key_Escape);
        QVERIFY(!nf->EdycjaTresci());
        QCOMPARE(Uzytkownik::TrescPokazana(nf), tresc);
        // The whole file is compared with the bytes kept before the edit, so a rewrite is allowed
        // if it gives the same content.
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), plik);

        // Typing keeps every character but the one typed in as it was.
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        QTest::keyClick(Uzytkownik::EdytorTresci(nf), Qt::Key_Home, Qt::ControlModifier);
        pisz(Uzytkownik::EdytorTresci(nf), QStringLiteral("!"));
        QTest::keyClick(Uzytkownik::EdytorTresci(nf), Qt::Key_Escape);
        QCOMPARE(Uzytkownik::TrescPokazana(nf), poPisaniu);
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + poPisaniu.toUtf8());
    }

    // The editors lie over the labels: entering editing must not move, resize or reflow the text.
    // The body file ends every line with a line break, the last one too: read back, the note
    // must not grow an empty line.
    void trescPoOdczycieTejSamejWysokosci()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("pierwsza\r\ndruga"));
        nf->SetZlozona(false); // lays the note out for its text
        const int wysokosc = nf->height();
        QVERIFY(nf->Zapisz());
        Uzytkownik::CzytajPliki(nf);
        // The label was set without a closing line break; the file adds one, and reading brings it
        // into the label. The height checked next must stay that of two lines.
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("pierwsza\r\ndruga\r\n"));
        QCOMPARE(nf->height(), wysokosc);
        // The editor shows the empty line after the last break, where the cursor can go.
        QTest::mouseDClick(Uzytkownik::EtykietaTresci(nf), Qt::LeftButton);
        QVERIFY(nf->EdycjaTresci());
        QVERIFY(nf->height() > wysokosc);
    }

    // With pisany false the text is put into the label before editing; with it true the note
    // starts empty and the text is typed. Typed bodies use a plain line feed, set ones CRLF.
    void edytorNaMiejscuEtykiety_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("pisany");
        QTest::newRow("title") << true << "Zakupy Hj żółć" << false;
        QTest::newRow("title-typed") << true << "Zakupy Hj żółć" << true;
        QTest::newRow("body-line") << false << "mleko i chleb" << false;
        QTest::newRow("body-three-lines") << false << "pierwsza\r\ndruga Hj\r\ntrzecia żółć" << false;
        QTest::newRow("body-three-lines-typed") << false << "pierwsza\ndruga Hj\ntrzecia żółć" << true;
        // Six repeats give 174 characters without a line break, so the lines come from wrapping
        // alone and both widgets must wrap at the same words.
        QTest::newRow("body-wrapped") << false << QString("zakupy mleko chleb masło ser ").repeated(6) << false;
    }
    // Draws the label and its editor and compares the pixels, so a shift in font, margin, line
    // height or wrapping fails the test.
    void edytorNaMiejscuEtykiety()
    {
        QFETCH(bool, tytul);
        QFETCH(QString, tekst);
        QFETCH(bool, pisany);
        // One ground for labels and editors, so that only the text can differ.
        Konfig->SetTytulKolorTla_1(Kolor::clWhite);
        Konfig->SetTytulKolorTla_2(Kolor::clWhite);
        Konfig->SetTrescKolorTla(Kolor::clWhite);
        TNotatkaForm *nf = otworz(nowyPlik());
        TVxLabel *etykieta = tytul ? Uzytkownik::EtykietaTytulu(nf) : Uzytkownik::EtykietaTresci(nf);
        etykieta->SetCaption(pisany ? QString() : tekst);
        nf->SetZlozona(false); // lays the note out for its text
        QImage przed = obraz(etykieta);

        Uzytkownik::WybierzZMenu(nf, tytul ? u"Edytuj tytuł"_s : u"Edytuj treść"_s);
        QWidget *edytor = tytul ? static_cast<QWidget *>(Uzytkownik::EdytorTytulu(nf)) : Uzytkownik::EdytorTresci(nf);
        if (pisany)
            pisz(edytor, tekst);
        QVERIFY(edytor->isVisible());
        // Position and height must match for both fields; the full geometry is compared for the
        // body alone, because the title editor has another width.
        QCOMPARE(edytor->y(), etykieta->y());
        QCOMPARE(edytor->height(), etykieta->height());
        if (!tytul) {
            QCOMPARE(edytor->geometry(), etykieta->geometry());
            QVERIFY(!Uzytkownik::EdytorTresci(nf)->verticalScrollBar()->isVisible());
            QCOMPARE(Uzytkownik::EdytorTresci(nf)->verticalScrollBar()->value(), 0);
            Uzytkownik::EdytorTresci(nf)->setCursorWidth(0); // the text alone is compared
        }
        // The editor is drawn before Escape hides it. In the typed rows the label's first picture
        // was of an empty text, so it is taken again once the edit has ended.
        QImage w = obraz(edytor);
        if (pisany) {
            QTest::keyClick(edytor, Qt::Key_Escape);
            QVERIFY(!etykieta->isHidden());
            przed = obraz(etykieta);
        }
        // The title editor is narrower than the label and shows its cursor after the text.
        const int szer = tytul ? Uzytkownik::EtykietaTytulu(nf)->PrzesTekstuX()
                                     + QFontMetrics(Uzytkownik::EdytorTytulu(nf)->font()).horizontalAdvance(tekst) - 1
                               : w.width();
        // The body is compared over its full width. The title stops one pixel short of the text's
        // end to leave out the cursor: with PrzesTekstuX() at 4 and a text 90 wide, szer is 93,
        // which covers columns 0 to 92.
        QCOMPARE(w.copy(0, 0, szer, w.height()), przed.copy(0, 0, szer, przed.height()));
    }
    void paskiPrzewijaniaTresci_data()
    {
        QTest::addColumn<bool>("autoRozmiar");
        QTest::addColumn<int>("linie");
        QTest::addColumn<bool>("pasek");
        // 150 x 90 without automatic size: 69 pixels of body, five lines of 13.
        QTest::newRow("sized-fits") << false << 5 << false;
        // Six lines of 13 take 78 pixels and do not fit in 69, while five take 65.
        QTest::newRow("sized-overflows") << false << 6 << true;
        QTest::newRow("auto-size") << true << 12 << false;
    }
    void paskiPrzewijaniaTresci()
    {
        QFETCH(bool, autoRozmiar);
        QFETCH(int, linie);
        QFETCH(bool, pasek);
        const QString plik = nowyPlik();
        // The size settings are written to the file before the note is opened, so that it starts
        // with them.
        zapiszNotatke(plik, userData(QStringLiteral("<AutoRozmiar>%1</AutoRozmiar>"
                                                    "<PanelMain><Width>150</Width><Height>90</Height></PanelMain>")
                                         .arg(autoRozmiar ? QStringLiteral("T") : QStringLiteral("F"))));
        TNotatkaForm *nf = otworz(plik);
        QStringList l;
        for (int i = 0; i < linie; ++i)
            l << QStringLiteral("linia %1").arg(i + 1);
        // Joining leaves no break after the last line, which would give the editor an empty line
        // more and upset the count of five or six.
        Uzytkownik::EtykietaTresci(nf)->SetCaption(l.join(QStringLiteral("\r\n")));
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        QCoreApplication::processEvents();
        QCOMPARE(Uzytkownik::EdytorTresci(nf)->verticalScrollBar()->isVisible(), pasek);
        QCOMPARE(Uzytkownik::EdytorTresci(nf)->horizontalScrollBar()->isVisible(), false);
        QCOMPARE(Uzytkownik::EdytorTresci(nf)->verticalScrollBar()->value(), 0);
        // The wheel scrolls only text that does not fit.
        QWidget *v = Uzytkownik::EdytorTresci(nf)->viewport();
        // An angle delta of -360 is three wheel notches of 120 downwards. The event goes to the
        // viewport, where a scroll area receives its wheel input.
        QWheelEvent kolko(QPointF(5, 5), v->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -360), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(v, &kolko);
        QCOMPARE(Uzytkownik::EdytorTresci(nf)->verticalScrollBar()->value() > 0, pasek);
    }

    // ---- saving while typing ----

    void zapisPodczasPisania_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("title") << true;
        QTest::newRow("body") << false;
    }
    // Typing must be saved after a pause of 2000 milliseconds without ending the edit or
    // disturbing the focus, cursor, selection or modified flag.
    void zapisPodczasPisania()
    {
        QFETCH(bool, tytul);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        nf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nf));
        int zapisy = 0;
        Uzytkownik::LiczZapisy(nf, zapisy);
        // Reads the file afresh at each call: the body from its own file without the byte order
        // mark, the title from the note's XML. An XML file that fails to load gives an empty text.
        const auto zapisanyTekst = [&] {
            if (!tytul)
                return QString::fromUtf8(czytajPlik(PlikTresci(nazwa)).mid(bom.size()));
            TvxXML xml;
            return xml.LoadFromFile(nazwa) ? xml.NodeByName(QStringLiteral("Wiszka"))->NodeByName(QStringLiteral("Comp"))
                                                 ->NodeByName(QStringLiteral("lTytul"))
                                                 ->NodeValueDf(QStringLiteral("Caption"), QString())
                                           : QString();
        };
        QTest::mouseDClick(tytul ? Uzytkownik::EtykietaTytulu(nf) : Uzytkownik::EtykietaTresci(nf), Qt::LeftButton);
        QWidget *edytor = tytul ? static_cast<QWidget *>(Uzytkownik::EdytorTytulu(nf)) : Uzytkownik::EdytorTresci(nf);
        ZegarTimerow::Uplyw(10000);
        QCOMPARE(zapisy, 0); // entering editing is no typing

        QTest::keyClick(edytor, Qt::Key_End, Qt::ControlModifier);
        pisz(edytor, QStringLiteral("Do"));
        // The second typing comes at 1500 and the clock then stops at 3499, one short of 2000
        // after it. Had the wait run on from the first keys, a save would have come at 2000.
        ZegarTimerow::Uplyw(1500);
        pisz(edytor, QStringLiteral("mż"));
        ZegarTimerow::Uplyw(1999);
        QCOMPARE(zapisy, 0); // every keystroke starts the wait afresh
        QVERIFY(!zapisanyTekst().contains(QStringLiteral("Domż")));
        // A selection made after typing is no change and must survive the save.
        QTest::keyClick(edytor, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(edytor, Qt::Key_Left, Qt::ShiftModifier);
        // Position and selected text together show whether the save moved the cursor or dropped
        // the selection. Both are read anew at each call, for the comparison before and after.
        const auto kursor = [&] {
            if (tytul)
                return QPair<int, QString>(Uzytkownik::EdytorTytulu(nf)->cursorPosition(), Uzytkownik::EdytorTytulu(nf)->selectedText());
            return QPair<int, QString>(Uzytkownik::EdytorTresci(nf)->textCursor().position(), Uzytkownik::EdytorTresci(nf)->textCursor().selectedText());
        };
        const auto przed = kursor();
        QCOMPARE(przed.second, QStringLiteral("mż"));
        // The flag is compared with its value before the save, whatever that was, so saving must
        // not reset it.
        const bool zmieniony = tytul ? Uzytkownik::EdytorTytulu(nf)->isModified() : Uzytkownik::EdytorTresci(nf)->document()->isModified();

        // The last millisecond of the wait, which brings the save.
        ZegarTimerow::Uplyw(1);
        QCOMPARE(zapisy, 1);
        QVERIFY(zapisanyTekst().contains(QStringLiteral("Domż")));
        QVERIFY(tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci());
        QVERIFY(edytor->isVisible());
        QVERIFY(edytor->hasFocus());
        QCOMPARE(kursor(), przed);
        QCOMPARE(tytul ? Uzytkownik::EdytorTytulu(nf)->isModified() : Uzytkownik::EdytorTresci(nf)->document()->isModified(), zmieniony);
        ZegarTimerow::Uplyw(10000);
        QCOMPARE(zapisy, 1); // once per pause in typing

        // Ending the edit saves at once; nothing is left pending after it.
        pisz(edytor, QStringLiteral("!"));
        QTest::keyClick(edytor, Qt::Key_Escape);
        QCOMPARE(zapisy, 2);
        // The "!" started a new wait; running well past it shows that ending the edit left no
        // second save behind.
        ZegarTimerow::Uplyw(10000);
        QCOMPARE(zapisy, 2);
        // The "!" replaced the selected "mż", so "Domż" became "Do!", which also proves the
        // selection outlived the save.
        QVERIFY(zapisanyTekst().contains(QStringLiteral("Do!")));
    }
    // A failed save during typing stays silent, the end of the edit reports it, and the text is
    // kept until the file can be written.
    void zapisPodczasPisaniaBezKomunikatu()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        // A folder where the body file should be: the file cannot be replaced.
        QVERIFY(QFile::remove(PlikTresci(nazwa)));
        // The folder takes the body file's path, so the file has to be removed first.
        QVERIFY(QDir().mkdir(PlikTresci(nazwa)));
        pisz(Uzytkownik::EdytorTresci(nf), QStringLiteral("ważne"));
        QString komunikat;
        // The answer is arranged before the clock moves, because a box would hold up the test
        // until answered. Its text lands in komunikat, which stays empty if none comes.
        odpowiedzKomunikatowi(komunikat);
        ZegarTimerow::Uplyw(2000);
        QCoreApplication::processEvents();
        QCOMPARE(komunikat, QString()); // no box every pause in typing on a full disk
        QVERIFY(nf->EdycjaTresci());

        // The next save point tells the user.
        odpowiedzKomunikatowi(komunikat);
        QTest::keyClick(Uzytkownik::EdytorTresci(nf), Qt::Key_Escape);
        QVERIFY(komunikat.contains(PlikTresci(nazwa)));
        // The failed save must not cost the user the text: the label still holds it.
        QVERIFY(Uzytkownik::TrescPokazana(nf).contains(QStringLiteral("ważne")));

        // Once the file can be written, typing is saved again.
        QVERIFY(QDir().rmdir(PlikTresci(nazwa)));
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        pisz(Uzytkownik::EdytorTresci(nf), QStringLiteral("!"));
        ZegarTimerow::Uplyw(2000);
        // "ważne" was typed while saving failed, so finding it here shows that the later save
        // writes the whole text and not just the new "!".
        QVERIFY(czytajPlik(PlikTresci(nazwa)).contains(QStringLiteral("ważne").toUtf8()));
    }

    void dwuklikZwinietegoTytulu_data()
    {
        QTest::addColumn<bool>("klikniecieRozwija");
        QTest::newRow("expands") << true;
        QTest::newRow("edits") << false;
    }
    // On a folded note the setting decides what a double click on the title does: unfold it
    // without editing, or edit the title and leave it folded.
    void dwuklikZwinietegoTytulu()
    {
        QFETCH(bool, klikniecieRozwija);
        Konfig->SetKlikniecieRozwija(klikniecieRozwija);
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->SetZlozona(true);
        QTest::mouseDClick(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton);
        QCOMPARE(nf->Zlozona(), !klikniecieRozwija);
        QCOMPARE(nf->EdycjaTytulu(), !klikniecieRozwija);
        // Expanding makes no editor.
        QCOMPARE(Uzytkownik::EdytorTytulu(nf) == nullptr, klikniecieRozwija);
        // The null test comes first because the "expands" row has no editor to ask; in the "edits"
        // row the editor must exist and be shown.
        QVERIFY(!Uzytkownik::EdytorTytulu(nf) || !Uzytkownik::EdytorTytulu(nf)->isHidden());
        // The body label is hidden exactly while the note stays folded. isHidden looks at the
        // label's own state, not at whether the window is on screen.
        QVERIFY(Uzytkownik::EtykietaTresci(nf)->isHidden() == !klikniecieRozwija);
    }
    // The window of a note read at start is made at the note's final size, not at the
    // designed size and resized before it is seen.
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstNoteEdycja)
#include "tst_note_edycja.moc"
