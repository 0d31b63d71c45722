// The reader: documents, damaged and short input, files and streams, byte blocks, and what
// is written read back the same.

#include "KodowanieAnsi.h"
#include "TestXml.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

// Loads documents from text rows, raw bytes, files and streams, and compares each resulting tree
// as one line of text made by zrzut(). Rows give both the return value and the tree, because a
// failed load still leaves the nodes read before the fault. The byte block tests splice binary
// data between pieces of encoded text, and the last tests send a fuller document through the
// writer and back, whole or cut short. The default locale is the one state shared by the tests.
class TstXmlOdczyt final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. roundTrip() sets a Polish locale, and a failed
    // check there returns at once, so the reset cannot be left to its end.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // --- the reader ---

    void readerCases_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("bezKonca"); // AllowNoEndTag
        QTest::addColumn<bool>("przytnij"); // TrimData
        QTest::addColumn<bool>("wynik");
        // In the dump, [ ] holds attributes, =" " the value and { } the children; a semicolon
        // parts siblings, ! marks a comment, ? a processing instruction, and & a byte block,
        // followed by &size.
        QTest::addColumn<QString>("drzewo");

        const auto r = [](const char *nazwa, const QString &tekst, bool wynik, const QString &drzewo,
                          bool bezKonca = false, bool przytnij = true) {
            QTest::newRow(nazwa) << tekst << bezKonca << przytnij << wynik << drzewo;
        };
        // Trimming works on the two ends only; the line break and the blank inside the value stay.
        r("value trimmed", u"<A>  x\r\n y \r\n</A>"_s, true, u"A=\"x\r\n y\""_s);
        r("value untrimmed", u"<A>  x\r\n y \r\n</A>\r\n"_s, true, u"A=\"  x\r\n y \r\n\""_s, false, false);
        r("attribute exact", u"<A k=\" v \r\n\"/>"_s, true, u"A[k= v \r\n]"_s);
        r("attribute blanks around", u"<A  k = \"v\" \r\n j=\"w\" />"_s, true, u"A[k=v,j=w]"_s);
        // Each entity is decoded once: "&AMP;&amp;lt;" becomes "&&lt;", not "&<". Numeric
        // references, &apos; and an entity without its semicolon stay as written.
        r("entities any case", u"<A k=\"&QUOT;&Lt;\">&AMP;&amp;lt;&#65;&apos;&amp</A>"_s, true,
          u"A[k=\"<]=\"&&lt;&#65;&apos;&amp\""_s);
        r("end tag any case", u"<Abc>x</aBC >"_s, true, u"Abc=\"x\""_s);
        r("declaration", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A/>"_s, true,
          u"?xml[version=1.0,encoding=UTF-8];A"_s);
        r("declaration blank before ?", u"<?xml v=\"1\" ?><A/>"_s, true, u"?xml[v=1];A"_s);
        // Only double quotes delimit an attribute value, and the element with the fault does not
        // enter the tree.
        r("declaration apostrophes", u"<?xml version='1.0'?><A/>"_s, false, QString());
        // With no attributes in between, the ? before > is read as part of the name, hence "?php?"
        // in the dump.
        r("pi without attributes", u"<?php?><A/>"_s, true, u"?php?;A"_s);
        r("comment trimmed", u"<!-- \t hello\r\n -->\r\n<A/>"_s, true, u"!=\"hello\";A"_s);
        // A comment that never ends is accepted, but its text is dropped.
        r("comment unterminated", u"<A/><!-- abc def"_s, true, u"A;!"_s);
        // Anything after <! that is not CDATA is read as a comment. No --> follows here, so it
        // runs to the end of the input and takes <A/> with it.
        r("doctype as comment", u"<!DOCTYPE a><A/>"_s, true, u"!"_s);
        // Unlike the unterminated comment above, this one has just three characters after <!, and
        // the load fails.
        r("short after <!", u"<A/><!--x"_s, false, u"A"_s);
        // The second section replaces the first and is not joined to it. Its keyword matches in
        // any case, and the blank at its end stays although trimming is on.
        r("two cdata", u"<A><![CDATA[one]]><![cdata[two <b> ]]></A>"_s, true, u"A<![two <b> ]>"_s);
        r("cdata unterminated", u"<A><![CDATA[one"_s, true, u"A"_s);
        // Text after a self-closed element becomes the value of that element, while text after a
        // child closed by an end tag, as in the next row, is a fault.
        r("text after self-closed", u"<A/>tekst<B/>"_s, true, u"A=\"tekst\";B"_s);
        r("text after child", u"<A><B>1</B>tekst</A>"_s, false, u"A{B=\"1\"}"_s);
        r("stray text at top", u"x<A/>"_s, false, QString());
        r("end tag at top", u"<A/></A>"_s, false, u"A"_s);
        r("empty name", u"<A/><>"_s, false, u"A"_s);
        r("blank before name", u"< A/>"_s, false, QString());
        // A slash closes the element only when > follows it directly.
        r("slash not closing", u"<A/ >"_s, false, QString());
        r("slash in attributes", u"<A k=\"1\"/x>"_s, false, QString());
        r("missing equals", u"<A k/>"_s, false, QString());
        r("apostrophes", u"<A k='v'/>"_s, false, QString());
        r("unmatched quote", u"<A k=\"v/>"_s, false, QString());
        // A node joins the tree once its start tag is complete, so R stays and the half-read A
        // does not.
        r("ends in attribute", u"<R><A k=\"v"_s, false, u"R"_s);
        r("ends after attribute", u"<R><A k=\"v\""_s, false, u"R"_s);
        r("ends after name", u"<R><A "_s, false, u"R"_s);
        r("ends in end tag", u"<A>1</A"_s, false, u"A=\"1\""_s);
        // The fault is in the start tag of D: B with its attribute and value, and C before it, are
        // kept, and D is not.
        r("kept until the fault", u"<A><B k=\"1\">2<C>3</C><D x=></B></A>"_s, false,
          u"A{B[k=1]=\"2\"{C=\"3\"}}"_s);
        // </P> comes while X is open, which is a fault with end tags required. In the next row the
        // input simply ends with P open, and that is accepted.
        r("missing end tag inside", u"<P><X><S1/><S2/></P>"_s, false, u"P{X{S1;S2}}"_s);
        r("missing end tags at the end", u"<P><X>1</X>"_s, true, u"P{X=\"1\"}"_s);
        // X has no end tag, so when </P> closes it, its children S1 and S2 move up and follow it
        // as siblings.
        r("no end tag rearranged", u"<P><X><S1/><S2>2</S2></P><Q/>"_s, true, u"P{X;S1;S2=\"2\"};Q"_s, true);
        r("end tag closes ancestor", u"<A><B><C></A>"_s, true, u"A{B;C}"_s, true);
        // B hands its child C up to A, but C keeps D. Every second level of an unclosed chain
        // remains in this way, so 1,200 nested items end up 600 deep.
        r("moved node keeps children", u"<A><B><C><D></A>"_s, true, u"A{B;C{D}}"_s, true);
        // </Z> matches no open element. The load fails, and B is left beside A instead of inside
        // it.
        r("unknown end tag", u"<A><B></Z></A>"_s, false, u"A;B"_s, true);
        r("several top level", u"<A>1</A>\r\n<B>2</B>\r\n"_s, true, u"A=\"1\";B=\"2\""_s);
        r("blanks only", u" \r\n\t "_s, false, QString());
    }
    void readerCases()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, bezKonca);
        QFETCH(bool, przytnij);
        QFETCH(bool, wynik);
        QFETCH(QString, drzewo);
        // Each row runs in both encodings. The "stary" node must be gone after every load, failed
        // ones included, and the Unicode flag must follow the input, not its earlier value.
        for (const bool unicode : {true, false}) {
            TvxXML xml;
            xml.Append(QStringLiteral("stary"));
            xml.SetAllowNoEndTag(bezKonca);
            xml.SetTrimData(przytnij);
            QCOMPARE(xml.LoadFromBuf(unicode ? utf16(tekst) : KodowanieAnsi::Koduj(tekst)), wynik);
            QCOMPARE(zrzut(xml), drzewo);
            QCOMPARE(xml.Unicode(), unicode);
        }
    }

    void endTagsSeen()
    {
        TvxXML xml;
        xml.SetAllowNoEndTag(true);
        QVERIFY(xml.LoadFromBuf(utf16(u"<A><B/><C>1</C><D></A>"_s)));
        const TvxXMLNode *a = xml.NodeByIndex(0);
        QVERIFY(xml.MainNode().HasEndTag());
        QVERIFY(a->HasEndTag());
        // A self-closed element has no end tag, nor has D, which is closed only by </A>.
        QVERIFY(!a->NodeByName(QStringLiteral("B"))->HasEndTag());
        QVERIFY(a->NodeByName(QStringLiteral("C"))->HasEndTag());
        QVERIFY(!a->NodeByName(QStringLiteral("D"))->HasEndTag());
    }

    void shortInputs_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("unicode");
        QTest::newRow("one byte") << QByteArray("<") << true;
        QTest::newRow("mark only") << QByteArray("\xFF\xFE") << true;
        QTest::newRow("mark and blanks") << utf16(u" \r\n"_s) << true;
        QTest::newRow("mark and odd byte") << QByteArray("\xFF\xFE<") << true;
        // This mark is not recognised: the bytes are read as ANSI, and the three characters before
        // <A/> are stray text at the top level.
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF<A/>") << false;
    }
    void shortInputs()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(bool, unicode);
        TvxXML xml;
        xml.Append(QStringLiteral("stary"));
        // The flag starts opposite to the expected value, so a match shows that the load set it.
        // Under two bytes the encoding cannot be told, and the flag stays as it was.
        xml.SetUnicode(!unicode);
        QVERIFY(!xml.LoadFromBuf(bajty));
        QCOMPARE(xml.Count(), 0);
        QCOMPARE(xml.Unicode(), bajty.size() < 2 ? !unicode : unicode);
    }

    void loadFromFileAndStream()
    {
        QTemporaryDir dir;
        // A failed QVERIFY leaves only the lambda, though it still marks the test as failed. The
        // file is closed when f goes out of scope, before anything reads it.
        const auto zapisz = [&dir](const char *nazwa, const QByteArray &bajty) {
            QFile f(dir.filePath(QLatin1String(nazwa)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bajty);
        };
        zapisz("pusty", QByteArray());
        zapisz("jeden", QByteArray("<"));
        zapisz("ansi", QByteArray("<Za\xBF\xF3\xB3\xE6 k=\"\x80\"/>"));

        TvxXML xml;
        xml.Append(QStringLiteral("stary"));
        QVERIFY(!xml.LoadFromFile(dir.filePath(QStringLiteral("brak"))));
        QVERIFY(!xml.LoadFromFile(dir.path()));
        QVERIFY(!xml.LoadFromFile(dir.filePath(QStringLiteral("pusty"))));
        // A missing file, a directory and an empty file leave the old document in place. The
        // one-byte file below does get parsed, and so clears it.
        QCOMPARE(zrzut(xml), QStringLiteral("stary"));
        QVERIFY(!xml.LoadFromFile(dir.filePath(QStringLiteral("jeden"))));
        QCOMPARE(xml.Count(), 0);
        QVERIFY(xml.LoadFromFile(dir.filePath(QStringLiteral("ansi"))));
        QCOMPARE(zrzut(xml), QStringLiteral("Zażółć[k=€]"));
        QVERIFY(!xml.Unicode());

        // A stream is read from its position; nothing left leaves the document as it is.
        QByteArray bajty = QByteArray("smieci") + utf16(u"<A>1</A>"_s);
        QBuffer b(&bajty);
        b.open(QIODevice::ReadOnly);
        // Skips the six bytes of "smieci", so that reading starts at the byte order mark.
        b.seek(6);
        QVERIFY(xml.LoadFromStream(b));
        QCOMPARE(zrzut(xml), QStringLiteral("A=\"1\""));
        QVERIFY(xml.Unicode());
        QVERIFY(!xml.LoadFromStream(b));
        QCOMPARE(zrzut(xml), QStringLiteral("A=\"1\""));
    }

    void byteBlocks_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<QString>("drzewo");
        const QByteArray poczatek = utf16(u"<R><&B>"_s);
        // mid(2) drops the mark that utf16() puts in front, since this piece continues a document.
        // The text before the block takes 16 bytes, the size 4 and the block 3, so the following
        // text starts at the odd offset 23.
        QTest::newRow("odd block then text") << poczatek + rozmiar32(3) + "abc" + utf16(u"</B><C>ż</C></R>"_s).mid(2)
                                             << true << u"R{&B&3;C=\"ż\"}"_s;
        // A self-closed byte block is still followed by its size and bytes, and the input may end
        // right there.
        QTest::newRow("block ends the input") << utf16(u"<R><&B/>"_s) + rozmiar32(3) + "abc" << true
                                              << u"R{&B&3}"_s;
        // The size promises more than the input holds: the load fails, and the node stays with an
        // empty block.
        QTest::newRow("block too long") << poczatek + rozmiar32(1000) + "abc" << false << u"R{&B&0}"_s;
        QTest::newRow("huge block") << poczatek + rozmiar32(0xFFFFFFFF) + "abcd" << false << u"R{&B&0}"_s;
        // Without a whole size field even the node is dropped, while the next row has the field
        // and keeps the node, though the load still fails.
        QTest::newRow("no size field") << poczatek + "\x01\x00\x00" << false << u"R"_s;
        QTest::newRow("size field at the end") << poczatek + rozmiar32(0) << false << u"R{&B&0}"_s;
    }
    void byteBlocks()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(bool, wynik);
        QFETCH(QString, drzewo);
        TvxXML xml;
        QCOMPARE(xml.LoadFromBuf(bajty), wynik);
        QCOMPARE(zrzut(xml), drzewo);
    }

    void byteBlockContentAndPosition()
    {
        TvxXML xml;
        // Holds a zero byte, both bytes of the mark and a "<", none of which may be taken for text
        // or a tag. The length is given because of the zero byte.
        const QByteArray dane("\x00\xFF\xFE<\x01", 5);
        QVERIFY(xml.LoadFromBuf(utf16(u"<&B>"_s) + rozmiar32(5) + dane + utf16(u"</B>"_s).mid(2)));
        QBuffer &b = xml.NodeByIndex(0)->ByteStream();
        // The stream must be back at its start after loading, or readAll() would miss data.
        QCOMPARE(b.pos(), 0);
        QCOMPARE(b.readAll(), dane);
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<bool>("krotkie");
        QTest::newRow("unicode") << true << true;
        QTest::newRow("unicode long form") << true << false;
        QTest::newRow("ansi") << false << true;
    }
    void roundTrip()
    {
        QFETCH(bool, unicode);
        QFETCH(bool, krotkie);
        // Polish writes a decimal comma, so this would show numbers that are saved or read by the
        // default locale.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        TvxXML xml;
        pelny(xml);
        xml.SetUnicode(unicode);
        xml.SetUseShortNode(krotkie);
        const QByteArray bajty = xml.SaveToBuf();
        TvxXML odczytany;
        QVERIFY(odczytany.LoadFromBuf(bajty));
        QCOMPARE(odczytany.Unicode(), unicode);

        QString oczekiwane = zrzut(xml);
        if (!unicode) // the code page lacks these
            oczekiwane.replace(QStringLiteral("😀"), QStringLiteral("?"));
        QCOMPARE(zrzut(odczytany), oczekiwane);
        // The short form is a setting of the writer and is not stored in the file, so it has to be
        // set again before the bytes are compared.
        odczytany.SetUseShortNode(krotkie);
        QCOMPARE(odczytany.SaveToBuf(), bajty);
        const TvxXMLNode *u = odczytany.NodeByName(QStringLiteral("wiszka"))->NodeByName(QStringLiteral("userdata"));
        QCOMPARE(u->NodeValueDf(QStringLiteral("alarm_datetime"), 0.0), 45000.75);
        QCOMPARE(u->NodeValueDf(QStringLiteral("Szerokość"), 0), -180);
    }

    void truncatedAtEveryByte()
    {
        TvxXML xml;
        pelny(xml);
        const QByteArray bajty = xml.SaveToBuf();
        for (const bool bezKonca : {false, true}) {
            // Covers every length from the empty input to the whole document.
            for (qsizetype n = 0; n <= bajty.size(); ++n) {
                TvxXML odczytany;
                odczytany.SetAllowNoEndTag(bezKonca);
                // A cut can leave elements and attributes without content. By default the writer
                // skips those, and the second tree would then lack nodes that the first one has.
                odczytany.SetSaveEmptyNode(true);
                odczytany.SetSaveEmptyAttr(true);
                const bool wynik = odczytany.LoadFromBuf(bajty.left(n));
                // Whatever was read is written and read back the same.
                TvxXML znowu;
                znowu.SetAllowNoEndTag(bezKonca);
                // The result is not checked: when nothing was read, the output has no element in
                // it and fails to load, yet both trees are empty and the dumps agree.
                znowu.LoadFromBuf(odczytany.SaveToBuf());
                QCOMPARE(zrzut(znowu), zrzut(odczytany));
                // A cut document may load or fail, depending on where the cut falls; only the
                // whole one must succeed.
                if (n == bajty.size())
                    QVERIFY(wynik);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstXmlOdczyt)
#include "tst_xml_odczyt.moc"
