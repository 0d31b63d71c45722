/*
 * Checks TKonfig without any window: its defaults, copying, and the way it goes to and from the
 * "Konfig" element of an XML settings file. Tests that need a file put bytes or call Zapisz in a
 * temporary folder, then either read the file with Czytaj or compare its bytes. The helpers
 * plikKonfig and font build the text with the exact tabs and line ends of the format, for inputs
 * and expected outputs alike. Each test uses a file name of its own, so none depends on what
 * another has left.
 */
#include "PlikiTestowe.h"
#include "vxXML.h"
#include "wk_def.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace PlikiTestowe;

// The settings file holding only "Konfig" with the given children.
QByteArray plikKonfig(const QString &dzieci)
{
    // The children must bring their own tabs and line ends; only the outer element is added here.
    return utf16(QStringLiteral("<Konfig>\r\n") + dzieci + QStringLiteral("</Konfig>\r\n"));
}

// A font section as a default TFont is written, where only the element name and the bold flag
// vary. That is enough here because the default fonts differ from each other in nothing else.
QString font(const QString &nazwa, bool pogrubiona)
{
    // One arg call with two strings fills both places of %1, so the opening and closing tags
    // agree: font("FontTytul", true) starts with <FontTytul>, has fsBold="T" and ends with
    // </FontTytul>.
    return QStringLiteral("\t<%1>\r\n"
                          "\t\t<Color>0</Color>\r\n"
                          "\t\t<Name>Tahoma</Name>\r\n"
                          "\t\t<Size>8</Size>\r\n"
                          "\t\t<Style fsBold=\"%2\" fsItalic=\"F\" fsUnderline=\"F\" fsStrikeOut=\"F\"/>\r\n"
                          "\t</%1>\r\n")
        .arg(nazwa, pogrubiona ? QStringLiteral("T") : QStringLiteral("F"));
}

} // namespace

// The folder lives as long as the test object and is deleted with its content after the last test.
class TstKonfig : public QObject
{
    Q_OBJECT

    QTemporaryDir FKatalog;
    // Gives only the path; the file itself is made by the test, or left missing on purpose.
    QString plik(const char *nazwa) const { return FKatalog.filePath(QString::fromLatin1(nazwa)); }

private slots:
    // Pins the values a program starts with when nothing is stored. Other tests lean on them, as
    // they compare with a fresh TKonfig.
    void domyslne()
    {
        const TKonfig k;
        // The title fonts are the plain default font with bold added, so a change to that default
        // moves them too.
        TFont tytul;
        tytul.ustaw(TFont::fsBold, true);
        QCOMPARE(k.TytulFont(), tytul);
        QCOMPARE(k.AlarmTytulFont(), tytul);
        QCOMPARE(k.TrescFont(), TFont());
        QCOMPARE(k.TrescFont().Name, QStringLiteral("Tahoma"));
        QCOMPARE(k.TrescFont().Size, 8);
        QCOMPARE(k.TrescFont().Color, Kolor::clBlack);
        QCOMPARE(k.TytulKolorTla_1(), 8421504);
        // Colours keep red in the lowest byte: 33023 is 0x0080FF, thus red 255, green 128, blue 0,
        // an orange.
        QCOMPARE(k.TytulKolorTla_2(), 33023);
        QCOMPARE(k.TrescKolorTla(), 33023);
        QCOMPARE(k.AlarmTytulKolorTla_1(), Kolor::clRed);
        // A due alarm must look different from the plain title, or its blinking shows nothing.
        QVERIFY(k.AlarmTytulKolorTla_1() != k.TytulKolorTla_1());
        QCOMPARE(k.AlarmTytulKolorTla_2(), 33023);
        QCOMPARE(k.MinSzerokosc(), 50);
        QCOMPARE(k.MaxSzerokosc(), 200);
        QCOMPARE(k.AlarmMig(), 500);
        QVERIFY(!k.ZlozAuto());
        QCOMPARE(k.ZlozAutoCzas(), 5000u);
        QVERIFY(k.KlikniecieRozwija());
        QVERIFY(!k.MinimSzerZlozonego());
        // Spelling is checked in the interface's language.
        QVERIFY(k.SprawdzajPisownie());
        QCOMPARE(k.JezykPisowni(), QString());
        const TKonfigAlphaBlend &ab = k.AlphaBlend;
        QVERIFY(ab.Aktywne && ab.Dziala_StayOnTop && ab.Dziala_Zlozony);
        QCOMPARE(ab.MaxWart, 255);
        QCOMPARE(ab.MinWart, 150);
        QCOMPARE(ab.PlusSpeed, 30);
        QCOMPARE(ab.MinusSpeed, 10);
        QCOMPARE(ab.OpoznPlus, 0u);
        QCOMPARE(ab.OpoznMinus, 3000u);
    }

    // Compares the copy as a whole first, then single fonts, to show that the copy shares nothing
    // with its source.
    void kopiujZ()
    {
        TKonfig zrodlo;
        zrodlo.AlarmTytulFont().Name = QStringLiteral("Arial");
        zrodlo.AlarmTytulFont().ustaw(TFont::fsItalic, true);
        zrodlo.SetAlarmMig(250);
        zrodlo.AlphaBlend.MinWart = 1;
        TKonfig kopia;
        kopia.KopiujZ(zrodlo);
        QCOMPARE(kopia, zrodlo);
        // The alarm font is copied on its own, not made again from the title font.
        QCOMPARE(kopia.AlarmTytulFont().Name, QStringLiteral("Arial"));
        QCOMPARE(kopia.TytulFont().Name, QStringLiteral("Tahoma"));
        // Changed only after the copying: if the two shared a font, the copy would now show
        // Verdana in size 12.
        zrodlo.TytulFont().Name = QStringLiteral("Verdana");
        zrodlo.TytulFont().Size = 12;
        QCOMPARE(kopia.TytulFont().Name, QStringLiteral("Tahoma"));
        QCOMPARE(kopia.TytulFont().Size, 8);
    }

    // Pins the written file byte by byte: the order of elements, tabs, line ends and T/F for
    // booleans. A default configuration writes no JezykPisowni element.
    void przykladPliku()
    {
        const QString nazwa = plik("przyklad.xml");
        // Zapisz keeps other sections it finds in a file, so the text below can be the whole
        // content only if no file was there before.
        QFile::remove(nazwa);
        TKonfig().Zapisz(nazwa);
        const QString oczekiwany = QStringLiteral("<Konfig>\r\n") + font(QStringLiteral("FontTytul"), true)
            + font(QStringLiteral("FontTresc"), false)
            + QStringLiteral("\t<TytulKolorTla_1>8421504</TytulKolorTla_1>\r\n"
                             "\t<TytulKolorTla_2>33023</TytulKolorTla_2>\r\n"
                             "\t<TrescKolorTla>33023</TrescKolorTla>\r\n"
                             "\t<AlphaBlend>\r\n"
                             "\t\t<Aktywne>T</Aktywne>\r\n"
                             "\t\t<MaxWart>255</MaxWart>\r\n"
                             "\t\t<MinWart>150</MinWart>\r\n"
                             "\t\t<PlusSpeed>30</PlusSpeed>\r\n"
                             "\t\t<MinusSpeed>10</MinusSpeed>\r\n"
                             "\t\t<OpoznPlus>0</OpoznPlus>\r\n"
                             "\t\t<OpoznMinus>3000</OpoznMinus>\r\n"
                             "\t\t<Dziala_StayOnTop>T</Dziala_StayOnTop>\r\n"
                             "\t\t<Dziala_Zlozony>T</Dziala_Zlozony>\r\n"
                             "\t</AlphaBlend>\r\n"
                             "\t<MinimSzerZlozonego>F</MinimSzerZlozonego>\r\n"
                             "\t<ZlozAuto>F</ZlozAuto>\r\n"
                             "\t<ZlozAutoCzas>5000</ZlozAutoCzas>\r\n"
                             "\t<KlikniecieRozwija>T</KlikniecieRozwija>\r\n"
                             "\t<SprawdzajPisownie>T</SprawdzajPisownie>\r\n")
            + font(QStringLiteral("AlarmTytulFont"), true)
            + QStringLiteral("\t<AlarmTytulKolorTla_1>255</AlarmTytulKolorTla_1>\r\n"
                             "\t<AlarmTytulKolorTla_2>33023</AlarmTytulKolorTla_2>\r\n"
                             "\t<AlarmMig>500</AlarmMig>\r\n"
                             "\t<MinSzerokosc>50</MinSzerokosc>\r\n"
                             "\t<MaxSzerokosc>200</MaxSzerokosc>\r\n"
                             "</Konfig>\r\n");
        QCOMPARE(zawartosc(nazwa), utf16(oczekiwany));
    }

    // Each value set here differs from its default, so one that was not written, or not read back,
    // makes the final comparison fail.
    void tamIZPowrotem()
    {
        TKonfig k;
        // The Polish letters in the name also show that text outside ASCII survives the file.
        k.TytulFont() = TFont{QStringLiteral("Łódź Sans"), 11, Kolor::clRed, TFont::fsItalic | TFont::fsStrikeOut};
        k.TrescFont().ustaw(TFont::fsUnderline, true);
        k.AlarmTytulFont().Color = Kolor::clBtnFace;
        k.SetTytulKolorTla_1(1);
        k.SetTytulKolorTla_2(2);
        k.SetTrescKolorTla(3);
        k.SetMinimSzerZlozonego(true);
        k.SetZlozAuto(true);
        // Above 2147483647, so it comes back right only if it is written and read as an unsigned
        // 32-bit number.
        k.SetZlozAutoCzas(4000000000u);
        k.SetKlikniecieRozwija(false);
        k.SetAlarmTytulKolorTla_1(4);
        k.SetAlarmTytulKolorTla_2(5);
        // A negative number keeps its sign on the way through the file.
        k.SetAlarmMig(-6);
        k.SetMinSzerokosc(7);
        k.SetMaxSzerokosc(8);
        // Filled by position, in the order the members are declared; moving a member of the struct
        // changes what these numbers mean.
        k.AlphaBlend = TKonfigAlphaBlend{false, 1, 2, 3, 4, 5, 6, false, false};
        const QString nazwa = plik("tam.xml");
        k.Zapisz(nazwa);
        TKonfig przeczytany;
        przeczytany.Czytaj(nazwa);
        QCOMPARE(przeczytany, k);
    }

    // Reading a missing file is no error: the defaults remain, and the reading must not create the
    // file.
    void brakPlikuDajeDomyslne()
    {
        const QString nazwa = plik("brak.xml");
        TKonfig k;
        k.Czytaj(nazwa);
        QCOMPARE(k, TKonfig());
        QVERIFY(!QFile::exists(nazwa));
    }

    // Each row states the outcome for all five checked values. Those its XML does not mention are
    // expected as they were before reading: 7, 9 and true from the test body, 255 and 3000 from
    // the defaults.
    void bledneWartosci_data()
    {
        QTest::addColumn<QString>("dzieci");
        QTest::addColumn<int>("maxWart");
        QTest::addColumn<quint32>("opoznMinus");
        QTest::addColumn<quint32>("zlozAutoCzas");
        QTest::addColumn<int>("minSzerokosc");
        QTest::addColumn<bool>("zlozAuto");
        // The number is cut to eight bits, not limited to 255: 300 - 256 = 44.
        QTest::newRow("8-bit keeps low bits")
            << QStringLiteral("\t<AlphaBlend>\r\n\t\t<MaxWart>300</MaxWart>\r\n\t</AlphaBlend>\r\n") << 44 << 3000u << 7u << 9 << true;
        // Wraps round in 32 bits: -1 becomes 4294967296 - 1 = 4294967295.
        QTest::newRow("negative into unsigned")
            << QStringLiteral("\t<AlphaBlend>\r\n\t\t<OpoznMinus>-1</OpoznMinus>\r\n\t</AlphaBlend>\r\n") << 255 << 4294967295u << 7u << 9 << true;
        // Text that is not wholly a number is refused, so "12x" leaves 9 and does not give 12;
        // "tak" is likewise no boolean and leaves true.
        QTest::newRow("text keeps value")
            << QStringLiteral("\t<ZlozAutoCzas>abc</ZlozAutoCzas>\r\n\t<MinSzerokosc>12x</MinSzerokosc>\r\n\t<ZlozAuto>tak</ZlozAuto>\r\n")
            << 255 << 3000u << 7u << 9 << true;
        // A leading space is accepted, $ marks a hexadecimal number, so $10 is 16, and the element
        // name is found whatever the case of its letters.
        QTest::newRow("values read")
            << QStringLiteral("\t<ZlozAutoCzas> 10</ZlozAutoCzas>\r\n\t<minszerokosc>$10</minszerokosc>\r\n\t<ZlozAuto>false</ZlozAuto>\r\n")
            << 255 << 3000u << 10u << 16 << false;
    }
    void bledneWartosci()
    {
        QFETCH(QString, dzieci);
        QFETCH(int, maxWart);
        QFETCH(quint32, opoznMinus);
        QFETCH(quint32, zlozAutoCzas);
        QFETCH(int, minSzerokosc);
        QFETCH(bool, zlozAuto);
        const QString nazwa = plik("bledne.xml");
        QVERIFY(zapiszPlik(nazwa, plikKonfig(dzieci)));
        TKonfig k;
        // None of these three is the default (5000, 50 and false), so a value that was kept can be
        // told from one that was reset.
        k.SetZlozAutoCzas(7);
        k.SetMinSzerokosc(9);
        k.SetZlozAuto(true);
        k.Czytaj(nazwa);
        QCOMPARE(int(k.AlphaBlend.MaxWart), maxWart);
        QCOMPARE(k.AlphaBlend.OpoznMinus, opoznMinus);
        QCOMPARE(k.ZlozAutoCzas(), zlozAutoCzas);
        QCOMPARE(k.MinSzerokosc(), minSzerokosc);
        QCOMPARE(k.ZlozAuto(), zlozAuto);
    }

    // Inputs that are not a complete settings file. No row holds a readable title font or
    // AlphaBlend value, which lets the test expect the defaults for both.
    void uszkodzonyPlik_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("<");
        // The length is given because the literal contains zero bytes, where a plain C string
        // would end.
        QTest::newRow("garbage") << QByteArray("\xFF\xFE\x00\xD8\x41\x00", 6);
        // left counts bytes, and a character takes two, so 120 bytes are about 60 characters: the
        // text stops inside the opening MinWart tag, before its value.
        QTest::newRow("truncated")
            << plikKonfig(QStringLiteral("\t<AlarmMig>100</AlarmMig>\r\n\t<AlphaBlend>\r\n\t\t<MinWart>1")).left(120);
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF<Konfig><AlarmMig>1</AlarmMig></Konfig>");
    }
    // AlarmMig is left unchecked because some rows hold a value for it, which may be read despite
    // the damage.
    void uszkodzonyPlik()
    {
        QFETCH(QByteArray, bajty);
        const QString nazwa = plik("uszkodzony.xml");
        QVERIFY(zapiszPlik(nazwa, bajty));
        TKonfig k;
        k.Czytaj(nazwa);
        // Whatever could be read is used; the rest stays.
        QCOMPARE(k.TytulFont(), TKonfig().TytulFont());
        QCOMPARE(k.AlphaBlend, TKonfigAlphaBlend());
        // Reading must not rewrite or repair the file, so the user's bytes stay as they were.
        QCOMPARE(zawartosc(nazwa), bajty);
    }

    // A missing AlphaBlend element resets the whole group to its defaults, unlike a single
    // unreadable number, which keeps its current value in bledneWartosci.
    void alphaBlendBezElementuToDomyslne()
    {
        const QString nazwa = plik("bez_ab.xml");
        QVERIFY(zapiszPlik(nazwa, plikKonfig(QStringLiteral("\t<AlarmMig>100</AlarmMig>\r\n"))));
        TKonfig k;
        k.AlphaBlend = TKonfigAlphaBlend{false, 1, 2, 3, 4, 5, 6, false, false};
        k.Czytaj(nazwa);
        QCOMPARE(k.AlphaBlend, TKonfigAlphaBlend());
        QCOMPARE(k.AlarmMig(), 100);
    }

    // Reads two incomplete font sections over fonts that already hold other values, to show what
    // is replaced and what stays.
    void fontZXML()
    {
        const QString nazwa = plik("font.xml");
        QVERIFY(zapiszPlik(nazwa, plikKonfig(QStringLiteral("\t<FontTytul>\r\n\t\t<Name></Name>\r\n\t\t<Size>12</Size>\r\n"
                                                            "\t\t<Style/>\r\n\t</FontTytul>\r\n"
                                                            "\t<FontTresc>\r\n\t\t<Color>255</Color>\r\n"
                                                            "\t\t<Style fsItalic=\"T\" fsBold=\"x\"/>\r\n\t</FontTresc>\r\n"))));
        TKonfig k;
        // Set apart from the defaults, so that the checks below can tell a kept value from a reset
        // one.
        k.TytulFont().Name = QStringLiteral("Stara");
        k.TytulFont().Style = TFont::fsBold | TFont::fsUnderline;
        k.TrescFont().Style = TFont::fsBold;
        k.Czytaj(nazwa);
        // An empty Name does not wipe the old one, and a Style without attributes leaves both
        // flags, while Size is taken.
        QCOMPARE(k.TytulFont().Name, QStringLiteral("Stara"));
        QCOMPARE(k.TytulFont().Size, 12);
        QCOMPARE(k.TytulFont().Style, TFont::fsBold | TFont::fsUnderline);
        QCOMPARE(k.TrescFont().Color, 255);
        // Flags are read one by one: fsItalic="T" adds italic, and "x" is no boolean, so bold
        // stays.
        QCOMPARE(k.TrescFont().Style, TFont::fsBold | TFont::fsItalic);

        // Without an element both do nothing.
        TFont f;
        FontZXML(nullptr, f);
        QCOMPARE(f, TFont());
        FontDoXML(nullptr, f);
    }

    // Saving replaces "Konfig" where it stands: the sections before and after it keep their text
    // and order, but the unknown child inside is dropped, as the element is written anew.
    void zapiszZachowujeInneSekcje()
    {
        const QString nazwa = plik("sekcje.xml");
        const QString konfigForm = QStringLiteral("<KonfigForm>\r\n\t<FormPos>\r\n\t\t<Width>300</Width>\r\n\t</FormPos>\r\n</KonfigForm>\r\n");
        const QString alarm = QStringLiteral("<AlarmSetForm>\r\n\t<FormPos>\r\n\t\t<Left>5</Left>\r\n\t</FormPos>\r\n</AlarmSetForm>\r\n");
        QVERIFY(zapiszPlik(nazwa, utf16(konfigForm + QStringLiteral("<Konfig>\r\n\t<Nieznany>1</Nieznany>\r\n</Konfig>\r\n") + alarm)));
        TKonfig().Zapisz(nazwa);
        // Skips two bytes, where a UTF-16 file has its byte order mark, and halves the rest to
        // count characters. The array from zawartosc is a temporary, but it lives until fromUtf16
        // has made its copy.
        const QString nowy = QString::fromUtf16(reinterpret_cast<const char16_t *>(zawartosc(nazwa).constData() + 2),
                                                (zawartosc(nazwa).size() - 2) / 2);
        QVERIFY(nowy.startsWith(konfigForm + QStringLiteral("<Konfig>\r\n") + font(QStringLiteral("FontTytul"), true)));
        QVERIFY(nowy.endsWith(QStringLiteral("</Konfig>\r\n") + alarm));
        QVERIFY(!nowy.contains(QStringLiteral("Nieznany")));
    }

    // A file with one byte per character stays so when saved. In UTF-16 a zero byte would stand
    // between the letters, and neither search below would match.
    void zapiszZachowujeKodowanie()
    {
        const QString nazwa = plik("ansi.xml");
        QVERIFY(zapiszPlik(nazwa, QByteArray("<Inna>\r\n\t<A>1</A>\r\n</Inna>\r\n")));
        TKonfig().Zapisz(nazwa);
        const QByteArray bajty = zawartosc(nazwa);
        QVERIFY(bajty.startsWith("<Inna>\r\n"));
        QVERIFY(bajty.contains("<AlarmMig>500</AlarmMig>"));
    }

    // The folders in this path do not exist: Zapisz does not create them but throws, and the
    // caller has to handle it.
    void bladZapisuDoWolajacego()
    {
        QVERIFY_THROWS_EXCEPTION(EBladPliku, TKonfig().Zapisz(plik("brak/katalogu/k.xml")));
    }

    // The file is named after the running program, so renaming this test's executable changes the
    // expected name.
    void plikKonfiguracji()
    {
        QVERIFY(PlikKonfiguracji().endsWith(QStringLiteral("/tst_konfig.xml")));
    }
};

// Starts only a QCoreApplication: the tests need no display and must not create widgets. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstKonfig)
#include "tst_konfig.moc"
