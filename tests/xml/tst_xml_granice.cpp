// The reader's bounds: nesting however deep and input made to cost the most memory fail
// without a crash, while the program's own files read whole.

#include "TestXml.h"
#include "TvxXMLCzytnik.h"

#include <algorithm>
#include <functional>

// Feeds the reader generated documents whose nesting or node count would cost it stack or memory,
// then checks both the result of the load and the tree left behind. The depth tests build raw tag
// strings, encode them with utf16() and load them with end tags required or optional. The size
// test takes its rows from a data function, which also builds a large document with the library's
// own writer as the case that must load whole. Each test makes its own TvxXML, so nothing passes
// from one to the next.
class TstXmlGranice final : public QObject
{
    Q_OBJECT

private slots:
    void deepNestingFailsWithoutCrash_data()
    {
        QTest::addColumn<bool>("bezKonca");
        QTest::newRow("end tags required") << false;
        QTest::newRow("no end tags") << true;
    }
    void deepNestingFailsWithoutCrash()
    {
        QFETCH(bool, bezKonca);
        const int poziomow = 1000000;
        TvxXML xml;
        xml.SetAllowNoEndTag(bezKonca);
        QString tekst;
        tekst.reserve(poziomow * 3);
        for (int i = 0; i < poziomow; ++i)
            tekst += u"<a>";
        // Elements still open at the end of the input are no fault when end tags are required (see
        // "missing end tags at the end" in tst_xml_odczyt.cpp), so it is the depth that fails the
        // load.
        QVERIFY(!xml.LoadFromBuf(utf16(tekst)));
        int glebokosc = 0;
        // Follows the last child from the main node down and counts the steps: a tree read from
        // "<a><a>" gives 2. A loop is used because recursion would cost the test itself stack for
        // each level.
        for (const TvxXMLNode *n = &xml.MainNode(); n->Count() > 0; n = n->NodeByIndex(n->Count() - 1))
            ++glebokosc;
        // The failed load must leave the levels read so far: over 100 shows that the reader went
        // into the nesting, under a million that it stopped before the end.
        QVERIFY(glebokosc > 100);
        QVERIFY(glebokosc < poziomow);
    }

    void nestingBelowTheCapReads()
    {
        const int poziomow = 500;
        QString tekst;
        for (int i = 0; i < poziomow; ++i)
            tekst += u"<a>";
        tekst += u'x';
        for (int i = 0; i < poziomow; ++i)
            tekst += u"</a>";
        TvxXML xml;
        QVERIFY(xml.LoadFromBuf(utf16(tekst)));
        TvxXML znowu;
        // The second load takes the writer and the reader through all 500 levels again; the text
        // at the innermost level would show a loss at the very bottom.
        QVERIFY(znowu.LoadFromBuf(xml.SaveToBuf()));
        QCOMPARE(zrzut(znowu), zrzut(xml));
    }

    void unclosedSiblingsPastTheCap_data()
    {
        QTest::addColumn<bool>("bezKonca");
        QTest::addColumn<bool>("wynik");
        // When </L> arrives, <i> elements are still open, which is a fault unless end tags are
        // optional.
        QTest::newRow("end tags required") << false << false;
        QTest::newRow("no end tags") << true << true;
    }
    void unclosedSiblingsPastTheCap()
    {
        // 1,200 items without end tags nest while read, 600 deep once rearranged.
        QFETCH(bool, bezKonca);
        QFETCH(bool, wynik);
        const int elementow = 1200;
        QString tekst = u"<L>"_s;
        for (int i = 1; i <= elementow; ++i)
            tekst += u"<i>"_s + QString::number(i);
        tekst += u"</L><Po/>"_s;
        TvxXML xml;
        xml.SetAllowNoEndTag(bezKonca);
        QCOMPARE(xml.LoadFromBuf(utf16(tekst)), wynik);
        if (!wynik)
            return;
        // <Po/> comes after </L>, so finding it shows that the end tag closed L across all the
        // open items and that reading went on.
        QVERIFY(xml.NodeByName(u"Po"_s));
        QStringList wartosci;
        int glebokosc = 0;
        // Visits parents before children, gathering values in document order and the greatest
        // depth; L itself counts as 1, its children as 2.
        const std::function<void(const TvxXMLNode &, int)> zbierz = [&](const TvxXMLNode &n, int g) {
            glebokosc = std::max(glebokosc, g);
            for (int i = 0; i < n.Count(); ++i) {
                wartosci += n.NodeByIndex(i)->Value();
                zbierz(*n.NodeByIndex(i), g + 1);
            }
        };
        zbierz(*xml.NodeByName(u"L"_s), 1);
        // The count would show a dropped or doubled item, the first and last values a changed
        // order.
        QCOMPARE(wartosci.size(), elementow);
        QCOMPARE(wartosci.first(), u"1"_s);
        QCOMPARE(wartosci.last(), QString::number(elementow));
        QVERIFY(glebokosc <= TvxXMLCzytnik::MaksGlebokosc);
    }

    // A file made to cost the most memory per byte (empty elements, attributes, byte blocks)
    // is read up to a bound and no further: the parse fails with the first nodes whole, in
    // their order. The program's own files, however many sections, read whole.
    void treeBoundedPerByte_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("caly");
        // The size aimed at for each costly row, 4 MiB; dividing it by the bytes of one unit gives
        // the repeats. "<a/>" takes 8 bytes in UTF-16, so 524,288 elements, and 4 bytes in ANSI,
        // so 1,048,576.
        constexpr int mega = 4 * 1024 * 1024;
        TvxXML wlasny;
        for (int i = 0; i < 1500; ++i) {
            TvxXMLNode *w = wlasny.Append(QStringLiteral("Wiszka%1").arg(i));
            // With true, NodeByName creates the node it does not find. Each section comes to 17
            // nodes, 25,500 in all, a density that the bound has to let through.
            w->NodeByName(u"Comp"_s, true)->NodeByName(u"lTytul"_s, true)->Append(u"Caption"_s)
                ->SetValue(QStringLiteral("Zakupy %1").arg(i));
            TvxXMLNode *poz = w->Append(u"FormPos"_s);
            for (const char *pole : {"Width", "Height", "Top", "Left", "State"})
                poz->Append(QLatin1String(pole))->SetValueInt(i);
            TvxXMLNode *u = w->Append(u"UserData"_s);
            for (const char *pole : {"Zlozona", "StayOnTop", "AutoRozmiar", "Zablokowana", "Alarm_Dziala"})
                u->Append(QLatin1String(pole))->SetValueBool(i % 2);
            u->Append(u"Alarm_DateTime"_s)->SetValueExt(46000.5 + i);
        }
        wlasny.SetUnicode(true);
        QTest::newRow("own-sections-utf16") << wlasny.SaveToBuf() << true;
        wlasny.SetUnicode(false);
        QTest::newRow("own-sections-ansi") << wlasny.SaveToBuf() << true;
        QTest::newRow("empty-elements-utf16") << utf16(u"<a/>"_s.repeated(mega / 8)) << false;
        QTest::newRow("empty-elements-ansi") << u"<a/>"_s.repeated(mega / 4).toLatin1() << false;
        QTest::newRow("empty-comments") << utf16(u"<!---->"_s.repeated(mega / 14)) << false;
        QTest::newRow("attributes") << utf16(u"<a"_s + u" b=\"\""_s.repeated(mega / 10) + u"/>"_s) << false;
        // One unit is "<&a/>" in UTF-16 (10 bytes) and a four-byte size of zero. The length 14
        // must be given, as the zero bytes would otherwise end the literal; the byte order mark
        // stays outside the repeat.
        QTest::newRow("byte-blocks") << QByteArray("\xFF\xFE") + QByteArray("<\0&\0a\0/\0>\0\0\0\0\0", 14).repeated(mega / 14)
                                     << false;
        QString numerowane;
        // size() counts two-byte units, so mega / 2 of them make 4 MiB. Each value equals the
        // index of its element, which the test relies on.
        for (int i = 0; numerowane.size() < mega / 2; ++i)
            numerowane += QStringLiteral("<a>%1</a>").arg(i);
        QTest::newRow("numbered-values") << utf16(numerowane) << false;
    }
    void treeBoundedPerByte()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(bool, caly);
        TvxXML xml;
        QCOMPARE(xml.LoadFromBuf(bajty), caly);
        const TvxXMLNode &glowny = xml.MainNode();
        if (caly) {
            QCOMPARE(glowny.Count(), 1500);
            QCOMPARE(glowny.NodeByIndex(1499)->Name(), u"Wiszka1499"_s);
            return;
        }
        // Well short of the whole, yet far past the first megabyte's worth.
        QVERIFY(glowny.Count() < bajty.size() / 16);
        // Only the numbered rows have values to compare: child i must hold the number i, so a gap
        // or a swap among the nodes kept would show.
        for (qint32 i = 0; i < glowny.Count(); ++i) {
            const TvxXMLNode *n = glowny.NodeByIndex(i);
            if (n->NodeType() == nNormal && !n->Value().isEmpty())
                QCOMPARE(n->Value(), QString::number(i));
        }
    }

    void nestingPastTheRearrangedCapFails()
    {
        // Counting the rearranged depth lets raw nesting go twice as deep, no further.
        const int poziomow = 2 * TvxXMLCzytnik::MaksGlebokosc + 10;
        QString tekst;
        for (int i = 0; i < poziomow; ++i)
            tekst += u"<a>";
        for (int i = 0; i < poziomow; ++i)
            tekst += u"</a>";
        TvxXML xml;
        xml.SetAllowNoEndTag(true);
        // Every tag is matched and missing ends are allowed anyway, so only the depth can make
        // this fail.
        QVERIFY(!xml.LoadFromBuf(utf16(tekst)));
    }
};

QTEST_GUILESS_MAIN(TstXmlGranice)
#include "tst_xml_granice.moc"
