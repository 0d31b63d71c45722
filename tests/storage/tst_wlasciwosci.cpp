/*
 * Checks the layer that names QObject properties by text: splitting a path, finding a component
 * and its property, turning a value into text and setting it from text. Table-driven tests take
 * their rows from the function with the same name plus _data, build a fresh Komponent for the row,
 * and look the property up before reading or writing it. The default locale is the one state the
 * tests share, and init resets it before each of them.
 */
#include "Komponent.h"
#include "VxStorage_proc.h"

#include <QLocale>
#include <QtTest>

#include <limits>

// An owner that publishes a part instead of naming it.
class Wlasciciel final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *Czesc READ czesc CONSTANT)
    Q_PROPERTY(QObject *Pusta READ pusta CONSTANT)
public:
    // Null until a test assigns it, and read through the getter at each lookup, so a test can
    // publish a part after the owner is built.
    QObject *Czesc = nullptr;
    QObject *czesc() const { return Czesc; }
    // Gives the lookup a property of object type with nothing in it, which must end as "not found"
    // and not as a component.
    QObject *pusta() const { return nullptr; }
};

// The text forms of every property kind, written and read back.
class TstWlasciwosci : public QObject
{
    Q_OBJECT

    static QMetaProperty wlasciwosc(const QObject &k, const char *nazwa)
    {
        // A wrong name here is a mistake in the test itself, so the run is aborted. QVERIFY cannot
        // be used, since it leaves by a plain return and this function has a result.
        const auto p = ZnajdzWlasciwosc(&k, QString::fromLatin1(nazwa));
        if (!p)
            qFatal("no property %s", nazwa);
        return *p;
    }

private slots:
    // Runs before each test function and each data row. A failed QCOMPARE returns at once, so a
    // test that changes the locale cannot be relied on to put it back itself.
    void init() { QLocale::setDefault(QLocale::c()); }

    void rozdzielSciezke_data()
    {
        QTest::addColumn<QString>("sciezka");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("komponent");
        QTest::addColumn<QString>("wlasciwosc");
        QTest::newRow("plain") << QStringLiteral("lTytul.Caption") << true << QStringLiteral("lTytul") << QStringLiteral("Caption");
        // The cut is at the first dot, so the rest, "Font.Size", stays whole as the property part.
        QTest::newRow("three parts") << QStringLiteral("PanelMain.Font.Size") << true << QStringLiteral("PanelMain") << QStringLiteral("Font.Size");
        // Without a dot the text is not taken as a component name: both outputs come back empty.
        QTest::newRow("no dot") << QStringLiteral("lTytul") << false << QString() << QString();
        // A refused path still fills in the half it has, here the property, and in the next row
        // the component.
        QTest::newRow("leading dot") << QStringLiteral(".Caption") << false << QString() << QStringLiteral("Caption");
        QTest::newRow("trailing dot") << QStringLiteral("lTytul.") << false << QStringLiteral("lTytul") << QString();
    }
    void rozdzielSciezke()
    {
        QFETCH(QString, sciezka);
        QFETCH(bool, ok);
        QFETCH(QString, komponent);
        QFETCH(QString, wlasciwosc);
        // Both outputs start with a text no row expects, so a split that returns false without
        // writing them fails the comparison.
        QString k = QStringLiteral("stale"), w = QStringLiteral("stale");
        QCOMPARE(RozdzielSciezke(sciezka, k, w), ok);
        QCOMPARE(k, komponent);
        QCOMPARE(w, wlasciwosc);
    }

    void znajdzKomponentIWlasciwosc()
    {
        QObject forma;
        forma.setObjectName(QStringLiteral("Forma"));
        auto *panel = new Komponent(QStringLiteral("Panel"), &forma);
        auto *zagniezdzony = new Komponent(QStringLiteral("Łatka"), panel);
        QCOMPARE(ZnajdzKomponent(&forma, QStringLiteral("pANEL")), panel);
        // Nested inside a panel and matched with full Unicode upper-casing.
        QCOMPARE(ZnajdzKomponent(&forma, QStringLiteral("łATKA")), zagniezdzony);
        // The search covers what lies below the root, so the form is not found by its own name.
        QCOMPARE(ZnajdzKomponent(&forma, QStringLiteral("Forma")), nullptr);
        QCOMPARE(ZnajdzKomponent(&forma, QStringLiteral("Brak")), nullptr);
        // The property reports its declared spelling, whatever case it was asked for in.
        QCOMPARE(QByteArray(ZnajdzWlasciwosc(panel, QStringLiteral("caption"))->name()), QByteArray("Caption"));
        // The lookup takes a single name. A dotted rest such as the one RozdzielSciezke leaves
        // matches no property.
        QVERIFY(!ZnajdzWlasciwosc(panel, QStringLiteral("Font.Size")));
        // Inherited properties are published too.
        QVERIFY(ZnajdzWlasciwosc(panel, QStringLiteral("objectname")));
    }

    void wlasciwoscBezWzgleduNaWielkosc_data()
    {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("wKomponencie");
        QTest::addColumn<bool>("uWlasciciela");
        QTest::newRow("exact") << "C" << "Caption" << true << false;
        QTest::newRow("upper") << "C" << "CAPTION" << true << false;
        QTest::newRow("upper-turkish") << "tr_TR" << "CAPTION" << true << false;
        QTest::newRow("lower-turkish") << "tr_TR" << "caption" << true << false;
        QTest::newRow("owner's-own") << "C" << "czesc" << false << true;
        QTest::newRow("inherited-by-both") << "C" << "OBJECTNAME" << true << true;
        QTest::newRow("non-ascii-letter") << "C" << "Captıon" << false << false;
    }
    // Each class has its own table, and the names fold by ASCII alone, whatever the language.
    void wlasciwoscBezWzgleduNaWielkosc()
    {
        QFETCH(QString, jezyk);
        QFETCH(QString, nazwa);
        QFETCH(bool, wKomponencie);
        QFETCH(bool, uWlasciciela);
        QLocale::setDefault(QLocale(jezyk));
        Komponent k(QStringLiteral("k"));
        Wlasciciel w;
        // The second pass repeats the question after the other class has been searched, so
        // anything remembered from the first pass must still give the right answer for the right
        // class.
        for (int i = 0; i < 2; ++i) {
            const auto p = ZnajdzWlasciwosc(&k, nazwa);
            QCOMPARE(p.has_value(), wKomponencie);
            // The result is an optional and is empty in the rows that expect no match, so its name
            // may be read only when it holds a property.
            if (p)
                QCOMPARE(QString::fromLatin1(p->name()).compare(nazwa, Qt::CaseInsensitive), 0);
            QCOMPARE(ZnajdzWlasciwosc(&w, nazwa).has_value(), uWlasciciela);
        }
    }

    void komponentZWlasciwosciWlasciciela()
    {
        // A published part is found by the property's name, which is also the name it is stored
        // under; a child of that name comes first; a property that holds no object or no part
        // is no component.
        Wlasciciel w;
        // The part has an empty object name, so only the property can lead to it.
        auto *czesc = new Komponent(QString(), &w);
        w.Czesc = czesc;
        QString nazwa;
        QCOMPARE(ZnajdzKomponent(&w, QStringLiteral("CZESC"), &nazwa), czesc);
        QCOMPARE(nazwa, QStringLiteral("Czesc"));
        // Now two candidates fit. The child wins even though the query has the exact spelling of
        // the property, and the name handed back changes to the child's own "czesc".
        auto *imiennik = new Komponent(QStringLiteral("czesc"), &w);
        QCOMPARE(ZnajdzKomponent(&w, QStringLiteral("Czesc"), &nazwa), imiennik);
        QCOMPARE(nazwa, QStringLiteral("czesc"));
        QCOMPARE(ZnajdzKomponent(&w, QStringLiteral("Pusta")), nullptr);
        QCOMPARE(ZnajdzKomponent(&w, QStringLiteral("objectName")), nullptr);
    }

    void jakoTekst_data()
    {
        QTest::addColumn<QByteArray>("nazwa");
        QTest::addColumn<QVariant>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("int negative") << QByteArray("Liczba") << QVariant(-42) << QStringLiteral("-42");
        // An 8-bit number is written as digits, not as the character with that code; the char row
        // below is the opposite case.
        QTest::newRow("uint8") << QByteArray("Bajt") << QVariant::fromValue(quint8(200)) << QStringLiteral("200");
        QTest::newRow("int64") << QByteArray("Duza") << QVariant::fromValue(qint64(-9000000000LL)) << QStringLiteral("-9000000000");
        QTest::newRow("char") << QByteArray("Znak") << QVariant::fromValue(char('A')) << QStringLiteral("A");
        QTest::newRow("enum") << QByteArray("Kolor") << QVariant::fromValue(Komponent::koNiebieski) << QStringLiteral("koNiebieski");
        QTest::newRow("bool true") << QByteArray("Flaga") << QVariant(true) << QStringLiteral("True");
        QTest::newRow("bool false") << QByteArray("Flaga") << QVariant(false) << QStringLiteral("False");
        // 0.1f widened to double is about 0.100000001490116. Seven digits round that back to 0.1.
        QTest::newRow("float 7 digits") << QByteArray("Pojedyncza") << QVariant(0.1f) << QStringLiteral("0.1");
        // Eight digits before the point are more than the seven kept, so the form turns to an
        // exponent: 1.2345678 rounds to 1.234568, and E7 has no plus sign or padding zero.
        QTest::newRow("float general form") << QByteArray("Pojedyncza") << QVariant(12345678.0f) << QStringLiteral("1.234568E7");
        QTest::newRow("float small") << QByteArray("Pojedyncza") << QVariant(0.000001234567f) << QStringLiteral("1.234567E-6");
        QTest::newRow("double 15 digits") << QByteArray("Podwojna") << QVariant(0.1) << QStringLiteral("0.1");
        // Fifteen digits, 0.333333333333333, would read back as another double, so a sixteenth is
        // written.
        QTest::newRow("double reads back") << QByteArray("Podwojna") << QVariant(1.0 / 3) << QStringLiteral("0.3333333333333333");
        // Rounded to 15 digits this would be 1.79769313486232E308, which is above the largest
        // double and could not be read back.
        QTest::newRow("largest double") << QByteArray("Podwojna") << QVariant(std::numeric_limits<double>::max())
                                        << QStringLiteral("1.7976931348623157E308");
        QTest::newRow("string") << QByteArray("Caption") << QVariant(QStringLiteral("  Zakupy  ")) << QStringLiteral("  Zakupy  ");
        QTest::newRow("bytes") << QByteArray("Bajty") << QVariant(QByteArray("abc")) << QStringLiteral("abc");
        // A leading byte-order mark is part of the value, not a mark to drop.
        QTest::newRow("bytes starting with a BOM") << QByteArray("Bajty") << QVariant(QByteArray("\xEF\xBB\xBF" "a"))
                                                   << QStringLiteral("\uFEFFa");
        QTest::newRow("set of two") << QByteArray("Styl")
                                    << QVariant::fromValue(Komponent::TStyle(Komponent::stPogrubiony | Komponent::stKursywa))
                                    << QStringLiteral("[stPogrubiony,stKursywa]");
        QTest::newRow("empty set") << QByteArray("Styl") << QVariant::fromValue(Komponent::TStyle()) << QStringLiteral("[]");
        QTest::newRow("wide char") << QByteArray("Szeroki") << QVariant::fromValue(QChar(u'ż')) << QStringLiteral("ż");
        QTest::newRow("variant number") << QByteArray("Wariant") << QVariant(12) << QStringLiteral("12");
        // An invalid variant still has a text form, the empty one, which differs from having no
        // text at all.
        QTest::newRow("variant empty") << QByteArray("Wariant") << QVariant() << QString();
    }
    void jakoTekst()
    {
        QFETCH(QByteArray, nazwa);
        QFETCH(QVariant, wartosc);
        QFETCH(QString, tekst);
        Komponent k(QStringLiteral("k"));
        // The second half lets the empty variant row through whatever setProperty returns for an
        // invalid value.
        QVERIFY(k.setProperty(nazwa, wartosc) || !wartosc.isValid());
        const auto wynik = WlasciwoscJakoTekst(&k, wlasciwosc(k, nazwa));
        QVERIFY(wynik);
        QCOMPARE(*wynik, tekst);
    }

    void nieobslugiwaneRodzaje()
    {
        Komponent k(QStringLiteral("k"));
        // An empty optional means the kind has no text form, here a rectangle and then a pointer.
        QVERIFY(!WlasciwoscJakoTekst(&k, wlasciwosc(k, "Prostokat")));
        QVERIFY(!WlasciwoscJakoTekst(&k, wlasciwosc(k, "Wskaznik")));
        k.Prostokat = QRect(1, 2, 3, 4);
        // Writing to such a kind reports success and changes nothing, so a true result does not
        // prove that a value was stored.
        QVERIFY(UstawWlasciwoscZTekstu(&k, wlasciwosc(k, "Prostokat"), QStringLiteral("0")));
        QCOMPARE(k.Prostokat, QRect(1, 2, 3, 4));
    }

    void pustyTekst_data()
    {
        QTest::addColumn<QByteArray>("nazwa");
        QTest::addColumn<bool>("zapisywany");
        QTest::newRow("string") << QByteArray("Caption") << true;
        QTest::newRow("wide char") << QByteArray("Szeroki") << true;
        // The answer is no here although an empty variant does turn into empty text in jakoTekst.
        QTest::newRow("variant") << QByteArray("Wariant") << false;
        QTest::newRow("enum") << QByteArray("Kolor") << false;
    }
    void pustyTekst()
    {
        QFETCH(QByteArray, nazwa);
        QFETCH(bool, zapisywany);
        Komponent k(QStringLiteral("k"));
        // Only the property is passed, not the object, so the answer depends on the kind and not
        // on the current value.
        QCOMPARE(PustyTekstZapisywany(wlasciwosc(k, nazwa)), zapisywany);
    }

    void zTekstu_data()
    {
        QTest::addColumn<QByteArray>("nazwa");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QVariant>("wartosc");
        QTest::newRow("int") << QByteArray("Liczba") << QStringLiteral(" -17 ") << QVariant(-17);
        // Text that is no integer stores 0. It does not keep the 5 that zTekstu puts there first.
        QTest::newRow("int not a number") << QByteArray("Liczba") << QStringLiteral("abc") << QVariant(0);
        // 3000000000 is above 2147483647 and gives 0, not the wrapped -1294967296. In the next row
        // 300 gives 0, not 300 - 256 = 44.
        QTest::newRow("int out of range") << QByteArray("Liczba") << QStringLiteral("3000000000") << QVariant(0);
        QTest::newRow("uint8 out of range") << QByteArray("Bajt") << QStringLiteral("300") << QVariant::fromValue(quint8(0));
        QTest::newRow("int64") << QByteArray("Duza") << QStringLiteral("9000000000") << QVariant::fromValue(qint64(9000000000LL));
        QTest::newRow("char") << QByteArray("Znak") << QStringLiteral("Qrs") << QVariant::fromValue(char('Q'));
        // Empty text leaves a character alone, so the expected 'x' is the value a fresh Komponent
        // starts with. The unknown enum name and the blank wide character work the same way.
        QTest::newRow("char empty keeps") << QByteArray("Znak") << QString() << QVariant::fromValue(char('x'));
        QTest::newRow("enum any case") << QByteArray("Kolor") << QStringLiteral("KOzielony") << QVariant::fromValue(Komponent::koZielony);
        QTest::newRow("enum unknown keeps") << QByteArray("Kolor") << QStringLiteral("koFioletowy") << QVariant::fromValue(Komponent::koCzerwony);
        QTest::newRow("bool") << QByteArray("Flaga") << QStringLiteral("true") << QVariant(true);
        QTest::newRow("double") << QByteArray("Podwojna") << QStringLiteral("2.25") << QVariant(2.25);
        QTest::newRow("double exponent") << QByteArray("Podwojna") << QStringLiteral("1.5E-7") << QVariant(1.5e-7);
        // Seven digits lost the end of 12345678, so reading its text gives 12345680: a float may
        // change on a round trip.
        QTest::newRow("float general form") << QByteArray("Pojedyncza") << QStringLiteral("1.234568E7") << QVariant(12345680.0f);
        QTest::newRow("largest double") << QByteArray("Podwojna") << QStringLiteral("1.7976931348623157E308")
                                        << QVariant(std::numeric_limits<double>::max());
        // Reading strips blanks and tabs at both ends, while jakoTekst writes them out, so outer
        // blanks do not survive a round trip.
        QTest::newRow("string stripped") << QByteArray("Caption") << QStringLiteral("  Zakupy \t") << QVariant(QStringLiteral("Zakupy"));
        QTest::newRow("bytes") << QByteArray("Bajty") << QStringLiteral("xyz") << QVariant(QByteArray("xyz"));
        // Blanks around a member are ignored and an unknown word is skipped. stPogrubiony, set
        // beforehand, is gone afterwards: the text replaces the whole set and adds nothing to it.
        QTest::newRow("set second member, unknown word")
            << QByteArray("Styl") << QStringLiteral("[ stKursywa , nieznane]")
            << QVariant::fromValue(Komponent::TStyle(Komponent::stKursywa));
        // A name that stands for several members is skipped like an unknown word, so only
        // stPodkreslony is set.
        QTest::newRow("set composite name ignored")
            << QByteArray("Styl") << QStringLiteral("[stWszystkie,STPODKRESLONY]")
            << QVariant::fromValue(Komponent::TStyle(Komponent::stPodkreslony));
        QTest::newRow("wide char") << QByteArray("Szeroki") << QStringLiteral("źdźbło") << QVariant::fromValue(QChar(u'ź'));
        QTest::newRow("wide char empty keeps") << QByteArray("Szeroki") << QStringLiteral(" ") << QVariant::fromValue(QChar(u'w'));
        // The text is stored as a string, so a variant that held the number 12 comes back as "12".
        QTest::newRow("variant") << QByteArray("Wariant") << QStringLiteral("12") << QVariant(QStringLiteral("12"));
    }
    void zTekstu()
    {
        QFETCH(QByteArray, nazwa);
        QFETCH(QString, tekst);
        QFETCH(QVariant, wartosc);
        Komponent k(QStringLiteral("k"));
        // These values differ from what the rows expect, so a write that did nothing cannot pass
        // for one that stored 0 or a new set.
        k.Liczba = 5;
        k.Bajt = 5;
        k.Styl = Komponent::stPogrubiony;
        // True even in the rows where the text was unusable: for integers, characters, enums and
        // sets, bad text is not an error.
        QVERIFY(UstawWlasciwoscZTekstu(&k, wlasciwosc(k, nazwa), tekst));
        QCOMPARE(k.property(nazwa), wartosc);
    }

    void liczbaNiezaleznaOdUstawienRegionalnych()
    {
        Komponent k(QStringLiteral("k"));
        // Polish uses a decimal comma, so any step that followed the default locale would show up
        // as "1,5".
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        k.Podwojna = 1.5;
        k.Pojedyncza = 1234.5f;
        QCOMPARE(*WlasciwoscJakoTekst(&k, wlasciwosc(k, "Podwojna")), QStringLiteral("1.5"));
        QCOMPARE(*WlasciwoscJakoTekst(&k, wlasciwosc(k, "Pojedyncza")), QStringLiteral("1234.5"));
        // Cleared first, so that the 1.5 below can only have come from the text.
        k.Podwojna = 0;
        QVERIFY(UstawWlasciwoscZTekstu(&k, wlasciwosc(k, "Podwojna"), QStringLiteral("1.5")));
        QCOMPARE(k.Podwojna, 1.5);
        // Letters are a conversion error, and the value stays.
        QVERIFY(!UstawWlasciwoscZTekstu(&k, wlasciwosc(k, "Podwojna"), QStringLiteral("abc")));
        // Integers differ here: "abc" gives them 0 and a true result.
        QCOMPARE(k.Podwojna, 1.5);
    }
};

// Needs only a QCoreApplication. The .moc file included after it carries the meta-object code of
// both classes above, which moc requires for Q_OBJECT in a .cpp file.
QTEST_GUILESS_MAIN(TstWlasciwosci)
#include "tst_wlasciwosci.moc"
