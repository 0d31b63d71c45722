/*
 * Works a note's context menu as a user does and checks the note, its files and the clipboard
 * afterwards. Notes come from the main form, and the menu is built at its first opening, so the
 * state tests run both with a menu built before the state changed and with one built after.
 * Opening the menu refreshes its check marks, hidden items and greyed items from the note; the
 * item's action then acts on the note. The clipboard is shared by the whole session, so the
 * copying test first puts a known text there.
 */
#include "TestNaEkranie.h"

// The note's context menu and the clipboard.
class TstMenuNotatki final : public TTestNaEkranie
{
    Q_OBJECT
private slots:
    // ---- the context menu ----

    void menuPozycje()
    {
        // The menu is closed again before its items are read: the actions outlive the popup, so
        // names, texts and icons can be compared without it on screen.
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        QVERIFY(!Uzytkownik::MenuNotatki(nf)); // built when it first opens
        OtworzMenu(nf);
        Uzytkownik::MenuNotatki(nf)->close();
        QStringList nazwy;
        QStringList teksty;
        for (const QAction *a : Uzytkownik::MenuNotatki(nf)->actions()) {
            nazwy << a->objectName();
            teksty << (a->isSeparator() ? QStringLiteral("-") : BezSkrotu(a->text()));
        }
        // Names and texts are checked in two parallel lists, separators included, so a moved,
        // added or dropped item fails here. Other tests find items by these names or texts, and a
        // change here has to be followed there.
        QCOMPARE(nazwy, QStringList({"Dodaj1", "Dodajzeschowka1", "N4", "Edytujtytu1", "Edytujtre1", "N5",
                                     "Alarm1", "Kolor1", "Listakontrolna1", "N2", "Zawszenawierzchu1", "Zablokowana1",
                                     "Automatycznyrozmiar1", "Zwinita1", "Ukryj1", "N1", "ytudoschowka1",
                                     "redoschowka1", "N3", "Usu1"}));
        QCOMPARE(teksty, QStringList({"Nowa wiszka", "Nowa ze schowka", "-", "Edytuj tytuł", "Edytuj treść",
                                      "-", "Alarm", "Kolor", "Lista kontrolna", "-", "Zawsze na wierzchu", "Zablokowana",
                                      "Automatyczny rozmiar", "Zwinięta", "Ukryj", "-", "Tytuł -> do schowka",
                                      "Treść -> do schowka", "-", "Usuń"}));
        QStringList zIkona;
        for (const QAction *a : Uzytkownik::MenuNotatki(nf)->actions())
            if (!a->icon().isNull())
                zIkona << BezSkrotu(a->text());
        QCOMPARE(zIkona, QStringList({"Nowa wiszka", "Usuń"}));
        for (const QString &t : zIkona)
            QVERIFY(!Uzytkownik::PozycjaMenu(nf, t)->icon().pixmap(16, 16).isNull());
        // One picture for all notes: another note's menu shows the same icons.
        TNotatkaForm *inna = FMainForm->Wiszka_Nowa();
        // Equal cache keys mean that both icons share one image; two images drawn alike would have
        // different keys.
        for (const QString &t : zIkona)
            QCOMPARE(Uzytkownik::PozycjaMenu(inna, t)->icon().cacheKey(), Uzytkownik::PozycjaMenu(nf, t)->icon().cacheKey());
    }

    // The calls give no value for the last column, menuPrzed: each makes a pair of rows, and the
    // suffix names the one whose menu was built before. The names in zaznaczone must stand in the
    // menu's order, since they are compared as a list.
    void menuStany_data()
    {
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("zaznaczone"); // the checked items, by name, in the menu's order
        QTest::addColumn<QString>("ukryte");
        QTest::addColumn<QString>("wylaczone");
        QTest::addColumn<bool>("menuPrzed");
        dwaWiersze("defaults", ", menu built before", "", "Automatycznyrozmiar1", "", "");
        dwaWiersze("collapsed", ", menu built before", "collapsed", "Automatycznyrozmiar1 Zwinita1", "Edytujtre1", "");
        dwaWiersze("fixed size", ", menu built before", "fixed", "", "", "Zwinita1");
        dwaWiersze("on top, locked, alarm", ", menu built before", "ontop locked alarm",
                   "Alarm1 Zawszenawierzchu1 Zablokowana1 Automatycznyrozmiar1", "", "");
        dwaWiersze("title edited", ", menu built before", "title", "Automatycznyrozmiar1", "Edytujtytu1", "");
        dwaWiersze("body edited", ", menu built before", "body", "Automatycznyrozmiar1", "Edytujtre1", "");
        dwaWiersze("fixed, body edited", ", menu built before", "fixed body", "", "Edytujtre1", "Zwinita1");
    }
    // The words of stan are put on the note by its own setters, double-clicks and its file. Then
    // the menu is opened and each item is checked against the row.
    void menuStany()
    {
        QFETCH(QString, stan);
        QFETCH(QString, zaznaczone);
        QFETCH(QString, ukryte);
        QFETCH(QString, wylaczone);
        QFETCH(bool, menuPrzed);
        const QStringList s = stan.split(u' ', Qt::SkipEmptyParts);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        if (menuPrzed) {
            OtworzMenu(nf);
            Uzytkownik::MenuNotatki(nf)->close();
        }
        if (s.contains("alarm")) {
            // The alarm's flag comes from the note file.
            const QString plik = nf->Plik;
            // The note is saved first, so that the file on disk holds its present state and the
            // flag is the only thing changed when the file is read back.
            QVERIFY(nf->Zapisz());
            TvxXML xml;
            QVERIFY(xml.LoadFromFile(plik));
            xml.NodeByName(QStringLiteral("Wiszka"))->NodeByName(QStringLiteral("UserData"))
                ->NodeByName(QStringLiteral("Alarm_Dziala"))->SetValueBool(true);
            xml.SaveToFile(plik);
            Uzytkownik::CzytajPliki(nf);
            QVERIFY(nf->Alarm_Dziala());
        }
        nf->SetZlozona(s.contains("collapsed"));
        nf->SetAutoRozmiar(!s.contains("fixed"));
        nf->SetStayOnTop(s.contains("ontop"));
        nf->SetZablokowana(s.contains("locked"));
        // Double-clicks start editing without the menu.
        if (s.contains("title"))
            QTest::mouseDClick(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton);
        if (s.contains("body"))
            QTest::mouseDClick(Uzytkownik::EtykietaTresci(nf), Qt::LeftButton);
        // Makes sure that the double-clicks did start the editing the row asks for; otherwise the
        // menu would be checked against a state the note is not in.
        QVERIFY(nf->EdycjaTytulu() == s.contains("title") && nf->EdycjaTresci() == s.contains("body"));
        QCOMPARE((Uzytkownik::MenuNotatki(nf) != nullptr), menuPrzed);
        const QStringList z = zaznaczone.split(u' ', Qt::SkipEmptyParts);
        const QStringList u = ukryte.split(u' ', Qt::SkipEmptyParts);
        const QStringList w = wylaczone.split(u' ', Qt::SkipEmptyParts);
        // The states the menu sets are set at each opening, whatever the last one left.
        for (QAction *a : menuPrzed ? Uzytkownik::MenuNotatki(nf)->actions() : QList<QAction *>()) {
            // Each state is deliberately set to the opposite of what the row expects: marks are
            // turned over, hidden edit items shown and the collapse item's greying reversed. An
            // opening that left any of them alone would fail below. With no menu built yet the
            // list is empty and nothing is done.
            const QString n = a->objectName();
            if (a->isCheckable())
                a->setChecked(!z.contains(n));
            if (n.startsWith(QStringLiteral("Edytuj")))
                a->setVisible(u.contains(n));
            if (n == QStringLiteral("Zwinita1"))
                a->setEnabled(w.contains(n));
        }
        OtworzMenu(nf);
        QStringList zaznaczoneTeraz;
        for (const QAction *a : Uzytkownik::MenuNotatki(nf)->actions()) {
            const QString n = a->objectName();
            if (a->isChecked())
                zaznaczoneTeraz << n;
            if (a->isSeparator())
                continue;
            // Not equal here reads as: visible exactly when the row does not list the item as
            // hidden. Separators were passed over above, since these rows describe items only.
            QVERIFY2(a->isVisible() != u.contains(n), qPrintable(n));
            // A hidden item is disabled with it.
            QVERIFY2(a->isEnabled() == (a->isVisible() && !w.contains(n)), qPrintable(n));
        }
        QCOMPARE(zaznaczoneTeraz, z);
        Uzytkownik::MenuNotatki(nf)->close();
    }

    // Pairs each checkable item with the getter of the flag it drives, so that one loop covers
    // them. An item is triggered twice and the flag must return to its first value, so the next
    // item starts from the note's initial state.
    void menuPrzelaczaFlagi()
    {
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        const QList<std::pair<QAction *, bool (TNotatkaForm::*)() const>> pozycje{
            {Uzytkownik::PozycjaMenu(nf, QStringLiteral("Zawsze na wierzchu")), &TNotatkaForm::StayOnTop},
            {Uzytkownik::PozycjaMenu(nf, QStringLiteral("Zablokowana")), &TNotatkaForm::Zablokowana},
            {Uzytkownik::PozycjaMenu(nf, QStringLiteral("Zwinięta")), &TNotatkaForm::Zlozona},
            {Uzytkownik::PozycjaMenu(nf, QStringLiteral("Automatyczny rozmiar")), &TNotatkaForm::AutoRozmiar},
        };
        for (const auto &[akcja, flaga] : pozycje) {
            const bool przed = (nf->*flaga)();
            akcja->trigger();
            QVERIFY2((nf->*flaga)() != przed, qPrintable(akcja->objectName()));
            akcja->trigger();
            QVERIFY2((nf->*flaga)() == przed, qPrintable(akcja->objectName()));
        }
        // Without automatic size the collapse is greyed out and does nothing.
        Uzytkownik::PozycjaMenu(nf, QStringLiteral("Automatyczny rozmiar"))->trigger();
        // The menu is opened after the size became fixed, because the greying is set at opening.
        // The collapse item is then triggered all the same, and the note must stay expanded.
        OtworzMenu(nf);
        Uzytkownik::PozycjaMenu(nf, QStringLiteral("Zwinięta"))->trigger();
        QVERIFY(!nf->Zlozona());
        Uzytkownik::MenuNotatki(nf)->close();
    }

    // The count of 2 rests on the test starting with no notes. The path is copied out before the
    // deletion, because the note itself is gone by the time the files are looked for.
    void nowaIUsun()
    {
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        Uzytkownik::PozycjaMenu(nf, QStringLiteral("Nowa wiszka"))->trigger();
        QCOMPARE(LiczbaNotatek(), 2);
        const QString plik = nf->Plik;
        QVERIFY(QFileInfo::exists(plik));
        QVERIFY(QFileInfo::exists(PlikTresci(plik)));
        QPointer<TNotatkaForm> usuwana = nf;
        Uzytkownik::PozycjaMenu(nf, QStringLiteral("Usuń"))->trigger(); // no question asked
        QVERIFY(!QFileInfo::exists(plik));
        QVERIFY(!QFileInfo::exists(PlikTresci(plik)));
        // The note frees itself through a deferred delete, which would otherwise wait for an event
        // loop. Sending those events now lets the QPointer show whether it is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!usuwana);
        QCOMPARE(LiczbaNotatek(), 1);
        // Asked a second time after the note was freed: its closing must not write the deleted
        // file back.
        QVERIFY(!QFileInfo::exists(plik));
    }

    // ---- clipboard ----

    void nowaZeSchowka_data()
    {
        // The second column is the text the new note shows. Lone LF breaks become CR LF, while
        // no-break spaces and the Unicode line and paragraph separators pass unchanged.
        QTest::addColumn<QString>("schowek");
        QTest::addColumn<QString>("tresc");
        QTest::newRow("polish") << "Zażółć gęślą jaźń" << "Zażółć gęślą jaźń";
        QTest::newRow("lines") << "pierwsza\r\ndruga\ntrzecia" << "pierwsza\r\ndruga\r\ntrzecia";
        QTest::newRow("empty") << "" << "";
        // Text from the web or a word processor: no-break spaces and Unicode separators stay.
        QTest::newRow("no-break-spaces") << "5\u00a0kg\u2028w\u00a0domu\u2029koniec"
                                         << "5\u00a0kg\u2028w\u00a0domu\u2029koniec";
    }
    void nowaZeSchowka()
    {
        QFETCH(QString, schowek);
        QFETCH(QString, tresc);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        // The empty row clears the clipboard instead of setting an empty text, so the menu item
        // meets a clipboard that offers no text at all.
        if (schowek.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(schowek);
        Uzytkownik::PozycjaMenu(nf, QStringLiteral("Nowa ze schowka"))->trigger();
        QCOMPARE(LiczbaNotatek(), 2);
        // The newest form stands last in the screen's list, which is how the note just made is
        // found; the check after it makes sure that it is a note and not the first one.
        auto *nowa = qobject_cast<TNotatkaForm *>(TEkran::Forms().constLast());
        QVERIFY(nowa && nowa != nf);
        QCOMPARE(Uzytkownik::TrescPokazana(nowa), tresc);
        QVERIFY(nowa->isVisible());
        QVERIFY(!Uzytkownik::EdytorTresci(nowa)); // the new note is no editor until it is edited
        // Only now is there an editor to look at. In the document's raw text a paragraph separator
        // stands where the label has CR LF, so the expected text is converted before the
        // comparison.
        QTest::mouseDClick(Uzytkownik::EtykietaTresci(nowa), Qt::LeftButton);
        // The editor's raw text: its plain-text export would turn no-break spaces into spaces.
        QCOMPARE(Uzytkownik::EdytorTresci(nowa)->document()->toRawText(),
                 QString(tresc).replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator)));
        // Not saved by this: the body file still holds the new note's first save.
        QCOMPARE(czytajPlik(PlikTresci(nowa->Plik)), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Treść\r\n").toUtf8());
    }

    // The texts have LF where the note holds CR LF: that is what reading the clipboard must give.
    // The last column is filled by the pairing helper, once with the editors made before and once
    // without.
    void doSchowka_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<QString>("oczekiwany");
        QTest::addColumn<bool>("edytoryPrzed");
        dwaWiersze("title item", ", editors made before", "title-item", "Zakupy");
        dwaWiersze("body item", ", editors made before", "body-item", "mleko\nchleb\u00a0razowy");
        dwaWiersze("title editor middle", ", editors made before", "title-editor", "Zakupy i ser");
        dwaWiersze("body editor middle", ", editors made before", "body-editor", "mleko\nchleb\u00a0razowy\nser");
        dwaWiersze("title item while edited", ", editors made before", "title-edited-item", "Zakupy i ser");
    }
    void doSchowka()
    {
        QFETCH(QString, jak);
        QFETCH(QString, oczekiwany);
        QFETCH(bool, edytoryPrzed);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        if (edytoryPrzed) {
            QTest::mouseDClick(Uzytkownik::EtykietaTresci(nf), Qt::LeftButton);
            QTest::mouseDClick(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton);
            Uzytkownik::Opusc(nf);
        }
        QCOMPARE(Uzytkownik::EdytorTresci(nf) != nullptr, edytoryPrzed);
        // The captions are set after the editors may have been made and closed. A copy taken from
        // a closed editor's older text, instead of from what the note shows, would fail here.
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("Zakupy"));
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("mleko\r\nchleb\u00a0razowy"));
        // A different text is put there first, so an item that copied nothing cannot pass on what
        // an earlier row left.
        QGuiApplication::clipboard()->setText(QStringLiteral("stare"));
        if (jak == "title-item") {
            Uzytkownik::PozycjaMenu(nf, QStringLiteral("Tytuł -> do schowka"))->trigger();
        } else if (jak == "body-item") {
            Uzytkownik::PozycjaMenu(nf, QStringLiteral("Treść -> do schowka"))->trigger();
        } else if (jak == "body-editor") {
            Uzytkownik::PozycjaMenu(nf, QStringLiteral("Edytuj treść"))->trigger();
            Uzytkownik::EdytorTresci(nf)->moveCursor(QTextCursor::End);
            Uzytkownik::EdytorTresci(nf)->insertPlainText(QStringLiteral("\nser"));
            // A middle click in a text field commonly pastes on X11. Here it copies the whole
            // text, and the document must come out the same as before the click.
            QTest::mousePress(Uzytkownik::EdytorTresci(nf)->viewport(), Qt::MiddleButton);
            QTest::mouseRelease(Uzytkownik::EdytorTresci(nf)->viewport(), Qt::MiddleButton);
            // Copied, nothing pasted.
            QCOMPARE(Uzytkownik::EdytorTresci(nf)->document()->toRawText(),
                     QString(oczekiwany).replace(u'\n', QChar::ParagraphSeparator));
        } else {
            // This branch serves two rows: the title is retyped in its editor, and then copied
            // either by a middle click there or by the menu item. In both cases the new text is
            // expected, though the edit has not been ended.
            Uzytkownik::PozycjaMenu(nf, QStringLiteral("Edytuj tytuł"))->trigger();
            Uzytkownik::EdytorTytulu(nf)->setText(QStringLiteral("Zakupy i ser"));
            if (jak == "title-editor") {
                QTest::mousePress(Uzytkownik::EdytorTytulu(nf), Qt::MiddleButton);
                QTest::mouseRelease(Uzytkownik::EdytorTytulu(nf), Qt::MiddleButton);
                QCOMPARE(Uzytkownik::EdytorTytulu(nf)->text(), oczekiwany);
                QVERIFY(!nf->Zlozona()); // the editor copies; only the label collapses
            } else {
                Uzytkownik::PozycjaMenu(nf, QStringLiteral("Tytuł -> do schowka"))->trigger();
            }
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), oczekiwany);
    }

};

QTEST_MAIN(TstMenuNotatki)
#include "tst_menu_notatki.moc"
