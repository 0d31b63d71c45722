// A colour for each note: the presets readable on every background, and a colour chosen
// from the note's menu, from the dialog or back to the default.

#include "TestKolorow.h"

// Checks the colour arithmetic first, then the same colours as a user picks them. The contrast
// tests call TKoloryWiszki directly. The menu tests make a note with nowa(), choose from its
// "Kolor" submenu, and compare three things that must agree: what the note shows, which menu entry
// is checked, and what its file holds. Several then reopen the note through ponownie() and go on
// with the form it returns, so a colour has to survive the file as well as the screen.
class TstKolory final : public TTestKolorow
{
    Q_OBJECT

private slots:
    void presetyCzytelne_data()
    {
        QTest::addColumn<QString>("nazwa");
        for (const QString &n : cNazwyPresetow)
            QTest::newRow(qPrintable(n)) << n;
    }
    void presetyCzytelne()
    {
        QFETCH(QString, nazwa);
        const TKoloryWiszki::TPreset &p = preset(nazwa);
        // The one text colour is measured against all three backgrounds, since the title runs
        // between two of them. On failure the message gives the background in hexadecimal as
        // TColor holds it, blue in the high byte.
        for (const TColor tlo : {p.Tresc, p.Tytul1, p.Tytul2})
            QVERIFY2(TKoloryWiszki::Kontrast(p.Tekst, tlo) >= 4.5, qPrintable(QString::number(tlo, 16)));
    }

    void presetowOsiem()
    {
        QCOMPARE(qsizetype(TKoloryWiszki::Presety().size()), cNazwyPresetow.size());
        TNotatkaForm *nf = nowa();
        QStringList w;
        for (QAction *a : Uzytkownik::Podmenu(nf, u"Kolor"_s))
            w << BezSkrotu(a->text());
        // The empty string is the entry without text between the presets and the last two choices.
        // Comparing whole lists also fixes the order.
        QCOMPARE(w, cNazwyPresetow + QStringList({QString(), u"Domyślny"_s, u"Inny…"_s}));
    }

    void kontrastWzor_data()
    {
        QTest::addColumn<TColor>("a");
        QTest::addColumn<TColor>("b");
        QTest::addColumn<double>("kontrast");
        QTest::newRow("black on white") << Kolor::clBlack << Kolor::clWhite << 21.0;
        QTest::newRow("same colours") << TColor(0x336699) << TColor(0x336699) << 1.0;
        // Published examples of the formula: #777777 on white 4.48, #767676 on white 4.54.
        QTest::newRow("777777 on white") << TColor(0x777777) << Kolor::clWhite << 4.48;
        QTest::newRow("767676 on white") << TColor(0x767676) << Kolor::clWhite << 4.54;
    }
    void kontrastWzor()
    {
        QFETCH(TColor, a);
        QFETCH(TColor, b);
        QFETCH(double, kontrast);
        // Compared in whole hundredths, because the expected values are rounded: #777777 on white
        // comes to about 4.478, and both sides become 448.
        QCOMPARE(qRound(TKoloryWiszki::Kontrast(a, b) * 100), qRound(kontrast * 100));
        // The order of text and background must not matter.
        QCOMPARE(TKoloryWiszki::Kontrast(b, a), TKoloryWiszki::Kontrast(a, b));
    }

    void innyCzytelny_data()
    {
        QTest::addColumn<TColor>("tlo");
        QTest::newRow("white") << Kolor::clWhite;
        QTest::newRow("black") << Kolor::clBlack;
        // Where black and white text read worst, at 4.58:1.
        QTest::newRow("mid grey") << TColor(0x757575);
        QTest::newRow("pure red") << Kolor::clRed;
        QTest::newRow("pure blue") << Kolor::clBlue;
        QTest::newRow("yellow") << Kolor::clYellow;
        // Blue is the high byte of a TColor: 0x5A5A00 is blue 5A, green 5A, red 00, hence teal and
        // not olive.
        QTest::newRow("dark teal") << TColor(0x5A5A00);
    }
    // ZTla() derives a full set from one background. The body and the title's second colour stay
    // exactly as chosen, the title's first must differ from them, and the text has to be readable
    // on all three.
    void innyCzytelny()
    {
        QFETCH(TColor, tlo);
        const TKoloryWiszki k = TKoloryWiszki::ZTla(tlo);
        QCOMPARE(k.TrescKolorTla, tlo);
        QCOMPARE(k.TytulKolorTla_2, tlo);
        QVERIFY(k.TytulKolorTla_1 != tlo);
        for (const TColor c : {*k.TrescKolorTla, *k.TytulKolorTla_1, *k.TytulKolorTla_2})
            QVERIFY2(TKoloryWiszki::Kontrast(*k.KolorTekstu, c) >= 4.5, qPrintable(QString::number(c, 16)));
    }

    // ---- choosing from the menu ----

    void wyborZMenu_data() { presetyCzytelne_data(); }
    void wyborZMenu()
    {
        QFETCH(QString, nazwa);
        const TKoloryWiszki::TPreset &p = preset(nazwa);
        TNotatkaForm *nf = nowa();
        QCOMPARE(zaznaczonyKolor(nf), u"Domyślny"_s);
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, nazwa);
        pokazuje(nf, widok(p));
        QCOMPARE(zaznaczonyKolor(nf), nazwa);
        // Saved at once, as the settings file writes colours.
        const QString plik = nf->Plik;
        QCOMPARE(koloryWPliku(plik), jakoTekst(p));
        // Kept to show that reading and saving again changes no byte.
        const QByteArray zapisany = czytajPlik(plik);

        nf = ponownie(nf);
        pokazuje(nf, widok(p));
        QCOMPARE(zaznaczonyKolor(nf), nazwa);
        QVERIFY(nf->Zapisz());
        QCOMPARE(czytajPlik(plik), zapisany);
    }

    void domyslnyPrzywracaPlik()
    {
        TNotatkaForm *nf = nowa();
        const QString plik = nf->Plik;
        // The first save came before the note was shown and laid out.
        QVERIFY(nf->Zapisz());
        const QByteArray bezKolorow = czytajPlik(plik);
        // Two failed reads would both be empty and compare equal below, so the baseline must hold
        // something.
        QVERIFY(!bezKolorow.isEmpty());
        QVERIFY(koloryWPliku(plik).isEmpty());
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Grafitowy"_s);
        // Makes sure the preset really reached the file; otherwise the return to the baseline
        // would prove nothing.
        QVERIFY(czytajPlik(plik) != bezKolorow);

        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Domyślny"_s);
        QCOMPARE(czytajPlik(plik), bezKolorow);
        // The note must drop its colours, not hold a copy of the settings' ones, or it would stop
        // following later changes to them.
        QVERIFY(!nf->Kolory());
        pokazuje(nf, ustawien());
        QCOMPARE(zaznaczonyKolor(nf), u"Domyślny"_s);
        // A note in the settings' colours is read and written back byte for byte.
        nf = ponownie(nf);
        QVERIFY(nf->Zapisz());
        QCOMPARE(czytajPlik(plik), bezKolorow);
    }

    void innyZDialogu_data()
    {
        QTest::addColumn<bool>("potwierdzony");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void innyZDialogu()
    {
        QFETCH(bool, potwierdzony);
        TNotatkaForm *nf = nowa();
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Niebieski"_s);
        const QByteArray przed = czytajPlik(nf->Plik);
        // Three different channel values, so a swap of red and blue on the way to TColor would
        // show.
        const QColor wybrany(0x33, 0x66, 0x99);
        QColor poczatkowy;
        // Queued before the menu choice, because that choice opens a modal dialog: the timer fires
        // in the dialog's own event loop, and the checks after the choice read what the lambda
        // stored.
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            poczatkowy = d->currentColor();
            // Set in both rows, so the cancelled one shows that a colour already picked in the
            // dialog is dropped.
            d->setCurrentColor(wybrany);
            potwierdzony ? d->accept() : d->reject();
        });
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Inny…"_s);
        // The dialog starts from the body's colour.
        QCOMPARE(poczatkowy, Kolor::DoRGB(preset(u"Niebieski"_s).Tresc));
        if (!potwierdzony) {
            QCOMPARE(czytajPlik(nf->Plik), przed);
            pokazuje(nf, widok(preset(u"Niebieski"_s)));
            QCOMPARE(zaznaczonyKolor(nf), u"Niebieski"_s);
            return;
        }
        const TKoloryWiszki k = TKoloryWiszki::ZTla(Kolor::ZRGB(wybrany));
        const TWidok w{*k.TytulKolorTla_1, *k.TytulKolorTla_2, *k.TrescKolorTla, *k.KolorTekstu};
        pokazuje(nf, w);
        // On #336699 white reads at about 6:1 and black at about 3.5:1.
        QCOMPARE(w.Tekst, Kolor::clWhite);
        // No preset has these colours, so the check mark moves to the dialog's entry, and after
        // reopening it must be worked out again from the file.
        QCOMPARE(zaznaczonyKolor(nf), u"Inny…"_s);
        nf = ponownie(nf);
        pokazuje(nf, w);
        QCOMPARE(zaznaczonyKolor(nf), u"Inny…"_s);
    }

};

QTEST_MAIN(TstKolory)
#include "tst_kolory.moc"
