#include "KodowanieAnsi.h"
#include "PlikiTestowe.h"
#include "TvxXMLCzytnik.h"
#include "vxXML.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <limits>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

using PlikiTestowe::utf16;

namespace {

QByteArray rozmiar32(quint32 n)
{
    const quint32 le = qToLittleEndian(n);
    return QByteArray(reinterpret_cast<const char *>(&le), 4);
}

// One line per tree: NAME[attr=value,...]="value"<![cdata]>&bytes{child;child}, with
// ?, ! and & before the names of processing instructions, comments and byte nodes.
QString zrzut(const TvxXMLNode &n);

QString zrzutDzieci(const TvxXMLNode &n)
{
    QStringList czesci;
    for (qint32 i = 0; i < n.Count(); ++i)
        czesci << zrzut(*n.NodeByIndex(i));
    return czesci.join(u';');
}

QString zrzut(const TvxXMLNode &n)
{
    static const char *const typy[] = {"", "?", "!", "&"};
    QString s = QLatin1String(typy[n.NodeType()]) + n.Name();
    QStringList atrybuty;
    for (qint32 i = 0; i < n.Attr().Count(); ++i)
        atrybuty << n.Attr().AttrByIndex(i)->Name() + u'=' + n.Attr().AttrByIndex(i)->Value();
    if (!atrybuty.isEmpty())
        s += u'[' + atrybuty.join(u',') + u']';
    if (!n.Value().isEmpty())
        s += QStringLiteral("=\"%1\"").arg(n.Value());
    if (!n.CData().isEmpty())
        s += QStringLiteral("<![%1]>").arg(n.CData());
    if (n.NodeType() == nByteData)
        s += u'&' + QString::number(const_cast<TvxXMLNode &>(n).ByteStream().size());
    if (n.Count() > 0)
        s += u'{' + zrzutDzieci(n) + u'}';
    return s;
}

QString zrzut(const TvxXML &xml)
{
    return zrzutDzieci(xml.MainNode());
}

// The document of the worked example: A with an attribute, CDATA and three children, and E.
void przyklad(TvxXML &xml)
{
    TvxXMLNode *a = xml.Append(QStringLiteral("A"));
    a->Attr().Append(QStringLiteral("x"), QStringLiteral("1 < 2"));
    a->SetCData(QStringLiteral("raw & text"));
    a->Append(QStringLiteral("B"))->SetValue(QStringLiteral("T"));
    a->Append(QStringLiteral("C"));
    a->Append(QStringLiteral("D"))->Attr().Append(QStringLiteral("k"), QStringLiteral("v"));
    xml.Append(QStringLiteral("E"))->SetValue(QStringLiteral("x&y"));
}

// A document using every feature the writer has, for round trips.
void pelny(TvxXML &xml)
{
    xml.Append(QStringLiteral("xml"), nSpec)->Attr().Append(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.Append(QString(), nComment)->SetValue(QStringLiteral("zapisane przez test"));
    TvxXMLNode *w = xml.Append(QStringLiteral("Wiszka"));
    w->SetValue(QStringLiteral("tekst \"cytat\" <b> & 'apostrof'"));
    w->SetCData(QStringLiteral("surowe <nie> & ]] >"));
    TvxXMLNode *u = w->Append(QStringLiteral("UserData"));
    u->Append(QStringLiteral("Zlozona"))->SetValueBool(false);
    u->Append(QStringLiteral("Szerokość"))->SetValueInt(-180);
    u->Append(QStringLiteral("Alarm_DateTime"))->SetValueExt(45000.75);
    u->Append(QStringLiteral("Wiele"))->SetValue(QStringLiteral("linia 1\r\n\tlinia 2 😀 zażółć"));
    TvxXMLNode *p = u->Append(QStringLiteral("Pusty"));
    p->Attr().Append(QStringLiteral("a"), QStringLiteral(" spacja "));
    p->Attr().Append(QStringLiteral("a"), QStringLiteral("drugi &amp;"));
    TvxXMLNode *b = w->Append(QStringLiteral("Bajty"), nByteData);
    b->ByteStream().write(QByteArray("\x00\x01<\xFF\xFE>", 6) + QByteArray(1, '\x03'));
    w->Append(QStringLiteral("Po"), nByteData);
    w->Append(QStringLiteral("Koniec"))->SetValue(QStringLiteral("ostatni"));
    xml.Append(QStringLiteral("Drugi"))->SetValue(QStringLiteral("x"));
}

} // namespace

class TstXml : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // --- the model ---

    void nodeByNameIgnoresCaseAndCreatesAsPassed()
    {
        TvxXML xml;
        TvxXMLNode *formPos = xml.Append(QStringLiteral("FormPos"));
        QCOMPARE(xml.NodeByName(QStringLiteral("FORMPOS"), true), formPos);
        QCOMPARE(xml.Count(), 1);
        TvxXMLNode *nowy = xml.NodeByName(QStringLiteral("userData"), true, nByteData);
        QCOMPARE(xml.Count(), 2);
        QCOMPARE(nowy->Name(), QStringLiteral("userData"));
        QCOMPARE(nowy->NodeType(), nByteData);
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
        QTest::newRow("sharp s to SS") << "straße" << "STRASSE" << true;
        QTest::newRow("sharp s other") << "straße" << "STRASE" << false;
        QTest::newRow("dotless i") << "ı" << "i" << true;
        QTest::newRow("prefix") << "Zaż" << "ZAŻY" << false;
    }
    void nazwyPelnaWielkaLitera()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, rowne);
        TvxXMLNode n;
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
        n.DeleteByName(QStringLiteral("x"));
        QCOMPARE(n.Count(), 2);
        QCOMPARE(n.NodeByName(QStringLiteral("X"))->Value(), QStringLiteral("2"));
        n.DeleteByName(QStringLiteral("brak"));
        QCOMPARE(n.Count(), 2);

        n.Attr().Append(QStringLiteral("a"), QStringLiteral("1"));
        n.Attr().Append(QStringLiteral("A"), QStringLiteral("2"));
        QCOMPARE(n.Attr().AttrByName(QStringLiteral("A"))->Value(), QStringLiteral("1"));
        n.Attr().DeleteByName(QStringLiteral("A"));
        QCOMPARE(n.Attr().Count(), 1);
        QCOMPARE(n.Attr().AttrByIndex(0)->Value(), QStringLiteral("2"));
    }

    void clearKeepsAttributesAndCData()
    {
        TvxXMLNode n(QStringLiteral("N"), nSpec);
        n.SetValue(QStringLiteral("v"));
        n.SetCData(QStringLiteral("c"));
        n.Attr().Append(QStringLiteral("a"), QStringLiteral("1"));
        n.Append(QStringLiteral("dziecko"))->Append(QStringLiteral("wnuk"));
        n.ByteStream().write("xy");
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
        drugi->Attr().Append(QStringLiteral("id"), QStringLiteral("inne"));
        drugi->Attr().Append(QStringLiteral("ID"), QStringLiteral("Dwa"));
        drugi->Attr().Append(QStringLiteral("extra"), QStringLiteral("x"));

        const QStringList id{QStringLiteral("Id")};
        // A later attribute of the same name may match; names and values ignore case.
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), id, {QStringLiteral("DWA")}), drugi);
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), id, {QStringLiteral("JEDEN")}), pierwszy);
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), {}, {}), pierwszy);
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), id, {QStringLiteral("trzy")}), nullptr);
        QCOMPARE(n.NodeByAttr(QStringLiteral("sekcja"), {QStringLiteral("a"), QStringLiteral("b")},
                              {QStringLiteral("1")}, true),
                 nullptr);
        QCOMPARE(n.Count(), 2);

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
        QCOMPARE(n.NodeValueDf(QStringLiteral("pusty"), "df"), QString());
        QCOMPARE(n.NodeValueDf(QStringLiteral("brak"), "df"), QStringLiteral("df"));
        QCOMPARE(n.NodeValueDf(QStringLiteral("liczba"), 5), 12);
        QCOMPARE(n.NodeValueDf(QStringLiteral("pusty"), 5), 5);
        QCOMPARE(n.NodeValueDf(QStringLiteral("brak"), 2.5), 2.5);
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
        QTest::addColumn<bool>("zDomyslnaFalsz");
        QTest::addColumn<bool>("zDomyslnaPrawda");
        QTest::newRow("T") << "T" << true << true;
        QTest::newRow("t") << "t" << true << true;
        QTest::newRow("TrUe") << "TrUe" << true << true;
        QTest::newRow("F") << "F" << false << false;
        QTest::newRow("false") << "false" << false << false;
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
        QTest::newRow("leading spaces") << "   42" << 42;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("min") << "-2147483648" << std::numeric_limits<qint32>::min();
        QTest::newRow("max") << "2147483647" << std::numeric_limits<qint32>::max();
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
        QTest::newRow("0X wraps") << "0X80000000" << std::numeric_limits<qint32>::min();
        QTest::newRow("all ones") << "$FFFFFFFF" << -1;
        QTest::newRow("hex too big") << "$100000000" << 77;
        QTest::newRow("negative hex") << "-$10" << -16;
        QTest::newRow("hex no digits") << "0x" << 77;
        QTest::newRow("hex bad digit") << "$1G" << 77;
        QTest::newRow("arabic digits") << "١٢" << 77;
    }
    void intRead()
    {
        QFETCH(QString, tekst);
        QFETCH(qint32, wynik);
        TvxXMLNode n;
        n.SetValue(tekst);
        QCOMPARE(n.ValueDf(qint32(77)), wynik);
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
        QTest::newRow("tenths sum") << 0.1 + 0.2 << "0,30000000000000004";
        QTest::newRow("third") << 1.0 / 3 << "0,3333333333333333";
        QTest::newRow("alarm date") << 45000.75 << "45000,75";
        QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("16 digits") << 1234567890123456.0 << "1,234567890123456E15";
        QTest::newRow("1E20") << 1e20 << "1E20";
        QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
        QTest::newRow("small fixed") << 0.000123 << "0,000123";
        QTest::newRow("below fixed") << 0.0000015 << "1,5E-6";
        QTest::newRow("1.5E-7") << 1.5e-7 << "1,5E-7";
        QTest::newRow("negative tiny") << -2.5e-300 << "-2,5E-300";
        QTest::newRow("rounds up") << 2.0 / 3 << "0,6666666666666666";
        QTest::newRow("tenth") << 0.1 << "0,1";
        QTest::newRow("largest") << std::numeric_limits<double>::max() << "1,7976931348623157E308";
        QTest::newRow("largest negative") << -std::numeric_limits<double>::max() << "-1,7976931348623157E308";
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << "2,2250738585072014E-308";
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
        QTest::newRow("comma") << "0,5" << 0.5;
        QTest::newRow("date comma") << "45000,75" << 45000.75;
        QTest::newRow("exponent") << "1,5E-7" << 1.5e-7;
        QTest::newRow("lower exponent") << "1.5e3" << 1500.0;
        QTest::newRow("negative") << "-3,25" << -3.25;
        QTest::newRow("integer") << "42" << 42.0;
        QTest::newRow("empty") << "" << -1.0;
        QTest::newRow("word") << "abc" << -1.0;
        QTest::newRow("two separators") << "1,5.5" << -1.0;
        QTest::newRow("trailing letters") << "2,5kg" << -1.0;
    }
    void extRead()
    {
        QFETCH(QString, tekst);
        QFETCH(double, wynik);
        for (const QLocale &l : {QLocale(QLocale::Polish, QLocale::Poland), QLocale::c()}) {
            QLocale::setDefault(l);
            TvxXMLNode n;
            n.SetValue(tekst);
            QCOMPARE(n.ValueDf(-1.0), wynik);
        }
    }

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
        QTest::newRow("all attributes empty") << "<B>1</B>\r\n" << 1;
        QTest::newRow("line break in value") << "<A>a\r\nb</A>\r\n" << 2;
        QTest::newRow("escaped entity text") << "<A>&amp;lt; &amp;apos;\t</A>\r\n" << 3;
        QTest::newRow("empty comment left out") << "<!-- c -->\r\n" << 4;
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
        QCOMPARE(xml.SaveToBuf(), utf16(wynik));
        xml.SetUnicode(false);
        QCOMPARE(xml.SaveToBuf(), KodowanieAnsi::Koduj(wynik));
    }

    void writerByteData()
    {
        TvxXML xml;
        TvxXMLNode *w = xml.Append(QStringLiteral("W"));
        w->Append(QStringLiteral("P"), nByteData);
        w->Append(QStringLiteral("B"), nByteData)->ByteStream().write("\x01\x02\x03");
        for (const bool unicode : {true, false}) {
            xml.SetUnicode(unicode);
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
        QCOMPARE(xml.SaveToBuf(), QByteArray("<Za\xBF\xF3\xB3\xE6>\x80 ? ?</Za\xBF\xF3\xB3\xE6>\r\n"));
    }

    void saveToStreamWritesAtThePosition()
    {
        TvxXML xml;
        xml.Append(QStringLiteral("A"))->SetValue(QStringLiteral("1"));
        QByteArray bajty("naglowek");
        QBuffer b(&bajty);
        b.open(QIODevice::ReadWrite);
        b.seek(4);
        xml.SaveToStream(b);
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
        duzy.Append(QStringLiteral("Duzy"))->SetValue(QString(200000, u'x'));
        // A file size limit makes the write fail part way, as a full disk would.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit maly{4096, limit.rlim_max};
        const auto poprzedni = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &maly);
        bool zgloszony = false;
        try {
            duzy.SaveToFile(plik);
        } catch (const EBladPliku &e) {
            zgloszony = e.NazwaPliku() == plik;
        }
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, poprzedni);
        QVERIFY(zgloszony);

        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), przed);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("0001.wk")});

        QVERIFY_THROWS_EXCEPTION(EBladPliku, stary.SaveToFile(dir.filePath(QStringLiteral("brak/0002.wk"))));
    }

    // --- the reader ---

    void readerCases_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("bezKonca"); // AllowNoEndTag
        QTest::addColumn<bool>("przytnij"); // TrimData
        QTest::addColumn<bool>("wynik");
        QTest::addColumn<QString>("drzewo");

        const auto r = [](const char *nazwa, const QString &tekst, bool wynik, const QString &drzewo,
                          bool bezKonca = false, bool przytnij = true) {
            QTest::newRow(nazwa) << tekst << bezKonca << przytnij << wynik << drzewo;
        };
        r("value trimmed", u"<A>  x\r\n y \r\n</A>"_s, true, u"A=\"x\r\n y\""_s);
        r("value untrimmed", u"<A>  x\r\n y \r\n</A>\r\n"_s, true, u"A=\"  x\r\n y \r\n\""_s, false, false);
        r("attribute exact", u"<A k=\" v \r\n\"/>"_s, true, u"A[k= v \r\n]"_s);
        r("attribute blanks around", u"<A  k = \"v\" \r\n j=\"w\" />"_s, true, u"A[k=v,j=w]"_s);
        r("entities any case", u"<A k=\"&QUOT;&Lt;\">&AMP;&amp;lt;&#65;&apos;&amp</A>"_s, true,
          u"A[k=\"<]=\"&&lt;&#65;&apos;&amp\""_s);
        r("end tag any case", u"<Abc>x</aBC >"_s, true, u"Abc=\"x\""_s);
        r("declaration", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A/>"_s, true,
          u"?xml[version=1.0,encoding=UTF-8];A"_s);
        r("declaration blank before ?", u"<?xml v=\"1\" ?><A/>"_s, true, u"?xml[v=1];A"_s);
        r("declaration apostrophes", u"<?xml version='1.0'?><A/>"_s, false, QString());
        r("pi without attributes", u"<?php?><A/>"_s, true, u"?php?;A"_s);
        r("comment trimmed", u"<!-- \t hello\r\n -->\r\n<A/>"_s, true, u"!=\"hello\";A"_s);
        r("comment unterminated", u"<A/><!-- abc def"_s, true, u"A;!"_s);
        r("doctype as comment", u"<!DOCTYPE a><A/>"_s, true, u"!"_s);
        r("short after <!", u"<A/><!--x"_s, false, u"A"_s);
        r("two cdata", u"<A><![CDATA[one]]><![cdata[two <b> ]]></A>"_s, true, u"A<![two <b> ]>"_s);
        r("cdata unterminated", u"<A><![CDATA[one"_s, true, u"A"_s);
        r("text after self-closed", u"<A/>tekst<B/>"_s, true, u"A=\"tekst\";B"_s);
        r("text after child", u"<A><B>1</B>tekst</A>"_s, false, u"A{B=\"1\"}"_s);
        r("stray text at top", u"x<A/>"_s, false, QString());
        r("end tag at top", u"<A/></A>"_s, false, u"A"_s);
        r("empty name", u"<A/><>"_s, false, u"A"_s);
        r("blank before name", u"< A/>"_s, false, QString());
        r("slash not closing", u"<A/ >"_s, false, QString());
        r("slash in attributes", u"<A k=\"1\"/x>"_s, false, QString());
        r("missing equals", u"<A k/>"_s, false, QString());
        r("apostrophes", u"<A k='v'/>"_s, false, QString());
        r("unmatched quote", u"<A k=\"v/>"_s, false, QString());
        r("ends in attribute", u"<R><A k=\"v"_s, false, u"R"_s);
        r("ends after attribute", u"<R><A k=\"v\""_s, false, u"R"_s);
        r("ends after name", u"<R><A "_s, false, u"R"_s);
        r("ends in end tag", u"<A>1</A"_s, false, u"A=\"1\""_s);
        r("kept until the fault", u"<A><B k=\"1\">2<C>3</C><D x=></B></A>"_s, false,
          u"A{B[k=1]=\"2\"{C=\"3\"}}"_s);
        r("missing end tag inside", u"<P><X><S1/><S2/></P>"_s, false, u"P{X{S1;S2}}"_s);
        r("missing end tags at the end", u"<P><X>1</X>"_s, true, u"P{X=\"1\"}"_s);
        r("no end tag rearranged", u"<P><X><S1/><S2>2</S2></P><Q/>"_s, true, u"P{X;S1;S2=\"2\"};Q"_s, true);
        r("end tag closes ancestor", u"<A><B><C></A>"_s, true, u"A{B;C}"_s, true);
        r("moved node keeps children", u"<A><B><C><D></A>"_s, true, u"A{B;C{D}}"_s, true);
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
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF<A/>") << false;
    }
    void shortInputs()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(bool, unicode);
        TvxXML xml;
        xml.Append(QStringLiteral("stary"));
        xml.SetUnicode(!unicode);
        QVERIFY(!xml.LoadFromBuf(bajty));
        QCOMPARE(xml.Count(), 0);
        QCOMPARE(xml.Unicode(), bajty.size() < 2 ? !unicode : unicode);
    }

    void loadFromFileAndStream()
    {
        QTemporaryDir dir;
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
        QTest::newRow("odd block then text") << poczatek + rozmiar32(3) + "abc" + utf16(u"</B><C>ż</C></R>"_s).mid(2)
                                             << true << u"R{&B&3;C=\"ż\"}"_s;
        QTest::newRow("block ends the input") << utf16(u"<R><&B/>"_s) + rozmiar32(3) + "abc" << true
                                              << u"R{&B&3}"_s;
        QTest::newRow("block too long") << poczatek + rozmiar32(1000) + "abc" << false << u"R{&B&0}"_s;
        QTest::newRow("huge block") << poczatek + rozmiar32(0xFFFFFFFF) + "abcd" << false << u"R{&B&0}"_s;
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
        const QByteArray dane("\x00\xFF\xFE<\x01", 5);
        QVERIFY(xml.LoadFromBuf(utf16(u"<&B>"_s) + rozmiar32(5) + dane + utf16(u"</B>"_s).mid(2)));
        QBuffer &b = xml.NodeByIndex(0)->ByteStream();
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
            for (qsizetype n = 0; n <= bajty.size(); ++n) {
                TvxXML odczytany;
                odczytany.SetAllowNoEndTag(bezKonca);
                odczytany.SetSaveEmptyNode(true);
                odczytany.SetSaveEmptyAttr(true);
                const bool wynik = odczytany.LoadFromBuf(bajty.left(n));
                // Whatever was read is written and read back the same.
                TvxXML znowu;
                znowu.SetAllowNoEndTag(bezKonca);
                znowu.LoadFromBuf(odczytany.SaveToBuf());
                QCOMPARE(zrzut(znowu), zrzut(odczytany));
                if (n == bajty.size())
                    QVERIFY(wynik);
            }
        }
    }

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
        QVERIFY(!xml.LoadFromBuf(utf16(tekst)));
        int glebokosc = 0;
        for (const TvxXMLNode *n = &xml.MainNode(); n->Count() > 0; n = n->NodeByIndex(n->Count() - 1))
            ++glebokosc;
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
        QVERIFY(znowu.LoadFromBuf(xml.SaveToBuf()));
        QCOMPARE(zrzut(znowu), zrzut(xml));
    }

    void unclosedSiblingsPastTheCap_data()
    {
        QTest::addColumn<bool>("bezKonca");
        QTest::addColumn<bool>("wynik");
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
        QVERIFY(xml.NodeByName(u"Po"_s));
        QStringList wartosci;
        int glebokosc = 0;
        const std::function<void(const TvxXMLNode &, int)> zbierz = [&](const TvxXMLNode &n, int g) {
            glebokosc = std::max(glebokosc, g);
            for (int i = 0; i < n.Count(); ++i) {
                wartosci += n.NodeByIndex(i)->Value();
                zbierz(*n.NodeByIndex(i), g + 1);
            }
        };
        zbierz(*xml.NodeByName(u"L"_s), 1);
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
        constexpr int mega = 4 * 1024 * 1024;
        TvxXML wlasny;
        for (int i = 0; i < 1500; ++i) {
            TvxXMLNode *w = wlasny.Append(QStringLiteral("Wiszka%1").arg(i));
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
        QTest::newRow("byte-blocks") << QByteArray("\xFF\xFE") + QByteArray("<\0&\0a\0/\0>\0\0\0\0\0", 14).repeated(mega / 14)
                                     << false;
        QString numerowane;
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
        QVERIFY(!xml.LoadFromBuf(utf16(tekst)));
    }

    // --- the wkxml tool ---

    void wkxmlTool_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("wyjscie"); // what stdout must contain
        QTest::newRow("dump") << QStringList{u"dump"_s, u"dobry"_s} << 0
                              << u"element A x=\"1 < 2\" cdata \"raw & text\"\n  element B = \"T\""_s;
        QTest::newRow("dump of a failed load") << QStringList{u"dump"_s, u"zly"_s} << 1 << u"element P\n  element X"_s;
        QTest::newRow("no end tags") << QStringList{u"dump"_s, u"zly"_s, u"--allow-no-end-tag"_s} << 0
                                     << u"element P\n  element X\n  element S"_s;
        QTest::newRow("roundtrip") << QStringList{u"roundtrip"_s, u"dobry"_s, u"kopia"_s} << 0 << QString();
        QTest::newRow("roundtrip of a failed load") << QStringList{u"roundtrip"_s, u"zly"_s, u"kopia"_s} << 1 << QString();
        QTest::newRow("missing file") << QStringList{u"dump"_s, u"brak"_s} << 2 << QString();
        QTest::newRow("unwritable output") << QStringList{u"roundtrip"_s, u"dobry"_s, u"brak/kopia"_s} << 2 << QString();
        QTest::newRow("no command") << QStringList{} << 2 << QString();
        QTest::newRow("unknown command") << QStringList{u"show"_s, u"dobry"_s} << 2 << QString();
    }
    void wkxmlTool()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, wyjscie);
        QTemporaryDir dir;
        TvxXML dobry;
        przyklad(dobry);
        dobry.SaveToFile(dir.filePath(u"dobry"_s));
        QFile zly(dir.filePath(u"zly"_s));
        QVERIFY(zly.open(QIODevice::WriteOnly));
        zly.write(utf16(u"<P><X><S/></P>"_s));
        zly.close();

        QProcess wkxml;
        wkxml.setWorkingDirectory(dir.path());
        wkxml.start(QStringLiteral(WKXML), argumenty);
        QVERIFY(wkxml.waitForFinished());
        QCOMPARE(wkxml.exitCode(), kod);
        const QString wynik = QString::fromUtf8(wkxml.readAllStandardOutput());
        QVERIFY2(wynik.contains(wyjscie), qPrintable(wynik));
        QCOMPARE(wkxml.readAllStandardError().count('\n'), kod == 2 ? 1 : 0);
        if (argumenty.value(0) == u"roundtrip" && kod < 2) {
            TvxXML zrodlo;
            zrodlo.LoadFromFile(dir.filePath(argumenty[1]));
            QFile kopia(dir.filePath(argumenty[2]));
            QVERIFY(kopia.open(QIODevice::ReadOnly));
            QCOMPARE(kopia.readAll(), zrodlo.SaveToBuf());
        }
    }

    // --- the code page ---

    void codePageRoundTripsEveryByte()
    {
        QByteArray wszystkie(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            wszystkie[i] = char(i);
        const QString tekst = KodowanieAnsi::Dekoduj(wszystkie);
        QCOMPARE(tekst.size(), 256);
        QCOMPARE(KodowanieAnsi::Koduj(tekst), wszystkie);
        QCOMPARE(KodowanieAnsi::Dekoduj("\xA5\xB9\x8C\x9C\xA3\xB3"), QStringLiteral("ĄąŚśŁł"));
        QCOMPARE(KodowanieAnsi::Koduj(u"a😀b\xD800\u00E3"), QByteArray("a?b??"));
    }
};

QTEST_GUILESS_MAIN(TstXml)
#include "tst_xml.moc"
