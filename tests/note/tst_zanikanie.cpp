// Fading, auto-collapse and the alarm of a note, as scripts of steps on virtual time.
#include "SrodowiskoNotatek.h"
#include "WyslijZdarzenie.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "wk_AlarmSetForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <ctime>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double msNaDzien = 24.0 * 60 * 60 * 1000;
// 26 January 2011, noon: the wall clock when a script starts.
constexpr double poczatek = 40569.5;
const TColor tloTytulu = 0x00C0C0C0;
const TColor tloAlarmu = 0x000000FF;

// The settings a script starts with, "Name=value" separated by spaces.
void ustaw(const QString &ustawienia)
{
    const QHash<QString, std::function<void(int)>> pola = {
        {"Aktywne", [](int v) { Konfig->AlphaBlend.Aktywne = v != 0; }},
        {"MaxWart", [](int v) { Konfig->AlphaBlend.MaxWart = quint8(v); }},
        {"MinWart", [](int v) { Konfig->AlphaBlend.MinWart = quint8(v); }},
        {"PlusSpeed", [](int v) { Konfig->AlphaBlend.PlusSpeed = quint8(v); }},
        {"MinusSpeed", [](int v) { Konfig->AlphaBlend.MinusSpeed = quint8(v); }},
        {"OpoznPlus", [](int v) { Konfig->AlphaBlend.OpoznPlus = quint32(v); }},
        {"OpoznMinus", [](int v) { Konfig->AlphaBlend.OpoznMinus = quint32(v); }},
        {"Dziala_StayOnTop", [](int v) { Konfig->AlphaBlend.Dziala_StayOnTop = v != 0; }},
        {"Dziala_Zlozony", [](int v) { Konfig->AlphaBlend.Dziala_Zlozony = v != 0; }},
        {"ZlozAuto", [](int v) { Konfig->SetZlozAuto(v != 0); }},
        {"ZlozAutoCzas", [](int v) { Konfig->SetZlozAutoCzas(quint32(v)); }},
        {"AlarmMig", [](int v) { Konfig->SetAlarmMig(v); }},
    };
    for (const QString &u : ustawienia.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList nw = u.split(u'=');
        QVERIFY2(nw.size() == 2 && pola.contains(nw[0]), qPrintable(u));
        pola[nw[0]](nw[1].toInt());
    }
}

// The alarm dialog, once it is shown: runs akcja on it.
void wDialogu(std::function<void(TAlarmSetForm *)> akcja)
{
    QTimer::singleShot(0, qApp, [akcja] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TAlarmSetForm *>(w); f && f->isVisible())
                return akcja(f);
        QFAIL("no alarm dialog is shown");
    });
}

} // namespace

class TstZanikanie : public QObject
{
    Q_OBJECT

    // A menu item; the menu is built when it is first asked for.
    QTemporaryDir FDir;
    QPointer<TNotatkaForm> nf;
    std::unique_ptr<QWidget> FNakladka;
    qint64 FStart = 0;

    // Virtual time and the wall clock move together, a millisecond at a time, so a timer
    // that ticks sees the wall clock of its own moment.
    void uplyw(qint64 ms)
    {
        for (qint64 i = 0; i < ms; ++i) {
            Zegar::UstawTeraz(poczatek + (ZegarTimerow::Teraz() + 1 - FStart) / msNaDzien);
            ZegarTimerow::Uplyw(1);
        }
    }

    void myszNa(QWidget *w)
    {
        QCursor::setPos(w->mapToGlobal(w->rect().center()));
        QCoreApplication::processEvents();
    }

    // Confirms the dialog with the box as given and the moment `sekundy` from now.
    void alarm(bool wlaczony, int sekundy)
    {
        const QDateTime chwila = Zegar::DoDateTime(Zegar::Teraz()).addSecs(sekundy);
        wDialogu([wlaczony, chwila](TAlarmSetForm *f) {
            f->cgbAktywny->SetChecked(wlaczony);
            f->mcData->setSelectedDate(chwila.date());
            f->dtpGodzina->setTime(chwila.time());
            f->bbOK->click();
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
    }

    bool wygladAlarmu() const { return Uzytkownik::EtykietaTytulu(nf)->KolorTla1() == tloAlarmu; }

    // One step of a script; false after a failed check.
    void krok(const QString &k)
    {
        const QString r = k.mid(1);
        const int n = r.toInt();
        const std::map<QChar, bool> timery = {
            {u'P', Uzytkownik::Czasomierz(nf, u"TimerAlphaPokaz").Enabled()}, {u'p', Uzytkownik::Czasomierz(nf, u"TimerAlphaPlus").Enabled()},
            {u'U', Uzytkownik::Czasomierz(nf, u"TimerAlphaUkryj").Enabled()}, {u'm', Uzytkownik::Czasomierz(nf, u"TimerAlphaMinus").Enabled()},
            {u'Z', Uzytkownik::Czasomierz(nf, u"TimerZloz").Enabled()},       {u'a', Uzytkownik::Czasomierz(nf, u"TimerAlarm").Enabled()},
            {u'L', Uzytkownik::AlarmCzeka(nf)}};
        switch (k[0].unicode()) {
        case 'u': uplyw(n); break;
        case 'j': // the wall clock jumps n seconds; no time passes
            FStart -= n * 1000;
            Zegar::UstawTeraz(poczatek + (ZegarTimerow::Teraz() - FStart) / msNaDzien);
            break;
        case '=': QCOMPARE(nf->AlphaBlendValue(), n); break;
        case '~': // each value 50 ms after the one before
            for (const QString &v : r.split(u',')) {
                uplyw(50);
                QCOMPARE(nf->AlphaBlendValue(), v.toInt());
            }
            break;
        case 'n':
            myszNa(Uzytkownik::EtykietaTytulu(nf));
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Enter);
            break;
        case 'b': // from the title onto a title-bar button of the same note
            QCursor::setPos(Uzytkownik::EtykietaTytulu(nf)->mapToGlobal(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz").geometry().center()));
            QCoreApplication::processEvents();
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Leave);
            break;
        case 'w':
            QCursor::setPos(nf->frameGeometry().bottomRight() + QPoint(40, 40));
            QCoreApplication::processEvents();
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Leave);
            wyslij(nf, QEvent::Leave);
            break;
        case 'W': // away, unheard: a pop-up or a modal dialog holds the pointer
            QCursor::setPos(nf->frameGeometry().bottomRight() + QPoint(40, 40));
            break;
        case 'o': { // onto another window lying over the title
            FNakladka = std::make_unique<QWidget>();
            FNakladka->setGeometry(QRect(Uzytkownik::EtykietaTytulu(nf)->mapToGlobal(QPoint(0, 0)), QSize(30, 10)));
            FNakladka->show();
            FNakladka->raise();
            myszNa(FNakladka.get());
            wyslij(Uzytkownik::EtykietaTytulu(nf), QEvent::Leave);
            break;
        }
        case 'M': { // the menu opened and left by Escape, or by picking "Tytuł -> do schowka"
            Uzytkownik::ZbudowaneMenu(nf);
            QMenu *m = Uzytkownik::MenuNotatki(nf);
            m->popup(QCursor::pos());
            QVERIFY(QTest::qWaitForWindowExposed(m));
            if (r == u"e")
                QTest::keyClick(m, Qt::Key_Escape);
            else
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(Uzytkownik::PozycjaMenu(nf, QStringLiteral("Tytuł -> do schowka"))).center());
            QTRY_VERIFY(!m->isVisible());
            QCoreApplication::processEvents();
            break;
        }
        case 'e': Uzytkownik::WybierzZMenu(nf, u"Edytuj tytuł"_s); break;
        case 'E': QCOMPARE(nf->EdycjaTytulu(), n != 0); break;
        case 'd': Uzytkownik::Opusc(nf); break;
        case 'l': nf->SetZablokowana(n != 0); break;
        case 't': nf->SetStayOnTop(n != 0); break;
        case 'c': nf->SetZlozona(n != 0); break;
        case 'z': QCOMPARE(nf->Zlozona(), n != 0); break;
        case 'r': nf->SetAutoRozmiar(true); break; // a layout change: a refresh
        case '?': QCOMPARE(timery.at(r[0]), r.mid(1) == u"1"); break;
        case 's': QCOMPARE(wygladAlarmu(), n != 0); break;
        case 'A':
            if (r == u"=") { // confirmed unchanged
                wDialogu([](TAlarmSetForm *f) { f->bbOK->click(); });
                Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
            } else if (r == u"c") {
                wDialogu([](TAlarmSetForm *f) { f->bbAnuluj->click(); });
                Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
            } else if (r == u"x") {
                alarm(false, 0);
            } else {
                alarm(true, n);
            }
            break;
        default: QFAIL(qPrintable(k));
        }
    }

    void uruchom(const QString &ustawienia, const QString &kroki)
    {
        ustaw(ustawienia);
        if (QTest::currentTestFailed())
            return;
        Zegar::UstawTeraz(poczatek);
        FStart = ZegarTimerow::Teraz();
        nf = TNotatkaForm::Otworz(FDir.filePath(QStringLiteral("0000.wk")));
        nf->show();
        for (const QString &k : kroki.split(u' ', Qt::SkipEmptyParts)) {
            krok(k);
            if (QTest::currentTestFailed())
                return qWarning("failed at step %s", qPrintable(k));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        SrodowiskoNotatek::Przygotuj(FDir.path());
    }
    void cleanupTestCase()
    {
        SrodowiskoNotatek::Sprzatnij();
    }
    void init()
    {
        Konfig->KopiujZ(TKonfig());
        Konfig->SetTytulKolorTla_1(tloTytulu);
        Konfig->SetAlarmTytulKolorTla_1(tloAlarmu);
    }
    void cleanup()
    {
        FNakladka.reset();
        delete nf.data();
        QFile::remove(FDir.filePath(QStringLiteral("0000.wk")));
        QFile::remove(FDir.filePath(QStringLiteral("0000.wkt")));
        Zegar::UstawTeraz(std::nullopt);
    }

    // A note just opened behaves as after a mouse leave. Steps: uN N virtual ms pass; jN the
    // wall clock jumps N seconds while no time passes; =N
    // opacity; ~a,b,.. opacity a after 50 ms, b after 50 more, ...; n the mouse enters the
    // title; w it leaves the note; b it moves from the title onto a title-bar button; e
    // title editing starts; E1/E0 it goes on; d the program loses activation; l, t, c 1/0
    // lock, put on top, collapse; z1/z0 collapsed; r a refresh; ?X1/?X0 timer X runs
    // (P delay in, p steps in, U delay out, m steps out, Z collapse, a blink, L alarm waits);
    // A+N alarm on, N seconds from now, confirmed; A= the dialog confirmed unchanged; Ac
    // cancelled; Ax confirmed switched off; s1/s0 the title shows the alarm look; W the
    // pointer goes away unheard; o it moves onto a window lying over the note; Me/Mk the
    // menu is opened and left by Escape / by an item.
    void skrypt_data()
    {
        QTest::addColumn<QString>("ustawienia");
        QTest::addColumn<QString>("kroki");
        const QString wycieranie = QStringLiteral("~245,235,225,215,205,195,185,175,165,155,150");
        QTest::newRow("fades-out-after-the-delay-in-11-steps")
            << "" << "u2999 =255 ?U1 u1 =255 ?m1 " + wycieranie + " ?m0 u1000 =150";
        QTest::newRow("fades-in-in-4-steps")
            << "OpoznPlus=0" << "u3550 =150 n ?P1 u1 =150 ~180,210,240,255 ?p0 u1000 =255";
        QTest::newRow("leave-after-enter-starts-the-delay-again")
            << "" << "u2000 n u1 w u2999 =255 u1 ~245";
        QTest::newRow("further-leaves-keep-the-countdown") << "" << "u2000 w u1000 ~245";
        QTest::newRow("speed-zero-keeps-ticking") << "MinusSpeed=0" << "u3000 u5000 =255 ?m1";
        QTest::newRow("speed-zero-at-the-bound-stops") << "MinusSpeed=0 MinWart=255" << "u3050 =255 ?m0";
        QTest::newRow("min-above-max-jumps-to-each-bound")
            << "MaxWart=100 MinWart=200" << "=100 u3000 ~200 ?m0 n u1 ~100 ?p0";
        QTest::newRow("moving-onto-a-button-is-no-leave") << "" << "n b u10000 =255 w u3000 ~245";
        QTest::newRow("leaving-onto-a-window-over-the-note") << "" << "n o u2999 =255 u1 ~245";
        QTest::newRow("leaving-while-the-menu-is-open") << "" << "n W Me u2999 =255 u1 ~245";
        QTest::newRow("leaving-while-a-menu-item-is-picked") << "" << "n W Mk u2999 =255 u1 ~245";
        QTest::newRow("menu-closed-over-the-note-is-no-leave") << "" << "n Me Mk u10000 =255";
        QTest::newRow("leaving-while-the-alarm-dialog-is-cancelled") << "" << "n W Ac u2999 =255 u1 ~245";
        QTest::newRow("leaving-while-an-alarm-is-set") << "" << "n W A60 u2999 =255 u1 ~245";
        QTest::newRow("alarm-dialog-closed-over-the-note-is-no-leave") << "" << "n Ac A60 u10000 =255";
        QTest::newRow("inactive-never-fades-nor-collapses")
            << "Aktywne=0 ZlozAuto=1 ZlozAutoCzas=10" << "w u10000 =255 z0 ?U0 ?Z0";
        QTest::newRow("locked-never-fades-nor-collapses")
            << "ZlozAuto=1 ZlozAutoCzas=10" << "l1 n w u10000 =255 z0";
        QTest::newRow("locking-a-faded-note-shows-it")
            << "OpoznPlus=500" << "u3550 =150 l1 u500 =150 ~180,210,240,255";
        QTest::newRow("edited-does-not-fade") << "" << "n e w u10000 =255 E1";
        QTest::newRow("deactivation-ends-editing-then-fades")
            << "" << "n e w u10000 d E0 u2999 =255 u1 ~245";
        // Another program takes the focus while the pointer rests on the note, also just
        // after it came back onto a faded note.
        QTest::newRow("deactivation-under-the-pointer-is-no-leave")
            << "" << "n d u10000 =255 w u2999 =255 u1 ~245";
        QTest::newRow("deactivation-under-the-pointer-lets-it-fade-in")
            << "OpoznPlus=0" << "u3550 =150 n d ?P1 u1 =150 ~180,210,240,255 ?p0";
        QTest::newRow("editing-shows-at-once") << "" << "u3050 =245 e =255";
        QTest::newRow("on-top-fades-when-switched-on")
            << "Dziala_StayOnTop=1" << "t1 n w u3000 ~245";
        QTest::newRow("on-top-stays-opaque-but-collapses")
            << "Dziala_StayOnTop=0 ZlozAuto=1 ZlozAutoCzas=5000" << "t1 n w u4999 z0 u1 z1 u10000 =255";
        QTest::newRow("putting-a-faded-note-on-top-shows-it")
            << "Dziala_StayOnTop=0" << "u3550 =150 t1 u1 ~180,210,240,255";
        QTest::newRow("collapsed-fades-when-switched-on")
            << "Dziala_Zlozony=1" << "c1 n w u3000 ~245";
        QTest::newRow("collapsed-stays-opaque")
            << "Dziala_Zlozony=0" << "u3550 =150 c1 u1 ~180,210,240,255 w u10000 =255";
        QTest::newRow("auto-collapse-armed-by-the-start")
            << "ZlozAuto=1 ZlozAutoCzas=5000" << "u4999 z0 u1 z1";
        QTest::newRow("auto-collapse-not-prolonged-by-leaves")
            << "ZlozAuto=1 ZlozAutoCzas=5000" << "u3000 w u1999 z0 u1 z1";
        QTest::newRow("auto-collapse-disarmed-by-an-enter")
            << "ZlozAuto=1 ZlozAutoCzas=5000" << "u3000 n u10000 z0 w u4999 z0 u1 z1";
        QTest::newRow("auto-collapsed-goes-on-fading")
            << "ZlozAuto=1 ZlozAutoCzas=1000 Dziala_Zlozony=1" << "u1000 z1 u2000 ~245";
        QTest::newRow("auto-collapsed-comes-back-to-full")
            << "ZlozAuto=1 ZlozAutoCzas=1000 Dziala_Zlozony=0" << "u1000 z1 u10000 =255";

        QTest::newRow("alarm-due-at-a-10s-check")
            << "" << "A25 ?L1 ?a0 u10000 ?a0 u10000 ?a0 u10000 ?a1 ?L0 s0 u500 s1 u500 s0";
        QTest::newRow("alarm-rings-at-its-moment") << "" << "A25 u24999 ?a0 ?L1 u1 ?a1 ?L0";
        QTest::newRow("alarm-due-at-a-refresh") << "" << "A25 j30 ?a0 r ?a1 ?L0 s0 u500 s1";
        QTest::newRow("clock-jump-noticed-at-the-next-check") << "" << "A3600 u1000 j3600 u8999 ?a0 u1 ?a1";
        QTest::newRow("past-alarm-rings-at-once") << "" << "A-60 ?a1 ?L0 s0 u500 s1 u500 s0";
        QTest::newRow("confirming-unchanged-restarts-at-the-normal-look")
            << "" << "A0 u500 s1 A= s0 ?a1 u500 s1";
        QTest::newRow("switching-off-stops-blinking") << "" << "A0 u500 s1 Ax s0 ?a0 ?L0 u5000 s0";
        QTest::newRow("moving-it-ahead-stops-blinking") << "" << "A0 u500 s1 A60 s0 ?a0 ?L1";
        QTest::newRow("cancel-changes-nothing") << "" << "A0 u500 s1 Ac s1 ?a1";
        QTest::newRow("blink-period-zero-keeps-the-look")
            << "AlarmMig=0" << "A0 ?a1 u10000 s0 w u10000 =255";
        QTest::newRow("blinking-note-does-not-fade") << "" << "A0 n w u10000 =255";
        QTest::newRow("due-alarm-fades-the-note-in")
            << "" << "A25 u3550 =150 u21449 =150 u1 ?a1 ?P1 u1 ~180,210,240,255";
        // The ringing note wins over a leave or a deactivation during its fade-in.
        QTest::newRow("ringing-note-fades-in-despite-a-leave")
            << "" << "A25 u3550 =150 u21450 ?a1 ?P1 w ?P1 u1 ~180 w ~210,240,255 ?p0 u10000 =255";
        QTest::newRow("ringing-note-fades-in-despite-a-deactivation")
            << "" << "A25 u3550 =150 u21450 ?a1 d ?P1 u1 ~180 d ~210,240,255 ?p0 u10000 =255";
    }
    void skrypt()
    {
        QFETCH(QString, ustawienia);
        QFETCH(QString, kroki);
        uruchom(ustawienia, kroki);
    }

    void alarmZapisanyWPliku()
    {
        uruchom(QString(), QString());
        wDialogu([](TAlarmSetForm *f) {
            f->cgbAktywny->SetChecked(true);
            f->mcData->setSelectedDate(QDate(2011, 1, 26));
            f->dtpGodzina->setTime(QTime(20, 42));
            f->bbOK->click();
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        QCOMPARE(nf->Alarm_DateTime(), 40569.8625);
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nf->Plik));
        const TvxXMLNode *ud = xml.NodeByName(QStringLiteral("Wiszka"))->NodeByName(QStringLiteral("UserData"));
        QCOMPARE(ud->NodeValueDf(QStringLiteral("Alarm_Dziala"), false), true);
        QCOMPARE(ud->NodeValueDf(QStringLiteral("Alarm_DateTime"), 0.0), 40569.8625);
    }

    void dialogNowejNotatki()
    {
        uruchom(QString(), QString());
        wDialogu([](TAlarmSetForm *f) {
            QCOMPARE(f->windowTitle(), QStringLiteral("Alarm"));
            QCOMPARE(f->cgbAktywny->Caption(), QStringLiteral("Włączony"));
            QCOMPARE(f->bbOK->text(), QStringLiteral("OK"));
            QCOMPARE(f->bbAnuluj->text(), QStringLiteral("Anuluj"));
            QVERIFY(f->isModal());
            // Never had an alarm: unchecked, with the note's creation moment, the pickers
            // disabled but keeping their values.
            QVERIFY(!f->cgbAktywny->Checked());
            QCOMPARE(f->mcData->selectedDate(), QDate(2011, 1, 26));
            QCOMPARE(f->dtpGodzina->time(), QTime(12, 0));
            QVERIFY(!f->mcData->isEnabled());
            QVERIFY(!f->dtpGodzina->isEnabled());
            QTest::mouseClick(f->cgbAktywny->CheckBox(), Qt::LeftButton);
            QVERIFY(f->mcData->isEnabled());
            QVERIFY(f->dtpGodzina->isEnabled());
            QCOMPARE(f->mcData->selectedDate(), QDate(2011, 1, 26));
            f->bbAnuluj->click();
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        QVERIFY(!nf->Alarm_Dziala());
        QCOMPARE(nf->Alarm_DateTime(), poczatek);
    }

    void klawiszeDialogu_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("potwierdzony");
        QTest::newRow("enter-confirms") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad-enter-confirms") << int(Qt::Key_Enter) << true;
        QTest::newRow("escape-cancels") << int(Qt::Key_Escape) << false;
        QTest::newRow("close-box-cancels") << 0 << false;
    }
    void klawiszeDialogu()
    {
        QFETCH(int, klawisz);
        QFETCH(bool, potwierdzony);
        uruchom(QString(), QString());
        wDialogu([klawisz](TAlarmSetForm *f) {
            f->cgbAktywny->SetChecked(true);
            if (klawisz == 0)
                f->close();
            else // to the time picker: the form sees the key first
                QTest::keyClick(f->dtpGodzina, Qt::Key(klawisz));
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        QCOMPARE(nf->Alarm_Dziala(), potwierdzony);
    }

    // The first dialog opens at the screen's top-left corner, every later one where the
    // last was closed; the place is kept in the settings file's "AlarmSetForm" section.
    void dialogWracaNaSwojeMiejsce()
    {
        uruchom(QString(), QString());
        QList<QPoint> miejsca;
        const auto przesun = [&miejsca](TAlarmSetForm *f) {
            miejsca << f->pos();
            f->move(f->pos() + QPoint(150, 100));
            f->bbOK->click();
        };
        for (int i = 0; i < 3; ++i) {
            wDialogu(przesun);
            Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        }
        QCOMPARE(miejsca, QList<QPoint>({QPoint(0, 0), QPoint(150, 100), QPoint(300, 200)}));
        const TvxXMLNode *sekcja = GlobalnyWspolnyXML.FXml->NodeByName(QStringLiteral("AlarmSetForm"));
        QVERIFY(sekcja && sekcja->NodeByName(QStringLiteral("FormPos")));
    }

    // Every day name of the calendar's header is shown whole in its column.
    void nazwyDniMieszczaSie_data()
    {
        QTest::addColumn<QLocale>("jezyk");
        QTest::newRow("polish") << QLocale(QLocale::Polish, QLocale::Poland);
        QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany);
    }
    void nazwyDniMieszczaSie()
    {
        QFETCH(QLocale, jezyk);
        const auto przywroc = qScopeGuard([byl = QLocale()] { QLocale::setDefault(byl); });
        QLocale::setDefault(jezyk);
        TAlarmSetForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *widok = f.mcData->findChild<QTableView *>();
        QVERIFY(widok);
        const int margines = widok->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widok) + 1;
        QFont gruba = widok->font();
        gruba.setBold(true);
        const QFontMetrics fm(gruba);
        for (int k = 0; k < 7; ++k) {
            const QString nazwa = widok->model()->index(0, k).data().toString();
            QVERIFY(!nazwa.isEmpty());
            QVERIFY2(fm.horizontalAdvance(nazwa) <= widok->columnWidth(k) - 2 * margines,
                     qPrintable(QStringLiteral("%1 in %2 px").arg(nazwa).arg(widok->columnWidth(k))));
        }
    }

    void chwilaZDatyIGodziny_data()
    {
        QTest::addColumn<double>("chwila");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QTime>("godzina");
        QTest::newRow("evening") << 40569.8625 << QDate(2011, 1, 26) << QTime(20, 42);
        QTest::newRow("midnight") << 40569.0 << QDate(2011, 1, 26) << QTime(0, 0);
        QTest::newRow("last-second") << 40569.0 + 86399.0 / 86400 << QDate(2011, 1, 26) << QTime(23, 59, 59);
        QTest::newRow("day-zero") << 0.25 << QDate(1899, 12, 30) << QTime(6, 0);
        // Before day zero the whole days count back and the time of day is the fraction's size.
        QTest::newRow("day-before-morning") << -1.25 << QDate(1899, 12, 29) << QTime(6, 0);
        QTest::newRow("day-before-evening") << -1.75 << QDate(1899, 12, 29) << QTime(18, 0);
        QTest::newRow("day-before-midnight") << -1.0 << QDate(1899, 12, 29) << QTime(0, 0);
        QTest::newRow("year-1") << -693593.5 << QDate(1, 1, 1) << QTime(12, 0);
        QTest::newRow("year-9999") << 2958465.25 << QDate(9999, 12, 31) << QTime(6, 0);
    }
    void chwilaZDatyIGodziny()
    {
        QFETCH(double, chwila);
        QFETCH(QDate, data);
        QFETCH(QTime, godzina);
        QCOMPARE(TAlarmSetForm::Moment(data, godzina), chwila);
        QCOMPARE(TAlarmSetForm::DataMomentu(chwila), data);
        QCOMPARE(TAlarmSetForm::GodzinaMomentu(chwila), godzina);
    }

    // Where the clocks jump at midnight, that day's midnight never happens on the wall; the
    // day still counts whole.
    void chwilaWDniuBezPolnocy()
    {
        const QByteArray strefa = qgetenv("TZ");
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
        const QDate dzien(2018, 11, 4); // 0:00 became 1:00
        const double chwila = TAlarmSetForm::Moment(dzien, QTime(12, 0));
        const QDate data = TAlarmSetForm::DataMomentu(43408.5);
        if (strefa.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", strefa);
        tzset();
        QCOMPARE(chwila, 43408.5);
        QCOMPARE(data, dzien);
    }
};

QTEST_MAIN(TstZanikanie)
#include "tst_zanikanie.moc"
