/*
 * Sends synthetic mouse input to real note windows and compares the geometry, state or saved XML
 * they end up with. A drag is a press on the title or body label, moves and a release, with points
 * counted in global coordinates from the press. Slots ending in _data supply rows for the slot
 * named without the suffix, which QtTest runs once per row. The last two tests skip the mouse and
 * call FMainForm directly with rectangles whose edges touch or nearly touch. Exact positions
 * matter throughout, because a note snaps within ten pixels of another's edge.
 */
#include "TestNaEkranie.h"

// Moving, snapping, edge resizing and the title-bar buttons of notes on the screen, with the
// main form doing the snapping over all of them.
class TstPrzesuwanie final : public TTestNaEkranie
{
    Q_OBJECT
private slots:
    // ---- dragging ----

    void ctrlPrzyciaga_data()
    {
        QTest::addColumn<int>("klawisze");
        QTest::addColumn<QPoint>("wynik");
        // A at 100,100 200x80; B 150x50 is dragged from 105,400 to a proposed 105,188.
        QTest::newRow("ctrl snaps below, left edges flush") << int(Qt::ControlModifier) << QPoint(100, 180);
        // Shift or Alt cancels the snapping although Ctrl is still held, so the note stays at the
        // proposed spot, 8 below A's bottom edge and 5 right of its left edge.
        QTest::newRow("ctrl+shift moves freely") << int(Qt::ControlModifier | Qt::ShiftModifier) << QPoint(105, 188);
        QTest::newRow("ctrl+alt moves freely") << int(Qt::ControlModifier | Qt::AltModifier) << QPoint(105, 188);
        QTest::newRow("plain drag") << int(Qt::NoModifier) << QPoint(105, 188);
    }
    void ctrlPrzyciaga()
    {
        QFETCH(int, klawisze);
        QFETCH(QPoint, wynik);
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        TNotatkaForm *b = Notatka(QRect(105, 400, 150, 50));
        // Both offsets count from the press and do not add up: 400 - 212 = 188. The first step
        // stops at 105,300, too far from A to snap.
        Przeciagnij(b, {QPoint(0, -100), QPoint(0, -212)}, Qt::KeyboardModifiers(klawisze));
        QCOMPARE(b->pos(), wynik);
        QCOMPARE(Prostokat(a), QRect(100, 100, 200, 80));
    }

    void ctrlTrzymaKrawedzWBok()
    {
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        TNotatkaForm *b = Notatka(QRect(105, 400, 150, 50));
        const QPoint start = b->pos() + QPoint(20, 8);
        Wcisnij(Uzytkownik::EtykietaTytulu(b), start);
        Przesun(Uzytkownik::EtykietaTytulu(b), start + QPoint(0, -212), Qt::ControlModifier);
        QCOMPARE(b->pos(), QPoint(100, 180));
        // Sideways and a little down: the note stays on A's left edge and bottom.
        Przesun(Uzytkownik::EtykietaTytulu(b), start + QPoint(60, -210), Qt::ControlModifier);
        // The proposed spot is 165,190. Its top is exactly 10 below A's bottom at 180, which still
        // holds, and the left edge stays at 100 although the cursor asks for 65 more.
        QCOMPARE(b->pos(), QPoint(100, 180));
        // More than 10 pixels below the touching position: it goes where the cursor is.
        Przesun(Uzytkownik::EtykietaTytulu(b), start + QPoint(60, -200), Qt::ControlModifier);
        // Counted from the press again, 105 + 60 = 165 and 400 - 200 = 200, so the earlier snap
        // leaves no lasting shift between note and cursor.
        QCOMPARE(b->pos(), QPoint(165, 200));
        Pusc(Uzytkownik::EtykietaTytulu(b), Qt::ControlModifier);
        QCOMPARE(Prostokat(a), QRect(100, 100, 200, 80));
    }

    void altNiesieGrupe_data()
    {
        QTest::addColumn<bool>("altPrzyWcisnieciu");
        QTest::addColumn<int>("klawisze");
        QTest::addColumn<bool>("ukrytaSrodkowa");
        QTest::addColumn<bool>("grupaJedzie");
        QTest::newRow("alt") << true << int(Qt::AltModifier) << false << true;
        // Alt may come after the press and still carry the group, so the modifiers that count here
        // are those held while moving.
        QTest::newRow("alt pressed during the drag") << false << int(Qt::AltModifier) << false << true;
        QTest::newRow("through a hidden note") << true << int(Qt::AltModifier) << true << true;
        QTest::newRow("alt+shift moves one") << true << int(Qt::AltModifier | Qt::ShiftModifier) << false << false;
        QTest::newRow("plain drag moves one") << false << int(Qt::NoModifier) << false << false;
    }
    void altNiesieGrupe()
    {
        QFETCH(bool, altPrzyWcisnieciu);
        QFETCH(int, klawisze);
        QFETCH(bool, ukrytaSrodkowa);
        QFETCH(bool, grupaJedzie);
        const QList<TNotatkaForm *> stos = StosIObok();
        TNotatkaForm *a = stos[0], *b = stos[1], *c = stos[2], *d = stos[3];
        // Hidden before the press, B still has to link A to C, and it must travel along itself so
        // that the stack fits together when it is shown again.
        if (ukrytaSrodkowa)
            b->hide();
        const QPoint start = a->pos() + QPoint(20, 8);
        Wcisnij(Uzytkownik::EtykietaTytulu(a), start, altPrzyWcisnieciu ? Qt::AltModifier : Qt::NoModifier);
        // E comes to touch A during the drag; the group was taken at the press.
        TNotatkaForm *e = Notatka(QRect(100, 50, 200, 50));
        for (const QPoint &k : {QPoint(7, 3), QPoint(30, 40)})
            Przesun(Uzytkownik::EtykietaTytulu(a), start + k, Qt::KeyboardModifiers(klawisze));
        Pusc(Uzytkownik::EtykietaTytulu(a), Qt::KeyboardModifiers(klawisze));

        // Only the last offset counts, not 7,3 plus 30,40. A follows the cursor in every row, B
        // and C only with the group, and D beside the stack stays put.
        const QPoint o = grupaJedzie ? QPoint(30, 40) : QPoint(0, 0);
        QCOMPARE(a->pos(), QPoint(130, 140));
        QCOMPARE(b->pos(), QPoint(100, 180) + o);
        QCOMPARE(c->pos(), QPoint(105, 230) + o);
        QCOMPARE(d->pos(), QPoint(300, 100));
        QCOMPARE(e->pos(), QPoint(100, 50));
    }

    // The move arrives after the double click and before the final release, where a drag would
    // take the note to 240,240. It has to stay at 200,200.
    void dwuklikNiePrzesuwa()
    {
        TNotatkaForm *nf = Notatka(QRect(200, 200, 150, 90));
        const QPoint start = nf->pos() + QPoint(20, 40);
        Wcisnij(Uzytkownik::EtykietaTresci(nf), start);
        Pusc(Uzytkownik::EtykietaTresci(nf));
        QCursor::setPos(start);
        QTest::mouseDClick(Uzytkownik::EtykietaTresci(nf), Qt::LeftButton, {}, QPoint(1, 1));
        Przesun(Uzytkownik::EtykietaTresci(nf), start + QPoint(40, 40));
        QCOMPARE(nf->pos(), QPoint(200, 200));
        Pusc(Uzytkownik::EtykietaTresci(nf));
    }

    void srodkowyPrzyciskZwija_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("title") << true;
        QTest::newRow("body") << false;
    }
    void srodkowyPrzyciskZwija()
    {
        QFETCH(bool, tytul);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        TVxLabel *l = tytul ? Uzytkownik::EtykietaTytulu(nf) : Uzytkownik::EtykietaTresci(nf);
        QTest::mousePress(l, Qt::MiddleButton);
        QTest::mouseRelease(l, Qt::MiddleButton);
        QVERIFY(nf->Zlozona());
        // The second click goes to the title in both rows, so a note collapsed from its body is
        // also shown to open again from the title.
        QTest::mousePress(Uzytkownik::EtykietaTytulu(nf), Qt::MiddleButton);
        QTest::mouseRelease(Uzytkownik::EtykietaTytulu(nf), Qt::MiddleButton);
        QVERIFY(!nf->Zlozona());
    }

    // ---- resizing by the edges ----

    void krawedzie_data()
    {
        QTest::addColumn<bool>("autoRozmiar");
        QTest::addColumn<QPoint>("punkt"); // the press, inside the panel
        QTest::addColumn<QPoint>("ruch");
        QTest::addColumn<QRect>("wynik");
        // The note starts at 200,200, 150 x 90: its right edge is 350, its bottom 290.
        QTest::newRow("left edge 30 out") << false << QPoint(0, 45) << QPoint(-30, 0) << QRect(170, 200, 180, 90);
        // A press one pixel inside still grabs the edge. The opposite edge is the fixed one: 230 +
        // 120 = 350, as before.
        QTest::newRow("left edge 30 in") << false << QPoint(1, 45) << QPoint(30, 0) << QRect(230, 200, 120, 90);
        QTest::newRow("top edge 20 up") << false << QPoint(75, 0) << QPoint(0, -20) << QRect(200, 180, 150, 110);
        // A side edge takes only the horizontal part of the move, so the 7 down is dropped; the
        // corner row below uses both parts.
        QTest::newRow("right edge") << false << QPoint(149, 45) << QPoint(25, 7) << QRect(200, 200, 175, 90);
        QTest::newRow("bottom-right corner") << false << QPoint(149, 89) << QPoint(25, 7) << QRect(200, 200, 175, 97);
        QTest::newRow("top-left corner") << false << QPoint(1, 1) << QPoint(-10, -5) << QRect(190, 195, 160, 95);
        // 150 - 200 would give a width of -50, so it stops at 20 while the left edge stays at 200.
        QTest::newRow("minimum width") << false << QPoint(149, 45) << QPoint(-200, 0) << QRect(200, 200, 20, 90);
        QTest::newRow("automatic size: no edges") << true << QPoint(0, 45) << QPoint(-30, 0) << QRect();
    }
    void krawedzie()
    {
        QFETCH(bool, autoRozmiar);
        QFETCH(QPoint, punkt);
        QFETCH(QPoint, ruch);
        QFETCH(QRect, wynik);
        TNotatkaForm *nf = Notatka(QRect(200, 200, 150, 90));
        nf->SetAutoRozmiar(autoRozmiar);
        // Read after SetAutoRozmiar, because that call may itself change the size. A null expected
        // rectangle then means "as it was before the drag".
        const QRect przed = Prostokat(nf);
        if (wynik.isNull())
            wynik = przed;
        TNotatkaForm *p = nf;
        const QPoint start = p->mapToGlobal(punkt);
        QCursor::setPos(start);
        QTest::mousePress(p, Qt::LeftButton, {}, punkt);
        // The half step shows that sizes are counted from the press: -15 and then -30 must give a
        // left edge of 170, not 155. The local point is worked out anew for each step, since
        // dragging the left or top edge moves the panel under the cursor.
        for (const QPoint &k : {ruch / 2, ruch}) {
            QCursor::setPos(start + k);
            QTest::mouseMove(p, p->mapFromGlobal(start + k));
        }
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFromGlobal(start + ruch));
        QCOMPARE(Prostokat(nf), wynik);
        QVERIFY(p->contentsRect().contains(Uzytkownik::EtykietaTresci(nf)->geometry()));

        // The new size is the one saved.
        QVERIFY(nf->Zapisz());
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nf->Plik));
        const TvxXMLNode *panel = xml.NodeByName(QStringLiteral("Wiszka"))
                                      ->NodeByName(QStringLiteral("UserData"))
                                      ->NodeByName(QStringLiteral("PanelMain"));
        QCOMPARE(panel->NodeValueDf(QStringLiteral("Width"), 0), p->width());
        QCOMPARE(panel->NodeValueDf(QStringLiteral("Height"), 0), p->height());
    }


    // ---- title-bar buttons ----

    void naWierzchuZAltem_data()
    {
        QTest::addColumn<bool>("wlacz");
        QTest::addColumn<bool>("alt");
        QTest::newRow("alt on") << true << true;
        QTest::newRow("plain on") << true << false;
        QTest::newRow("alt off") << false << true;
        QTest::newRow("plain off") << false << false;
    }
    void naWierzchuZAltem()
    {
        QFETCH(bool, wlacz);
        QFETCH(bool, alt);
        const QList<TNotatkaForm *> stos = StosIObok();
        // Every note starts in the opposite state, so a note that ends up as wanted was really
        // changed by the click.
        for (TNotatkaForm *nf : stos)
            nf->SetStayOnTop(!wlacz);
        TNotatkaForm *a = stos[0];
        // The click is sent to the title label at the centre of the button's rectangle. Switching
        // on and switching off use two different buttons.
        QTest::mouseClick(Uzytkownik::EtykietaTytulu(a), Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier,
                          (wlacz ? Uzytkownik::PrzyciskTytulu(a, u"sbStayOnTop_Wlacz") : Uzytkownik::PrzyciskTytulu(a, u"sbStayOnTop_Wylacz")).geometry().center());
        // The order is A, B, C, D. With Alt the stack under A follows it, while D never does: "alt
        // on" gives true, true, true, false and "plain on" gives true, false, false, false.
        const QList<bool> oczekiwane{wlacz, alt ? wlacz : !wlacz, alt ? wlacz : !wlacz, !wlacz};
        QList<bool> stany;
        for (TNotatkaForm *nf : stos)
            stany << nf->StayOnTop();
        QCOMPARE(stany, oczekiwane);
        // C is also checked on its native window, so a stored state that never reached the window
        // flags would fail here.
        QCOMPARE(stos[2]->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), oczekiwane[2]);
    }

    // ---- the main form's snapping on windows ----

    void formaJestSnap()
    {
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        // The flags start opposite to what the first call should return, so it passes only if both
        // are written.
        bool zGory = true;
        bool zLewKantu = false;
        // The numbers are top, height, left and width. Top 185 is 5 below A's bottom at 180, and
        // left 105 is 5 from A's left edge at 100.
        QVERIFY(FMainForm->Wiszka_FormaJestSnap(185, 50, 105, 150, a, zGory, zLewKantu));
        QVERIFY(!zGory);
        QVERIFY(zLewKantu);
        // Here the bottom edge, 45 + 50 = 95, nears A's top at 100, and the right edge, 145 + 150
        // = 295, nears A's right at 300, so both flags flip.
        QVERIFY(FMainForm->Wiszka_FormaJestSnap(45, 50, 145, 150, a, zGory, zLewKantu));
        QVERIFY(zGory);
        QVERIFY(!zLewKantu);
        // 191 is 11 below A's bottom, one pixel too far, although the left edges are still close
        // enough.
        QVERIFY(!FMainForm->Wiszka_FormaJestSnap(191, 50, 105, 150, a, zGory, zLewKantu));
    }

    void listaSnapBezZrodlaWKolejnosciFormularzy()
    {
        // Created E, A, C, B: the walk follows the forms' order, depth first from A.
        TNotatkaForm *e = Notatka(QRect(105, 290, 150, 40));
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        TNotatkaForm *c = Notatka(QRect(105, 230, 150, 60));
        TNotatkaForm *b = Notatka(QRect(100, 180, 200, 50));
        // This note touches A's right edge at x = 300 but lies beside it, not above or below, so
        // neither walk may reach it.
        Notatka(QRect(300, 100, 150, 80));
        // The list starts with stale entries to show that the call replaces the contents and
        // leaves out the source note.
        TListaWiszek lst{a, a};
        FMainForm->Wiszki_ListaSnap_Ustaw(a, lst);
        QCOMPARE(lst, (TListaWiszek{b, c, e}));
        QList<TNotatkaForm *> odwiedzone;
        // From C the walk meets E first, as it was created first, then B, and A only through B. A
        // wrong Data value would put a null in the list and fail the comparison.
        FMainForm->Wiszki_ListaSnap_Enum(
            c, [&](TNotatkaForm *nf, int Data) { odwiedzone << (Data == 7 ? nf : nullptr); }, 7);
        QCOMPARE(odwiedzone, (QList<TNotatkaForm *>{e, b, a}));
    }
};

QTEST_MAIN(TstPrzesuwanie)
#include "tst_przesuwanie.moc"
