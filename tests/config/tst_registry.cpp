/*
 * Runs the autostart functions against real .desktop files in a temporary folder and reads the
 * result back from disk. init() makes that folder and points XDG_CONFIG_HOME at it, so it has to
 * come before anything that touches an entry. A case then plants foreign or old entries with
 * wpis(), calls the functions under test, and compares the file names from wpisy() and the bytes
 * from tresc(). The last two tables check how a path is quoted for Exec and how an Exec value is
 * split into arguments.
 */
#include "ut_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString cNazwa = QStringLiteral("Wiszka");
// The capital in the folder name matters: wielkoscLiter() plants this path in other capitals and
// still expects a match.
const QString cProgram = QStringLiteral("/opt/Wiszka/wiszka");
} // namespace

// Every case runs on an autostart folder of its own, under a private XDG_CONFIG_HOME.
class TstRegistry : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDom;

    // Only builds the path. The folder appears when wpis() or the code under test makes it, so a
    // case can check that nothing was created.
    QString folder() const { return FDom->filePath(QStringLiteral("autostart")); }
    QString plik(const QString &nazwa) const { return folder() + QLatin1Char('/') + nazwa + QStringLiteral(".desktop"); }
    // An entry as another program or an earlier copy left it.
    void wpis(const QString &nazwa, const QString &exec) const
    {
        QDir().mkpath(folder());
        QFile f(plik(nazwa));
        // By default a failure here leaves wpis() alone: the case is marked as failed but goes on
        // running.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The value goes in raw, without quoting, so that cases can plant malformed Exec lines.
        // The destructor of f flushes and closes the file before the caller reads it.
        f.write(("[Desktop Entry]\nType=Application\nName=x\nExec=" + exec + "\n").toUtf8());
    }
    QByteArray tresc(const QString &nazwa) const
    {
        QFile f(plik(nazwa));
        // A missing file reads as empty, so a later contains() check fails cleanly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList wpisy() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        // Qt Test calls init() before each case and each data row. Replacing the pointer deletes
        // the previous directory, so no entry carries over.
        FDom = std::make_unique<QTemporaryDir>();
        QVERIFY(FDom->isValid());
        qputenv("XDG_CONFIG_HOME", FDom->path().toUtf8());
        // If the functions looked in another folder, the case would stop here, before it could
        // write to the user's real autostart entries.
        QCOMPARE(Autostart_Folder(0), folder());
    }

    void brakWartosci()
    {
        QVERIFY(!Autostart_Jest(cNazwa, cProgram));
        // Asking about an entry must not create the folder.
        QVERIFY(!QFileInfo::exists(folder()));
        // A new user has no autostart folder: adding makes it.
        QVERIFY(Autostart_Dodaj(cNazwa, cProgram));
        QCOMPARE(wpisy(), QStringList{QStringLiteral("Wiszka.desktop")});
        QCOMPARE(Autostart_Znajdz(cNazwa, cProgram), cNazwa);
        // The line breaks on both sides pin the whole line: the path is quoted even without
        // spaces, and nothing follows it.
        QVERIFY(tresc(cNazwa).contains("\nExec=\"/opt/Wiszka/wiszka\"\n"));
        QVERIFY(tresc(cNazwa).startsWith("[Desktop Entry]\n"));
        // Confirming again rewrites the one value.
        QVERIFY(Autostart_Dodaj(cNazwa, cProgram));
        QCOMPARE(wpisy(), QStringList{QStringLiteral("Wiszka.desktop")});
    }

    void innyProgram_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("numerowana");
        QTest::newRow("plain") << cNazwa << QStringLiteral("Wiszka_0");
        // A per cent sign in the name is text, not a place for the number.
        QTest::newRow("percent-2") << QStringLiteral("a%2") << QStringLiteral("a%2_0");
        QTest::newRow("percent-1") << QStringLiteral("50%1") << QStringLiteral("50%1_0");
    }
    void innyProgram()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, numerowana);
        wpis(nazwa, QStringLiteral("/usr/bin/inna-wiszka"));
        // Kept to show at the end that adding and removing left the other program's entry
        // unchanged to the byte.
        const QByteArray obcy = tresc(nazwa);
        QVERIFY(!Autostart_Jest(nazwa, cProgram));
        QVERIFY(Autostart_Dodaj(nazwa, cProgram));
        QCOMPARE(Autostart_Znajdz(nazwa, cProgram), numerowana);
        Autostart_Usun(nazwa, cProgram);
        QCOMPARE(wpisy(), QStringList{nazwa + QStringLiteral(".desktop")});
        QCOMPARE(tresc(nazwa), obcy);
    }

    void przeniesionyProgram()
    {
        wpis(cNazwa, QStringLiteral("/stary/folder/wiszka"));
        wpis(QStringLiteral("Wiszka_0"), QStringLiteral("/inny/wiszka"));
        // An entry is ours by its path, not by its name. Both planted names are taken by other
        // paths, so the search for a free one goes Wiszka, Wiszka_0, Wiszka_1.
        QVERIFY(!Autostart_Jest(cNazwa, cProgram));
        QVERIFY(Autostart_Dodaj(cNazwa, cProgram));
        QCOMPARE(Autostart_Znajdz(cNazwa, cProgram), QStringLiteral("Wiszka_1"));
        QCOMPARE(wpisy().size(), 3);
    }

    void wielkoscLiter()
    {
        wpis(QStringLiteral("WISZKA_3"), QStringLiteral("/OPT/wiszka/WISZKA"));
        // The result is the name as the file has it, not as it was asked for.
        QCOMPARE(Autostart_Znajdz(cNazwa, cProgram), QStringLiteral("WISZKA_3"));
        // Adding again deletes it and takes the plain name, now free.
        QVERIFY(Autostart_Dodaj(cNazwa, cProgram));
        QCOMPARE(wpisy(), QStringList{QStringLiteral("Wiszka.desktop")});
    }

    void usuwaTylkoNasz()
    {
        wpis(cNazwa, QStringLiteral("/usr/bin/inna-wiszka"));
        wpis(QStringLiteral("Wiszka_0"), QStringLiteral("/opt/Wiszka/wiszka"));
        wpis(QStringLiteral("Notatki"), QStringLiteral("/opt/Wiszka/wiszka"));
        wpis(QStringLiteral("Wiszka_1"), QStringLiteral("/opt/Wiszka/wiszka --inny"));
        // Only Wiszka_0 meets both conditions. Wiszka starts another program, Notatki has an
        // unrelated name, and Wiszka_1 passes an extra argument.
        Autostart_Usun(cNazwa, cProgram);
        QCOMPARE(wpisy(), (QStringList{QStringLiteral("Notatki.desktop"), QStringLiteral("Wiszka.desktop"),
                                       QStringLiteral("Wiszka_1.desktop")}));
        Autostart_Usun(cNazwa, cProgram);
        QCOMPARE(wpisy().size(), 3);
    }

    void nieCiagiZnakow_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::newRow("arguments") << QStringLiteral("/opt/Wiszka/wiszka --x");
        QTest::newRow("field code") << QStringLiteral("/opt/Wiszka/wiszka %U");
        QTest::newRow("open quote") << QStringLiteral("\"/opt/Wiszka/wiszka");
        QTest::newRow("empty") << QString();
    }
    void nieCiagiZnakow()
    {
        QFETCH(QString, exec);
        wpis(cNazwa, exec);
        QVERIFY(!Autostart_Jest(cNazwa, cProgram));
        QVERIFY(Autostart_Dodaj(cNazwa, cProgram));
        // An Exec that is not exactly our path counts as foreign, so its file is kept and the new
        // entry takes the next name.
        QCOMPARE(Autostart_Znajdz(cNazwa, cProgram), QStringLiteral("Wiszka_0"));
    }

    void bezExec()
    {
        QDir().mkpath(folder());
        QFile f(plik(cNazwa));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nName=Wiszka\n[Inna grupa]\nExec=/opt/Wiszka/wiszka\n");
        // Closing writes the buffered text out before Autostart_Jest reads the file. The Exec line
        // in it belongs to a second group and must not count.
        f.close();
        QVERIFY(!Autostart_Jest(cNazwa, cProgram));
    }

    void pustaNazwa()
    {
        QVERIFY(!Autostart_Dodaj(QString(), cProgram));
        // With a slash the name would lead out of the autostart folder. It is refused before the
        // folder is made, as the next check shows.
        QVERIFY(!Autostart_Dodaj(QStringLiteral("../Wiszka"), cProgram));
        QVERIFY(!QFileInfo::exists(folder()));
        Autostart_Usun(QString(), cProgram);
    }

    // What reaches Exec is one argument, whatever the path holds.
    void trudneSciezki_data()
    {
        QTest::addColumn<QString>("sciezka");
        QTest::addColumn<QString>("exec");
        QTest::newRow("spaces") << QStringLiteral("/home/ala/Moje programy/wiszka")
                                << QStringLiteral("\"/home/ala/Moje programy/wiszka\"");
        // Two layers of escaping: quoting puts a backslash before the quote mark, then the string
        // escape doubles that backslash. A backslash in the path thus becomes four, as in the row
        // below.
        QTest::newRow("quotes") << QStringLiteral("/a/\"b\" --help/w") << QStringLiteral("\"/a/\\\\\"b\\\\\" --help/w\"");
        QTest::newRow("percent") << QStringLiteral("/a/100%/%U/w") << QStringLiteral("\"/a/100%%/%%U/w\"");
        QTest::newRow("backslash") << QStringLiteral("/a\\b/w") << QStringLiteral("\"/a\\\\\\\\b/w\"");
        QTest::newRow("dollar, backtick") << QStringLiteral("/a/$(rm)/`x`/w")
                                          << QStringLiteral("\"/a/\\\\$(rm)/\\\\`x\\\\`/w\"");
        QTest::newRow("new line") << QStringLiteral("/a/b\nExec=/bin/zle") << QStringLiteral("\"/a/b\\nExec=/bin/zle\"");
        QTest::newRow("Polish letters") << QStringLiteral("/home/żółw/wiszka") << QStringLiteral("\"/home/żółw/wiszka\"");
    }
    void trudneSciezki()
    {
        QFETCH(QString, sciezka);
        QFETCH(QString, exec);
        QCOMPARE(Autostart_ExecZeSciezki(sciezka), exec);
        QCOMPARE(Autostart_ArgumentyExec(exec), std::optional<QStringList>(QStringList{sciezka}));
        QVERIFY(Autostart_Dodaj(cNazwa, sciezka));
        QCOMPARE(Autostart_Znajdz(cNazwa, sciezka), cNazwa);
        QVERIFY(tresc(cNazwa).contains(("\nExec=" + exec + "\n").toUtf8()));
        // In the "new line" row an unescaped line break would start a second Exec line and make
        // this 2.
        QCOMPARE(tresc(cNazwa).count("\nExec="), 1);
    }

    void argumenty_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("poprawny");
        QTest::newRow("plain") << QStringLiteral("/bin/a b  c") << QStringList{"/bin/a", "b", "c"} << true;
        QTest::newRow("quoted") << QStringLiteral("\"a b\" c") << QStringList{"a b", "c"} << true;
        // The string escape is undone before splitting, so \s becomes a space that separates two
        // arguments.
        QTest::newRow("string escape first") << QStringLiteral("a\\sb") << QStringList{"a", "b"} << true;
        // Empty quotes are one empty argument, not an absent one.
        QTest::newRow("empty quotes") << QStringLiteral("\"\"") << QStringList{""} << true;
        QTest::newRow("backslash outside quotes") << QStringLiteral("a\\\\b") << QStringList() << false;
        QTest::newRow("field code") << QStringLiteral("a %f") << QStringList() << false;
        QTest::newRow("bad escape in quotes") << QStringLiteral("\"a\\\\xb\"") << QStringList() << false;
        QTest::newRow("open quote") << QStringLiteral("\"a") << QStringList() << false;
    }
    void argumenty()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, argumenty);
        QFETCH(bool, poprawny);
        // An empty optional means the value was rejected, so it is dereferenced only for rows
        // marked as correct.
        const std::optional<QStringList> a = Autostart_ArgumentyExec(exec);
        QCOMPARE(a.has_value(), poprawny);
        if (poprawny)
            QCOMPARE(*a, argumenty);
    }
};

// No widgets are used, so the test needs no display.
QTEST_GUILESS_MAIN(TstRegistry)
#include "tst_registry.moc"
