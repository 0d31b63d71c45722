// The tray icon and the main menu: notes hidden and shown, the last one activated, fading
// from the end of the start, commands on every note, edits ended when the program loses focus.

#include "TestAplikacji.h"
#include "TCoolTrayIcon.h"
#include "Uzytkownik.h"
#include "ZegarTimerow.h"
#include "wk_MainForm.h"

#include <QSystemTrayIcon>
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
