/*
 * Starts the program on a folder of prepared notes and drives it by two routes:
 * WierszPolecen::Wykonaj for commands, and direct calls to a TUslugaDBus object, with no bus in
 * between. Both routes act on the same main window, so a row may mix them and expect one shared
 * state. Results are read from the open note windows, the tray icon and the files on disk.
 * Configuration and data directory are set once before the tests, and the forms left over are
 * destroyed after each row, so that the next starts without them.
 */
#include "PlikiTestowe.h"
#include "ProgramTestowy.h"
#include "TCoolTrayIcon.h"
#include "TTekstTresci.h"
#include "Uzytkownik.h"
#include "WierszPolecen.h"
#include "ut_pliki.h"
#include "wk_UslugaDBus.h"
#include "wk_def.h"

#include <QtTest>

#include <algorithm>

// The commands of the command line and the session bus's methods, done in the running copy:
// what each does to the notes and their files.
class TestUslugaDBus final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void widocznosc_data();
    void widocznosc();
    void nowaZTekstem_data();
    void nowaZTekstem();
    void listaIJednaPokazana();

private:
    QTemporaryDir FDane;
};

void TestUslugaDBus::initTestCase()
{
    Konfig = new TKonfig();
    QVERIFY(FDane.isValid());
    // Points the user data directory at a temporary folder, so that code which looks it up stays
    // out of the real one.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDane.path()));
}

void TestUslugaDBus::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The loop walks its own copy of the list, which stays unchanged while the forms are being
    // destroyed.
    const QList<TForm *> formy = TEkran::Forms();
    qDeleteAll(formy);
}

void TestUslugaDBus::widocznosc_data()
{
    // A command letter each: P --pokaz, U --ukryj, T --przelacz; S ShowAll, H HideAll, G Toggle.
    QTest::addColumn<QString>("polecenia");
    // The state expected after the last letter, counted from notes that start out shown.
    QTest::addColumn<bool>("widoczne");
    QTest::newRow("hide") << "U" << false;
    QTest::newRow("hide-twice") << "UU" << false;
    QTest::newRow("hide-show") << "UP" << true;
    QTest::newRow("show-while-shown") << "P" << true;
    QTest::newRow("toggle") << "T" << false;
    QTest::newRow("toggle-twice") << "TT" << true;
    QTest::newRow("hide-toggle") << "UT" << true;
    QTest::newRow("bus-hide") << "H" << false;
    QTest::newRow("bus-hide-show") << "HS" << true;
    QTest::newRow("bus-toggle") << "G" << false;
    // U hides the notes, then G toggles them back, which shows that the bus method sees the state
    // the command left.
    QTest::newRow("command-then-bus") << "UG" << true;
}

void TestUslugaDBus::widocznosc()
{
    QFETCH(QString, polecenia);
    QFETCH(bool, widoczne);
    Program p;
    p.folder.Utworz("0000.wk");
    p.folder.Utworz("0001.wk");
    TMainForm &mf = p.Start();
    TUslugaDBus usluga(mf);
    // An empty string from Wykonaj means the command succeeded.
    const auto wykonaj = [&mf](const char *nazwa) { QCOMPARE(WierszPolecen::Wykonaj(mf, {QLatin1String(nazwa), {}}), QString()); };
    for (QChar k : polecenia) {
        switch (k.toLatin1()) {
        case 'P': wykonaj("pokaz"); break;
        case 'U': wykonaj("ukryj"); break;
        case 'T': wykonaj("przelacz"); break;
        case 'S': usluga.ShowAll(); break;
        case 'H': usluga.HideAll(); break;
        // Takes G, and also any letter not listed above.
        default: usluga.Toggle(); break;
        }
    }
    // As the tray's clicks leave it: its icon too.
    QCOMPARE(mf.WiszkiWidoczne(), widoczne);
    // The icon has index 0 while the notes are shown and 1 while they are hidden.
    QCOMPARE(mf.CoolTrayIcon1->IconIndex(), widoczne ? 0 : 1);
    QCOMPARE(Widoczne(), widoczne ? 2 : 0);
    // Hiding must not close anything: both notes still exist whatever their visibility.
    QCOMPARE(Notatki().size(), 2);
}

void TestUslugaDBus::nowaZTekstem_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("magistrala");
    QTest::addColumn<bool>("dodana");
    // A body file over the read limit could never be read back whole.
    const QString zaDuzo(int(NajwiekszyPlik), u'a');
    // The last column tells whether a note is expected. A text of exactly NajwiekszyPlik
    // characters is already to be refused, by either route.
    QTest::newRow("empty") << QString() << false << true;
    QTest::newRow("polish-lines") << QStringLiteral("Żółw\nw dwóch liniach") << false << true;
    QTest::newRow("markup-is-text") << QStringLiteral("<b>&amp;</b>") << false << true;
    QTest::newRow("bus") << QStringLiteral("Z magistrali\r\nale z CR LF") << true << true;
    QTest::newRow("too-large") << zaDuzo << false << false;
    QTest::newRow("too-large-bus") << zaDuzo << true << false;
}

void TestUslugaDBus::nowaZTekstem()
{
    QFETCH(QString, tekst);
    QFETCH(bool, magistrala);
    QFETCH(bool, dodana);
    Program p;
    p.folder.Utworz("0000.wk");
    TMainForm &mf = p.Start();
    TUslugaDBus usluga(mf);
    // Only the command line's answer is compared; for the bus, a refusal shows in the notes and
    // files checked below.
    if (magistrala)
        usluga.NewNote(tekst);
    else
        QCOMPARE(WierszPolecen::Wykonaj(mf, {QStringLiteral("nowa"), tekst}), dodana ? QString() : WierszPolecen::ZaDlugiTekst());
    if (!dodana) {
        // A refused text leaves no trace: no second window, and no new file in the folder.
        QCOMPARE(Notatki().size(), 1);
        QCOMPARE(QDir(p.folder.Wiszki()).entryList(QDir::Files), QStringList{QStringLiteral("0000.wk")});
        return;
    }
    QCOMPARE(Notatki().size(), 2);
    TNotatkaForm *nf = Notatki().last();
    // Note 0000 is taken, so the new one must get 0001.
    QCOMPARE(nf->Plik, p.folder.Plik(QStringLiteral("0001.wk")));
    QVERIFY(nf->isVisible());
    QCOMPARE(Uzytkownik::TrescPokazana(nf), TTekstTresci::ZCRLF(tekst));
    // Written at once: both files hold the note before any timer runs.
    QVERIFY(QFileInfo::exists(nf->Plik));
    // The body is compared in its file form, after the same line end conversion that the window's
    // text went through.
    QCOMPARE(PlikiTestowe::zawartosc(PlikTresci(nf->Plik)), TTekstTresci::DoPliku(TTekstTresci::ZCRLF(tekst)));
}

void TestUslugaDBus::listaIJednaPokazana()
{
    Program p;
    p.folder.Utworz("0000.wk");
    p.folder.Utworz("0001.wk");
    // Numbers 0, 1 and 12 leave a gap on purpose, used below to tell a missing note from a free
    // number.
    p.folder.Utworz("0012.wk");
    TMainForm &mf = p.Start();
    TUslugaDBus usluga(mf);
    // Sorted, so that the checks do not depend on the order in which ListNotes gives the notes.
    const auto numery = [&usluga](bool ukryte) {
        QList<int> wynik;
        for (const TWiszkaDBus &w : usluga.ListNotes())
            if (w.Ukryta == ukryte)
                wynik.append(w.Numer);
        std::sort(wynik.begin(), wynik.end());
        return wynik;
    };
    QCOMPARE(numery(false), (QList<int>{0, 1, 12}));
    QCOMPARE(numery(true), QList<int>());
    TNotatkaForm *dwunasta = Notatki().last();
    const auto jej = [&usluga] {
        const QList<TWiszkaDBus> lista = usluga.ListNotes();
        // The result of the search is used without a check, so note 12 has to be in the list
        // whenever this is called.
        return *std::find_if(lista.cbegin(), lista.cend(), [](const TWiszkaDBus &w) { return w.Numer == 12; });
    };
    QCOMPARE(jej().Tytul, Uzytkownik::TytulPokazany(dwunasta));

    usluga.HideAll();
    QCOMPARE(numery(true), (QList<int>{0, 1, 12}));
    QVERIFY(usluga.ShowNote(12));
    QVERIFY(dwunasta->isVisible());
    QCOMPARE(Widoczne(), 1);
    // Showing one note leaves the others hidden: 12 moves to the shown ones, while 0 and 1 stay as
    // HideAll left them.
    QCOMPARE(numery(false), QList<int>{12});
    // Number 2 lies in the gap and -1 is no note's number: both calls return false and change
    // nothing on screen.
    QVERIFY(!usluga.ShowNote(2));
    QVERIFY(!usluga.ShowNote(-1));
    QCOMPARE(Widoczne(), 1);

    // A note added on the bus takes the first free number and is listed.
    usluga.NewNote(QStringLiteral("trzecia"));
    // The new note gets 2, the first gap after 0 and 1, and not 13. It is shown at once, while 0
    // and 1 stay hidden.
    QCOMPARE(numery(false), (QList<int>{2, 12}));
    QCOMPARE(TMainForm::Wiszka_Numer(QStringLiteral("/x/0002.wk")), 2);
    // A name with more than the number before its extension gives -1, so such a copy is not taken
    // for note 2.
    QCOMPARE(TMainForm::Wiszka_Numer(QStringLiteral("/x/0002.sync-conflict-20260101-120000-ABCDEFG.wk")), -1);
}

QTEST_MAIN(TestUslugaDBus)
#include "tst_uslugadbus.moc"
