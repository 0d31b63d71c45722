/*
 * Checks the takeover of old data by PrzejecieDanych and the command line handling by
 * WierszPolecen, without opening a window. A takeover test fills a temporary program folder and
 * sometimes a data folder, calls Wykonaj, then judges it by the result, the message and the files
 * on disk. The command line tests call WierszPolecen directly and treat an empty optional as "go
 * on" and a number as the code to end with. A function ending in _data supplies the rows for the
 * test of the same name. The folders are the only state shared between tests, and init() renews
 * them for each row.
 */
#include "WierszPolecen.h"
#include "wk_PrzejecieDanych.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {
// Makes the parent folders first, because QFile does not create them. QVERIFY returns from this
// helper only: a failed open marks the test as failed, yet the caller runs on.
void zapisz(const QString &sciezka, const QByteArray &tresc)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// A missing file and an empty one both read as an empty array, so where existence matters the
// tests check it separately.
QByteArray odczytaj(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Wynik = PrzejecieDanych::Wynik;
// Passed to Wykonaj as the settings file's name. The tests also spell "/wiszka.xml" out in their
// paths, so both must change together.
const QString Ustawienia = QStringLiteral("wiszka.xml");
} // namespace

// Lets the enum travel through QTest::addColumn and QFETCH. The macro has to stand at global
// scope, outside the namespace above.
Q_DECLARE_METATYPE(PrzejecieDanych::Wynik)

// What happens before the main form: the command line, and notes taken over from a program
// folder that can no longer be written.
class TestStart final : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void przejecie_data();
    void przejecie();
    void przejecieRazJeden();
    void przejecieNieudaneNicNieRusza();

    void wierszPolecen_data();
    void wierszPolecen();
    void resztaArgumentow();
    void polecenia_data();
    void polecenia();
    void polecenieWLinii();

private:
    std::unique_ptr<QTemporaryDir> FTmp;
    QString FProgram, FDane;
};

// Qt Test calls this before every test function and every data row. Assigning FTmp deletes the
// previous folder with its contents. FDane is only named here, not created, so a test starts
// without a data folder unless it makes one.
void TestStart::init()
{
    FTmp = std::make_unique<QTemporaryDir>();
    QVERIFY(FTmp->isValid());
    FProgram = FTmp->filePath(QStringLiteral("program"));
    FDane = FTmp->filePath(QStringLiteral("dane"));
    QVERIFY(QDir().mkpath(FProgram));
}

void TestStart::przejecie_data()
{
    QTest::addColumn<bool>("programUstawienia");
    QTest::addColumn<bool>("programNotatki");
    QTest::addColumn<QString>("daneZastane"); // "", "empty-folder", "notes", "settings"
    QTest::addColumn<Wynik>("wynik");

    QTest::newRow("both taken over") << true << true << QString() << Wynik::Przejete;
    // An existing but empty Wiszki folder does not count as data, so it must not stop the
    // takeover.
    QTest::newRow("over an empty notes folder")
        << true << true << QStringLiteral("empty-folder") << Wynik::Przejete;
    QTest::newRow("notes without settings") << false << true << QString() << Wynik::Przejete;
    QTest::newRow("settings without notes") << true << false << QString() << Wynik::Przejete;
    QTest::newRow("nothing to take") << false << false << QString() << Wynik::Nic;
    // Either notes or settings in the data folder block the whole takeover: here the settings are
    // not copied either, although the data folder has none.
    QTest::newRow("data folder has notes") << true << true << QStringLiteral("notes") << Wynik::Nic;
    QTest::newRow("data folder has settings")
        << true << true << QStringLiteral("settings") << Wynik::Nic;
}

void TestStart::przejecie()
{
    QFETCH(bool, programUstawienia);
    QFETCH(bool, programNotatki);
    QFETCH(QString, daneZastane);
    QFETCH(Wynik, wynik);

    if (programUstawienia)
        zapisz(FProgram + QStringLiteral("/wiszka.xml"), "ustawienia programu");
    if (programNotatki) {
        zapisz(FProgram + QStringLiteral("/Wiszki/0000.wk"), "notatka 0");
        // The body starts with a UTF-8 byte order mark and holds non-ASCII letters, so a copy that
        // altered the bytes would fail the comparison below.
        zapisz(FProgram + QStringLiteral("/Wiszki/0000.wkt"), "\xef\xbb\xbftre\xc5\x9b\xc4\x87");
        zapisz(FProgram + QStringLiteral("/Wiszki/0007.wk"), "notatka 7");
    }
    if (daneZastane == QLatin1String("empty-folder"))
        QVERIFY(QDir().mkpath(FDane + QStringLiteral("/Wiszki")));
    if (daneZastane == QLatin1String("notes"))
        zapisz(FDane + QStringLiteral("/Wiszki/0000.wk"), "notatka danych");
    if (daneZastane == QLatin1String("settings"))
        zapisz(FDane + QStringLiteral("/wiszka.xml"), "ustawienia danych");
    // Taken before the call, to compare with afterwards. For a folder that does not exist
    // entryList gives an empty list, so rows without a data folder need no special case.
    const QStringList przed = QDir(FDane + QStringLiteral("/Wiszki")).entryList(QDir::Files);

    QString opis;
    QCOMPARE(PrzejecieDanych::Wykonaj(FProgram, FDane, Ustawienia, opis), wynik);
    // The message is empty exactly when nothing was done; a takeover has to be reported.
    QCOMPARE(opis.isEmpty(), wynik == Wynik::Nic);

    // The program folder is only ever read.
    QCOMPARE(QFileInfo::exists(FProgram + QStringLiteral("/wiszka.xml")), programUstawienia);
    if (wynik == Wynik::Przejete) {
        QVERIFY2(opis.contains(FDane), qPrintable(opis));
        const QStringList pliki = QDir(FDane + QStringLiteral("/Wiszki")).entryList(QDir::Files);
        QCOMPARE(pliki, programNotatki ? QStringList({QStringLiteral("0000.wk"),
                                                      QStringLiteral("0000.wkt"),
                                                      QStringLiteral("0007.wk")})
                                       : QStringList());
        for (const QString &p : pliki)
            QCOMPARE(odczytaj(FDane + QStringLiteral("/Wiszki/") + p),
                     odczytaj(FProgram + QStringLiteral("/Wiszki/") + p));
        QCOMPARE(QFileInfo::exists(FDane + QStringLiteral("/wiszka.xml")), programUstawienia);
        if (programUstawienia)
            QCOMPARE(odczytaj(FDane + QStringLiteral("/wiszka.xml")), QByteArray("ustawienia programu"));
        // No half-copied leftovers beside.
        QStringList oczekiwane;
        // Wiszki is expected only if there were notes to copy or the folder was there already;
        // settings alone must not create it. It goes into the list first because QDir::Name
        // without IgnoreCase sorts capital "W" before small "w".
        if (programNotatki || daneZastane == QLatin1String("empty-folder"))
            oczekiwane << QStringLiteral("Wiszki");
        if (programUstawienia)
            oczekiwane << Ustawienia;
        // QDir::Hidden is needed so that a leftover with a leading dot shows up too.
        QCOMPARE(QDir(FDane).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                       QDir::Name),
                 oczekiwane);
    } else {
        QCOMPARE(QDir(FDane + QStringLiteral("/Wiszki")).entryList(QDir::Files), przed);
        if (daneZastane == QLatin1String("settings"))
            QCOMPARE(odczytaj(FDane + QStringLiteral("/wiszka.xml")), QByteArray("ustawienia danych"));
    }
}

void TestStart::przejecieRazJeden()
{
    zapisz(FProgram + QStringLiteral("/wiszka.xml"), "ustawienia");
    zapisz(FProgram + QStringLiteral("/Wiszki/0000.wk"), "notatka");
    QString opis;
    QCOMPARE(PrzejecieDanych::Wykonaj(FProgram, FDane, Ustawienia, opis), Wynik::Przejete);
    // The user deletes the copied note; the next start must not bring it back.
    QVERIFY(QFile::remove(FDane + QStringLiteral("/Wiszki/0000.wk")));
    // The copied wiszka.xml is still in the data folder, and settings alone are enough for the
    // result Nic, even with the last note gone.
    QCOMPARE(PrzejecieDanych::Wykonaj(FProgram, FDane, Ustawienia, opis), Wynik::Nic);
    QVERIFY(!QFileInfo::exists(FDane + QStringLiteral("/Wiszki/0000.wk")));
    // The program folder itself is never a place to copy into.
    QCOMPARE(PrzejecieDanych::Wykonaj(FProgram, FProgram + QStringLiteral("/"), Ustawienia, opis),
             Wynik::Nic);
}

void TestStart::przejecieNieudaneNicNieRusza()
{
    zapisz(FProgram + QStringLiteral("/wiszka.xml"), "ustawienia");
    zapisz(FProgram + QStringLiteral("/Wiszki/0000.wk"), "notatka");
    // A data folder under a plain file cannot be made, not even by root.
    zapisz(FDane, "plik");
    QString opis;
    QCOMPARE(PrzejecieDanych::Wykonaj(FProgram, FDane + QStringLiteral("/Wiszka"), Ustawienia, opis),
             Wynik::Blad);
    // Matches the English wording, so rephrasing that message means changing this test.
    QVERIFY2(opis.contains(QStringLiteral("could not copy")), qPrintable(opis));
    QCOMPARE(odczytaj(FProgram + QStringLiteral("/Wiszki/0000.wk")), QByteArray("notatka"));
    QCOMPARE(odczytaj(FProgram + QStringLiteral("/wiszka.xml")), QByteArray("ustawienia"));
}

void TestStart::wierszPolecen_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod"); // -1: the program goes on

    QTest::newRow("none") << QStringList() << -1;
    QTest::newRow("--help") << QStringList({QStringLiteral("--help")}) << 0;
    QTest::newRow("-h") << QStringList({QStringLiteral("-h")}) << 0;
    QTest::newRow("--version") << QStringList({QStringLiteral("--version")}) << 0;
    // The search has to get past "-platform" and its value "xcb" to find "-v".
    QTest::newRow("-v after a Qt option")
        << QStringList({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-v")}) << 0;
    QTest::newRow("Qt's options are Qt's")
        << QStringList({QStringLiteral("-platform"), QStringLiteral("xcb")}) << -1;
}

void TestStart::wierszPolecen()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    // bajty owns the bytes that argv points into, so it must outlive the call. The first element
    // stands for the program's name: the row with "-platform xcb -v" gives a count of 4. No null
    // pointer follows the last argument, so the count alone marks the end.
    std::vector<QByteArray> bajty{"wiszka"};
    for (const QString &a : argumenty)
        bajty.push_back(a.toLocal8Bit());
    std::vector<const char *> argv;
    for (const QByteArray &b : bajty)
        argv.push_back(b.constData());
    const std::optional<int> wynik = WierszPolecen::Obsluz(int(argv.size()), argv.data());
    // An empty optional becomes -1, the rows' mark for going on.
    QCOMPARE(wynik.value_or(-1), kod);
}

void TestStart::resztaArgumentow()
{
    QVERIFY(!WierszPolecen::Reszta({QStringLiteral("wiszka")}));
    QCOMPARE(WierszPolecen::Reszta({QStringLiteral("wiszka"), QStringLiteral("--bogus")}).value_or(-1), 2);
    // WISZKA_WERSJA_TESTU must expand to a string literal, since it is joined to "wiszka " at
    // compile time. startsWith allows more text after the version.
    QVERIFY(WierszPolecen::Wersja().startsWith(QStringLiteral("wiszka " WISZKA_WERSJA_TESTU)));
    QVERIFY(WierszPolecen::Pomoc().contains(QStringLiteral("--version")));
}

// A kod of -1 means the command was accepted, and only then is argument compared. The rows with 2
// are refused, so their argument stays empty.
void TestStart::polecenia_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("argument");
    const QString tu = QDir::currentPath();
    // The temporary folder serves as a source that exists; a path that does not exist is refused
    // with 2, as a row below shows.
    const QString folder = QDir::tempPath();
    QTest::newRow("import-polish") << QStringList{QStringLiteral("--importuj"), folder} << -1 << folder;
    QTest::newRow("import-english") << QStringList{QStringLiteral("--import"), folder} << -1 << folder;
    QTest::newRow("import-equals") << QStringList{QStringLiteral("--import=") + folder} << -1 << folder;
    // The running copy may run in another folder.
    QTest::newRow("import-relative") << QStringList{QStringLiteral("--importuj"), QStringLiteral(".")} << -1 << tu;
    QTest::newRow("import-without-source") << QStringList{QStringLiteral("--importuj")} << 2 << QString();
    QTest::newRow("import-no-such-source") << QStringList{QStringLiteral("--import"), folder + QStringLiteral("/brak-zrodla")} << 2 << QString();
    // A second command is refused even when it repeats the first one exactly.
    QTest::newRow("two-commands") << QStringList{QStringLiteral("--import"), folder, QStringLiteral("--import"), folder} << 2 << QString();
    QTest::newRow("command-and-other") << QStringList{QStringLiteral("--import"), folder, QStringLiteral("--bogus")} << 2 << QString();
}

void TestStart::polecenia()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QString, argument);
    std::optional<WierszPolecen::TPolecenie> polecenie;
    // Reszta expects the program's name as the first element, so it is put before the row's
    // arguments.
    QCOMPARE(WierszPolecen::Reszta(QStringList{QStringLiteral("wiszka")} + argumenty, &polecenie).value_or(-1), kod);
    if (kod >= 0)
        return;
    QVERIFY(polecenie);
    // Both spellings, --importuj and --import, end up as this one name.
    QCOMPARE(polecenie->Nazwa, QStringLiteral("importuj"));
    // QFileInfo compares the places, not the texts, so "." would equal the current folder here.
    // That is why the next check asks for an absolute path.
    QCOMPARE(QFileInfo(polecenie->Argument), QFileInfo(argument));
    QVERIFY(QFileInfo(polecenie->Argument).isAbsolute());
}

void TestStart::polecenieWLinii()
{
    // A folder's name may hold any character: spaces, line breaks, Polish letters.
    const WierszPolecen::TPolecenie p{QStringLiteral("importuj"), QStringLiteral("/tmp/a b\nżółw %20\t/")};
    // DoLinii and ZLinii must be exact inverses. The literal "%20" in the sample has to come back
    // as these three characters, not as a space, and the tab and the final slash must survive as
    // well.
    const QString linia = WierszPolecen::DoLinii(p);
    QVERIFY(!linia.contains(u'\n'));
    const auto z = WierszPolecen::ZLinii(linia);
    QVERIFY(z);
    QCOMPARE(z->Nazwa, p.Nazwa);
    QCOMPARE(z->Argument, p.Argument);
    // An unknown command name and an empty line both give no command, rather than one with empty
    // fields.
    QVERIFY(!WierszPolecen::ZLinii(QStringLiteral("nieznane /tmp")));
    QVERIFY(!WierszPolecen::ZLinii(QString()));
    for (const char *nazwa : {"--importuj", "--import"})
        QVERIFY(WierszPolecen::Pomoc().contains(QLatin1String(nazwa)));
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestStart)
#include "tst_start.moc"
