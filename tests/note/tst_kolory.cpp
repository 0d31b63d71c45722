#include "ProgramTestowy.h"
#include "TColor.h"
#include "TKoloryWiszki.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "wk_def.h"

#include <QColorDialog>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QStringList cNazwyPresetow = {u"Żółty"_s, u"Pomarańczowy"_s, u"Czerwony"_s, u"Różowy"_s,
                                    u"Fioletowy"_s, u"Niebieski"_s, u"Zielony"_s, u"Grafitowy"_s};

const TKoloryWiszki::TPreset &preset(const QString &nazwa)
{
    for (const TKoloryWiszki::TPreset &p : TKoloryWiszki::Presety())
        if (QString::fromUtf8(p.Nazwa) == nazwa)
            return p;
    qFatal("no preset \"%s\"", qPrintable(nazwa));
}

QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A note file as another computer may have written it: UTF-16 with a byte-order mark.
void zapiszNotatke(const QString &nazwa, const QString &userData)
{
    const QString xml = u"<Wiszka><FormPos><Top>120</Top><Left>140</Left></FormPos><UserData>"_s + userData
                        + u"</UserData></Wiszka>"_s;
    QFile f(nazwa);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xFE");
    f.write(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
}

// The colours of the "Kolory" element of a note file, as text, in file order; empty without it.
QStringList koloryWPliku(const QString &plik)
{
    TvxXML xml;
    if (!xml.LoadFromFile(plik))
        return {};
    const TvxXMLNode *n = std::as_const(xml).NodeByName(u"Wiszka"_s);
    for (const QString &nazwa : {u"UserData"_s, u"Kolory"_s})
        n = n ? n->NodeByName(nazwa) : nullptr;
    if (!n)
        return {};
    QStringList w;
    for (const QString &nazwa : {u"TytulKolorTla_1"_s, u"TytulKolorTla_2"_s, u"TrescKolorTla"_s, u"KolorTekstu"_s})
        w << n->NodeValueDf(nazwa, QString());
    return w;
}

QStringList jakoTekst(const TKoloryWiszki::TPreset &p)
{
    return {QString::number(p.Tytul1), QString::number(p.Tytul2), QString::number(p.Tresc), QString::number(p.Tekst)};
}

bool maKolor(const QImage &obraz, const QRect &gdzie, const QColor &kolor)
{
    for (int y = gdzie.top(); y <= gdzie.bottom(); ++y)
        for (int x = gdzie.left(); x <= gdzie.right(); ++x)
            if (obraz.pixelColor(x, y) == kolor)
                return true;
    return false;
}

// Each channel of b within a step of a vertical gradient of `wierszy` rows from a to c.
bool kolorDolu(const QColor &b, const QColor &a, const QColor &c, int wierszy)
{
    const auto blisko = [wierszy](int x, int od, int cel) { return qAbs(x - cel) <= qAbs(cel - od) / wierszy + 1; };
    return blisko(b.red(), a.red(), c.red()) && blisko(b.green(), a.green(), c.green())
           && blisko(b.blue(), a.blue(), c.blue());
}

struct TWidok {
    TColor Tytul1, Tytul2, Tresc, Tekst;
};

TWidok ustawien()
{
    return {Konfig->TytulKolorTla_1(), Konfig->TytulKolorTla_2(), Konfig->TrescKolorTla(), Konfig->TrescFont().Color};
}

TWidok widok(const TKoloryWiszki::TPreset &p)
{
    return {p.Tytul1, p.Tytul2, p.Tresc, p.Tekst};
}

// The note shows the title's gradient from its top row down, the body's ground, and text
// of the text colour in both (the title's left of its buttons).
void pokazuje(TNotatkaForm *nf, const TWidok &w)
{
    const QImage t = Uzytkownik::ObrazTytulu(nf);
    QCOMPARE(t.pixelColor(1, 0), Kolor::DoRGB(w.Tytul1));
    QVERIFY2(kolorDolu(t.pixelColor(1, t.height() - 1), Kolor::DoRGB(w.Tytul1), Kolor::DoRGB(w.Tytul2), t.height()),
             qPrintable(t.pixelColor(1, t.height() - 1).name()));
    QVERIFY(maKolor(t, QRect(0, 0, t.width() - 2 * t.height(), t.height()), Kolor::DoRGB(w.Tekst)));
    const QImage b = Uzytkownik::ObrazTresci(nf);
    QCOMPARE(b.pixelColor(1, b.height() - 1), Kolor::DoRGB(w.Tresc));
    QVERIFY(maKolor(b, b.rect(), Kolor::DoRGB(w.Tekst)));
}

QString zaznaczonyKolor(TNotatkaForm *nf)
{
    return Uzytkownik::ZaznaczoneWPodmenu(nf, u"Kolor"_s).join(u'|');
}

} // namespace

// A colour for each note: chosen from its menu, kept in its file, taken over by a new note
// made from its menu, giving way to the alarm's and standing apart from the settings'.
class TstKolory : public QObject
{
    Q_OBJECT
    std::unique_ptr<Program> FProgram;
    TMainForm *FMainForm = nullptr;

    TNotatkaForm *nowa() { return FMainForm->Wiszka_Nowa(); }

    // The note closed and opened from its files, as at the next start.
    TNotatkaForm *ponownie(TNotatkaForm *nf)
    {
        const QString plik = nf->Plik;
        delete nf;
        return FMainForm->Wiszka_Otworz(plik);
    }

private slots:
    void initTestCase()
    {
        Konfig = new TKonfig;
        ZegarTimerow::UstawReczny(true);
    }
    void cleanupTestCase()
    {
        delete Konfig;
        Konfig = nullptr;
    }
    void init()
    {
        FProgram = std::make_unique<Program>();
        FMainForm = &FProgram->Start();
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(Notatki());
        FProgram.reset();
        Konfig->KopiujZ(TKonfig());
        Zegar::UstawTeraz(std::nullopt);
    }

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
        for (const TColor tlo : {p.Tresc, p.Tytul1, p.Tytul2})
            QVERIFY2(TKoloryWiszki::Kontrast(p.Tekst, tlo) >= 4.5, qPrintable(QString::number(tlo, 16)));
    }

    void presetowOsiem()
    {
        QCOMPARE(qsizetype(TKoloryWiszki::Presety().size()), cNazwyPresetow.size());
        TNotatkaForm *nf = nowa();
        QStringList w;
        for (QAction *a : Uzytkownik::Podmenu(nf, u"Kolor"_s))
            w << a->text();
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
        QCOMPARE(qRound(TKoloryWiszki::Kontrast(a, b) * 100), qRound(kontrast * 100));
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
        QTest::newRow("dark teal") << TColor(0x5A5A00);
    }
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
        QVERIFY(!bezKolorow.isEmpty());
        QVERIFY(koloryWPliku(plik).isEmpty());
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Grafitowy"_s);
        QVERIFY(czytajPlik(plik) != bezKolorow);

        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Domyślny"_s);
        QCOMPARE(czytajPlik(plik), bezKolorow);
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
        const QColor wybrany(0x33, 0x66, 0x99);
        QColor poczatkowy;
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            poczatkowy = d->currentColor();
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
        QCOMPARE(w.Tekst, Kolor::clWhite);
        QCOMPARE(zaznaczonyKolor(nf), u"Inny…"_s);
        nf = ponownie(nf);
        pokazuje(nf, w);
        QCOMPARE(zaznaczonyKolor(nf), u"Inny…"_s);
    }

    // ---- the note file ----

    void uszkodzoneWartosci_data()
    {
        QTest::addColumn<QString>("kolory");
        QTest::addColumn<bool>("tloWlasne");
        QTest::addColumn<bool>("tekstWlasny");
        const QString t = u"<TytulKolorTla_1>16711680</TytulKolorTla_1><TytulKolorTla_2>65280</TytulKolorTla_2>"_s;
        const QString tekst = u"<KolorTekstu>16777215</KolorTekstu>"_s;
        const auto tlo = [](const QString &v) { return u"<TrescKolorTla>"_s + v + u"</TrescKolorTla>"_s; };
        QTest::newRow("all readable") << t + tlo(u"128"_s) + tekst << true << true;
        QTest::newRow("hexadecimal, as the settings read it") << t + tlo(u"$80"_s) + tekst << true << true;
        QTest::newRow("body not a number") << t + tlo(u"czerwony"_s) + tekst << false << true;
        QTest::newRow("body empty") << t + tlo(QString()) + tekst << false << true;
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
        f = Konfig->TytulFont();
        f.Color = 0x404040;
        Konfig->SetTytulFont(f);
        FMainForm->Wiszki_AktualizujKonfig();
        pokazuje(nf, oczekiwany());
        // A save keeps what it could not read as it was.
        const QString przed = koloryWPliku(plik).value(2);
        QVERIFY(nf->Zapisz());
        QCOMPARE(koloryWPliku(plik).value(2), tloWlasne ? u"128"_s : przed);
    }

    void koloryObokNieznanych()
    {
        const QString plik = FMainForm->Wiszka_PodajNazwePliku();
        zapiszNotatke(plik, u"<Kolory><Cien>7</Cien><KolorTekstu>0</KolorTekstu></Kolory><Przyszlosc>T</Przyszlosc>"_s);
        TNotatkaForm *nf = FMainForm->Wiszka_Otworz(plik);
        Uzytkownik::WybierzZMenu(nf, u"Kolor"_s, u"Zielony"_s);
        const QByteArray b = czytajPlik(plik).mid(2);
        const QString tekst(reinterpret_cast<const QChar *>(b.constData()), b.size() / 2);
        QVERIFY(tekst.contains(u"<Cien>7</Cien>"_s));
        QVERIFY(tekst.contains(u"<Przyszlosc>T</Przyszlosc>"_s));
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
        TNotatkaForm *nowa = Notatki().last();
        QVERIFY(nowa != nf);
        const bool wlasny = nazwa != u"Domyślny"_s;
        pokazuje(nowa, wlasny ? widok(preset(nazwa)) : ustawien());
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
        Zegar::UstawTeraz(40001);
        TNotatkaForm *nf = FMainForm->Wiszka_Otworz(plik);
        const TWidok grafit = widok(preset(u"Grafitowy"_s));
        pokazuje(nf, grafit);
        ZegarTimerow::Uplyw(500);
        // Lit, the title takes the alarm's look; the body keeps its own.
        const QImage t = Uzytkownik::ObrazTytulu(nf);
        const QColor a1 = Kolor::DoRGB(Konfig->AlarmTytulKolorTla_1());
        QCOMPARE(t.pixelColor(1, 0), a1);
        QVERIFY(kolorDolu(t.pixelColor(1, t.height() - 1), a1, Kolor::DoRGB(Konfig->AlarmTytulKolorTla_2()), t.height()));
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
        Konfig->SetTytulKolorTla_1(0x00FFFF);
        Konfig->SetTytulKolorTla_2(0xFF00FF);
        Konfig->SetTrescKolorTla(0xFFFF00);
        FMainForm->Wiszki_AktualizujKonfig();
        pokazuje(zwykla, ustawien());
        pokazuje(zielona, widok(preset(u"Zielony"_s)));
        QCOMPARE(czytajPlik(zielona->Plik), plikZielonej);
    }
};

QTEST_MAIN(TstKolory)
#include "tst_kolory.moc"
