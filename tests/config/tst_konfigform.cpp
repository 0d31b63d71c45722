// The settings dialog as a whole: its pages and focus, the preview and its undoing, OK
// saving, numbers, a second opening, the autostart, and a save that fails.

#include "TestKonfigFormy.h"

// Each test starts from the base class's init: default settings in the global Konfig, a new folder
// with a settings file, and three empty notes. The dialog changes Konfig at once, while it is
// open, so the tests look there for the preview and compare with a fresh TKonfig for the undoing.
class TstKonfigForm final : public TTestKonfigForm
{
    Q_OBJECT

private slots:
    // The three ways to leave without OK. The last word is not one that zamknij knows, so it falls
    // through to close().
    void podgladICofniecie_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::newRow("Anuluj") << QStringLiteral("Anuluj");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("close box") << QStringLiteral("zamkniecie");
    }
    // Changes a colour and a font, checks that the notes follow at once, then leaves without OK
    // and expects both undone and the stored "Konfig" untouched.
    void podgladICofniecie()
    {
        QFETCH(QString, jak);
        const QByteArray plikPrzed = zawartosc(plikUstawien());
        TKonfigForm *f = otworz();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Konfiguracja"));

        wybierzKolor(f->cbTytul_Tlo_1, QStringLiteral("Czerwony"));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->KolorTla1(), Kolor::clRed);

        // Has to be set up before the click: the click does not return until the font dialog
        // closes, and only the timer can act inside that dialog's loop.
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QFont q(QStringLiteral("DejaVu Serif"));
            q.setPointSize(12);
            q.setItalic(true);
            d->Czcionka->setCurrentFont(q);
            d->accept();
        });
        QTest::mouseClick(f->bbTytul_Font, Qt::LeftButton);
        QCOMPARE(Konfig->TytulFont().Size, 12);
        QVERIFY(Konfig->TytulFont().ma(TFont::fsItalic));
        // The default title font is bold and the chosen one is not, so the choice replaces the
        // style and does not add to it.
        QVERIFY(!Konfig->TytulFont().ma(TFont::fsBold));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->Font(), Konfig->TytulFont());
        QCOMPARE(f->lTytul_Font->Font(), Konfig->TytulFont());

        zamknij(f, jak);
        // Equal to the defaults because the one known value in the prepared file, 8421504, is
        // itself the default.
        QCOMPARE(*Konfig, TKonfig());
        for (TNotatkaForm *nf : notatki()) {
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->KolorTla1(), TKonfig().TytulKolorTla_1());
            QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->Font(), TKonfig().TytulFont());
        }
        QVERIFY(!KonfigForm);
        // Only the dialog's place was stored; "Konfig" is as it was.
        QVERIFY(zawartosc(plikUstawien()) != plikPrzed);
        // Zapisz drops unknown children of "Konfig", so this one still being there shows that the
        // settings were not saved.
        QCOMPARE(wartosc(plikUstawien(), QStringLiteral("Konfig"), QStringLiteral("Nieznany")), QStringLiteral("1"));
        QVERIFY(wartosc(plikUstawien(), QStringLiteral("KonfigForm"), QStringLiteral("FormPos")) != QStringLiteral("(brak elementu)"));
    }

    // Opened, the dialog has the focus on its pages, not on OK: Space confirms nothing.
    void fokusNaStronach()
    {
        TKonfigForm *f = otworz();
        // A widget reports focus only while its window is active, hence the wait before the check.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(f->pc->hasFocus());
        // Sent to whatever has the focus: were that the OK button, Space would press it and close
        // the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(KonfigForm, f);
        QVERIFY(f->isVisible());
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // A row's caption ends clear of the number box beside it.
    void podpisyNieDotykajaPol()
    {
        TKonfigForm *f = otworz();
        const QList<std::pair<QLabel *, QWidget *>> pary = {
            {f->Label4, f->seAB_WartMax}, {f->Label9, f->seAB_WartMin}, {f->Label10, f->seZlozAutoCzas},
            {f->Label15, f->seMinSzerOkna}, {f->Label13, f->seMaxSzerOkna}, {f->Label14, f->seAlarmMig}};
        for (const auto &[podpis, pole] : pary) {
            // Measures the text itself, not the label, since a label can be wider than what it
            // shows.
            const int koniec = podpis->x() + podpis->fontMetrics().horizontalAdvance(BezSkrotu(podpis->text()));
            // At least two pixels must stay free: a caption ending at 100 needs its box to start
            // at 102 or later.
            QVERIFY2(koniec + 2 <= pole->x(), qPrintable(QStringLiteral("%1 ends at %2, its box starts at %3")
                                                            .arg(podpis->text()).arg(koniec).arg(pole->x())));
        }
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // Follows a colour and a typed number from the preview into the file, and checks that the
    // other section of the file survives the saving.
    void okZapisuje()
    {
        TKonfigForm *f = otworz();
        wybierzKolor(f->cbTresc_Tlo, QStringLiteral("Żółty"));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTresci(nf)->KolorTla1(), Kolor::clYellow);
        f->seMaxSzerOkna->setFocus();
        // Without the selection the digits would join the number already in the box instead of
        // replacing it.
        f->seMaxSzerOkna->selectAll();
        QTest::keyClicks(f->seMaxSzerOkna, "321");
        // Checked before Enter: typing alone is enough to change Konfig.
        QCOMPARE(Konfig->MaxSzerokosc(), 321);
        // Enter in a number box is OK.
        QTest::keyClick(f->seMaxSzerOkna, Qt::Key_Return);
        QVERIFY(!KonfigForm);
        // Carries out deletions put off with deleteLater now, before the file is examined.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString p = plikUstawien();
        QCOMPARE(wartosc(p, QStringLiteral("Konfig"), QStringLiteral("TrescKolorTla")), QString::number(Kolor::clYellow));
        QCOMPARE(wartosc(p, QStringLiteral("Konfig"), QStringLiteral("MaxSzerokosc")), QStringLiteral("321"));
        QCOMPARE(wartosc(p, QStringLiteral("Konfig"), QStringLiteral("Nieznany")), QStringLiteral("(brak)"));
        // An empty text, not "(brak)": FormPos is there but has only child elements and no value
        // of its own.
        QCOMPARE(wartosc(p, QStringLiteral("AlarmSetForm"), QStringLiteral("FormPos")), QString());
        TvxXML xml;
        xml.LoadFromFile(p);
        // wartosc reaches only one level below a section, so Top is found through the nodes.
        const TvxXMLNode *fp = xml.MainNode().NodeByName(QStringLiteral("AlarmSetForm"))->NodeByName(QStringLiteral("FormPos"));
        QCOMPARE(fp->NodeValueDf(QStringLiteral("Top"), 0), 5);
        QVERIFY(xml.MainNode().NodeByName(QStringLiteral("KonfigForm")));
        // The whole settings as the file now holds them.
        TKonfig zPliku;
        zPliku.Czytaj(p);
        QCOMPARE(zPliku, *Konfig);
        // The same seventeen elements that przykladPliku in tst_konfig.cpp lists; a new stored
        // setting changes this number as well.
        QCOMPARE(xml.MainNode().NodeByName(QStringLiteral("Konfig"))->Count(), 17);
    }

    // The box to type into, the keys, and the text the box must show afterwards.
    void liczby_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wpis");
        QTest::addColumn<QString>("pokazane");
        QTest::newRow("not a number") << QStringLiteral("seAB_OpMinus") << QStringLiteral("-") << QStringLiteral("0");
        QTest::newRow("emptied") << QStringLiteral("seAlarmMig") << QString() << QStringLiteral("0");
        // The box shows its upper limit while Konfig keeps the 2000000 that was typed; the test
        // body treats this box apart for that reason.
        QTest::newRow("beyond the box, kept") << QStringLiteral("seAB_OpPlus") << QStringLiteral("2000000") << QStringLiteral("1000000");
        // Typing limits the number to 255, whereas the same 300 read from a file as an opacity
        // would become 44.
        QTest::newRow("opacity beyond 255") << QStringLiteral("seAB_WartMin") << QStringLiteral("300") << QStringLiteral("255");
        QTest::newRow("letters refused") << QStringLiteral("seAB_OpMinus") << QStringLiteral("12ab") << QStringLiteral("12");
    }
    void liczby()
    {
        QFETCH(QString, pole);
        QFETCH(QString, wpis);
        QFETCH(QString, pokazane);
        TKonfigForm *f = otworz();
        // Rows are built before any dialog exists, so they name a box by text. A name absent from
        // this map gives a null pointer, so a new row may need an entry here and in the map below.
        const QMap<QString, TSpinEdit *> pola = {
            {QStringLiteral("seAB_OpMinus"), f->seAB_OpMinus}, {QStringLiteral("seAlarmMig"), f->seAlarmMig},
            {QStringLiteral("seAB_OpPlus"), f->seAB_OpPlus}, {QStringLiteral("seAB_WartMin"), f->seAB_WartMin},
            {QStringLiteral("seZlozAutoCzas"), f->seZlozAutoCzas}};
        TSpinEdit *se = pola.value(pole);
        se->setFocus();
        se->selectAll();
        // Empties the box first; for the row with no keys this is the whole input.
        QTest::keyClick(se, Qt::Key_Delete);
        QTest::keyClicks(se, wpis);
        QCOMPARE(se->text(), pokazane);
        const TKonfig &k = *Konfig;
        // Holds copies of the numbers, so it has to be built after the typing. qint64 takes both
        // the signed and the unsigned 32-bit settings without loss.
        const QMap<QString, qint64> zapisane = {
            {QStringLiteral("seAB_OpMinus"), k.AlphaBlend.OpoznMinus}, {QStringLiteral("seAlarmMig"), k.AlarmMig()},
            {QStringLiteral("seAB_OpPlus"), k.AlphaBlend.OpoznPlus}, {QStringLiteral("seAB_WartMin"), k.AlphaBlend.MinWart},
            {QStringLiteral("seZlozAutoCzas"), k.ZlozAutoCzas()}};
        const qint64 oczekiwane = pole == QLatin1String("seAB_OpPlus") ? 2000000 : pokazane.toLongLong();
        QCOMPARE(zapisane.value(pole), oczekiwane);
        zamknij(f, QStringLiteral("Anuluj"));
    }

    void przezroczystoscWylaczona()
    {
        TKonfigForm *f = otworz();
        QVERIFY(f->seAB_WartMax->isEnabled());
        // Clicks near the left edge, on the box itself, because the middle of a wide check box may
        // lie outside the part that reacts.
        QTest::mouseClick(f->cgAB_Aktywne->CheckBox(), Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(!f->cgAB_Aktywne->Checked());
        QVERIFY(!Konfig->AlphaBlend.Aktywne);
        // A number box, a check box and a label stand for the contents of the group; the casts
        // give the list a single element type.
        for (QWidget *w : {static_cast<QWidget *>(f->seAB_WartMax), static_cast<QWidget *>(f->cbAB_Dziala_Zlozony),
                           static_cast<QWidget *>(f->Label6)})
            QVERIFY(!w->isEnabled());
        zamknij(f, QStringLiteral("Anuluj"));
        QVERIFY(Konfig->AlphaBlend.Aktywne);
    }

    // Choosing the menu item again while the dialog is open must give the same dialog, with the
    // preview made so far, and not a second one.
    void drugieWywolanie()
    {
        TKonfigForm *f = otworz();
        wybierzKolor(f->cbTytul_Tlo_2, QStringLiteral("Niebieski"));
        QCOMPARE(otworz(), f);
        int dialogi = 0;
        for (TForm *x : TEkran::Forms())
            dialogi += qobject_cast<TKonfigForm *>(x) ? 1 : 0;
        QCOMPARE(dialogi, 1);
        zamknij(f, QStringLiteral("Anuluj"));
        // The snapshot is the one of the first opening.
        QCOMPARE(Konfig->TytulKolorTla_2(), TKonfig().TytulKolorTla_2());
    }

    void autostart_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Anuluj") << false;
    }
    // Unlike the preview settings, the autostart is changed only by OK: ticking the box alone
    // writes nothing.
    void autostart()
    {
        QFETCH(bool, ok);
        const QString program = QCoreApplication::applicationFilePath();
        TKonfigForm *f = otworz();
        QVERIFY(!f->cbUruchamiajPrzyStarcie->isChecked());
        QTest::mouseClick(f->cbUruchamiajPrzyStarcie, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(f->cbUruchamiajPrzyStarcie->isChecked());
        // init points XDG_CONFIG_HOME at a new folder for each test, so no entry of an earlier run
        // can be found here.
        QVERIFY(!QFileInfo::exists(Autostart_Folder(0)));
        QTest::mouseClick(ok ? f->bbOK : f->bbAnuluj, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Autostart_Jest(QStringLiteral("Wiszka"), program), ok);
        // The second dialog has to show the state that was really stored, not the last click in
        // the first one.
        f = otworz();
        QCOMPARE(f->cbUruchamiajPrzyStarcie->isChecked(), ok);
        // Goes back the other way: unticking and OK must remove the entry.
        if (ok) {
            QTest::mouseClick(f->cbUruchamiajPrzyStarcie, Qt::LeftButton, {}, QPoint(5, 10));
            QTest::mouseClick(f->bbOK, Qt::LeftButton);
            QVERIFY(!Autostart_Jest(QStringLiteral("Wiszka"), program));
        } else {
            zamknij(f, QStringLiteral("Anuluj"));
        }
    }

    void bladZapisu()
    {
        // A folder where the settings file should be: no write can succeed.
        QVERIFY(QFile::remove(plikUstawien()));
        // mkdir fails on a path that exists, so the file had to be removed first.
        QVERIFY(QDir().mkdir(plikUstawien()));
        TKonfigForm *f = otworz();
        wybierzKolor(f->cbTresc_Tlo, QStringLiteral("Biały"));
        QString komunikat;
        wModalnym([&komunikat](QWidget *w) {
            auto *m = qobject_cast<QMessageBox *>(w);
            komunikat = m ? m->text() : QString();
            // Lets the message box's loop end; until then the click on OK below does not return.
            w->close();
        });
        QTest::mouseClick(f->bbOK, Qt::LeftButton);
        QVERIFY(komunikat.contains(plikUstawien()));
        // After a failed save the dialog stays open with the preview still in force, so the
        // choices are not lost.
        QCOMPARE(KonfigForm, f);
        QVERIFY(f->isVisible());
        QCOMPARE(Konfig->TrescKolorTla(), Kolor::clWhite);
        // Leaving now must still undo the preview, so the failed OK may not have given up the
        // settings remembered at opening.
        zamknij(f, QStringLiteral("Anuluj"));
        QCOMPARE(Konfig->TrescKolorTla(), TKonfig().TrescKolorTla());
    }

    // Pins the look of the freshly opened dialog: its size in pixels, the pages, some captions and
    // the default values in the boxes.
    void strony()
    {
        TKonfigForm *f = otworz();
        QCOMPARE(f->size(), QSize(385, 349));
        QCOMPARE(f->pc->count(), 3);
        QCOMPARE(f->pc->currentIndex(), 0);
        QCOMPARE(BezSkrotu(f->pc->tabText(1)), QStringLiteral("Zachowanie"));
        QCOMPARE(BezSkrotu(f->cbAB_Dziala_StayOnTop->text()), QStringLiteral("Przygaszaj jeśli jest \"Zawsze na wierzchu\""));
        QCOMPARE(f->seAB_WartMax->text(), QStringLiteral("255"));
        QCOMPARE(f->seAB_OpMinus->text(), QStringLiteral("3000"));
        QCOMPARE(f->cbTytul_Tlo_1->Selected(), TKonfig().TytulKolorTla_1());
        QCOMPARE(f->cbTytul_Tlo_2->Selected(), TKonfig().TytulKolorTla_2());
        QCOMPARE(f->cbTytul_Tlo_2->currentIndex(), 0); // orange is not listed: the custom colour
        zamknij(f, QStringLiteral("Anuluj"));
    }
};

// Starts a full QApplication, which the widgets of these tests need.
QTEST_MAIN(TstKonfigForm)
#include "tst_konfigform.moc"
