// Fading, auto-collapse and the alarm of a note, as scripts of steps on virtual time.

#include "TestZanikania.h"

class TstZanikanie final : public TTestZanikania
{
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(TstZanikanie)
#include "tst_zanikanie.moc"
