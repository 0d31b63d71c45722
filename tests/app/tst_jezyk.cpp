#include "PozycjeMenu.h"
#include "Skrot.h"
#include "TEkran.h"
#include "TekstyQt.h"
#include "TFontDialog.h"
#include "TSlownik.h"
#include "Tlumaczenie.h"
#include "Uzytkownik.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "wk_AboutForm.h"
#include "wk_AlarmSetForm.h"
#include "wk_Jezyk.h"
#include "wk_KonfigForm.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
const QStringList cMenuPl = {QStringLiteral("&Dodaj"), QStringLiteral("&Lista wiszek…"), QStringLiteral("&Wszystkie wiszki"),
                             QStringLiteral("&Ustaw \"Zawsze na wierzchu\""),
                             QStringLiteral("&Skasuj \"Zawsze na wierzchu\""), QStringLiteral("&Zwiń"),
                             QStringLiteral("&Rozwiń"), QStringLiteral("&Ustawienia"), QStringLiteral("&Pomoc"),
                             QStringLiteral("&O programie"), QStringLiteral("&Zamknij")};
const QStringList cMenuEn = {QStringLiteral("&New Note"), QStringLiteral("Note &List…"), QStringLiteral("All No&tes"),
                             QStringLiteral("Turn &On “Always on Top”"), QStringLiteral("Turn O&ff “Always on Top”"),
                             QStringLiteral("&Collapse"), QStringLiteral("&Expand"), QStringLiteral("&Settings…"),
                             QStringLiteral("&Help"), QStringLiteral("&About Wiszka"), QStringLiteral("&Quit")};

// What a user reads on a form, in the order the form made it: its title, captions, hints,
// tabs, list items and its menus. Other windows (Qt's dialogs) and the widgets in pomin
// (names and addresses rather than texts) are left out.
QStringList Teksty(QWidget *forma, const QList<QWidget *> &pomin = {})
{
    QStringList t;
    // Empty strings are dropped, so a text that is empty in one language only makes that list
    // shorter, and the size comparison in wszystkoPrzetlumaczone shows it.
    const auto dodaj = [&t](const QString &s) {
        if (!s.isEmpty())
            t.append(s);
    };
    dodaj(forma->windowTitle());
    for (QWidget *w : forma->findChildren<QWidget *>()) {
        // A menu is a window of its own, so the window test below would skip it; its items have to
        // be taken before that. Only menus whose direct parent is the form are read here.
        if (auto *m = qobject_cast<QMenu *>(w); m && m->parentWidget() == forma)
            Pozycje(m, t);
        if (w->window() != forma || pomin.contains(w) || TekstyQt(w, forma))
            continue;
        dodaj(w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            dodaj(l->text());
        if (auto *l = qobject_cast<TVxLabel *>(w))
            dodaj(l->Caption());
        if (auto *g = qobject_cast<TVxCheckGroupBox *>(w))
            dodaj(g->Caption());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            dodaj(b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            dodaj(g->title());
        // A tab widget keeps its captions in an inner QTabBar, which the recursive findChildren
        // reaches like any other child.
        if (auto *tb = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tb->count(); ++i)
                dodaj(tb->tabText(i));
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                dodaj(c->itemText(i));
    }
    return t;
}

// Deferred deletions are sent explicitly, because a running test function has not gone back to the
// event loop that would carry them out. The forms TEkran still lists are deleted after that.
void ZwolnijFormy()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(TEkran::Forms());
}

// Every window of a first start: the tray menu, the help note with its menu, the settings
// dialog, the About box and the alarm dialog.
QStringList TekstyProgramu()
{
    QTemporaryDir folder;
    QStringList t;
    auto *mf = new TMainForm(folder.path());
    Pozycje(mf->pmTray, t);
    for (TForm *f : TEkran::Forms()) {
        if (auto *nf = qobject_cast<TNotatkaForm *>(f)) {
            Uzytkownik::ZbudowaneMenu(nf);
            t += Teksty(nf);
            // The title-bar buttons are drawn, not widgets: their hints are asked for.
            for (const TPrzyciskTytulu *b : {&Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz"), &Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wylacz"),
                                              &Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wylacz"), &Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz")})
                t << b->toolTip();
        }
    }
    t += Teksty(new TKonfigForm(mf, folder.filePath(QStringLiteral("wiszka.xml"))));
    auto *af = new TAboutForm(QIcon());
    t += Teksty(af, {af->LabelNazwa, af->LabelWersja, af->Label4, af->Label3});
    t += Teksty(new TAlarmSetForm());
    TFontDialog czcionka;
    t += Teksty(&czcionka);
    mf->Wiszki_Zamknij();
    ZwolnijFormy();
    return t;
}

} // namespace

class TestJezyk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void wybor_data();
    void wybor();
    void pulpit_data();
    void pulpit();
    void wszystkoPrzetlumaczone();
    void pomocTegoSamegoKsztaltu();
};

void TestJezyk::initTestCase()
{
    // Set once for the whole run, so that it is in place before any test makes a form.
    Konfig = new TKonfig();
}

void TestJezyk::wybor_data()
{
    QTest::addColumn<QStringList>("jezyki");
    QTest::addColumn<QString>("wybrany");
    QTest::newRow("polish") << QStringList{"pl-PL", "pl"} << "pl";
    QTest::newRow("american") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("british") << QStringList{"en-GB", "en"} << "en";
    QTest::newRow("german-then-english") << QStringList{"de-DE", "de", "en"} << "en";
    QTest::newRow("german-then-polish") << QStringList{"de-DE", "de", "pl"} << "pl";
    QTest::newRow("english-before-polish") << QStringList{"en-GB", "pl-PL"} << "en";
    QTest::newRow("polish-before-english") << QStringList{"pl", "en-US"} << "pl";
    // A language without texts of its own gets English, not the program's Polish.
    QTest::newRow("german-only") << QStringList{"de-DE", "de"} << "en";
    QTest::newRow("french-only") << QStringList{"fr-FR", "fr"} << "en";
    QTest::newRow("spanish-only") << QStringList{"es-ES", "es"} << "en";
    QTest::newRow("c") << QStringList{"C"} << "pl";
    QTest::newRow("posix") << QStringList{"POSIX"} << "pl";
    QTest::newRow("c-then-german") << QStringList{"C", "de"} << "en";
    QTest::newRow("none") << QStringList{} << "pl";
}

void TestJezyk::wybor()
{
    QFETCH(QStringList, jezyki);
    QFETCH(QString, wybrany);
    QCOMPARE(Jezyk::Wybierz(jezyki), wybrany);
}

void TestJezyk::pulpit_data()
{
    QTest::addColumn<QStringList>("zmienne");
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QString>("liczba");
    // Qt's own title, as qtbase_pl.qm of qt6-translations-l10n gives it.
    const QString polskaCzcionka = QStringLiteral("Wybierz czcionkę");
    const QString angielskaCzcionka = QStringLiteral("Select Font");
    QTest::addColumn<QString>("czcionka");
    // The locale that names the calendar's months and writes the alarm's time.
    QTest::addColumn<QString>("daty");
    QTest::newRow("pl_PL") << QStringList{"LANG=pl_PL.UTF-8"} << "pl" << "2,5" << polskaCzcionka << "pl_PL";
    QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << "en" << "2.5" << angielskaCzcionka << "en_US";
    QTest::newRow("en_GB") << QStringList{"LANG=en_GB.UTF-8"} << "en" << "2.5" << angielskaCzcionka << "en_GB";
    QTest::newRow("de_DE-LANGUAGE-de-en") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << "en" << "2,5"
                                          << angielskaCzcionka << "en_DE";
    // No texts in the language: English, with the country's English dates where Qt has
    // them, else the US ones.
    QTest::newRow("de_DE") << QStringList{"LANG=de_DE.UTF-8"} << "en" << "2,5" << angielskaCzcionka << "en_DE";
    QTest::newRow("fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << "en" << "2,5" << angielskaCzcionka << "en_US";
    QTest::newRow("es_ES") << QStringList{"LANG=es_ES.UTF-8"} << "en" << "2,5" << angielskaCzcionka << "en_US";
    QTest::newRow("C") << QStringList{"LANG=C"} << "pl" << "2.5" << polskaCzcionka << "pl_PL";
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << "pl" << "2.5" << polskaCzcionka << "pl_PL";
    QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << "pl" << "2.5" << polskaCzcionka << "pl_PL";
    // The messages' language and the number format are chosen apart.
    QTest::newRow("pl_PL-LC_MESSAGES-en_US") << QStringList{"LANG=pl_PL.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << "en"
                                             << "2,5" << angielskaCzcionka << "en_US";
}

// A fresh program in each environment: which language its menu and help note speak, which
// one Qt's font dialog speaks, and that numbers keep the locale's format.
void TestJezyk::pulpit()
{
    QFETCH(QStringList, zmienne);
    QFETCH(QString, jezyk);
    QFETCH(QString, liczba);
    QFETCH(QString, czcionka);
    QFETCH(QString, daty);

    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const QString &k : srodowisko.keys())
        if (k.startsWith(QLatin1String("LC_")) || k == QLatin1String("LANG") || k == QLatin1String("LANGUAGE"))
            srodowisko.remove(k);
    for (const QString &z : zmienne)
        srodowisko.insert(z.section(QLatin1Char('='), 0, 0), z.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    p.start(QStringLiteral(POMOCNIK_JEZYKA), {});
    QVERIFY2(p.waitForFinished(60000), "the helper did not end");
    QCOMPARE(p.exitCode(), 0);

    QMap<QString, QString> wynik;
    for (const QString &linia : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        wynik.insert(linia.section(QStringLiteral(": "), 0, 0), linia.section(QStringLiteral(": "), 1));
    QCOMPARE(wynik.value(QStringLiteral("jezyk")), jezyk);
    QCOMPARE(wynik.value(QStringLiteral("menu")).split(QLatin1Char('|')), jezyk == QLatin1String("pl") ? cMenuPl : cMenuEn);
    QCOMPARE(wynik.value(QStringLiteral("pomoc")),
             jezyk == QLatin1String("pl") ? QStringLiteral("Informacje o programie") : QStringLiteral("Using Wiszka"));
    QCOMPARE(wynik.value(QStringLiteral("czcionka")), czcionka);
    QCOMPARE(wynik.value(QStringLiteral("liczba")), liczba);
    QCOMPARE(wynik.value(QStringLiteral("daty")), daty);
    // The system's reasons and the command line speak the same language.
    const bool pl = jezyk == QLatin1String("pl");
    QCOMPARE(wynik.value(QStringLiteral("powod")),
             pl ? QStringLiteral("Brak miejsca na dysku.") : QStringLiteral("No space left on the disk."));
    QCOMPARE(wynik.value(QStringLiteral("wiersz")),
             pl ? QStringLiteral("Użycie: wiszka [OPCJA | POLECENIE]") : QStringLiteral("Usage: wiszka [OPTION | COMMAND]"));
}

// Every text of every window changes in English: a text left out of the translation would
// stay Polish. The few that read the same in both languages are named.
void TestJezyk::wszystkoPrzetlumaczone()
{
    const QStringList polskie = TekstyProgramu();
    for (const char *t : {"Zamknij", "Nowa ze schowka", "Odblokuj wiszkę", "Konfiguracja", "Czarny",
                          "Niestandardowy...", "Przygaszony:", "Włączony", "O programie"})
        QVERIFY2(std::ranges::any_of(polskie, [t](const QString &p) { return BezSkrotu(p) == QString::fromUtf8(t); }), t);
    QStringList angielskie;
    {
        Tlumaczenie en;
        angielskie = TekstyProgramu();
    }
    QCOMPARE(angielskie.size(), polskie.size());

    static const QRegularExpression polskaLitera(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    static const QRegularExpression litera(QStringLiteral("\\p{L}"));
    // The dictionaries' tags in the settings' language list are names, the same in any language.
    const QStringList takieSame = QStringList{QStringLiteral("OK"), QStringLiteral("Alarm")} + TSlownik::Program().Jezyki();
    for (qsizetype i = 0; i < polskie.size(); ++i) {
        QVERIFY2(!angielskie[i].contains(polskaLitera), qPrintable(angielskie[i]));
        if (polskie[i].contains(litera) && !takieSame.contains(BezSkrotu(polskie[i])))
            QVERIFY2(angielskie[i] != polskie[i], qPrintable(QStringLiteral("not translated: ") + polskie[i]));
    }
}

// The English help keeps the Polish one's lines and paragraphs.
void TestJezyk::pomocTegoSamegoKsztaltu()
{
    const QStringList polska = TMainForm::TekstPomocy().split(QStringLiteral("\r\n"));
    Tlumaczenie en;
    const QStringList angielska = TMainForm::TekstPomocy().split(QStringLiteral("\r\n"));
    QCOMPARE(angielska.size(), polska.size());
    for (qsizetype i = 0; i < polska.size(); ++i)
        QCOMPARE(angielska[i] == QLatin1String(" "), polska[i] == QLatin1String(" "));
    QCOMPARE(angielska.first(), QStringLiteral("On a note:"));
    QCOMPARE(angielska.last(), QStringLiteral("Right-click the icon to open Wiszka’s menu."));
}

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestJezyk)
#include "tst_jezyk.moc"
