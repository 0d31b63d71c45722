// The notes folder: note files named, made at once, read at start whatever stands there,
// deleted to the trash, and the help note of the first start.

#include "TestAplikacji.h"
#include "Uzytkownik.h"
#include "WpisyTrudne.h"
#include "ut_pliki.h"
#include "wk_MainForm.h"
#include "wk_sciezki.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestApp final : public TTestAplikacji
{
    Q_OBJECT
private slots:
    void katalogWiszekTworzonyZaKazdymRazem();
    void nazwaPliku_data();
    void nazwaPliku();
    void nowaZapisanaOdRazu();
    void pozostalyPlikTresci();
    void czytajOtwieraKazdyPlikWk();
    void wrogieWpisyNicNieTraca();
    void usunietaTylkoDoOdczytuZwalniaNumer();

    void pomocPrzyStarcie_data();
    void pomocPrzyStarcie();
    void tekstPomocy();
};

void TestApp::katalogWiszekTworzonyZaKazdymRazem()
{
    Folder folder;
    // Naming the folder makes nothing; making it does, each time it is asked for.
    QCOMPARE(KatalogWiszek(folder.Sciezka() + QStringLiteral("/a/b")), folder.Sciezka() + QStringLiteral("/a/b/Wiszki/"));
    QVERIFY(!QFileInfo::exists(folder.Sciezka() + QStringLiteral("/a")));
    const QString katalog = UtworzKatalogWiszek(folder.Sciezka() + QStringLiteral("/a/b"));
    QCOMPARE(katalog, folder.Sciezka() + QStringLiteral("/a/b/Wiszki/"));
    QVERIFY(QFileInfo(katalog).isDir());
    QVERIFY(QDir(katalog).removeRecursively());
    QCOMPARE(UtworzKatalogWiszek(folder.Sciezka() + QStringLiteral("/a/b")), katalog);
    QVERIFY(QFileInfo(katalog).isDir());
}

void TestApp::nazwaPliku_data()
{
    // Each row lists what stands in the folder and the name expected next: the lowest number that
    // is free. An entry ending in a slash is created as a folder.
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QString>("oczekiwana");
    QTest::newRow("empty-folder") << QStringList{} << "0000.wk";
    QTest::newRow("hole-at-1") << QStringList{"0000.wk", "0002.wk"} << "0001.wk";
    QTest::newRow("hole-filled") << QStringList{"0000.wk", "0001.wk", "0002.wk"} << "0003.wk";
    QTest::newRow("side-file-does-not-take") << QStringList{"0000.wk", "0001.wkt"} << "0001.wk";
    QTest::newRow("folder-named-like-a-note") << QStringList{"0000.wk/"} << "0001.wk";
    // A note's name has four digits here, so neither 1.wk nor 00000.wk takes the number 0.
    QTest::newRow("other-files-ignored") << QStringList{"notatki.txt", "1.wk", "00000.wk"} << "0000.wk";
    QStringList wszystkie;
    // Fills all the four-digit names, 0000 to 9999. The next name simply grows to five digits, so
    // the padding is a minimum width and not a limit.
    for (int n = 0; n <= 9999; ++n)
        wszystkie << QStringLiteral("%1.wk").arg(n, 4, 10, QLatin1Char('0'));
    QTest::newRow("past-9999") << wszystkie << "10000.wk";
}

void TestApp::nazwaPliku()
{
    QFETCH(QStringList, pliki);
    QFETCH(QString, oczekiwana);
    Program p;
    TMainForm &mf = p.Start();
    // The entries are made after the main form has started, so the name must come from the folder
    // as it is at the call and not from a list read at the start.
    for (const QString &plik : pliki) {
        if (plik.endsWith(QLatin1Char('/')))
            QDir().mkpath(p.folder.Plik(plik));
        else
            p.folder.Utworz(plik);
    }
    QCOMPARE(mf.Wiszka_PodajNazwePliku(), p.folder.Plik(oczekiwana));
}

void TestApp::nowaZapisanaOdRazu()
{
    Program p;
    TMainForm &mf = p.Start();
    // The settings file made by Program keeps the help note away, so the count starts from zero.
    QVERIFY(Notatki().isEmpty());

    TNotatkaForm *nf = mf.Wiszka_Nowa();
    QCOMPARE(nf->Plik, p.folder.Plik("0000.wk"));
    QVERIFY(nf->isVisible());
    QVERIFY(QFileInfo::exists(p.folder.Plik("0000.wk")));
    QVERIFY(QFileInfo::exists(p.folder.Plik("0000.wkt")));
    QVERIFY(Utf16(p.folder.Plik("0000.wk")).contains(QStringLiteral("<Wiszka>")));
    // The first note's file already exists, so the second one moves on to the next number.
    QCOMPARE(mf.Wiszka_Nowa()->Plik, p.folder.Plik("0001.wk"));
    QCOMPARE(Notatki().size(), 2);
}

void TestApp::pozostalyPlikTresci()
{
    Program p;
    const Folder &folder = p.folder;
    folder.Utworz("0000.wk");
    folder.Utworz("0001.wkt", QByteArray("\xEF\xBB\xBFstara\r\n"));
    TMainForm &mf = p.Start();

    TNotatkaForm *nf = mf.Wiszka_Nowa();
    // A body file left without its note does not hold the number 1, so the new note takes it over
    // together with the old body file.
    QCOMPARE(nf->Plik, folder.Plik("0001.wk"));
    QVERIFY(QFileInfo::exists(folder.Plik("0001.wk")));
    // The first save rewrote the side file, in the body format.
    QFile tresc(folder.Plik("0001.wkt"));
    // The body is expected to start with the UTF-8 byte order mark and to end with a CR LF pair.
    QVERIFY(tresc.open(QIODevice::ReadOnly));
    const QByteArray b = tresc.readAll();
    QVERIFY(b.startsWith("\xEF\xBB\xBF"));
    QVERIFY(b.endsWith("\r\n"));
}

void TestApp::czytajOtwieraKazdyPlikWk()
{
    Program p;
    const Folder &folder = p.folder;
    folder.Utworz("0000.wk");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    folder.Utworz("0003.wk", QByteArray("\xFF\xFE<\0W\0i\0", 8)); // cut off mid-element
    folder.Utworz("0004.wk", QByteArray("\x00\x01garbage\xFF", 10));
    folder.Utworz("0001.wkt");
    folder.Utworz("opis.txt");
    QDir().mkpath(folder.Plik("0002.wk"));

    p.Start();
    // Three notes are expected. The lone body file, the text file and the folder named 0002.wk
    // open nothing, while the empty, cut and garbage files still open as visible notes.
    QStringList otwarte;
    for (TNotatkaForm *nf : Notatki()) {
        otwarte << QFileInfo(nf->Plik).fileName();
        QVERIFY(nf->isVisible());
    }
    // The order of opening is not under test, so the names are sorted before the comparison.
    otwarte.sort();
    QCOMPARE(otwarte, (QStringList{"0000.wk", "0003.wk", "0004.wk"}));
}

// Whatever stands in the notes folder under a note's name, the start neither hangs nor
// reads it whole, only regular notes open, no link is written through or followed out of
// the folder, and closing keeps every byte the user had.
void TestApp::wrogieWpisyNicNieTraca()
{
    Program p;
    const Folder &folder = p.folder;
    const QString obok = folder.Sciezka() + QStringLiteral("/obok");
    folder.Utworz("0000.wk");
    const QList<std::pair<const char *, const char *>> wpisy{
        {"0001.wk", "fifo"},          {"0002.wk", "gniazdo"},          {"0003.wk", "folder"},
        {"0004.wk", "link-zero"},     {"0005.wk", "link-null"},        {"0006.wk", "link-na-zewnatrz"},
        {"0007.wk", "za-duzy"},       {"0008.wkt", "link-zero"},       {"0009.wkt", "fifo"}};
    for (const auto &[nazwa, rodzaj] : wpisy)
        utworzWpis(folder.Plik(nazwa), QString::fromLatin1(rodzaj), obok);
    folder.Utworz("0008.wk");
    folder.Utworz("0009.wk");
    // A body with NUL bytes and bytes that are no UTF-8.
    const QByteArray zlaTresc("\xEF\xBB\xBF" "a\0b\xFF\xFE\xC0z\r\n", 13);
    folder.Utworz("0010.wk");
    folder.Utworz("0010.wkt", zlaTresc);

    TMainForm &mf = p.Start();
    QStringList otwarte;
    for (TNotatkaForm *nf : Notatki())
        otwarte << QFileInfo(nf->Plik).fileName();
    otwarte.sort();
    QCOMPARE(otwarte, (QStringList{"0000.wk", "0007.wk", "0008.wk", "0009.wk", "0010.wk"}));

    mf.ZamknijProgram();
    QVERIFY(Notatki().isEmpty());
    QCOMPARE(zawartosc(obok), QByteArray("poza folderem"));
    // A fifo in a body's place gives way to the body; a link out of the folder is left.
    const QFileInfo zapisany(folder.Plik("0009.wkt"));
    QVERIFY(zapisany.isFile() && !zapisany.isSymLink());
    QCOMPARE(QFileInfo(folder.Plik("0008.wkt")).symLinkTarget(), QStringLiteral("/dev/zero"));
    for (const char *nazwa : {"0001.wk", "0002.wk", "0003.wk", "0004.wk", "0005.wk"})
        QVERIFY2(!QFileInfo(folder.Plik(nazwa)).isFile() || QFileInfo(folder.Plik(nazwa)).isSymLink(), nazwa);
    QCOMPARE(QFileInfo(folder.Plik("0006.wk")).symLinkTarget(), obok);
    // What could not be read whole is kept beside the note under a name the listing skips.
    QCOMPARE(QFileInfo(folder.Plik("0007.wk.uszkodzony")).size(), 100 * 1024 * 1024);
    QCOMPARE(zawartosc(folder.Plik("0010.wkt.uszkodzony")), zlaTresc);
    // The next start opens the same notes from the files written at the close.
    p.Start();
    QCOMPARE(Notatki().size(), otwarte.size());
}

void TestApp::usunietaTylkoDoOdczytuZwalniaNumer()
{
    Program p;
    TMainForm &mf = p.Start();
    mf.Wiszka_Nowa();
    TNotatkaForm *druga = mf.Wiszka_Nowa();
    mf.Wiszka_Nowa();
    // Both files are made read-only to show that this does not stop them from being moved to the
    // trash.
    QFile::setPermissions(druga->Plik, QFile::ReadOwner | QFile::ReadUser);
    QFile::setPermissions(PlikTresci(druga->Plik), QFile::ReadOwner | QFile::ReadUser);

    druga->Usun();
    QVERIFY(!QFileInfo::exists(p.folder.Plik("0001.wk")));
    QVERIFY(!QFileInfo::exists(p.folder.Plik("0001.wkt")));
    // Both in the trash, whence a file manager brings the note back.
    for (const char *nazwa : {"0001.wk", "0001.wkt"})
        QVERIFY2(QFileInfo(FDane.filePath(QStringLiteral("Trash/files/") + QLatin1String(nazwa))).isFile(), nazwa);
    QCOMPARE(Notatki().size(), 2);
    // The number 1 is free again, between 0000 and 0002 which are still in use.
    QCOMPARE(mf.Wiszka_Nowa()->Plik, p.folder.Plik("0001.wk"));
    // Closing the program writes nothing back for the deleted note.
    mf.ZamknijProgram();
    // Six files are expected, a .wk and a .wkt for each of three notes; the 0001 pair belongs to
    // the new note.
    QStringList pliki = QDir(p.folder.Wiszki()).entryList(QDir::Files);
    pliki.sort();
    QCOMPARE(pliki, (QStringList{"0000.wk", "0000.wkt", "0001.wk", "0001.wkt", "0002.wk", "0002.wkt"}));
}

void TestApp::pomocPrzyStarcie_data()
{
    QTest::addColumn<bool>("ustawienia");
    QTest::newRow("first-start") << false;
    QTest::newRow("settings-file-exists") << true;
}

void TestApp::pomocPrzyStarcie()
{
    QFETCH(bool, ustawienia);
    Folder folder;
    if (ustawienia)
        folder.Ustawienia();
    folder.Utworz("0000.wk");
    TMainForm mf(folder.Sciezka());

    TNotatkaForm *pomoc = nullptr;
    for (TNotatkaForm *nf : Notatki())
        if (Uzytkownik::TytulPokazany(nf) == QStringLiteral("Informacje o programie"))
            pomoc = nf;
    QCOMPARE(Notatki().size(), ustawienia ? 1 : 2);
    if (ustawienia) {
        QVERIFY(!pomoc);
        return;
    }
    QVERIFY(pomoc);
    QCOMPARE(pomoc->Plik, folder.Plik("0001.wk"));
    QCOMPARE(Uzytkownik::TrescPokazana(pomoc), TMainForm::TekstPomocy());
    // Written with the defaults at once; its text reaches the file when it closes.
    QVERIFY(!Utf16(pomoc->Plik).contains(QStringLiteral("Informacje o programie")));
    mf.Wiszki_Zamknij();
    QVERIFY(Utf16(folder.Plik("0001.wk")).contains(QStringLiteral("Informacje o programie")));
    // The first start wrote the settings, so the next start adds no second help note.
    TMainForm drugi(folder.Sciezka());
    QCOMPARE(Notatki().size(), 2);
    QVERIFY(!QFileInfo::exists(folder.Plik("0002.wk")));
}

void TestApp::tekstPomocy()
{
    const QStringList linie = TMainForm::TekstPomocy().split(QStringLiteral("\r\n"));
    QCOMPARE(linie.size(), 13);
    QCOMPARE(linie.first(), QStringLiteral("Wiszka:"));
    // The separating lines hold one space and are not empty; indexes 6 and 9 are the seventh and
    // the tenth line.
    QCOMPARE(linie.at(6), QStringLiteral(" "));
    QCOMPARE(linie.at(9), QStringLiteral(" "));
    QCOMPARE(linie.last(), QStringLiteral("Kliknięcie prawym przyciskiem pokazuje menu programu."));
    QVERIFY(!TMainForm::TekstPomocy().endsWith(QLatin1Char('\n')));
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
