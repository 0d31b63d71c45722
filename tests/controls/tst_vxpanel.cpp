// The resizable panel's zones: which edge or corner a point is on, and the sizing cursor it
// shows, follows and gives back.

#include "TestPanelu.h"

class TstVxPanel final : public TTestPanelu
{
    Q_OBJECT

private slots:
    void strefy_data();
    void strefy();
    void kursorIdzieZaStrefa();
    void kursorWraca();
};

void TstVxPanel::strefy_data()
{
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<Pole>("strefa");

    // A corner needs the point within 2 pixels of one edge and within 10 of the other: 5,0 touches
    // the top and is near enough to the left.
    QTest::newRow("0,0") << QPoint(0, 0) << TVxPanel::prNW;
    QTest::newRow("5,0") << QPoint(5, 0) << TVxPanel::prNW;
    QTest::newRow("0,5") << QPoint(0, 5) << TVxPanel::prNW;
    QTest::newRow("2,2") << QPoint(2, 2) << TVxPanel::prNW;
    // One past the corner's reach along the top edge, so only the edge is left.
    QTest::newRow("11,0") << QPoint(11, 0) << TVxPanel::prN;
    QTest::newRow("0,11") << QPoint(0, 11) << TVxPanel::prW;
    // Within 10 pixels of both edges but in neither 2-pixel band, so it is no zone at all.
    QTest::newRow("3,3") << QPoint(3, 3) << TVxPanel::prNil;
    // The right corners begin at 431 - 10 = 421. One column to the left, at 420, the point belongs
    // to the top edge.
    QTest::newRow("421,1") << QPoint(421, 1) << TVxPanel::prNE;
    QTest::newRow("420,1") << QPoint(420, 1) << TVxPanel::prN;
    // The right band begins at 431 - 2 = 429, and 428 is already inside the panel.
    QTest::newRow("429,100") << QPoint(429, 100) << TVxPanel::prE;
    QTest::newRow("430,100") << QPoint(430, 100) << TVxPanel::prE;
    QTest::newRow("428,100") << QPoint(428, 100) << TVxPanel::prNil;
    QTest::newRow("100,318") << QPoint(100, 318) << TVxPanel::prNil;
    // The bottom band begins at 321 - 2 = 319.
    QTest::newRow("100,319") << QPoint(100, 319) << TVxPanel::prS;
    QTest::newRow("2,100") << QPoint(2, 100) << TVxPanel::prW;
    QTest::newRow("430,320") << QPoint(430, 320) << TVxPanel::prSE;
    QTest::newRow("425,319") << QPoint(425, 319) << TVxPanel::prSE;
    QTest::newRow("0,320") << QPoint(0, 320) << TVxPanel::prSW;
    // The lower corners begin at row 321 - 10 = 311, so row 310 below is still the left edge.
    QTest::newRow("1,311") << QPoint(1, 311) << TVxPanel::prSW;
    QTest::newRow("1,310") << QPoint(1, 310) << TVxPanel::prW;
    QTest::newRow("430,10") << QPoint(430, 10) << TVxPanel::prNE;
    QTest::newRow("200,200") << QPoint(200, 200) << TVxPanel::prNil;
}

void TstVxPanel::strefy()
{
    QFETCH(QPoint, punkt);
    QFETCH(Pole, strefa);

    Uklad u;
    u.ruch(punkt);
    // One move makes exactly one pick, whether or not it lands in a zone.
    QCOMPARE(u.Wybory, 1);
    QCOMPARE(u.OstatniaStrefa, strefa);
    QCOMPARE(kursor(), kursorStrefy(strefa));
    // Leaving the zone for the middle must take the sizing cursor off again.
    u.ruch(QPoint(200, 200));
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

void TstVxPanel::kursorIdzieZaStrefa()
{
    Uklad u;
    u.ruch(QPoint(100, 0));
    QCOMPARE(kursor(), Qt::SizeVerCursor);
    // The zones follow each other with no empty one between them, so the old cursor has to be
    // replaced and not stacked upon. A leftover would show up as soon as the mouse reaches the
    // middle.
    u.ruch(QPoint(425, 0)); // along the top edge into the corner
    QCOMPARE(kursor(), Qt::SizeBDiagCursor);
    u.ruch(QPoint(430, 100));
    QCOMPARE(kursor(), Qt::SizeHorCursor);
    u.ruch(QPoint(200, 200));
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

void TstVxPanel::kursorWraca()
{
    Uklad u;
    u.ruch(QPoint(0, 100));
    u.wyjscie();
    QCOMPARE(kursor(), Qt::ArrowCursor);

    u.ruch(QPoint(0, 100));
    u.Panel->SetMyResize(false);
    QCOMPARE(kursor(), Qt::ArrowCursor);
    u.ruch(QPoint(0, 101));
    // The two picks are the earlier moves to 0,100, one before the Leave and one before the
    // switch-off.
    QCOMPARE(u.Wybory, 2); // switched off, moves pick no zone
    QCOMPARE(kursor(), Qt::ArrowCursor);

    // Freed while pointing at a zone, the panel takes its cursor with it.
    u.Panel->SetMyResize(true);
    u.ruch(QPoint(0, 100));
    QCOMPARE(kursor(), Qt::SizeHorCursor);
    // A deleted child leaves its parent's list, so the window will not delete it again. The panel
    // must not be used after this.
    delete u.Panel;
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

QTEST_MAIN(TstVxPanel)
#include "tst_vxpanel.moc"
