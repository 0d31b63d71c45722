#include "Komponent.h"
#include "TForm.h"
#include "VxStorage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// A backend over a map, keys without regard to case, that logs what it is asked.
class Pamiec final : public TVxStorage
{
public:
    explicit Pamiec(QObject *owner)
        : TVxStorage(owner)
    {
        UstawDomyslnaNazwePliku();
    }

    QMap<QString, QString> Dane; // "kind/NAME" -> text
    QStringList Dziennik;
    QStringList Nazwy; // names as handed over for writing
    int Zapisow = 0;

    QString Wartosc(TTypDanychZap typ, const QString &nazwa) const { return Dane.value(klucz(typ, nazwa)); }
    bool Jest(TTypDanychZap typ, const QString &nazwa) const { return Dane.contains(klucz(typ, nazwa)); }
    void Ustaw(TTypDanychZap typ, const QString &nazwa, const QString &t) { Dane[klucz(typ, nazwa)] = t; }

protected:
    struct Uchwyt final : TUchwyt {
        TTypDanychZap typ = tzKomponenty;
    };
    static QString klucz(TTypDanychZap typ, const QString &nazwa)
    {
        return QString::number(typ) + u'/' + nazwa.toUpper();
    }

    void UstawDomyslnaNazwePliku() override { FNazwaPliku = QStringLiteral("domyslny.xml"); }
    bool Otworz(const QString &NazwaPliku, std::unique_ptr<TUchwyt> &h, bool Zapis) override
    {
        Dziennik << (Zapis ? QStringLiteral("otworz zapis ") : QStringLiteral("otworz odczyt ")) + NazwaPliku;
        h = std::make_unique<Uchwyt>();
        return true;
    }
    bool UstawTyp(TUchwyt &h, TTypDanychZap typ) override
    {
        static_cast<Uchwyt &>(h).typ = typ;
        return true;
    }
    void ZapiszWartosc(TUchwyt &h, const QString &nazwa, const QString &wartosc) override
    {
        Nazwy << nazwa;
        Ustaw(static_cast<Uchwyt &>(h).typ, nazwa, wartosc);
    }
    bool CzytajWartosc(TUchwyt &h, const QString &nazwa, QString &wartosc) override
    {
        const auto it = Dane.constFind(klucz(static_cast<Uchwyt &>(h).typ, nazwa));
        if (it == Dane.cend())
            return false;
        wartosc = *it;
        return true;
    }
    void Zamknij(std::unique_ptr<TUchwyt>, bool Zapis) override
    {
        if (Zapis)
            ++Zapisow;
        Dziennik << QStringLiteral("zamknij");
    }
    void ZdarzenieZmiennych(TUchwyt &, bool Zapis) override
    {
        Dziennik << (Zapis ? QStringLiteral("zmienne zapisane") : QStringLiteral("zmienne przeczytane"));
    }
};

} // namespace

class TstStorage : public QObject
{
    Q_OBJECT
private slots:
    void domyslne()
    {
        TForm f;
        f.setObjectName(QStringLiteral("MainForm"));
        Pamiec s(&f);
        QVERIFY(s.Aktywny() && s.AutoNazwaPliku() && s.AutoSekcja());
        QVERIFY(s.ZachowajPozFormy() && s.ZachowajSizeFormy() && s.PrzesunOknoJesliZaEkranem());
        QCOMPARE(s.NazwaPliku(), QStringLiteral("domyslny.xml"));
        QCOMPARE(s.Sekcja(), QStringLiteral("MainForm"));
        QVERIFY(s.Wlasciwosci().isEmpty());
        // Automatic naming wins over a given value until it is turned off.
        s.SetNazwaPliku(QStringLiteral("inny.xml"));
        s.SetSekcja(QStringLiteral("Inna"));
        QCOMPARE(s.NazwaPliku(), QStringLiteral("domyslny.xml"));
        QCOMPARE(s.Sekcja(), QStringLiteral("MainForm"));
        s.SetAutoNazwaPliku(false);
        s.SetAutoSekcja(false);
        s.SetNazwaPliku(QStringLiteral("inny.xml"));
        s.SetSekcja(QStringLiteral("Inna"));
        QCOMPARE(s.NazwaPliku(), QStringLiteral("inny.xml"));
        QCOMPARE(s.Sekcja(), QStringLiteral("Inna"));
        s.SetAutoSekcja(true);
        QCOMPARE(s.Sekcja(), QStringLiteral("MainForm"));
    }

    void sekcjaNadazaZaNazwaFormy()
    {
        TForm f;
        Pamiec s(&f);
        QCOMPARE(s.Sekcja(), QString());
        f.setObjectName(QStringLiteral("KonfigForm"));
        s.ZapiszWszystko(TVxStorage::sriZmienne);
        QCOMPARE(s.Sekcja(), QStringLiteral("KonfigForm"));
    }

    void kolejnoscHakow()
    {
        TForm f;
        bool zgoda = false;
        QStringList kolejnosc;
        f.OnCloseQuery = [&](QObject *, bool &CanClose) {
            kolejnosc << QStringLiteral("forma");
            CanClose = zgoda;
        };
        f.OnShow = [&](QObject *) { kolejnosc << QStringLiteral("forma pokazana"); };
        auto *s = new Pamiec(&f);
        s->BeforeZapiszWsz = [&](QObject *) { kolejnosc << QStringLiteral("przed zapisem"); };
        s->BeforeCzytajWsz = [&](QObject *) { kolejnosc << QStringLiteral("przed odczytem"); };
        f.show();
        QCOMPARE(kolejnosc, QStringList({QStringLiteral("przed odczytem"), QStringLiteral("forma pokazana")}));
        kolejnosc.clear();
        // The form's own refusal comes first and nothing is written.
        QVERIFY(!f.Close());
        QCOMPARE(kolejnosc, QStringList{QStringLiteral("forma")});
        QCOMPARE(s->Zapisow, 0);
        zgoda = true;
        QVERIFY(f.Close());
        QCOMPARE(kolejnosc, QStringList({QStringLiteral("forma"), QStringLiteral("forma"), QStringLiteral("przed zapisem")}));
        QCOMPARE(s->Zapisow, 1);
        // Gone, the storage gives the form its own handlers back.
        delete s;
        kolejnosc.clear();
        f.show();
        QVERIFY(f.Close());
        QCOMPARE(kolejnosc, QStringList({QStringLiteral("forma pokazana"), QStringLiteral("forma")}));
    }

    void nieaktywnyNieCzytaNiePisze()
    {
        TForm f;
        Pamiec s(&f);
        s.SetAktywny(false);
        f.show();
        f.Close();
        QVERIFY(s.Dziennik.isEmpty());
        // Direct calls work whatever Aktywny says.
        s.ZapiszWszystko(TVxStorage::sriKomponenty);
        QCOMPARE(s.Zapisow, 1);
    }

    void pustaNazwaPlikuNicNiePisze()
    {
        TForm f;
        Pamiec s(&f);
        s.SetAutoNazwaPliku(false);
        s.SetNazwaPliku(QString());
        int zdarzen = 0;
        s.BeforeZapiszWsz = [&](QObject *) { ++zdarzen; };
        s.AfterZapiszWsz = [&](QObject *) { ++zdarzen; };
        s.ZapiszWszystko(TVxStorage::TSaveReadItemSet(TVxStorage::sriKomponenty | TVxStorage::sriZmienne));
        QCOMPARE(zdarzen, 2);
        QVERIFY(s.Dziennik.isEmpty());
    }

    void pozycjaZapisana()
    {
        TForm f;
        f.setGeometry(100, 200, 300, 150);
        Pamiec s(&f);
        s.ZapiszKomponenty();
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Width")), QStringLiteral("300"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Height")), QStringLiteral("150"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Top")), QStringLiteral("200"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Left")), QStringLiteral("100"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("State")), QStringLiteral("0"));
    }

    void pozycjaOdczytana_data()
    {
        QTest::addColumn<int>("styl");
        QTest::addColumn<bool>("rozmiar");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QRect>("wynik");
        const int h = QGuiApplication::primaryScreen()->geometry().height();
        const int w = QGuiApplication::primaryScreen()->geometry().width();
        QTest::newRow("sizeable gets its size") << int(bsSizeable) << false << QStringLiteral("40") << QStringLiteral("30") << QRect(30, 40, 250, 120);
        QTest::newRow("fixed keeps its size") << int(bsDialog) << false << QStringLiteral("40") << QStringLiteral("30") << QRect(30, 40, 200, 100);
        QTest::newRow("fixed with size kept") << int(bsNone) << true << QStringLiteral("40") << QStringLiteral("30") << QRect(30, 40, 250, 120);
        QTest::newRow("top at screen height") << int(bsNone) << false << QString::number(h) << QStringLiteral("-50") << QRect(-50, 0, 200, 100);
        QTest::newRow("left past the screen") << int(bsNone) << false << QStringLiteral("40") << QString::number(w + 5) << QRect(0, 40, 200, 100);
        QTest::newRow("not a number keeps") << int(bsNone) << false << QStringLiteral("x") << QStringLiteral("") << QRect(10, 20, 200, 100);
        QTest::newRow("left at INT_MAX") << int(bsNone) << false << QStringLiteral("40") << QStringLiteral("2147483647") << QRect(0, 40, 200, 100);
        QTest::newRow("top at INT_MIN") << int(bsNone) << false << QStringLiteral("-2147483648") << QStringLiteral("30") << QRect(30, 0, 200, 100);
        QTest::newRow("huge negative left") << int(bsNone) << false << QStringLiteral("40") << QStringLiteral("-1000000000") << QRect(0, 40, 200, 100);
        QTest::newRow("past the integers keeps") << int(bsNone) << false << QStringLiteral("99999999999") << QStringLiteral("-99999999999") << QRect(10, 20, 200, 100);
        QTest::newRow("sizeable at INT_MAX") << int(bsSizeable) << false << QStringLiteral("2147483647") << QStringLiteral("2147483647") << QRect(0, 0, 250, 120);
    }
    void pozycjaOdczytana()
    {
        QFETCH(int, styl);
        QFETCH(bool, rozmiar);
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(QRect, wynik);
        TForm f;
        f.BorderStyle = TFormBorderStyle(styl);
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        s.SetZachowajSizeFormy(rozmiar);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("width"), QStringLiteral("250"));
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Height"), QStringLiteral("120"));
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Top"), top);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Left"), left);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("State"), QStringLiteral("7"));
        QVERIFY(s.CzytajKomponenty());
        QCOMPARE(f.geometry(), wynik);
        QCOMPARE(f.windowState(), Qt::WindowNoState);
    }

    // A stored size no monitor could show is cut to the desktop; nothing is less than nothing.
    void rozmiarOgraniczony_data()
    {
        QTest::addColumn<QString>("szerokosc");
        QTest::addColumn<QString>("wysokosc");
        QTest::addColumn<QSize>("wynik");
        const QSize ekran = QGuiApplication::primaryScreen()->geometry().size();
        QTest::newRow("100000-square") << QStringLiteral("100000") << QStringLiteral("100000") << ekran;
        QTest::newRow("INT_MAX") << QStringLiteral("2147483647") << QStringLiteral("2147483647") << ekran;
        QTest::newRow("one-too-wide") << QString::number(ekran.width() + 1) << QStringLiteral("100") << QSize(ekran.width(), 100);
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("-2147483648") << QSize(0, 0);
    }
    void rozmiarOgraniczony()
    {
        QFETCH(QString, szerokosc);
        QFETCH(QString, wysokosc);
        QFETCH(QSize, wynik);
        TForm f;
        f.BorderStyle = bsSizeable;
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Width"), szerokosc);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Height"), wysokosc);
        QVERIFY(s.CzytajKomponenty());
        QCOMPARE(f.size(), wynik);
    }

    void stanOkna()
    {
        TForm f;
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("State"), QStringLiteral("2"));
        s.CzytajKomponenty();
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        f.show();
        // The restored rectangle is what is kept, not the maximised one.
        s.ZapiszKomponenty();
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("State")), QStringLiteral("2"));
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Width")), QStringLiteral("200"));
    }

    void bezZachowaniaPozycjiNicNieCzyta()
    {
        TForm f;
        f.setGeometry(10, 20, 200, 100);
        Pamiec s(&f);
        s.SetZachowajPozFormy(false);
        s.SetZachowajSizeFormy(false);
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Width"), QStringLiteral("250"));
        s.Ustaw(TVxStorage::tzFormPoz, QStringLiteral("Top"), QStringLiteral("40"));
        s.CzytajKomponenty();
        QCOMPARE(f.geometry(), QRect(10, 20, 200, 100));
        s.ZapiszKomponenty();
        QCOMPARE(s.Wartosc(TVxStorage::tzFormPoz, QStringLiteral("Top")), QStringLiteral("40"));
    }

    void wlasciwosci()
    {
        TForm f;
        auto *tytul = new Komponent(QStringLiteral("lTytul"), &f);
        tytul->Caption = QStringLiteral("  Zakupy  ");
        auto *panel = new Komponent(QStringLiteral("PanelMain"), &f);
        panel->Liczba = 7;
        Pamiec s(&f);
        s.SetWlasciwosci({QStringLiteral("ltytul.caption"), QStringLiteral("PanelMain.Font.Size"),
                          QStringLiteral("PanelMain"), QStringLiteral(".Liczba"), QStringLiteral("PanelMain."),
                          QStringLiteral("Brak.Liczba"), QStringLiteral("PanelMain.Wariant"),
                          QStringLiteral("PanelMain.Prostokat")});
        s.ZapiszKomponenty();
        QStringList klucze;
        for (auto it = s.Dane.cbegin(); it != s.Dane.cend(); ++it)
            if (it.key().startsWith(QString::number(TVxStorage::tzKomponenty)))
                klucze << it.key();
        // Only the caption: the rest names nothing, is an empty variant or is not streamed.
        QCOMPARE(klucze, QStringList{QString::number(TVxStorage::tzKomponenty) + QStringLiteral("/LTYTUL.CAPTION")});
        QCOMPARE(s.Wartosc(TVxStorage::tzKomponenty, QStringLiteral("lTytul.Caption")), QStringLiteral("  Zakupy  "));
        // Spelled as the component and its class spell it, not as the list does.
        QVERIFY(s.Nazwy.contains(QStringLiteral("lTytul.Caption")));
        tytul->Caption.clear();
        QVERIFY(s.CzytajKomponenty());
        QCOMPARE(tytul->Caption, QStringLiteral("Zakupy"));
    }

    void bladLiczbyKonczyOdczyt()
    {
        TForm f;
        auto *k = new Komponent(QStringLiteral("k"), &f);
        k->Caption = QStringLiteral("stary");
        Pamiec s(&f);
        s.SetWlasciwosci({QStringLiteral("k.Podwojna"), QStringLiteral("k.Caption")});
        s.Ustaw(TVxStorage::tzKomponenty, QStringLiteral("k.Podwojna"), QStringLiteral("abc"));
        s.Ustaw(TVxStorage::tzKomponenty, QStringLiteral("k.Caption"), QStringLiteral("nowy"));
        QString zmienna = QStringLiteral("przed");
        s.DodajZmienna(QStringLiteral("z"), &zmienna, 0, TVxStorage::tiString);
        s.Ustaw(TVxStorage::tzUserData, QStringLiteral("z"), QStringLiteral("po"));
        bool po = false;
        s.AfterCzytajWsz = [&](QObject *) { po = true; };
        QVERIFY(!s.CzytajWszystko(TVxStorage::TSaveReadItemSet(TVxStorage::sriKomponenty | TVxStorage::sriZmienne)));
        QCOMPARE(k->Caption, QStringLiteral("stary"));
        QCOMPARE(zmienna, QStringLiteral("przed"));
        QVERIFY(!po);
        QCOMPARE(s.Dziennik.last(), QStringLiteral("zamknij"));
    }

    void bladLiczbyNieZatrzymujePokazania()
    {
        TForm f;
        bool pokazana = false;
        f.OnShow = [&](QObject *) { pokazana = true; };
        new Komponent(QStringLiteral("k"), &f);
        Pamiec s(&f);
        s.SetWlasciwosci({QStringLiteral("k.Podwojna")});
        s.Ustaw(TVxStorage::tzKomponenty, QStringLiteral("k.Podwojna"), QStringLiteral("abc"));
        f.show();
        QVERIFY(pokazana);
    }

    void rejestracjaZmiennych()
    {
        TForm f;
        Pamiec s(&f);
        QString a, b;
        quint8 bufor[2] = {};
        s.DodajZmienna(QStringLiteral("Zmienna"), &a, 0, TVxStorage::tiString);
        s.DodajZmienna(QStringLiteral("Zmienna"), &b, 0, TVxStorage::tiString);
        s.DodajZmienna(QStringLiteral("zmienna"), &b, 0, TVxStorage::tiString);
        s.DodajZmienna(QString(), &b, 0, TVxStorage::tiString);
        s.DodajZmienna(QStringLiteral("Pusta"), nullptr, 0, TVxStorage::tiString);
        s.DodajZmienna(QStringLiteral("Ujemna"), bufor, -1, TVxStorage::tiRawData);
        s.DodajZmienna(QStringLiteral("Zero"), bufor, 0, TVxStorage::tiRawData);
        QCOMPARE(s.ItemsUserStore().size(), 3);
        QCOMPARE(s.ItemsUserStore().at(0).Data, static_cast<void *>(&a));
        QCOMPARE(s.ItemsUserStore().at(1).Nazwa, QStringLiteral("zmienna"));
        QCOMPARE(s.ItemsUserStore().at(2).Nazwa, QStringLiteral("Zero"));
        s.WyczyscListeZmiennych();
        QVERIFY(s.ItemsUserStore().isEmpty());
    }

    void suroweDane_data()
    {
        QTest::addColumn<QByteArray>("przed");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("po");
        QTest::newRow("full") << QByteArray("\x01\x02\x03", 3) << QStringLiteral("007FFF") << QByteArray("\x00\x7F\xFF", 3);
        QTest::newRow("first byte only") << QByteArray("\x01\x02\x03", 3) << QStringLiteral("0a") << QByteArray("\x0A\x02\x03", 3);
        QTest::newRow("too short") << QByteArray("\x01\x02\x03\x04", 4) << QStringLiteral("A") << QByteArray("\x01\x02\x03\x04", 4);
        QTest::newRow("odd tail dropped") << QByteArray("\x01\x02", 2) << QStringLiteral("FFE") << QByteArray("\xFF\x02", 2);
        QTest::newRow("longer than buffer") << QByteArray("\x01", 1) << QStringLiteral("1234") << QByteArray("\x12", 1);
        QTest::newRow("not hex is 0") << QByteArray("\x01\x02", 2) << QStringLiteral("zz1") << QByteArray("\x00\x02", 2);
    }
    void suroweDane()
    {
        QFETCH(QByteArray, przed);
        QFETCH(QString, tekst);
        QFETCH(QByteArray, po);
        TForm f;
        Pamiec s(&f);
        QByteArray bufor = przed;
        s.DodajZmienna(QStringLiteral("Dane"), bufor.data(), qint32(bufor.size()), TVxStorage::tiRawData);
        s.Ustaw(TVxStorage::tzUserData, QStringLiteral("Dane"), tekst);
        s.CzytajZmienne();
        QCOMPARE(bufor, po);
    }

    void suroweDaneZapisane()
    {
        TForm f;
        Pamiec s(&f);
        quint8 bufor[3] = {0x00, 0x7F, 0xFF};
        s.DodajZmienna(QStringLiteral("Dane"), bufor, 3, TVxStorage::tiRawData);
        s.ZapiszZmienne();
        QCOMPARE(s.Wartosc(TVxStorage::tzUserData, QStringLiteral("Dane")), QStringLiteral("007FFF"));
    }

    void hexNaBajt_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("bajt");
        QTest::newRow("upper") << QStringLiteral("FF") << 0xFF;
        QTest::newRow("lower") << QStringLiteral("0a") << 0x0A;
        QTest::newRow("one digit") << QStringLiteral("A") << 0x0A;
        QTest::newRow("last two") << QStringLiteral("123") << 0x23;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("not hex") << QStringLiteral("g1") << 0;
        QTest::newRow("sign") << QStringLiteral("+f") << 0;
        QTest::newRow("space") << QStringLiteral(" f") << 0;
    }
    void hexNaBajt()
    {
        QFETCH(QString, tekst);
        QFETCH(int, bajt);
        QCOMPARE(int(TVxStorage::HexNaBajt(tekst)), bajt);
    }

    void krokiOsobno()
    {
        TForm f;
        new Komponent(QStringLiteral("k"), &f);
        Pamiec s(&f);
        s.SetWlasciwosci({QStringLiteral("k.Liczba")});
        QString z = QStringLiteral("tekst");
        s.DodajZmienna(QStringLiteral("z"), &z, 0, TVxStorage::tiString);
        s.ZapiszZmienne();
        QCOMPARE(s.Dane.keys(), QStringList{QString::number(TVxStorage::tzUserData) + QStringLiteral("/Z")});
        QCOMPARE(s.Dziennik.at(1), QStringLiteral("zmienne zapisane"));
        s.Dane.clear();
        s.ZapiszKomponenty();
        QVERIFY(!s.Jest(TVxStorage::tzUserData, QStringLiteral("z")));
        QVERIFY(s.Jest(TVxStorage::tzFormPoz, QStringLiteral("Left")));
        QVERIFY(s.Jest(TVxStorage::tzKomponenty, QStringLiteral("k.Liczba")));
        // A variable with no stored value keeps its value.
        s.CzytajZmienne();
        QCOMPARE(z, QStringLiteral("tekst"));
    }
};

QTEST_MAIN(TstStorage)
#include "tst_storage.moc"
