// The tree in memory: finding, adding and deleting nodes and attributes, and the typed
// text forms of their values in every locale.

#include "TestXml.h"

#include <QLocale>

#include <limits>

// Each test builds its own small tree on the stack, so only the default locale passes from one to
// the next. Pointers returned by Append and NodeByName belong to the tree and are never deleted
// here. The first group settles which node or attribute a name, index or attribute list selects;
// the second settles which texts count as a bool, integer or floating-point number and when the
// caller's default is used instead.
class TstXml final : public QObject
{
    Q_OBJECT

private slots:
    // Needed before each function and row, because the number tests leave another default locale
    // behind if a comparison fails halfway.
    void init() { QLocale::setDefault(QLocale::c()); }
    // init does not run again after the last test, so the locale is put back here once more.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // --- the model ---

    void nodeByNameIgnoresCaseAndCreatesAsPassed()
    {
        TvxXML xml;
        TvxXMLNode *formPos = xml.Append(QStringLiteral("FormPos"));
        // The flag asks for creation, but a node that differs only in case counts as found, so the
        // count stays at 1.
        QCOMPARE(xml.NodeByName(QStringLiteral("FORMPOS"), true), formPos);
        QCOMPARE(xml.Count(), 1);
        // A created node takes the spelling and the type from the call.
        TvxXMLNode *nowy = xml.NodeByName(QStringLiteral("userData"), true, nByteData);
        QCOMPARE(xml.Count(), 2);
        QCOMPARE(nowy->Name(), QStringLiteral("userData"));
        QCOMPARE(nowy->NodeType(), nByteData);
        // Without the flag a missing name gives null and adds nothing.
        QCOMPARE(xml.NodeByName(QStringLiteral("Brak")), nullptr);
        QCOMPARE(xml.Count(), 2);
    }

    void nazwyPelnaWielkaLitera_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("rowne");
        QTest::newRow("ascii") << "Caption" << "cAPTION" << true;
        QTest::newRow("ascii other") << "Caption" << "Captio" << false;
        QTest::newRow("polish") << "Szerokość" << "SZEROKOŚĆ" << true;
        // Upper-casing makes ß two letters, so six characters match seven. Comparing lengths first
        // to save time would break this.
        QTest::newRow("sharp s to SS") << "straße" << "STRASSE" << true;
        QTest::newRow("sharp s other") << "straße" << "STRASE" << false;
        // Both letters upper-case to I, so they are equal here, though lower-casing would keep
        // them apart.
        QTest::newRow("dotless i") << "ı" << "i" << true;
        QTest::newRow("prefix") << "Zaż" << "ZAŻY" << false;
    }
    void nazwyPelnaWielkaLitera()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, rowne);
        TvxXMLNode n;
        // Puts the wanted node at index 1, so a search that simply answered 0 would fail.
        // Attributes are counted in their own list, hence the 0 further down.
        n.Append(QStringLiteral("inny"));
        n.Append(a);
        QCOMPARE(n.FindIndex(b), rowne ? 1 : -1);
        n.Attr().Append(a);
        QCOMPARE(n.Attr().FindIndex(b), rowne ? 0 : -1);
    }

    void duplicatesSeeOnlyTheFirst()
    {
        TvxXMLNode n;
        n.Append(QStringLiteral("X"))->SetValue(QStringLiteral("1"));
        n.Append(QStringLiteral("Y"));
        n.Append(QStringLiteral("x"))->SetValue(QStringLiteral("2"));
        QCOMPARE(n.FindIndex(u"X"), 0);
        QCOMPARE(n.NodeByName(QStringLiteral("x"))->Value(), QStringLiteral("1"));
        // Deletes only the first match. X=1 goes, Y and x=2 stay, and the second node, hidden
        // until now, answers to the name.
        n.DeleteByName(QStringLiteral("x"));
        QCOMPARE(n.Count(), 2);
        QCOMPARE(n.NodeByName(QStringLiteral("X"))->Value(), QStringLiteral("2"));
        // Deleting a name that is not there does nothing.
        n.DeleteByName(QStringLiteral("brak"));
        QCOMPARE(n.Count(), 2);

        n.Attr().Append(QStringLiteral("a"), QStringLiteral("1"));
        // Append does not replace: a second attribute with the same name is kept behind the first
        // and is reached by name only once that one is deleted.
        n.Attr().Append(QStringLiteral("A"), QStringLiteral("2"));
        QCOMPARE(n.Attr().AttrByName(QStringLiteral("A"))->Value(), QStringLiteral("1"));
        n.Attr().DeleteByName(QStringLiteral("A"));
        QCOMPARE(n.Attr().Count(), 1);
        QCOMPARE(n.Attr().AttrByIndex(0)->Value(), QStringLiteral("2"));
    }

    void clearKeepsAttributesAndCData()
    {
        // Created as nSpec so that a Clear that reset the type would be noticed.
        TvxXMLNode n(QStringLiteral("N"), nSpec);
        n.SetValue(QStringLiteral("v"));
        n.SetCData(QStringLiteral("c"));
        n.Attr().Append(QStringLiteral("a"), QStringLiteral("1"));
        n.Append(QStringLiteral("dziecko"))->Append(QStringLiteral("wnuk"));
        n.ByteStream().write("xy");
        // Removes the children, here with a grandchild, and the value. Name, type, CDATA,
        // attributes and the byte stream stay, so a node that is to be reused from scratch needs
        // those reset separately.
        n.Clear();
        QCOMPARE(n.Count(), 0);
        QCOMPARE(n.Value(), QString());
        QCOMPARE(n.CData(), QStringLiteral("c"));
        QCOMPARE(n.Attr().Count(), 1);
        QCOMPARE(n.Name(), QStringLiteral("N"));
        QCOMPARE(n.NodeType(), nSpec);
        QCOMPARE(n.ByteStream().data(), QByteArray("xy"));
    }

    void indexOutOfRange_data()
    {
        QTest::addColumn<qint32>("index");
        QTest::newRow("minus one") << -1;
        // One past the last of the two nodes. The attribute list has a single entry, so each row
        // is out of range for it as well.
        QTest::newRow("count") << 2;
        QTest::newRow("far") << 1000;
    }
    void indexOutOfRange()
    {
        QFETCH(qint32, index);
        TvxXML xml;
        xml.Append(QStringLiteral("a"))->Attr().Append(QStringLiteral("k"));
        xml.Append(QStringLiteral("b"));
        QCOMPARE(xml.NodeByIndex(index), nullptr);
        QCOMPARE(xml.NodeByIndex(0)->Attr().AttrByIndex(index), nullptr);
        // An index outside the list is ignored, just as reading one gives null; the counts below
        // show that nothing was removed.
        xml.Delete(index);
        xml.NodeByIndex(0)->Attr().Delete(index);
        QCOMPARE(xml.Count(), 2);
        QCOMPARE(xml.NodeByIndex(0)->Attr().Count(), 1);
    }

    void nodeByAttr()
    {
        TvxXMLNode n;
        TvxXMLNode *pierwszy = n.Append(QStringLiteral("Sekcja"));
        pierwszy->Attr().Append(QStringLiteral("id"), QStringLiteral("jeden"));
        TvxXMLNode *drugi = n.Append(QStringLiteral("SEKCJA"));
        // The first id does not fit the later search for "DWA", so that search has to go on to the
        // ID attribute of the same node.
        drugi->Attr().Append(QStringLiteral("id"), QStringLiteral("inne"));
        drugi->Attr().Append(QStringLiteral("ID"), QStringLiteral("Dwa"));
        drugi->Attr().Append(QStringLiteral("extra"), QStringLiteral("x"));

        const QStringList id{QStringLiteral("Id")};
        // A later attribute of the same name may match; names and values ignore case.
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), id, {QStringLiteral("DWA")}), drugi);
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), id, {QStringLiteral("JEDEN")}), pierwszy);
        // Empty lists set no condition, so the first node with the name is returned.
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), {}, {}), pierwszy);
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), id, {QStringLiteral("trzy")}), nullptr);
        // Two names with one value do not pair up. The result is null and, despite the creation
        // flag, no node is added.
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), {QStringLiteral("a"), QStringLiteral("b")},
                              {QStringLiteral("1")}, true),
                 nullptr);
        QCOMPARE(n.Count(), 2);

        // No node matches, so one is created and given the pairs in order. Id=Trzy is added first;
        // iD then finds that same attribute and overwrites its value, which leaves one attribute
        // with the first spelling and the last value.
        TvxXMLNode *nowy = n.NodeByAttr(QStringLiteral("Sekcja"), {QStringLiteral("Id"), QStringLiteral("iD")},
                                        {QStringLiteral("Trzy"), QStringLiteral("Cztery")}, true);
        QCOMPARE(n.Count(), 3);
        QCOMPARE(n.NodeByIndex(2), nowy);
        QCOMPARE(zrzut(*nowy), QStringLiteral("Sekcja[Id=Cztery]"));

        TvxXMLNode *zNazwy = n.NodeByAttr(QStringLiteral("Inna"), {}, {}, true);
        QCOMPARE(zNazwy->Name(), QStringLiteral("Inna"));
        QCOMPARE(n.Count(), 4);
    }

    void valueDfOfMissingAndEmpty()
    {
        TvxXMLNode n;
        n.Append(QStringLiteral("Pusty"));
        n.Append(QStringLiteral("Liczba"))->SetValue(QStringLiteral("12"));
        n.Attr().Append(QStringLiteral("pusty"));
        n.Attr().Append(QStringLiteral("t"), QStringLiteral("T"));
        // A node that exists but is empty returns its empty text; the default is only for a
        // missing one. The bare literal also checks the overload choice, since C++ would rather
        // turn a char pointer into bool than into QString.
        QCOMPARE(n.NodeValueDf(QStringLiteral("pusty"), "df"), QString());
        QCOMPARE(n.NodeValueDf(QStringLiteral("brak"), "df"), QStringLiteral("df"));
        QCOMPARE(n.NodeValueDf(QStringLiteral("liczba"), 5), 12);
        // For numbers the empty text is unreadable, so here the default does apply to a node that
        // exists.
        QCOMPARE(n.NodeValueDf(QStringLiteral("pusty"), 5), 5);
        QCOMPARE(n.NodeValueDf(QStringLiteral("brak"), 2.5), 2.5);
        // "12" is not a bool text, so this true is the default and not a reading of a non-zero
        // number.
        QCOMPARE(n.NodeValueDf(QStringLiteral("liczba"), true), true);
        QCOMPARE(n.Attr().AttrValueDf(QStringLiteral("PUSTY"), QStringLiteral("df")), QString());
        QCOMPARE(n.Attr().AttrValueDf(QStringLiteral("brak"), "df"), QStringLiteral("df"));
        QCOMPARE(n.Attr().AttrValueDf(QStringLiteral("T"), false), true);
        QCOMPARE(n.Attr().AttrValueDf(QStringLiteral("t"), 7), 7);
    }

    // --- typed text forms ---

    void boolRead_data()
    {
        QTest::addColumn<QString>("tekst");
        // Each text is read with both defaults. Where the two columns differ, the text was not
        // recognised and the default came through.
        QTest::addColumn<bool>("zDomyslnaFalsz");
        QTest::addColumn<bool>("zDomyslnaPrawda");
        QTest::newRow("T") << "T" << true << true;
        QTest::newRow("t") << "t" << true << true;
        QTest::newRow("TrUe") << "TrUe" << true << true;
        QTest::newRow("F") << "F" << false << false;
        QTest::newRow("false") << "false" << false << false;
        // Blanks are not trimmed for a bool, so this counts as unrecognised.
        QTest::newRow("leading space") << " true" << false << true;
        QTest::newRow("other word") << "tak" << false << true;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("one") << "1" << false << true;
    }
    void boolRead()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, zDomyslnaFalsz);
        QFETCH(bool, zDomyslnaPrawda);
        TvxXMLAttr a(QStringLiteral("a"), tekst);
        QCOMPARE(a.ValueBool(), zDomyslnaFalsz);
        QCOMPARE(a.ValueDf(false), zDomyslnaFalsz);
        QCOMPARE(a.GetValueBoolDf(true), zDomyslnaPrawda);
    }

    void boolWrite()
    {
        TvxXMLNode n;
        n.SetValueBool(true);
        // The short form is written, one of those boolRead accepts.
        QCOMPARE(n.Value(), QStringLiteral("T"));
        n.SetValueBool(false);
        QCOMPARE(n.Value(), QStringLiteral("F"));
    }

    void intRead_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<qint32>("wynik"); // 77 is the default
        QTest::newRow("decimal") << "123" << 123;
        QTest::newRow("negative") << "-45" << -45;
        QTest::newRow("plus") << "+7" << 7;
        // Blanks are allowed only in front; a trailing blank or a leading tab, in rows below,
        // makes the text unreadable.
        QTest::newRow("leading spaces") << "   42" << 42;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("min") << "-2147483648" << std::numeric_limits<qint32>::min();
        QTest::newRow("max") << "2147483647" << std::numeric_limits<qint32>::max();
        // A decimal beyond the 32-bit range gives the default; it is neither wrapped nor cut to
        // the limit.
        QTest::newRow("max plus one") << "2147483648" << 77;
        QTest::newRow("min minus one") << "-2147483649" << 77;
        QTest::newRow("huge") << "99999999999999999999" << 77;
        QTest::newRow("digits then letters") << "12ab" << 77;
        QTest::newRow("trailing space") << "12 " << 77;
        QTest::newRow("leading tab") << "\t12" << 77;
        QTest::newRow("empty") << "" << 77;
        QTest::newRow("sign only") << "-" << 77;
        QTest::newRow("dollar") << "$1F" << 31;
        QTest::newRow("x") << "x1f" << 31;
        QTest::newRow("X") << "X10" << 16;
        QTest::newRow("0x") << "0x7FFFFFFF" << std::numeric_limits<qint32>::max();
        // Hexadecimal may fill all 32 bits and is taken as a bit pattern, so 80000000 is the
        // minimum and FFFFFFFF is -1. $100000000 needs a 33rd bit and gives the default.
        QTest::newRow("0X wraps") << "0X80000000" << std::numeric_limits<qint32>::min();
        QTest::newRow("all ones") << "$FFFFFFFF" << -1;
        QTest::newRow("hex too big") << "$100000000" << 77;
        // The sign stands before the prefix and negates the value: 10 in hexadecimal is 16, so the
        // result is -16.
        QTest::newRow("negative hex") << "-$10" << -16;
        QTest::newRow("hex no digits") << "0x" << 77;
        QTest::newRow("hex bad digit") << "$1G" << 77;
        // Only ASCII digits count, though Unicode classes these as decimal digits too.
        QTest::newRow("arabic digits") << "١٢" << 77;
    }
    void intRead()
    {
        QFETCH(QString, tekst);
        QFETCH(qint32, wynik);
        TvxXMLNode n;
        n.SetValue(tekst);
        QCOMPARE(n.ValueDf(qint32(77)), wynik);
        // ValueInt falls back to 0, so 77 in the table is translated to 0. A row whose text really
        // reads as 77 would therefore break this line.
        QCOMPARE(n.ValueInt(), wynik == 77 ? 0 : wynik);
    }

    void intWrite_data()
    {
        QTest::addColumn<qint32>("v");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("negative") << -180 << "-180";
        QTest::newRow("min") << std::numeric_limits<qint32>::min() << "-2147483648";
        QTest::newRow("max") << std::numeric_limits<qint32>::max() << "2147483647";
    }
    void intWrite()
    {
        QFETCH(qint32, v);
        QFETCH(QString, tekst);
        // A locale with its own digit grouping must leave no separators in the text.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        TvxXMLNode n;
        n.SetValueInt(v);
        QCOMPARE(n.Value(), tekst);
        QCOMPARE(n.ValueInt(), v);
    }

    void extWrite_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("tekst"); // with "," standing for the separator
        QTest::newRow("half") << 0.5 << "0,5";
        QTest::newRow("two and a half") << 2.5 << "2,5";
        QTest::newRow("integer") << 100.0 << "100";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -3.25 << "-3,25";
        // The sum is not the double nearest to 0.3, and it takes 17 digits to tell the two apart.
        QTest::newRow("tenths sum") << 0.1 + 0.2 << "0,30000000000000004";
        QTest::newRow("third") << 1.0 / 3 << "0,3333333333333333";
        QTest::newRow("alarm date") << 45000.75 << "45000,75";
        QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
        // Fixed notation ends at 15 digits before the separator; the sixteenth brings the exponent
        // form.
        QTest::newRow("16 digits") << 1234567890123456.0 << "1,234567890123456E15";
        QTest::newRow("1E20") << 1e20 << "1E20";
        // The smallest power of ten still written in fixed form. 0.0000015 below it becomes
        // 1,5E-6.
        QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
        QTest::newRow("small fixed") << 0.000123 << "0,000123";
        QTest::newRow("below fixed") << 0.0000015 << "1,5E-6";
        QTest::newRow("1.5E-7") << 1.5e-7 << "1,5E-7";
        QTest::newRow("negative tiny") << -2.5e-300 << "-2,5E-300";
        // Fifteen digits would round up to 0,666666666666667, which reads back as another number,
        // so sixteen are written.
        QTest::newRow("rounds up") << 2.0 / 3 << "0,6666666666666666";
        QTest::newRow("tenth") << 0.1 << "0,1";
        QTest::newRow("largest") << std::numeric_limits<double>::max() << "1,7976931348623157E308";
        QTest::newRow("largest negative") << -std::numeric_limits<double>::max() << "-1,7976931348623157E308";
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << "2,2250738585072014E-308";
        // 5E-324 would read back to the same number, yet 15 digits are expected: the text is not
        // simply the shortest one that works.
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "4,94065645841247E-324";
    }
    void extWrite()
    {
        QFETCH(double, v);
        QFETCH(QString, tekst);
        const QLocale lokalizacje[] = {QLocale(QLocale::Polish, QLocale::Poland), QLocale::c(),
                                       QLocale(QLocale::English, QLocale::UnitedStates)};
        for (const QLocale &l : lokalizacje) {
            QLocale::setDefault(l);
            // replace changes the string in place, so it works on a copy; tekst must keep its
            // comma for the next locale.
            const QString oczekiwany = QString(tekst).replace(u',', l.decimalPoint());
            TvxXMLNode n;
            n.SetValueExt(v);
            QCOMPARE(n.Value(), oczekiwany);
            // What is written reads back to the very number (QCOMPARE would allow a last-digit slip).
            QVERIFY2(n.ValueExt() == v, qPrintable(n.Value()));
        }
    }

    void extRead_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("wynik"); // -1 is the default
        QTest::newRow("point") << "0.5" << 0.5;
        // Point and comma are both accepted whatever the locale, so a file written under one
        // setting can be read under another.
        QTest::newRow("comma") << "0,5" << 0.5;
        QTest::newRow("date comma") << "45000,75" << 45000.75;
        QTest::newRow("exponent") << "1,5E-7" << 1.5e-7;
        QTest::newRow("lower exponent") << "1.5e3" << 1500.0;
        QTest::newRow("negative") << "-3,25" << -3.25;
        QTest::newRow("integer") << "42" << 42.0;
        QTest::newRow("empty") << "" << -1.0;
        QTest::newRow("word") << "abc" << -1.0;
        // Only one separator is allowed, so neither can serve as a grouping mark.
        QTest::newRow("two separators") << "1,5.5" << -1.0;
        QTest::newRow("trailing letters") << "2,5kg" << -1.0;
    }
    void extRead()
    {
        QFETCH(QString, tekst);
        QFETCH(double, wynik);
        // The expected number is the same in both passes, which shows that the default locale has
        // no say in reading.
        for (const QLocale &l : {QLocale(QLocale::Polish, QLocale::Poland), QLocale::c()}) {
            QLocale::setDefault(l);
            TvxXMLNode n;
            n.SetValue(tekst);
            QCOMPARE(n.ValueDf(-1.0), wynik);
        }
    }
};

QTEST_GUILESS_MAIN(TstXml)
#include "tst_xml.moc"
