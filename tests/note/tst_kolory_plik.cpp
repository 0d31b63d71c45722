// A note's colour in its file, damaged values and unknown elements beside it, taken over
// by a new note made from its menu, giving way to the alarm's and apart from the settings'.

#include "TestKolorow.h"

// Most tests here write a note file by hand with zapiszNotatke(), open it through FMainForm and
// compare what the note shows with colours worked out from the file and from Konfig. The others
// start from the menu and look at the file afterwards. The rule throughout is that a colour the
// note has of its own wins over the settings, a colour it lacks follows them even while the note
// is open, and a lit alarm covers the title alone. Changed settings reach open notes through
// Wiszki_AktualizujKonfig().
class TstKoloryPlik final : public TTestKolorow
{
    Q_OBJECT

private slots:
    // ---- the note file ----

    void uszkodzoneWartosci_data()
    {
        QTest::addColumn<QString>("kolory");
        QTest::addColumn<bool>("tloWlasne");
        QTest::addColumn<bool>("tekstWlasny");
        // The title's two colours are good in every row, so a bad body or text value must not
        // spoil its neighbours. With blue in the high byte, 16711680 (0xFF0000) is blue and 65280
        // (0x00FF00) is lime.
        const QString t = u"<TytulKolorTla_1>16711680</TytulKolorTla_1><TytulKolorTla_2>65280</TytulKolorTla_2>"_s;
        const QString tekst = u"<KolorTekstu>16777215</KolorTekstu>"_s;
        const auto tlo = [](const QString &v) { return u"<TrescKolorTla>"_s + v + u"</TrescKolorTla>"_s; };
        QTest::newRow("all readable") << t + tlo(u"128"_s) + tekst << true << true;
        QTest::newRow("hexadecimal, as the settings read it") << t + tlo(u"$80"_s) + tekst << true << true;
        QTest::newRow("body not a number") << t + tlo(u"czerwony"_s) + tekst << false << true;
        QTest::newRow("body empty") << t + tlo(QString()) + tekst << false << true;
        // Above 4294967295, so it does not fit in 32 bits at all; the next row fits in 32 bits but
        // is one more than 0xFFFFFF, the largest colour.
        QTest::newRow("body beyond 32 bits") << t + tlo(u"99999999999"_s) + tekst << false << true;
        QTest::newRow("body beyond 24 bits") << t + tlo(u"16777216"_s) + tekst << false << true;
        QTest::newRow("body minus one") << t + tlo(u"-1"_s) + tekst << false << true;
        QTest::newRow("body missing") << t + tekst << false << true;
        QTest::newRow("text missing") << t + tlo(u"128"_s) << true << false;
        QTest::newRow("text a float") << t + tlo(u"128"_s) + u"<KolorTekstu>1.5</KolorTekstu>"_s << true << false;
    }
    void uszkodzoneWartosci()
    {
        QFETCH(QString, kolory);
        QFETCH(bool, tloWlasne);
        QFETCH(bool, tekstWlasny);
        const QString plik = FMainForm->Wiszka_PodajNazwePliku();
        zapiszNotatke(plik, u"<Kolory>"_s + kolory + u"</Kolory>"_s);
        TNotatkaForm *nf = FMainForm->Wiszka_Otworz(plik);
        // The title's colours as given: blue to lime; the rest as read, else the settings'.
        const auto oczekiwany = [&] {
            return TWidok{0xFF0000, 0x00FF00, tloWlasne ? 128 : Konfig->TrescKolorTla(),
                          tekstWlasny ? Kolor::clWhite : Konfig->TrescFont().Color};
        };
        pokazuje(nf, oczekiwany());
        // What could not be read follows the settings.
        Konfig->SetTrescKolorTla(0x00C0FF);
        TFont f = Konfig->TrescFont();
        f.Color = 0x404040;
        Konfig->SetTrescFont(f);
        // TWidok has a single text colour for title and body, so both fonts are given the same
        // grey.
        f = Konfig->TytulFont();
        f.Color = 0x404040;
        Konfig->SetTytulFont(f);
        FMainForm->Wiszki_AktualizujKonfig();
        pokazuje(nf, oczekiwany());
        // A save keeps what it could not read as it was.
        const QString przed = koloryWPliku(plik).value(2);
        QVERIFY(nf->Zapisz());
        // A value that was understood is written back in decimal, so "$80" becomes "128".
        QCOMPARE(koloryWPliku(plik).value(2), tloWlasne ? u"128"_s : przed);
    }

    void koloryObokNieznanych()
    {
        const QString plik = FMainForm->Wiszka_PodajNazwePliku();
        // One unknown element sits inside Kolory and one beside it; choosing a colour rewrites the
        // first's parent and must lose neither.
        zapiszNotatke(plik, u"<Kolory><Cien>7</Cien><KolorTekstu>0</KolorTekstu></Kolory><Przyszlosc>T</Przyszlosc>"_s);
        TNotatkaForm *nf = FMainForm->Wiszka_Otworz(plik);
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Zielony"_s);
        const QByteArray b = czytajPlik(plik).mid(2);
        // The rest is taken as UTF-16, two bytes to a QChar, so the byte count is halved: 200
        // bytes make 100 characters.
        const QString tekst(reinterpret_cast<const QChar *>(b.constData()), b.size() / 2);
        QVERIFY(tekst.contains(u"<Cien>7</Cien>"_s));
        QVERIFY(tekst.contains(u"<Przyszlosc>T</Przyszlosc>"_s));
        // The old KolorTekstu of 0 must be replaced and the three backgrounds added.
        QCOMPARE(koloryWPliku(plik), jakoTekst(preset(u"Zielony"_s)));
    }

    // ---- other notes, the alarm and the settings ----

    void nowaWiszkaDziedziczy_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("a colour of its own") << u"Fioletowy"_s;
        QTest::newRow("the settings' colours") << u"Domyślny"_s;
    }
    void nowaWiszkaDziedziczy()
    {
        QFETCH(QString, nazwa);
        TNotatkaForm *nf = nowa();
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, nazwa);
        Uzytkownik::WybierzZMenu(nf, u"Nowa wiszka"_s);
        QCOMPARE(Notatki().size(), 2);
        // From here on the local name hides the fixture's nowa(), which therefore has to be called
        // earlier.
        TNotatkaForm *nowa = Notatki().last();
        QVERIFY(nowa != nf);
        const bool wlasny = nazwa != u"Domyślny"_s;
        pokazuje(nowa, wlasny ? widok(preset(nazwa)) : ustawien());
        // Without colours of its own the source passes none on: the new file must hold no colour
        // at all, not a copy of the settings' ones.
        QCOMPARE(koloryWPliku(nowa->Plik), wlasny ? jakoTekst(preset(nazwa)) : QStringList());
    }

    void alarmWygrywa()
    {
        Konfig->SetAlarmMig(500);
        const QString plik = FMainForm->Wiszka_PodajNazwePliku();
        const QStringList k = jakoTekst(preset(u"Grafitowy"_s));
        zapiszNotatke(plik, u"<Alarm_Dziala>T</Alarm_Dziala><Alarm_DateTime>40000</Alarm_DateTime><Kolory>"
                            "<TytulKolorTla_1>%1</TytulKolorTla_1><TytulKolorTla_2>%2</TytulKolorTla_2>"
                            "<TrescKolorTla>%3</TrescKolorTla><KolorTekstu>%4</KolorTekstu></Kolory>"_s
                                .arg(k[0], k[1], k[2], k[3]));
        // Moments count days, so the clock stands one day past the alarm at 40000. It is set
        // before the note is opened, which makes the alarm due from the start.
        Zegar::UstawTeraz(40001);
        TNotatkaForm *nf = FMainForm->Wiszka_Otworz(plik);
        const TWidok grafit = widok(preset(u"Grafitowy"_s));
        pokazuje(nf, grafit);
        // The blink is set to 500 above, so one step lights the title and the second step, further
        // down, puts it out again.
        ZegarTimerow::Uplyw(500);
        // Lit, the title takes the alarm's look; the body keeps its own.
        const QImage t = Uzytkownik::ObrazTytulu(nf);
        const QColor a1 = Kolor::DoRGB(Konfig->AlarmTytulKolorTla_1());
        QCOMPARE(t.pixelColor(1, 0), a1);
        QVERIFY(kolorDolu(t.pixelColor(1, t.height() - 1), a1, Kolor::DoRGB(Konfig->AlarmTytulKolorTla_2()), t.height()));
        // Looks for the alarm font's colour anywhere in the title except a strip at the right, two
        // title heights wide: a title 200 by 18 would be searched over 164 pixels.
        QVERIFY(maKolor(t, QRect(0, 0, t.width() - 2 * t.height(), t.height()), Kolor::DoRGB(Konfig->AlarmTytulFont().Color)));
        QCOMPARE(Uzytkownik::ObrazTresci(nf).pixelColor(1, 1), Kolor::DoRGB(grafit.Tresc));
        ZegarTimerow::Uplyw(500);
        pokazuje(nf, grafit);
    }

    void ustawieniaTylkoDlaBezKolorow()
    {
        TNotatkaForm *zwykla = nowa();
        TNotatkaForm *zielona = nowa();
        Uzytkownik::WybierzZMenu(zielona, u"Kolor"_s, u"Zielony"_s);
        const QByteArray plikZielonej = czytajPlik(zielona->Plik);
        // Yellow, magenta and cyan as TColor: three different colours, so a mix-up between the
        // backgrounds would show.
        Konfig->SetTytulKolorTla_1(0x00FFFF);
        Konfig->SetTytulKolorTla_2(0xFF00FF);
        Konfig->SetTrescKolorTla(0xFFFF00);
        FMainForm->Wiszki_AktualizujKonfig();
        pokazuje(zwykla, ustawien());
        pokazuje(zielona, widok(preset(u"Zielony"_s)));
        // The settings change must not have rewritten the coloured note's file.
        QCOMPARE(czytajPlik(zielona->Plik), plikZielonej);
    }
};

QTEST_MAIN(TstKoloryPlik)
#include "tst_kolory_plik.moc"
