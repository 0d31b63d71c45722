// Keyboard accelerators, in both languages, on the live widgets: every menu item, tab, check
// box, button and label with a buddy has one, and no two on one menu or dialog page share it.
#include "TEkran.h"
#include "TFontDialog.h"
#include "TMenuPisowni.h"
#include "TOzdobyTresci.h"
#include "Uzytkownik.h"
#include "wk_AboutForm.h"
#include "wk_AlarmSetForm.h"
#include "wk_KonfigForm.h"
#include "wk_ListaForm.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// A caption and whether it must have an accelerator (Qt's own "Delete" and "Select All" and
// the spelling suggestions, which are words, have none).
struct TPodpis {
    QString Tekst;
    bool Wymagany;
};
using TStrona = QList<TPodpis>;

// The program's and Qt's texts in one language, as the program installs them.
class Jezyk final
{
public:
    explicit Jezyk(bool angielski)
    {
        if (angielski)
            zaladuj(QStringLiteral(":/i18n/wiszka_en.qm"), {});
        zaladuj(angielski ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_pl"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    ~Jezyk()
    {
        for (const auto &t : FTlumacze)
            QCoreApplication::removeTranslator(t.get());
    }

private:
    void zaladuj(const QString &nazwa, const QString &katalog)
    {
        auto t = std::make_unique<QTranslator>();
        QVERIFY2(t->load(nazwa, katalog), qPrintable(nazwa));
        QCoreApplication::installTranslator(t.get());
        FTlumacze.push_back(std::move(t));
    }

    std::vector<std::unique_ptr<QTranslator>> FTlumacze;
};

// The items of a menu; those named in obce are Qt's or words, not the program's commands.
TStrona ZMenu(const QMenu *menu, const QStringList &obce = {})
{
    TStrona s;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            s.append({a->text(), !obce.contains(a->text())});
    return s;
}

// Inside a calendar or a spin box the buttons are Qt's and hold no captions.
bool WCzesciQt(const QWidget *w, const QWidget *korzen)
{
    for (const QWidget *p = w; p && p != korzen; p = p->parentWidget())
        if (qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

// The captions of the widgets below korzen that show while it does.
TStrona ZWidgetow(const QWidget *korzen, const QWidget *pomin = nullptr)
{
    TStrona s;
    for (const QWidget *w : korzen->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(korzen) || WCzesciQt(w, korzen) || (pomin && pomin->isAncestorOf(w)))
            continue;
        if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
            s.append({b->text(), true});
        if (const auto *l = qobject_cast<const QLabel *>(w); l && l->buddy())
            s.append({l->text(), true});
        if (const auto *t = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                s.append({t->tabText(i), true});
    }
    return s;
}

// "name: text, text" for each fault of a page: a caption without an accelerator, an
// accelerator on more than one caption.
QStringList Bledy(const QString &nazwa, const TStrona &strona)
{
    QStringList bledy;
    QMap<QKeySequence, QStringList> klawisze;
    for (const TPodpis &p : strona) {
        const QKeySequence k = QKeySequence::mnemonic(p.Tekst);
        if (k.isEmpty()) {
            if (p.Wymagany)
                bledy << nazwa + QStringLiteral(": no accelerator on \"%1\"").arg(p.Tekst);
        } else {
            klawisze[k] << p.Tekst;
        }
    }
    for (auto it = klawisze.cbegin(); it != klawisze.cend(); ++it)
        if (it->size() > 1)
            bledy << nazwa + QStringLiteral(": %1 on \"%2\"").arg(it.key().toString(), it->join(u"\", \""));
    return bledy;
}

// An editor's menu over a misspelt word: the suggestions (whatever the dictionary offers)
// and the spelling items on top, then the separator, then Qt's menu of such an editor.
TStrona ZPisownia(QMenu &m, const QString &tekst, QMenu *menuQt)
{
    const qsizetype przed = m.actions().size();
    TMenuPisowni::Dodaj(m, {tekst, 0, {}, {}, {}}, 0, int(tekst.size()));
    QStringList obce;
    for (const QAction *a : m.actions().first(m.actions().size() - przed - 3))
        obce << a->text();
    for (const QAction *a : menuQt->actions())
        obce << a->text();
    delete menuQt;
    return ZMenu(&m, obce);
}

TStrona MenuEdytoraTytulu()
{
    QLineEdit e(QStringLiteral("abc"));
    std::unique_ptr<QMenu> m(e.createStandardContextMenu());
    return ZPisownia(*m, e.text(), e.createStandardContextMenu());
}

TStrona MenuEdytoraTresci()
{
    QPlainTextEdit e(QStringLiteral("abc"));
    std::unique_ptr<QMenu> m(TOzdobyTresci::UtworzMenuEdytora(e, {}));
    m->setAttribute(Qt::WA_DeleteOnClose, false);
    return ZPisownia(*m, e.toPlainText(), e.createStandardContextMenu());
}

// Every menu and dialog page of a first start, by name.
QMap<QString, TStrona> Strony()
{
    QMap<QString, TStrona> strony;
    QTemporaryDir folder;
    auto *mf = new TMainForm(folder.path());
    strony[QStringLiteral("tray menu")] = ZMenu(mf->pmTray);
    strony[QStringLiteral("tray menu, all notes")] = ZMenu(mf->Wszystkiewiszki1);
    for (TForm *f : TEkran::Forms())
        if (auto *nf = qobject_cast<TNotatkaForm *>(f)) {
            QMenu *m = Uzytkownik::ZbudowaneMenu(nf);
            emit m->aboutToShow();
            strony[QStringLiteral("note menu")] = ZMenu(m);
            for (const QAction *a : m->actions())
                if (a->objectName() == u"Kolor1")
                    strony[QStringLiteral("note menu, color")] = ZMenu(a->menu());
        }
    strony[QStringLiteral("title editor menu")] = MenuEdytoraTytulu();
    strony[QStringLiteral("text editor menu")] = MenuEdytoraTresci();

    auto *kf = new TKonfigForm(mf, folder.filePath(QStringLiteral("wiszka.xml")));
    kf->Ustaw();
    // A page shows with the tabs and the dialog's buttons.
    for (int i = 0; i < kf->pc->count(); ++i) {
        QWidget *strona = kf->pc->widget(i);
        strony[QStringLiteral("settings, page %1").arg(i + 1)]
            = ZWidgetow(strona) + ZWidgetow(kf, strona->parentWidget());
    }
    strony[QStringLiteral("alarm dialog")] = ZWidgetow(new TAlarmSetForm());
    TFontDialog czcionka;
    strony[QStringLiteral("font dialog")] = ZWidgetow(&czcionka);
    strony[QStringLiteral("notes list")] = ZWidgetow(new TListaForm(folder.filePath(QStringLiteral("wiszka.xml"))));
    mf->Wiszki_Zamknij();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(TEkran::Forms());
    return strony;
}
} // namespace

class TestSkroty : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Konfig = new TKonfig(); }

    void jedenNaPozycje_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::addColumn<QString>("strona");
        for (const char *s : {"tray menu", "tray menu, all notes", "note menu", "note menu, color", "title editor menu",
                              "text editor menu", "settings, page 1", "settings, page 2", "settings, page 3",
                              "alarm dialog", "font dialog", "notes list"})
            for (const bool angielski : {false, true})
                QTest::addRow("%s, %s", s, angielski ? "english" : "polish") << angielski << QString::fromLatin1(s);
    }

    void jedenNaPozycje()
    {
        QFETCH(bool, angielski);
        QFETCH(QString, strona);
        const Jezyk jezyk(angielski);
        const TStrona s = Strony().value(strona);
        QVERIFY(!s.isEmpty());
        const QStringList bledy = Bledy(strona, s);
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    }

    // The faults the check above looks for are found: a fixture of each.
    void bledySieZnajduja()
    {
        const TStrona strona = {{QStringLiteral("&Nowa"), true},      {QStringLiteral("&Notatka"), true},
                                {QStringLiteral("Bez skrótu"), true}, {QStringLiteral("Podpowiedź"), false},
                                {QStringLiteral("A && B"), true},     {QStringLiteral("&Inna"), true}};
        QCOMPARE(Bledy(QStringLiteral("p"), strona),
                 QStringList({QStringLiteral("p: no accelerator on \"Bez skrótu\""),
                              QStringLiteral("p: no accelerator on \"A && B\""),
                              QStringLiteral("p: Alt+N on \"&Nowa\", \"&Notatka\"")}));
    }

    // The default author, the team, reads in the interface's language.
    void autor()
    {
        {
            TAboutForm f{QIcon()};
            QCOMPARE(f.Label4->text(), QStringLiteral("Zespół Wiszki"));
        }
        const Jezyk jezyk(true);
        TAboutForm f{QIcon()};
        QCOMPARE(f.Label4->text(), QStringLiteral("The Wiszka team"));
    }
};

QTEST_MAIN(TestSkroty)
#include "tst_skroty.moc"
