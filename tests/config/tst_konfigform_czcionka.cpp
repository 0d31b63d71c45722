// The font of the notes in the settings dialog: cancelled, confirmed untouched, resized, and
// its colour.

#include "TestKonfigFormy.h"

class TstKonfigFormCzcionka final : public TTestKonfigForm
{
    Q_OBJECT

private slots:
    void fontAnulowanyNicNieZmienia()
    {
        TKonfigForm *f = otworz();
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            d->Czcionka->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 20));
            wybierzKolor(d->cbKolor, QStringLiteral("Czerwony"));
            QTest::keyClick(d->Czcionka, Qt::Key_Escape);
        });
        QTest::mouseClick(f->bbTresc_Font, Qt::LeftButton);
        QCOMPARE(*Konfig, TKonfig());
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // Confirmed untouched, the font dialog gives back the setting's font as it was, though
    // this desktop has no "Tahoma" and shows another font without its bold.
    void fontNiezmienionyZostaje_data()
    {
        QTest::addColumn<int>("przycisk");
        QTest::addColumn<int>("styl");
        QTest::addColumn<int>("kolor");
        QTest::newRow("title-bold") << 0 << int(TFont::fsBold) << int(Kolor::clBlack);
        QTest::newRow("alarm-title-every-style")
            << 1 << int(TFont::fsBold | TFont::fsItalic | TFont::fsUnderline | TFont::fsStrikeOut) << int(Kolor::clNavy);
        QTest::newRow("body-plain-custom-colour") << 2 << 0 << 0x123456;
    }
    void fontNiezmienionyZostaje()
    {
        QFETCH(int, przycisk);
        QFETCH(int, styl);
        QFETCH(int, kolor);
        TFont font;
        font.Size = 9;
        font.Style = styl;
        font.Color = TColor(kolor);
        TFont &(TKonfig::*pola[])() = {&TKonfig::TytulFont, &TKonfig::AlarmTytulFont, &TKonfig::TrescFont};
        (Konfig->*pola[przycisk])() = font;
        TKonfigForm *f = otworz();
        QPushButton *przyciski[] = {f->bbTytul_Font, f->bbAlarmTytul_Font, f->bbTresc_Font};
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QVERIFY(d->Czcionka->isVisible());
            QVERIFY(d->cbKolor->isVisible());
            // Enter in the font's name.
            QLineEdit *nazwa = d->Czcionka->findChild<QLineEdit *>();
            QVERIFY(nazwa);
            QTest::keyClick(nazwa, Qt::Key_Return);
            QVERIFY(!d->isVisible());
            QVERIFY(d->Czcionka->isVisibleTo(d));
        });
        QTest::mouseClick(przyciski[przycisk], Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE((Konfig->*pola[przycisk])(), font);
        // Again, confirmed by Enter in the list of names, as the dialog opens on this desktop.
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QVERIFY(d->Czcionka->isVisible());
            QListView *lista = d->Czcionka->findChild<QListView *>();
            QVERIFY(lista);
            QTest::keyClick(lista, Qt::Key_Return);
            QVERIFY(!d->isVisible());
        });
        QTest::mouseClick(przyciski[przycisk], Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE((Konfig->*pola[przycisk])(), font);
        QCOMPARE((Konfig->*pola[przycisk])().Name, QStringLiteral("Tahoma"));
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // Only what the user changed changes: a new size keeps the name, the style and the colour.
    void fontZmienionyRozmiar()
    {
        TKonfigForm *f = otworz();
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QFont q = d->Czcionka->currentFont();
            q.setPointSize(14);
            d->Czcionka->setCurrentFont(q);
            d->bbOK->click();
        });
        QTest::mouseClick(f->bbTytul_Font, Qt::LeftButton);
        TFont oczekiwany = TKonfig().TytulFont();
        oczekiwany.Size = 14;
        QCOMPARE(Konfig->TytulFont(), oczekiwany);
        zamknij(f, QStringLiteral("Anuluj"));
    }

    // The font dialog picks the font's colour too; the preview and every note show it.
    void kolorCzcionki()
    {
        TKonfigForm *f = otworz();
        wModalnym([](QWidget *w) {
            auto *d = qobject_cast<TFontDialog *>(w);
            QCOMPARE(d->cbKolor->Selected(), TKonfig().TrescFont().Color);
            wybierzKolor(d->cbKolor, QStringLiteral("Biały"));
            d->bbOK->click();
        });
        QTest::mouseClick(f->bbTresc_Font, Qt::LeftButton);
        QCOMPARE(Konfig->TrescFont().Color, Kolor::clWhite);
        QCOMPARE(f->lTresc_Font->palette().color(QPalette::WindowText), QColor(Qt::white));
        for (TNotatkaForm *nf : notatki())
            QCOMPARE(Uzytkownik::EtykietaTresci(nf)->Font().Color, Kolor::clWhite);
        QTest::mouseClick(f->bbOK, Qt::LeftButton);
        TKonfig zPliku;
        zPliku.Czytaj(plikUstawien());
        QCOMPARE(zPliku.TrescFont().Color, Kolor::clWhite);
    }
};

QTEST_MAIN(TstKonfigFormCzcionka)
#include "tst_konfigform_czcionka.moc"
