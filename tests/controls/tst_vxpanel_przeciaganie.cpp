// Dragging the resizable panel's edges: which buttons start a drag, what its events report
// and change, a start called off, and a label on the edge taking its own mouse.

#include "TestPanelu.h"
#include "VxLabel.h"

#include <QApplication>

// Each test builds its own Uklad, whose panel starts at (50, 40) with a size of 431x321; the
// expected rectangles count from there. Points for ruch are in the panel's own coordinates, those
// for ruchEkranowy are on the screen.
class TstVxPanelPrzeciaganie final : public TTestPanelu
{
    Q_OBJECT

private slots:
    void prawyPrzyciskNicNieZaczyna();
    void przeciaganie_data();
    void przeciaganie();
    void odwolanyStart_data();
    void odwolanyStart();
    void zdarzenia_data();
    void zdarzenia();
    void etykietaNaBrzegu();
};

// The press lands on the left edge, where the left button would start a drag, so only the button
// can keep OnMyResizeBegin from running. The zone and its cursor still follow the mouse until the
// release.
void TstVxPanelPrzeciaganie::prawyPrzyciskNicNieZaczyna()
{
    Uklad u;
    bool poczatek = false;
    u.Panel->OnMyResizeBegin = [&](TVxPanel *, int &, int &, int &, int &, int &, int &, Pole &, bool &) {
        poczatek = true;
    };
    const QRect przed = u.Panel->geometry();
    u.ruch(QPoint(0, 100));
    u.wcisnij(Qt::RightButton, QPoint(0, 100));
    QVERIFY(!poczatek);

    // Held after a press that started no drag, the panel sees points outside itself too.
    const struct
    {
        QPoint Punkt;
        Pole Strefa;
    } poza[] = {
        {QPoint(30, 100), TVxPanel::prNil},
        {QPoint(-5, 100), TVxPanel::prNil},
        {QPoint(1, -5), TVxPanel::prW},
        {QPoint(430, -5), TVxPanel::prE},
    };
    // The two sides differ: x -5 gives no zone, while y -5 still gives prW at x 1 and prE at x
    // 430. The list ends on prE, which is why a horizontal cursor is expected after the loop.
    for (const auto &p : poza) {
        u.ruch(p.Punkt);
        QCOMPARE(u.OstatniaStrefa, p.Strefa);
    }
    QCOMPARE(u.Panel->geometry(), przed);
    QCOMPARE(kursor(), Qt::SizeHorCursor);
    // The mouse is above the panel by now, yet the edge cursor stays for as long as the button is
    // down.
    u.pusc(Qt::RightButton);
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

void TstVxPanelPrzeciaganie::przeciaganie_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("przesuniecie");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maksimum");
    QTest::addColumn<QRect>("wynik");

    // A default QSize is invalid (-1, -1), which the test reads as no limit to set.
    const QSize brak;
    QTest::newRow("right") << QPoint(430, 100) << QPoint(25, 7) << brak << brak << QRect(50, 40, 456, 321);
    // 431 + 25 = 456 is cut to the maximum of 440. The 7 pixels down change nothing, as a side
    // edge takes the horizontal part of a move only.
    QTest::newRow("right, max width 440") << QPoint(430, 100) << QPoint(25, 7) << brak << QSize(440, 1000)
                                          << QRect(50, 40, 440, 321);
    QTest::newRow("bottom") << QPoint(100, 320) << QPoint(3, 12) << brak << brak << QRect(50, 40, 431, 333);
    QTest::newRow("bottom, min height 310") << QPoint(100, 320) << QPoint(0, -20) << QSize(20, 310) << brak
                                            << QRect(50, 40, 431, 310);
    QTest::newRow("left") << QPoint(0, 100) << QPoint(30, 0) << brak << brak << QRect(80, 40, 401, 321);
    // The width would be 431 - 30 = 401 and is held at 420, but the left edge still goes the whole
    // way to 80, so the right edge moves from 481 to 500.
    QTest::newRow("left, min width 420") << QPoint(0, 100) << QPoint(30, 0) << QSize(420, 16) << brak
                                         << QRect(80, 40, 420, 321);
    QTest::newRow("top") << QPoint(100, 0) << QPoint(0, -15) << brak << brak << QRect(50, 25, 431, 336);
    // The same on the other axis: top 40 + 20 = 60, and the height of 301 is raised to 310.
    QTest::newRow("top, min height 310") << QPoint(100, 0) << QPoint(0, 20) << QSize(20, 310) << brak
                                         << QRect(50, 60, 431, 310);
    QTest::newRow("top left") << QPoint(0, 0) << QPoint(-10, -5) << brak << brak << QRect(40, 35, 441, 326);
    // A corner reaches further than its last pixel: x 425 is five columns short of the right edge
    // and still moves it. The top goes down 10 while the height loses 10, and the width gains 10.
    QTest::newRow("top right") << QPoint(425, 0) << QPoint(10, 10) << brak << brak << QRect(50, 50, 441, 311);
    QTest::newRow("bottom left") << QPoint(0, 319) << QPoint(5, 5) << brak << brak << QRect(55, 40, 426, 326);
    QTest::newRow("bottom right") << QPoint(430, 320) << QPoint(-31, -21) << brak << brak
                                  << QRect(50, 40, 400, 300);
}

void TstVxPanelPrzeciaganie::przeciaganie()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, przesuniecie);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maksimum);
    QFETCH(QRect, wynik);

    Uklad u;
    if (minimum.isValid())
        u.Panel->setMinimumSize(minimum);
    if (maksimum.isValid())
        u.Panel->setMaximumSize(maksimum);
    u.ruch(start);
    u.wcisnij(Qt::LeftButton, start);
    // Taken before the first move, because dragging the left or top edge moves the panel and the
    // same local point would then map elsewhere on the screen.
    const QPoint s = u.Panel->mapToGlobal(start);
    // Two steps: the anchors of the press must hold for every move.
    u.ruchEkranowy(s + przesuniecie / 2);
    // This point is again counted from the press, not from the last move. In the row "right" the
    // steps are 13 and 25; a panel that added them up would end 469 wide instead of 456.
    u.ruchEkranowy(s + przesuniecie);
    QCOMPARE(u.Panel->geometry(), wynik);
    // The one pick dates from before the drag; a move that picked again would raise the count.
    QCOMPARE(u.Wybory, 1); // no zone picking while dragging
    u.wyjscie();
    QCOMPARE(kursor(), kursorStrefy(u.OstatniaStrefa)); // the mouse may leave during a drag
    u.pusc(Qt::LeftButton);
    QCOMPARE(kursor(), Qt::ArrowCursor);
    // Every row ends at a size other than 431x321, so a drag still running would show here, as
    // going back to the press point would bring the old size back.
    u.ruchEkranowy(s);
    QCOMPARE(u.Panel->geometry().size(), wynik.size()); // the drag has ended
}

void TstVxPanelPrzeciaganie::odwolanyStart_data()
{
    QTest::addColumn<bool>("przezFlage");

    QTest::newRow("AStartResize false") << true;
    QTest::newRow("APole prNil") << false;
}

// The handler can refuse a drag through the flag or through the zone, and both must leave the
// panel as if no edge had been pressed.
void TstVxPanelPrzeciaganie::odwolanyStart()
{
    QFETCH(bool, przezFlage);

    // Stands for an override cursor the program had set before the mouse reached the panel. The
    // panel has to put this one back, not the plain arrow.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        Uklad u;
        u.Panel->OnMyResizeBegin = [&](TVxPanel *, int &, int &, int &, int &, int &, int &, Pole &APole,
                                       bool &AStartResize) {
            if (przezFlage)
                AStartResize = false;
            else
                APole = TVxPanel::prNil;
        };
        const QRect przed = u.Panel->geometry();
        u.ruch(QPoint(0, 100));
        QCOMPARE(kursor(), Qt::SizeHorCursor);
        u.wcisnij(Qt::LeftButton, QPoint(0, 100));
        QCOMPARE(kursor(), Qt::WaitCursor); // the cursor saved on entering the zone

        // With the button still held, going in to x 20 and back to x 1 enters the zone anew, so
        // the edge cursor returns although no drag is on.
        u.ruch(QPoint(20, 100));
        u.ruch(QPoint(1, 100));
        QCOMPARE(kursor(), Qt::SizeHorCursor);
        u.wyjscie();
        QCOMPARE(kursor(), Qt::WaitCursor);
        u.pusc(Qt::LeftButton);
        QCOMPARE(u.Panel->geometry(), przed);
    }
    // Checked after the block has destroyed the panel, which must not take off a cursor that isn't
    // its own.
    QCOMPARE(kursor(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
}

void TstVxPanelPrzeciaganie::zdarzenia_data()
{
    QTest::addColumn<int>("obsluga");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QRect>("wynik");
    QTest::addColumn<Qt::CursorShape>("kursorWCzasie");

    QTest::newRow("AUstaw false applies nothing") << 0 << QPoint(430, 100) << QRect(50, 40, 431, 321)
                                                  << Qt::SizeHorCursor;
    // The bottom edge decides only the height: 321 + 10 = 331 replaces the returned 5, while the
    // top of 7 and the width of 999 reach the panel untouched.
    QTest::newRow("before: bounds the zone keeps stay as returned")
        << 1 << QPoint(100, 320) << QRect(50, 7, 999, 331) << Qt::SizeVerCursor;
    // The press is on the bottom edge, but the returned prE makes it a drag of the right one:
    // width 100 + 10 = 110, height still 321, and a horizontal cursor.
    QTest::newRow("begin: returned zone and size fix the drag")
        << 2 << QPoint(100, 320) << QRect(50, 40, 110, 321) << Qt::SizeHorCursor;
    // The move gives a width of 431 + 10 = 441. The handler's left and height are applied beside
    // it, though a right edge drag changes neither by itself.
    QTest::newRow("resize: returned bounds are applied")
        << 3 << QPoint(430, 100) << QRect(60, 40, 441, 50) << Qt::SizeHorCursor;
}

void TstVxPanelPrzeciaganie::zdarzenia()
{
    QFETCH(int, obsluga);
    QFETCH(QPoint, start);
    QFETCH(QRect, wynik);
    QFETCH(Qt::CursorShape, kursorWCzasie);

    Uklad u;
    switch (obsluga) {
    case 0:
        u.Panel->OnMyResize = [](TVxPanel *, int, int, int &, int &, int &, int &, bool &AUstaw) { AUstaw = false; };
        break;
    case 1:
        u.Panel->OnMyResizeBefore = [](TVxPanel *, int, int, int &ATop, int &, int &AWidth, int &AHeight) {
            ATop = 7;
            AWidth = 999;
            AHeight = 5; // the bottom edge works it out anew
        };
        break;
    case 2:
        u.Panel->OnMyResizeBegin = [](TVxPanel *, int &, int &, int &, int &, int &AWidth, int &, Pole &APole,
                                      bool &) {
            APole = TVxPanel::prE;
            AWidth = 100;
        };
        break;
    case 3:
        u.Panel->OnMyResize = [](TVxPanel *, int, int, int &, int &ALeft, int &, int &AHeight, bool &) {
            ALeft = 60;
            AHeight = 50;
        };
        break;
    }
    // No hover comes first here, so the press alone has to find the zone and set the cursor.
    u.wcisnij(Qt::LeftButton, start);
    QCOMPARE(kursor(), kursorWCzasie);
    u.ruchEkranowy(u.Panel->mapToGlobal(start) + QPoint(10, 10));
    QCOMPARE(u.Panel->geometry(), wynik);
    u.pusc(Qt::LeftButton);
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

// A label inside the border takes its own mouse events: its first column is no edge of
// the panel under it.
void TstVxPanelPrzeciaganie::etykietaNaBrzegu()
{
    Uklad u;
    auto *l = new TVxLabel(u.Panel);
    l->setGeometry(2, 2, 100, 17);
    bool poczatek = false;
    u.Panel->OnMyResizeBegin = [&](TVxPanel *, int &, int &, int &, int &, int &, int &, Pole &, bool &) {
        poczatek = true;
    };
    // Qt hands a mouse event that a widget ignores on to its parent. One ignored by the label
    // would reach the panel at (2, 7), so the checks below hold only if the label keeps all three.
    for (const QEvent::Type typ : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton b = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(typ, QPointF(0, 5), QPointF(l->mapToGlobal(QPoint(0, 5))), b, b, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    }
    QCOMPARE(u.Wybory, 0);
    QVERIFY(!poczatek);
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

QTEST_MAIN(TstVxPanelPrzeciaganie)
#include "tst_vxpanel_przeciaganie.moc"
