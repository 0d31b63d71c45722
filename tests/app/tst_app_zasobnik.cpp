// The tray icon and the main menu: notes hidden and shown, the last one activated, fading
// from the end of the start, commands on every note, edits ended when the program loses focus.

#include "TestAplikacji.h"
#include "TCoolTrayIcon.h"
#include "Uzytkownik.h"
#include "ZegarTimerow.h"
#include "wk_MainForm.h"

#include <QCursor>
#include <QSystemTrayIcon>
#include <QWindow>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class TestAppZasobnik final : public TTestAplikacji
{
    Q_OBJECT
private slots:
    void tray_data();
    void tray();
    void pokazanieCofaNiezapisane();
    void pokazanieAktywujeOstatnia();
    void zanikanieOdKoncaStartu();
    void zanikaniePoZmapowaniu_data();
    void zanikaniePoZmapowaniu();
    void menuWszystkieWiszki();
    void utrataAktywnosciKonczyEdycje();
    void podpowiedzLiczyWiszki();
};

void TestAppZasobnik::tray_data()
{
    QTest::addColumn<QString>("klikniecia");
    QTest::addColumn<bool>("widoczne");
    QTest::newRow("middle-hides") << "M" << false;
    QTest::newRow("middle-middle-shows") << "MM" << true;
    QTest::newRow("left-while-shown") << "L" << true;
    QTest::newRow("left-shows-hidden") << "ML" << true;
    QTest::newRow("right-changes-nothing") << "MR" << false;
    QTest::newRow("double-click-no-handler") << "MD" << false;
    QTest::newRow("three-middles") << "MMM" << false;
}

void TestAppZasobnik::tray()
{
    QFETCH(QString, klikniecia);
    QFETCH(bool, widoczne);
    Program p;
    p.folder.Utworz("0000.wk");
    p.folder.Utworz("0001.wk");
    TMainForm &mf = p.Start();
    for (QChar k : klikniecia) {
        p.Kliknij(k == QLatin1Char('L')   ? QSystemTrayIcon::Trigger
                  : k == QLatin1Char('M') ? QSystemTrayIcon::MiddleClick
                  : k == QLatin1Char('R') ? QSystemTrayIcon::Context
                                          : QSystemTrayIcon::DoubleClick);
    }
    QCOMPARE(mf.WiszkiWidoczne(), widoczne);
    QCOMPARE(mf.CoolTrayIcon1->IconIndex(), widoczne ? 0 : 1);
    QCOMPARE(Widoczne(), widoczne ? 2 : 0);
    QCOMPARE(Notatki().size(), 2);

    // A note created while hidden shows all the same; the state stays.
    mf.Wiszka_Nowa();
    QCOMPARE(Widoczne(), widoczne ? 3 : 1);
    QCOMPARE(mf.WiszkiWidoczne(), widoczne);
}

void TestAppZasobnik::pokazanieCofaNiezapisane()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *nf = mf.Wiszka_Nowa();
    const QPoint zapisana = nf->pos();
    nf->move(zapisana + QPoint(37, 23));
    nf->SetStayOnTop(true);

    p.Kliknij(QSystemTrayIcon::MiddleClick);
    p.Kliknij(QSystemTrayIcon::MiddleClick);
    QVERIFY(nf->isVisible());
    QCOMPARE(nf->pos(), zapisana);
    QVERIFY(!nf->StayOnTop());
}

void TestAppZasobnik::pokazanieAktywujeOstatnia()
{
    Program p;
    TMainForm &mf = p.Start();
    mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    TNotatkaForm *c = mf.Wiszka_Nowa();
    b->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), b);
    p.Kliknij(QSystemTrayIcon::Trigger);
    QTRY_COMPARE(QApplication::activeWindow(), c);
}

// Opening notes takes time; the first note must not start fading while later ones still
// open. Here every note takes a virtual second to open.
void TestAppZasobnik::zanikanieOdKoncaStartu()
{
    ZegarTimerow::UstawReczny(true);
    const auto zegarRzeczywisty = qScopeGuard([] { ZegarTimerow::UstawReczny(false); });
    Program p;
    p.folder.Utworz("0000.wk");
    p.folder.Utworz("0001.wk");
    struct Otwieranie final : QObject {
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<TNotatkaForm *>(o))
                ZegarTimerow::Uplyw(1000);
            return false;
        }
    } otwieranie;
    qApp->installEventFilter(&otwieranie);
    p.Start();
    qApp->removeEventFilter(&otwieranie);
    const QList<TNotatkaForm *> notatki = Notatki();
    QCOMPARE(notatki.size(), 2);
    const auto zanikajace = [&notatki] {
        return int(std::count_if(notatki.cbegin(), notatki.cend(),
                                 [](const TNotatkaForm *nf) { return Uzytkownik::KrokiMinus(nf); }));
    };
    ZegarTimerow::Uplyw(int(Konfig->AlphaBlend.OpoznMinus) - 1);
    QCOMPARE(zanikajace(), 0);
    ZegarTimerow::Uplyw(1);
    QCOMPARE(zanikajace(), 2);
}

// The start-up's fade begins once every note shown is mapped: notes whose delay has passed
// wait at the fade's start and then step together, 50 ms apart as ever. `mapowanie`: the
// virtual ms at which the window system's events (the exposes) are delivered; `ostatnia`:
// the last note is hidden or freed before that, or never mapped (its exposes go unseen). `przebieg`: each shown note's opacities, "MS:A,B,...".
void TestAppZasobnik::zanikaniePoZmapowaniu_data()
{
    QTest::addColumn<int>("mapowanie");
    QTest::addColumn<QString>("ostatnia");
    QTest::addColumn<QString>("przebieg");
    QTest::newRow("mapped-before-the-delay") << 0 << QString() << u"3050:245,235,225,215,205,195,185,175,165,155,150"_s;
    QTest::newRow("mapped-after-the-delay") << 4321 << QString() << u"4371:245,235,225,215,205,195,185,175,165,155,150"_s;
    QTest::newRow("a-hidden-note-is-not-waited-for") << 4321 << u"hidden"_s << u"4371:245,235,225,215,205,195,185,175,165,155,150"_s;
    QTest::newRow("a-note-never-mapped-is-waited-for-a-while")
        << 4321 << u"unmapped"_s << u"14371:245,235,225,215,205,195,185,175,165,155,150"_s;
    // Freeing the active note hands the activation on, which counts the others' delay anew.
    QTest::newRow("a-freed-note-is-not-waited-for") << 4321 << u"freed"_s << u"7371:245,235,225,215,205,195,185,175,165,155,150"_s;
}

void TestAppZasobnik::zanikaniePoZmapowaniu()
{
    QFETCH(int, mapowanie);
    QFETCH(QString, ostatnia);
    QFETCH(QString, przebieg);
    ZegarTimerow::UstawReczny(true);
    const auto zegarRzeczywisty = qScopeGuard([] { ZegarTimerow::UstawReczny(false); });
    QCursor::setPos(0, 0);
    Program p;
    for (const QString &n : {u"0000.wk"_s, u"0001.wk"_s, u"0002.wk"_s})
        p.folder.Utworz(n);
    p.Start();
    QList<TNotatkaForm *> notatki = Notatki();
    QCOMPARE(notatki.size(), 3);
    // Installed after the program's own filters, so it sees the events first.
    struct BezOdslony final : QObject {
        QWindow *Okno = nullptr;
        bool eventFilter(QObject *o, QEvent *e) override { return e->type() == QEvent::Expose && o == Okno; }
    } bezOdslony;
    qApp->installEventFilter(&bezOdslony);
    if (ostatnia == u"hidden")
        notatki.takeLast()->hide();
    else if (ostatnia == u"freed")
        delete notatki.takeLast();
    else if (ostatnia == u"unmapped")
        bezOdslony.Okno = notatki.last()->windowHandle();
    QStringList oczekiwane;
    int t = przebieg.section(u':', 0, 0).toInt();
    for (const QString &v : przebieg.section(u':', 1).split(u',')) {
        oczekiwane << u"%1=%2"_s.arg(t).arg(v);
        t += 50;
    }
    QList<QStringList> widziane(notatki.size());
    for (t = 0; t <= 16000; ++t) {
        if (t == mapowanie)
            QCoreApplication::processEvents();
        QVERIFY2(t >= mapowanie || !notatki.first()->windowHandle()->isExposed(), "mapped before its events came");
        for (qsizetype i = 0; i < notatki.size(); ++i)
            if (const int a = notatki[i]->AlphaBlendValue(); a != (widziane[i].isEmpty() ? 255 : widziane[i].last().section(u'=', 1).toInt()))
                widziane[i] << u"%1=%2"_s.arg(t).arg(a);
        ZegarTimerow::Uplyw(1);
    }
    for (const QStringList &w : widziane)
        QCOMPARE(w, oczekiwane);
}

void TestAppZasobnik::menuWszystkieWiszki()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    b->SetAutoRozmiar(false);

    mf.UstawZawszenawierzchu1->trigger();
    QVERIFY(a->StayOnTop() && b->StayOnTop());
    mf.UstawZawszenawierzchu2->trigger();
    QVERIFY(!a->StayOnTop() && !b->StayOnTop());
    mf.Zwi1->trigger();
    // Only a note that sizes itself collapses.
    QVERIFY(a->Zlozona());
    QVERIFY(!b->Zlozona());
    mf.Rozwi1->trigger();
    QVERIFY(!a->Zlozona());

    mf.Dodaj1->trigger();
    QCOMPARE(Notatki().size(), 3);
    mf.Pomoc1->trigger();
    QCOMPARE(Notatki().size(), 4);
    QCOMPARE(Uzytkownik::TytulPokazany(Notatki().last()), QStringLiteral("Informacje o programie"));
}

void TestAppZasobnik::utrataAktywnosciKonczyEdycje()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    Uzytkownik::WybierzZMenu(a, u"Edytuj tytuł"_s);
    Uzytkownik::WybierzZMenu(b, u"Edytuj treść"_s);
    QVERIFY(a->EdycjaTytulu() && b->EdycjaTresci());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!a->EdycjaTytulu());
    QVERIFY(!b->EdycjaTresci());
}

// The tray icon's hint counts the notes and the hidden ones as they open, hide and close.
void TestAppZasobnik::podpowiedzLiczyWiszki()
{
    Program p;
    p.folder.Utworz("0000.wk");
    p.folder.Utworz("0001.wk");
    p.folder.Utworz("0002.wk");
    TMainForm &mf = p.Start();
    const auto podpowiedz = [&mf] {
        QCoreApplication::processEvents();
        return mf.CoolTrayIcon1->Hint();
    };
    QCOMPARE(podpowiedz(), TMainForm::PodpowiedzZasobnika(3, 0));
    Notatki().first()->SetUkryta(true);
    QCOMPARE(podpowiedz(), TMainForm::PodpowiedzZasobnika(3, 1));
    p.Kliknij(QSystemTrayIcon::MiddleClick);
    QCOMPARE(podpowiedz(), TMainForm::PodpowiedzZasobnika(3, 3));
    p.Kliknij(QSystemTrayIcon::MiddleClick);
    QCOMPARE(podpowiedz(), TMainForm::PodpowiedzZasobnika(3, 1));
    QVERIFY(mf.Wiszka_Nowa());
    QCOMPARE(podpowiedz(), TMainForm::PodpowiedzZasobnika(4, 1));
    QVERIFY(Notatki().last()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(podpowiedz(), TMainForm::PodpowiedzZasobnika(3, 1));
    Notatki().first()->SetUkryta(false);
    QCOMPARE(podpowiedz(), TMainForm::PodpowiedzZasobnika(3, 0));
}

QTEST_MAIN(TestAppZasobnik)
#include "tst_app_zasobnik.moc"
