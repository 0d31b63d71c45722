// The writer: the bytes of a document in either encoding, to a buffer, a stream or a file
// replaced whole, and the code page it uses.

#include "KodowanieAnsi.h"
#include "TestXml.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

// Builds small documents in memory, saves them and compares whole byte arrays, so that
// indentation, line ends, escaping and order all count. The expected text is written once and
// encoded with utf16() or KodowanieAnsi::Koduj(); the last test holds the latter to fixed bytes.
// The file test makes a save fail by lowering a limit of the whole process, which it must raise
// again before its checks. Nothing else is shared between the tests.
class TstXmlZapis final : public QObject
{
    Q_OBJECT

private slots:
    // --- the writer ---

    void workedExampleByteForByte()
    {
        TvxXML xml;
        przyklad(xml);
        const QString linie = QStringLiteral("<A x=\"1 &lt; 2\">\r\n"
                                             "\t<![CDATA[raw & text]]>\r\n"
                                             "\t<B>T</B>\r\n"
                                             "\t<D k=\"v\"/>\r\n"
                                             "</A>\r\n"
                                             "<E>x&amp;y</E>\r\n");
        QCOMPARE(xml.SaveToBuf(), utf16(linie));

        // The long form gives every element an end tag and also writes the empty C, which the
        // short form leaves out.
        xml.SetUseShortNode(false);
        QString dluga = linie;
        dluga.replace(QStringLiteral("\t<D k=\"v\"/>"), QStringLiteral("\t<C></C>\r\n\t<D k=\"v\"></D>"));
        QCOMPARE(xml.SaveToBuf(), utf16(dluga));
    }

    void writerCases_data()
    {
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<int>("przypadek");
        QTest::newRow("empty document") << "" << 0;
        // An attribute without a value is not saved, and A, having nothing else, then counts as
        // empty and is left out too.
        QTest::newRow("all attributes empty") << "<B>1</B>\r\n" << 1;
        QTest::newRow("line break in value") << "<A>a\r\nb</A>\r\n" << 2;
        // Every & of the value is escaped, even where it already looks like an entity: "&lt;"
        // becomes "&amp;lt;" and so reads back unchanged.
        QTest::newRow("escaped entity text") << "<A>&amp;lt; &amp;apos;\t</A>\r\n" << 3;
        QTest::newRow("empty comment left out") << "<!-- c -->\r\n" << 4;
        // Attributes keep the order in which they were added. k and K are two different ones, and
        // the empty one between K and z is skipped.
        QTest::newRow("attribute order") << "<A k=\"2\" K=\"1\" z=\"&quot;\"/>\r\n" << 5;
        QTest::newRow("processing instruction")
            << "<?xml version=\"1.0\"?>\r\n<?pi?>v\r\n" << 6;
        QTest::newRow("save empty node and attr") << "<A/>\r\n<B k=\"\"/>\r\n" << 7;
        QTest::newRow("indent and newline") << "<A>\n--<B>1</B>\n</A>\n" << 8;
        QTest::newRow("value with children") << "<A>v\r\n\t<B>1</B>\r\n</A>\r\n" << 9;
    }
    void writerCases()
    {
        QFETCH(QString, wynik);
        QFETCH(int, przypadek);
        TvxXML xml;
        switch (przypadek) {
        case 1:
            xml.Append(QStringLiteral("A"))->Attr().Append(QStringLiteral("k"));
            xml.Append(QStringLiteral("B"))->SetValue(QStringLiteral("1"));
            break;
        case 2: xml.Append(QStringLiteral("A"))->SetValue(QStringLiteral("a\r\nb")); break;
        case 3: xml.Append(QStringLiteral("A"))->SetValue(QStringLiteral("&lt; &apos;\t")); break;
        case 4:
            xml.Append(QString(), nComment);
            xml.Append(QString(), nComment)->SetValue(QStringLiteral("c"));
            break;
        case 5: {
            TvxXMLAttrs &a = xml.Append(QStringLiteral("A"))->Attr();
            a.Append(QStringLiteral("k"), QStringLiteral("2"));
            a.Append(QStringLiteral("K"), QStringLiteral("1"));
            a.Append(QStringLiteral("pusty"));
            a.Append(QStringLiteral("z"), QStringLiteral("\""));
            break;
        }
        case 6:
            xml.Append(QStringLiteral("xml"), nSpec)->Attr().Append(QStringLiteral("version"), QStringLiteral("1.0"));
            xml.Append(QStringLiteral("pi"), nSpec)->SetValue(QStringLiteral("v"));
            break;
        case 7:
            xml.SetSaveEmptyNode(true);
            xml.SetSaveEmptyAttr(true);
            xml.Append(QStringLiteral("A"));
            xml.Append(QStringLiteral("B"))->Attr().Append(QStringLiteral("k"));
            break;
        case 8:
            xml.SetIndentStr(QStringLiteral("--"));
            xml.SetNewLineStr(QStringLiteral("\n"));
            xml.Append(QStringLiteral("A"))->Append(QStringLiteral("B"))->SetValue(QStringLiteral("1"));
            break;
        case 9: {
            TvxXMLNode *a = xml.Append(QStringLiteral("A"));
            a->SetValue(QStringLiteral("v"));
            a->Append(QStringLiteral("B"))->SetValue(QStringLiteral("1"));
            break;
        }
        default: break;
        }
        // The same document is saved twice, changing only the encoding. utf16() puts the byte
        // order mark in front, so even the empty document of case 0 gives two bytes, while in ANSI
        // it gives none.
        QCOMPARE(xml.SaveToBuf(), utf16(wynik));
        xml.SetUnicode(false);
        QCOMPARE(xml.SaveToBuf(), KodowanieAnsi::Koduj(wynik));
    }

    void writerByteData()
    {
        TvxXML xml;
        TvxXMLNode *w = xml.Append(QStringLiteral("W"));
        // An empty byte block is not left out as an empty element is; it is written with a size of
        // 0.
        w->Append(QStringLiteral("P"), nByteData);
        w->Append(QStringLiteral("B"), nByteData)->ByteStream().write("\x01\x02\x03");
        for (const bool unicode : {true, false}) {
            xml.SetUnicode(unicode);
            // Encodes a piece from the middle of the document, hence without the mark. The size
            // field and the block bytes are the same in both encodings.
            const auto t = [unicode](const QString &s) { return unicode ? utf16(s).mid(2) : KodowanieAnsi::Koduj(s); };
            const QByteArray oczekiwane = (unicode ? QByteArray("\xFF\xFE") : QByteArray()) + t(u"<W>\r\n\t<&P>"_s)
                + rozmiar32(0) + t(u"</P>\r\n\t<&B>"_s) + rozmiar32(3) + "\x01\x02\x03" + t(u"</B>\r\n</W>\r\n"_s);
            QCOMPARE(xml.SaveToBuf(), oczekiwane);
        }
    }

    void ansiWriteUsesTheCodePage()
    {
        TvxXML xml;
        xml.SetUnicode(false);
        xml.Append(QStringLiteral("Zażółć"))->SetValue(QStringLiteral("€ 日 😀"));
        // A character missing from the code page becomes one "?", also the last one, which takes
        // two UTF-16 units.
        QCOMPARE(xml.SaveToBuf(), QByteArray("<Za\xBF\xF3\xB3\xE6>\x80 ? ?</Za\xBF\xF3\xB3\xE6>\r\n"));
    }

    void saveToStreamWritesAtThePosition()
    {
        TvxXML xml;
        xml.Append(QStringLiteral("A"))->SetValue(QStringLiteral("1"));
        QByteArray bajty("naglowek");
        QBuffer b(&bajty);
        b.open(QIODevice::ReadWrite);
        // The first four bytes must survive. The 22 bytes written from here on replace the other
        // four and extend the array to 26.
        b.seek(4);
        xml.SaveToStream(b);
        // The stream belongs to the caller, so saving must not close it.
        QVERIFY(b.isOpen());
        QCOMPARE(bajty, QByteArray("nagl") + utf16(u"<A>1</A>\r\n"_s));
    }

    void saveToFileReplacesAtomically()
    {
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("0001.wk"));
        TvxXML stary;
        stary.Append(QStringLiteral("Stary"))->SetValue(QStringLiteral("zachowany"));
        stary.SaveToFile(plik);
        const QByteArray przed = stary.SaveToBuf();

        TvxXML duzy;
        // 200,000 characters are far more than the limit of 4,096 bytes set below.
        duzy.Append(QStringLiteral("Duzy"))->SetValue(QString(200000, u'x'));
        // A file size limit makes the write fail part way, as a full disk would.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard one keeps its value, as a process without
        // privileges could not raise it again.
        const rlimit maly{4096, limit.rlim_max};
        // Writing past the limit raises SIGXFSZ, which by default ends the process; once it is
        // ignored, the write returns an error instead.
        const auto poprzedni = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &maly);
        bool zgloszony = false;
        try {
            duzy.SaveToFile(plik);
        } catch (const EBladPliku &e) {
            // The exception must name the file that the caller asked for.
            zgloszony = e.NazwaPliku() == plik;
        }
        // Put back before the first check, because a failed QVERIFY returns at once and would
        // leave the limit in force for the remaining tests.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, poprzedni);
        QVERIFY(zgloszony);

        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The earlier document must be intact, and the next check shows that the failed save left
        // no other file in the directory.
        QCOMPARE(f.readAll(), przed);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("0001.wk")});

        QVERIFY_THROWS_EXCEPTION(EBladPliku, stary.SaveToFile(dir.filePath(QStringLiteral("brak/0002.wk"))));
    }

    // --- the code page ---

    void codePageRoundTripsEveryByte()
    {
        QByteArray wszystkie(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            wszystkie[i] = char(i);
        const QString tekst = KodowanieAnsi::Dekoduj(wszystkie);
        QCOMPARE(tekst.size(), 256);
        // Only a one-to-one mapping passes: if two bytes decoded to the same character, one of
        // them could not come back.
        QCOMPARE(KodowanieAnsi::Koduj(tekst), wszystkie);
        // Fixed pairs are needed as well, since the round trip above would pass with any
        // one-to-one table.
        QCOMPARE(KodowanieAnsi::Dekoduj("\xA5\xB9\x8C\x9C\xA3\xB3"), QStringLiteral("ĄąŚśŁł"));
        // The surrogate pair gives a single "?", the lone surrogate its own, and the last letter,
        // absent from the code page, a third.
        QCOMPARE(KodowanieAnsi::Koduj(u"a😀b\xD800\u00E3"), QByteArray("a?b??"));
    }
};

QTEST_GUILESS_MAIN(TstXmlZapis)
#include "tst_xml_zapis.moc"
