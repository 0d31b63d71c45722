#include "wk_Przyciaganie.h"

#include <QtTest>

// Snapping geometry on rectangles alone: the cases a user meets when stacking notes.
class TstPrzyciaganie : public QObject
{
    Q_OBJECT
private slots:
    void zrobSnap_data()
    {
        QTest::addColumn<QRect>("src");     // the dragged note where it is now
        QTest::addColumn<QPoint>("proponowana");
        QTest::addColumn<QPoint>("wynik");
        // A at 100,100 200x80; its bottom is 180, its right edge 300.
        QTest::newRow("left edges flush below") << QRect(105, 0, 150, 50) << QPoint(105, 188) << QPoint(100, 180);
        QTest::newRow("right edges flush below") << QRect(145, 0, 150, 50) << QPoint(145, 188) << QPoint(150, 180);
        QTest::newRow("no horizontal match") << QRect(111, 0, 150, 50) << QPoint(111, 188) << QPoint(111, 188);
        QTest::newRow("10 off snaps") << QRect(105, 0, 150, 50) << QPoint(105, 190) << QPoint(100, 180);
        QTest::newRow("11 off stays") << QRect(105, 0, 150, 50) << QPoint(105, 191) << QPoint(105, 191);
        QTest::newRow("above, bottom 4 over A's top") << QRect(105, 0, 150, 50) << QPoint(105, 46) << QPoint(100, 50);
        QTest::newRow("left 10 apart snaps") << QRect(110, 0, 150, 50) << QPoint(110, 180) << QPoint(100, 180);
        QTest::newRow("side by side never") << QRect(300, 100, 150, 80) << QPoint(300, 100) << QPoint(300, 100);
        // The horizontal test looks at the current left, not the proposed one.
        QTest::newRow("sideways keeps the edge") << QRect(100, 180, 150, 50) << QPoint(160, 182) << QPoint(100, 180);
    }
    void zrobSnap()
    {
        QFETCH(QRect, src);
        QFETCH(QPoint, proponowana);
        QFETCH(QPoint, wynik);
        int sLeft = proponowana.x();
        int sTop = proponowana.y();
        TPrzyciaganie::ZrobSnap(src, {QRect(100, 100, 200, 80)}, sLeft, sTop);
        QCOMPARE(QPoint(sLeft, sTop), wynik);
    }

    void pierwszyPasujacyWygrywa()
    {
        // Both match; the second one would be closer, the first in order wins.
        const QList<QRect> inne{QRect(100, 100, 200, 80), QRect(102, 185, 200, 80)};
        int sLeft = 104;
        int sTop = 188;
        TPrzyciaganie::ZrobSnap(QRect(104, 0, 150, 50), inne, sLeft, sTop);
        QCOMPARE(QPoint(sLeft, sTop), QPoint(100, 180));
    }

    void remisyLewaKrawedzIPonizej()
    {
        // Left and right edges both within reach, and both below and above: left, below win.
        bool zGory = true;
        bool zLewKantu = false;
        QVERIFY(TPrzyciaganie::JestSnap(20, 10, 0, 100, QRect(0, 0, 100, 20), zGory, zLewKantu));
        QVERIFY(zLewKantu);
        QVERIFY(!zGory);
    }

    void brakDopasowaniaPoziomegoNieRuszaZGory()
    {
        bool zGory = true;
        bool zLewKantu = true;
        QVERIFY(!TPrzyciaganie::JestSnap(0, 10, 500, 50, QRect(0, 0, 100, 20), zGory, zLewKantu));
        QVERIFY(zGory);
        QVERIFY(!zLewKantu);
    }

    void grupa_data()
    {
        QTest::addColumn<QList<QRect>>("notatki");
        QTest::addColumn<int>("src");
        QTest::addColumn<QList<int>>("grupa");
        const QRect a(100, 100, 200, 80), b(100, 180, 200, 50), c(105, 230, 150, 60);
        const QRect d(300, 100, 150, 80); // beside A, tops level
        QTest::newRow("stack of three and one beside") << QList<QRect>{a, b, c, d} << 0 << QList<int>{1, 2};
        QTest::newRow("from the middle") << QList<QRect>{a, b, c, d} << 1 << QList<int>{0, 2};
        QTest::newRow("beside joins nothing") << QList<QRect>{a, b, c, d} << 3 << QList<int>{};
        // E is reached only through the chain C -> E; depth first keeps discovery order.
        const QRect e(105, 290, 150, 40);
        QTest::newRow("chain") << QList<QRect>{e, a, c, b} << 1 << QList<int>{3, 2, 0};
        QTest::newRow("alone") << QList<QRect>{a} << 0 << QList<int>{};
    }
    void grupa()
    {
        QFETCH(QList<QRect>, notatki);
        QFETCH(int, src);
        QFETCH(QList<int>, grupa);
        QCOMPARE(TPrzyciaganie::Grupa(src, notatki), grupa);
    }
};

QTEST_GUILESS_MAIN(TstPrzyciaganie)
#include "tst_przyciaganie.moc"
