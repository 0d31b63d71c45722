#include "PozycjeMenu.h"
#include "Skrot.h"
#include "TColorBox.h"
#include "TEkran.h"
#include "TFontDialog.h"
#include "TSlownik.h"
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
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <optional>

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

// Inside a calendar, a spin box or Qt's font choice the texts are Qt's and the locale's, not
// the program's.
bool TekstyQt(const QWidget *w, const QWidget *forma)
{
    for (const QWidget *p = w; p && p != forma; p = p->parentWidget())
        if (qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QFontDialog *>(p))
            return true;
    return false;
}

// What a user reads on a form, in the order the form made it: its title, captions, hints,
// tabs, list items and its menus. Other windows (Qt's dialogs) and the widgets in pomin
// (names and addresses rather than texts) are left out.
QStringList Teksty(QWidget *forma, const QList<QWidget *> &pomin = {})
{
    QStringList t;
    const auto dodaj = [&t](const QString &s) {
        if (!s.isEmpty())
            t.append(s);
    };
    dodaj(forma->windowTitle());
    for (QWidget *w : forma->findChildren<QWidget *>()) {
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
        if (auto *tb = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tb->count(); ++i)
                dodaj(tb->tabText(i));
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                dodaj(c->itemText(i));
    }
    return t;
}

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

// The captions of a form that do not fit their controls, as "text (needed > has)".
QStringList Uciete(QWidget *forma)
{
    QStringList uciete;
    const auto sprawdz = [&uciete](const QString &tekst, int potrzeba, int jest) {
        if (potrzeba > jest)
            uciete.append(QStringLiteral("%1 (%2 > %3)").arg(tekst).arg(potrzeba).arg(jest));
    };
    for (QWidget *w : forma->findChildren<QWidget *>()) {
        if (w->window() != forma || TekstyQt(w, forma))
            continue;
        const QFontMetrics fm(w->font());
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty()) {
            if (l->wordWrap())
                sprawdz(l->text(), l->heightForWidth(l->width()), l->height());
            else
                sprawdz(l->text(), l->sizeHint().width(), l->width());
        } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton opcje;
            opcje.initFrom(c);
            opcje.text = c->text();
            // The accelerator's '&' is not drawn.
            sprawdz(c->text(), fm.horizontalAdvance(BezSkrotu(c->text())),
                    c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcje, c).width());
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            // The style's minimum width is no part of the text's need.
            const int ikona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            sprawdz(b->text(), fm.horizontalAdvance(BezSkrotu(b->text())) + ikona + 8, b->width());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            sprawdz(g->title(), fm.horizontalAdvance(g->title()) + 16, g->width());
        } else if (auto *c = qobject_cast<QComboBox *>(w); c && !qobject_cast<TColorBox *>(c)) {
            // The style's hint holds the longest item; a colour box's adds room for its swatches.
            QStringList pozycje;
            for (int i = 0; i < c->count(); ++i)
                pozycje << c->itemText(i);
            sprawdz(pozycje.join(u'|'), c->sizeHint().width(), c->width());
        } else if (auto *v = qobject_cast<TVxLabel *>(w)) {
            sprawdz(v->Caption(), QFontMetrics(v->Font().doQFont()).horizontalAdvance(v->Caption()), v->width());
        }
    }
    return uciete;
}

// The English texts, as the program installs them, for the length of a test.
class Angielski final
{
public:
    Angielski()
    {
        QVERIFY(FTlumacz.load(QStringLiteral(":/i18n/wiszka_en.qm")));
        QCoreApplication::installTranslator(&FTlumacz);
    }
    ~Angielski() { QCoreApplication::removeTranslator(&FTlumacz); }

private:
    QTranslator FTlumacz;
};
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
    void nicNieUciete_data();
    void nicNieUciete();
};

void TestJezyk::initTestCase()
{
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
    QTest::newRow("german-only") << QStringList{"de-DE", "de"} << "pl";
    QTest::newRow("c") << QStringList{"C"} << "pl";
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
    QTest::newRow("pl_PL") << QStringList{"LANG=pl_PL.UTF-8"} << "pl" << "2,5" << polskaCzcionka;
    QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << "en" << "2.5" << angielskaCzcionka;
    QTest::newRow("en_GB") << QStringList{"LANG=en_GB.UTF-8"} << "en" << "2.5" << angielskaCzcionka;
    QTest::newRow("de_DE-LANGUAGE-de-en") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:en"} << "en" << "2,5"
                                          << angielskaCzcionka;
    QTest::newRow("de_DE") << QStringList{"LANG=de_DE.UTF-8"} << "pl" << "2,5" << polskaCzcionka;
    QTest::newRow("C") << QStringList{"LANG=C"} << "pl" << "2.5" << polskaCzcionka;
    // The messages' language and the number format are chosen apart.
    QTest::newRow("pl_PL-LC_MESSAGES-en_US") << QStringList{"LANG=pl_PL.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << "en"
                                             << "2,5" << angielskaCzcionka;
}

// A fresh program in each environment: which language its menu and help note speak, which
// one Qt's font dialog speaks, and that numbers keep the locale's format.
void TestJezyk::pulpit()
{
    QFETCH(QStringList, zmienne);
    QFETCH(QString, jezyk);
    QFETCH(QString, liczba);
    QFETCH(QString, czcionka);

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
        Angielski en;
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
    Angielski en;
    const QStringList angielska = TMainForm::TekstPomocy().split(QStringLiteral("\r\n"));
    QCOMPARE(angielska.size(), polska.size());
    for (qsizetype i = 0; i < polska.size(); ++i)
        QCOMPARE(angielska[i] == QLatin1String(" "), polska[i] == QLatin1String(" "));
    QCOMPARE(angielska.first(), QStringLiteral("On a note:"));
    QCOMPARE(angielska.last(), QStringLiteral("Right-click the icon to open Wiszka’s menu."));
}

void TestJezyk::nicNieUciete_data()
{
    QTest::addColumn<bool>("angielski");
    QTest::newRow("polish") << false;
    QTest::newRow("english") << true;
}

// Every caption of the dialogs fits its control, in either language.
void TestJezyk::nicNieUciete()
{
    QFETCH(bool, angielski);
    std::optional<Angielski> en;
    if (angielski)
        en.emplace();
    QTemporaryDir folder;
    auto *mf = new TMainForm(folder.path());
    auto *kf = new TKonfigForm(mf, folder.filePath(QStringLiteral("wiszka.xml")));
    kf->Ustaw();
    auto *af = new TAboutForm(QIcon());
    auto *asf = new TAlarmSetForm();
    for (QWidget *forma : std::initializer_list<QWidget *>{kf, af, asf}) {
        forma->show();
        QVERIFY(QTest::qWaitForWindowExposed(forma));
        const QStringList uciete = Uciete(forma);
        QVERIFY2(uciete.isEmpty(), qPrintable(forma->windowTitle() + QStringLiteral(": ") + uciete.join(QStringLiteral("; "))));
    }
    mf->Wiszki_Zamknij();
    ZwolnijFormy();
}

QTEST_MAIN(TestJezyk)
#include "tst_jezyk.moc"
