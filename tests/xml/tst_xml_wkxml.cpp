// The wkxml tool, run as a user would run it: its dump, its round trip and its exit codes.

#include "TestXml.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Starts the built tool as a separate process for each row and checks its exit code, its standard
// output and the number of its error lines. Every row gets a fresh temporary directory with a
// sound document and a faulty one, and the process runs in it so that the rows can use bare file
// names. Code 0 goes with a good load, 1 with a failed load whose partial tree is still put out,
// and 2 with bad usage or a file that cannot be opened.
class TstXmlWkxml final : public QObject
{
    Q_OBJECT

private slots:
    void wkxmlTool_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("wyjscie"); // what stdout must contain
        QTest::newRow("dump") << QStringList{u"dump"_s, u"dobry"_s} << 0
                              << u"element A x=\"1 < 2\" cdata \"raw & text\"\n  element B = \"T\""_s;
        QTest::newRow("dump of a failed load") << QStringList{u"dump"_s, u"zly"_s} << 1 << u"element P\n  element X"_s;
        // The same file now loads: </P> closes X as well, and S moves up beside it.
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
        // Only code 2 comes with a message, of exactly one line; a failed load shows in the exit
        // code alone.
        QCOMPARE(wkxml.readAllStandardError().count('\n'), kod == 2 ? 1 : 0);
        // The copy is also written after a failed load, so it must equal what the library saves
        // from the same partial tree. value(0) copes with the row that has no arguments.
        if (argumenty.value(0) == u"roundtrip" && kod < 2) {
            TvxXML zrodlo;
            zrodlo.LoadFromFile(dir.filePath(argumenty[1]));
            QFile kopia(dir.filePath(argumenty[2]));
            QVERIFY(kopia.open(QIODevice::ReadOnly));
            QCOMPARE(kopia.readAll(), zrodlo.SaveToBuf());
        }
    }
};

QTEST_GUILESS_MAIN(TstXmlWkxml)
#include "tst_xml_wkxml.moc"
