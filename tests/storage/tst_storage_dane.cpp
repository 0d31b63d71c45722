// The form storage's values: the properties and variables it keeps, numbers it cannot read,
// raw data and its hex form, and steps taken one at a time.

#include "Komponent.h"
#include "PamiecTestowa.h"
#include "TForm.h"

#include <QtTest>

// Properties are listed as "component.property" and kept under tzKomponenty; variables are
// registered by address and kept under tzUserData. The tests fill or read the backend's map on one
// side and the live objects on the other, so each conversion is checked in one direction at a
// time.
class TstStorageDane final : public QObject
{
    Q_OBJECT

private slots:
    void wlasciwosci()
    {
        TForm f;
        auto *tytul = new Komponent(QStringLiteral("lTytul"), &f);
        tytul->Caption = QStringLiteral("  Zakupy  ");
        auto *panel = new Komponent(QStringLiteral("PanelMain"), &f);
        panel->Liczba = 7;
        Pamiec s(&f);
        // Just the first entry leads to a value, and it matches lTytul although its case differs.
        // The others lack a component or a property, name one that does not exist, or hold
        // something that is not stored; they are passed over without failing the save.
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
        // Saving keeps the blanks around the text; reading below trims them, so a caption does not
        // survive the round trip unchanged.
        QCOMPARE(s.Wartosc(TVxStorage::tzKomponenty, QStringLiteral("lTytul.Caption")), QStringLiteral("  Zakupy  "));
        // Spelled as the component and its class spell it, not as the list does.
        QVERIFY(s.Nazwy.contains(QStringLiteral("lTytul.Caption")));
        // Cleared so that the text found afterwards can only have come from the storage.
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
        // The order matters: the unreadable number stands first, so the caption after it shows
        // whether reading stopped there.
        s.SetWlasciwosci({QStringLiteral("k.Podwojna"), QStringLiteral("k.Caption")});
        s.Ustaw(TVxStorage::tzKomponenty, QStringLiteral("k.Podwojna"), QStringLiteral("abc"));
        s.Ustaw(TVxStorage::tzKomponenty, QStringLiteral("k.Caption"), QStringLiteral("nowy"));
        QString zmienna = QStringLiteral("przed");
        s.DodajZmienna(QStringLiteral("z"), &zmienna, 0, TVxStorage::tiString);
        s.Ustaw(TVxStorage::tzUserData, QStringLiteral("z"), QStringLiteral("po"));
        bool po = false;
        s.AfterCzytajWsz = [&](QObject *) { po = true; };
        // One bad property ends the whole read: later properties, the variables and the after
        // event are all skipped. What was stored for them, "nowy" and "po", must not arrive.
        QVERIFY(!s.CzytajWszystko(TVxStorage::TSaveReadItemSet(TVxStorage::sriKomponenty | TVxStorage::sriZmienne)));
        QCOMPARE(k->Caption, QStringLiteral("stary"));
        QCOMPARE(zmienna, QStringLiteral("przed"));
        QVERIFY(!po);
        // The handle is closed on the failing path too.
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
        // Showing the form triggers the same failing read as above, but the failure stays inside
        // the storage and the form's own OnShow still runs.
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
        // Seven calls leave three entries. A repeated name is ignored and the first address stays;
        // an empty name, a null address and a negative size are refused, while a size of 0 is
        // accepted. Names differing in case count as two here, although this backend would store
        // both under one key.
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
        // Lengths are given explicitly because a zero byte would otherwise end the literal.
        QTest::newRow("full") << QByteArray("\x01\x02\x03", 3) << QStringLiteral("007FFF") << QByteArray("\x00\x7F\xFF", 3);
        QTest::newRow("first byte only") << QByteArray("\x01\x02\x03", 3) << QStringLiteral("0a") << QByteArray("\x0A\x02\x03", 3);
        QTest::newRow("too short") << QByteArray("\x01\x02\x03\x04", 4) << QStringLiteral("A") << QByteArray("\x01\x02\x03\x04", 4);
        // Two digits make one byte: "FF" fills the first, the lone "E" is dropped and the second
        // byte keeps 0x02.
        QTest::newRow("odd tail dropped") << QByteArray("\x01\x02", 2) << QStringLiteral("FFE") << QByteArray("\xFF\x02", 2);
        QTest::newRow("longer than buffer") << QByteArray("\x01", 1) << QStringLiteral("1234") << QByteArray("\x12", 1);
        // The pair "zz" still writes a byte, as 0, whereas the missing second pair leaves 0x02 in
        // place.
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
        // The storage writes through this address later, so bufor must not be resized or copied
        // into in between. The non-const data() also detaches it from przed.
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
        // Each byte takes two upper-case digits, so zero is "00" and the text is twice the
        // buffer's length.
        QCOMPARE(s.Wartosc(TVxStorage::tzUserData, QStringLiteral("Dane")), QStringLiteral("007FFF"));
    }

    void hexNaBajt_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("bajt");
        QTest::newRow("upper") << QStringLiteral("FF") << 0xFF;
        QTest::newRow("lower") << QStringLiteral("0a") << 0x0A;
        QTest::newRow("one digit") << QStringLiteral("A") << 0x0A;
        // Longer text counts from its end: "123" gives 0x23, while a single digit is taken as the
        // low half.
        QTest::newRow("last two") << QStringLiteral("123") << 0x23;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("not hex") << QStringLiteral("g1") << 0;
        // QString::toInt in base 16 would read both "+f" and " f" as 15; here anything but plain
        // digits gives 0.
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
        // Entry 0 is the opening, so the variables event comes while the handle is still open.
        QCOMPARE(s.Dziennik.at(1), QStringLiteral("zmienne zapisane"));
        // Emptied so that what the next step writes can be told from the variable just saved.
        s.Dane.clear();
        s.ZapiszKomponenty();
        QVERIFY(!s.Jest(TVxStorage::tzUserData, QStringLiteral("z")));
        // The form's position belongs to the components step, not to a step of its own.
        QVERIFY(s.Jest(TVxStorage::tzFormPoz, QStringLiteral("Left")));
        QVERIFY(s.Jest(TVxStorage::tzKomponenty, QStringLiteral("k.Liczba")));
        // A variable with no stored value keeps its value.
        s.CzytajZmienne();
        // The map was cleared and then refilled by the components step alone, so nothing is stored
        // for z and its text stays.
        QCOMPARE(z, QStringLiteral("tekst"));
    }
};

// The forms here are shown as windows too, so a GUI application is required.
QTEST_MAIN(TstStorageDane)
#include "tst_storage_dane.moc"
