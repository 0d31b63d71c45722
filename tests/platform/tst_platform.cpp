/*
 * Checks the value conversions and window geometry of the platform layer: colours, font size,
 * dates as day counts, and fitting a window to the monitors. Most tests are tables of rows, with
 * monitors passed in as rectangles, so results don't depend on the real screen. The limits are
 * applied in a fixed order, size, then place, then monitor, each step using the result of the one
 * before. The clock override outlives a call, so the test that sets it also clears it.
 */
#include "TColor.h"
#include "TFont.h"
#include "TPulpit.h"
#include "Zegar.h"

#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <climits>

class TstPlatform : public QObject
{
    Q_OBJECT
private slots:
    void kolorDoRGB_data()
    {
        QTest::addColumn<TColor>("kolor");
        QTest::addColumn<QColor>("rgb");
        // Red sits in the lowest byte, then green, then blue: 33023 = 255 + 128 * 256, so red 255,
        // green 128, blue 0.
        QTest::newRow("orange") << TColor(33023) << QColor(255, 128, 0);
        QTest::newRow("grey") << TColor(8421504) << QColor(128, 128, 128);
        QTest::newRow("maroon") << Kolor::clMaroon << QColor(128, 0, 0);
        QTest::newRow("navy") << Kolor::clNavy << QColor(0, 0, 128);
    }
    void kolorDoRGB()
    {
        QFETCH(TColor, kolor);
        QFETCH(QColor, rgb);
        QCOMPARE(Kolor::DoRGB(kolor), rgb);
        QCOMPARE(Kolor::ZRGB(rgb), kolor);
    }
    void kolorSystemowyZPalety()
    {
        QVERIFY(Kolor::JestSystemowy(Kolor::clBtnFace));
        // System colours have no fixed RGB; they follow the application's palette, so the expected
        // value is read from there too.
        QCOMPARE(Kolor::DoRGB(Kolor::clBtnFace), QGuiApplication::palette().color(QPalette::Button));
        QCOMPARE(Kolor::DoRGB(Kolor::clWindow), QGuiApplication::palette().color(QPalette::Base));
    }
    void fontOsiemPunktowToJedenasciePikseli()
    {
        TFont f;
        f.ustaw(TFont::fsBold, true);
        // At 96 dots per inch 8 points make 8 * 96 / 72 = 10.67, which rounds to 11.
        QCOMPARE(f.pikseli(), 11);
        const QFont q = f.doQFont();
        QCOMPARE(q.pixelSize(), 11);
        QVERIFY(q.bold());
        QVERIFY(!q.italic());
        f.ustaw(TFont::fsBold, false);
        // Style holds the flags as bits, so clearing the only one set brings it back to 0.
        QCOMPARE(f.Style, 0);
    }
    void zegar_data()
    {
        QTest::addColumn<QDateTime>("dt");
        QTest::addColumn<double>("dni");
        QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        // Whole days count from 30 December 1899 and the fraction is the time of day: two days
        // later at noon is 2.5.
        QTest::newRow("noon") << QDateTime(QDate(1900, 1, 1), QTime(12, 0)) << 2.5;
        QTest::newRow("2026") << QDateTime(QDate(2026, 12, 15), QTime(18, 0)) << 46371.75;
    }
    void zegar()
    {
        QFETCH(QDateTime, dt);
        QFETCH(double, dni);
        QCOMPARE(Zegar::ZDateTime(dt), dni);
        QCOMPARE(Zegar::DoDateTime(dni), dt);
    }
    void naPulpicie_data()
    {
        QTest::addColumn<QList<QRect>>("monitory");
        QTest::addColumn<QRect>("okno");
        QTest::addColumn<QPoint>("wynik");
        const QList<QRect> jeden{{0, 0, 800, 600}};
        const QList<QRect> obok{{0, 0, 800, 1000}, {800, 0, 800, 1000}};
        const QList<QRect> rozne{{0, 0, 800, 1000}, {800, 0, 800, 600}};
        // A window that overlaps a monitor even partly keeps its place. One that overlaps none is
        // moved, and an axis that was in range keeps its value.
        QTest::newRow("inside") << jeden << QRect(100, 50, 200, 150) << QPoint(100, 50);
        QTest::newRow("left at the width") << jeden << QRect(800, 50, 200, 150) << QPoint(0, 50);
        QTest::newRow("top at the height") << jeden << QRect(100, 600, 200, 150) << QPoint(100, 0);
        QTest::newRow("partly off to the left") << jeden << QRect(-50, 50, 200, 150) << QPoint(-50, 50);
        QTest::newRow("partly off to the right") << jeden << QRect(700, 500, 200, 150) << QPoint(700, 500);
        QTest::newRow("wholly left") << jeden << QRect(-300, 50, 200, 150) << QPoint(0, 50);
        QTest::newRow("wholly above") << jeden << QRect(100, -400, 200, 150) << QPoint(100, 0);
        QTest::newRow("off a corner") << jeden << QRect(-900, -900, 200, 150) << QPoint(0, 0);
        QTest::newRow("wider than the monitor") << jeden << QRect(-2000, 50, 1000, 150) << QPoint(0, 50);
        QTest::newRow("on the right monitor") << obok << QRect(1000, 100, 200, 150) << QPoint(1000, 100);
        QTest::newRow("across both") << obok << QRect(700, 100, 200, 150) << QPoint(700, 100);
        // Beyond the right edge of the whole desktop x goes back to 0, on the left monitor, not to
        // the edge of the nearest one.
        QTest::newRow("past the desktop's right") << obok << QRect(1600, 100, 200, 150) << QPoint(0, 100);
        QTest::newRow("past the desktop's bottom") << obok << QRect(1000, 1000, 200, 150) << QPoint(1000, 0);
        // The window is inside the desktop's bounds but on no monitor, and the shorter move wins.
        // Here 200 up to y = 600 - 100 beats 400 left; in the next row 220 left to x = 800 - 200
        // beats 350 up.
        QTest::newRow("gap under the smaller") << rozne << QRect(1000, 700, 200, 100) << QPoint(1000, 500);
        QTest::newRow("gap beside the larger") << rozne << QRect(820, 900, 200, 50) << QPoint(600, 900);
        // With no monitors there is nothing to fit to, so the place comes back unchanged.
        QTest::newRow("no monitors") << QList<QRect>() << QRect(5000, 5000, 200, 150) << QPoint(5000, 5000);
    }
    void naPulpicie()
    {
        QFETCH(QList<QRect>, monitory);
        QFETCH(QRect, okno);
        QFETCH(QPoint, wynik);
        QCOMPARE(TPulpit::NaPulpicie(okno, monitory), wynik);
    }
    // What a stored file may ask of a window's size and place, up to the integer limits: no
    // larger than the desktop, no farther off it than its own size, and then on a monitor.
    void ograniczenia_data()
    {
        QTest::addColumn<QList<QRect>>("monitory");
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<QPoint>("miejsce");
        QTest::addColumn<QSize>("rozmiarWynik");
        QTest::addColumn<QPoint>("miejsceWynik");
        const QList<QRect> jeden{{0, 0, 800, 600}};
        const QList<QRect> obok{{-800, 0, 800, 1000}, {0, 0, 800, 600}};
        const QSize zwykly(200, 150);
        QTest::newRow("as stored") << jeden << zwykly << QPoint(100, 50) << zwykly << QPoint(100, 50);
        QTest::newRow("partly off kept") << jeden << zwykly << QPoint(-50, 550) << zwykly << QPoint(-50, 550);
        QTest::newRow("100000-square") << jeden << QSize(100000, 100000) << QPoint(10, 10) << QSize(800, 600)
                                       << QPoint(10, 10);
        QTest::newRow("size-INT_MAX") << jeden << QSize(INT_MAX, INT_MAX) << QPoint(0, 0) << QSize(800, 600)
                                      << QPoint(0, 0);
        // Negative sizes become 0, not a positive minimum.
        QTest::newRow("size-INT_MIN") << jeden << QSize(INT_MIN, -1) << QPoint(0, 0) << QSize(0, 0) << QPoint(0, 0);
        QTest::newRow("place-INT_MAX") << jeden << zwykly << QPoint(INT_MAX, INT_MAX) << zwykly << QPoint(800, 600);
        // The farthest place to the left or above is the window's own size off the desktop, here
        // -200 and -150; to the right or below it is the desktop's edge, 800 and 600.
        QTest::newRow("place-INT_MIN") << jeden << zwykly << QPoint(INT_MIN, INT_MIN) << zwykly << QPoint(-200, -150);
        QTest::newRow("huge-negative") << jeden << zwykly << QPoint(-1000000000, 50) << zwykly << QPoint(-200, 50);
        QTest::newRow("both-INT_MIN") << jeden << QSize(INT_MAX, INT_MAX) << QPoint(INT_MIN, INT_MIN)
                                      << QSize(800, 600) << QPoint(-800, -600);
        // The desktop is the rectangle around both monitors, x from -800 to 800 and y from 0 to
        // 1000. The width is therefore cut to 1600, and the lowest x is -800 - 1600 = -2400.
        QTest::newRow("two-monitors") << obok << QSize(INT_MAX, 5000) << QPoint(INT_MIN, INT_MAX)
                                      << QSize(1600, 1000) << QPoint(-2400, 1000);
        // Without monitors QWIDGETSIZE_MAX stands in as the bound on each side, so the lowest x is
        // minus that bound minus the width, which is already cut to the same number.
        QTest::newRow("no-monitors") << QList<QRect>() << QSize(INT_MAX, 100) << QPoint(INT_MIN, INT_MAX)
                                     << QSize(QWIDGETSIZE_MAX, 100) << QPoint(-2 * QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    void ograniczenia()
    {
        QFETCH(QList<QRect>, monitory);
        QFETCH(QSize, rozmiar);
        QFETCH(QPoint, miejsce);
        QFETCH(QSize, rozmiarWynik);
        QFETCH(QPoint, miejsceWynik);
        const QSize s = TPulpit::OgraniczRozmiar(rozmiar, monitory);
        QCOMPARE(s, rozmiarWynik);
        // The place is limited with the size already cut, as its lower bound depends on it; the
        // raw INT_MAX would give a different bound.
        const QPoint p = TPulpit::OgraniczMiejsce(miejsce, s, monitory);
        QCOMPARE(p, miejsceWynik);
        if (monitory.isEmpty())
            return;
        // An empty rectangle intersects nothing, so a 0 by 0 window is tested as one pixel.
        const QRect okno(TPulpit::NaPulpicie(QRect(p, s), monitory), s.expandedTo(QSize(1, 1)));
        QVERIFY(std::any_of(monitory.begin(), monitory.end(), [&](const QRect &m) { return m.intersects(okno); }));
    }
    void zegarUstawionyRecznie()
    {
        Zegar::UstawTeraz(1234.5);
        QCOMPARE(Zegar::Teraz(), 1234.5);
        // An empty optional returns to the real clock; otherwise later code in this process would
        // still get 1234.5.
        Zegar::UstawTeraz(std::nullopt);
        // Day 40000 falls in July 2009, so a real clock is well past it and the set value far
        // below.
        QVERIFY(Zegar::Teraz() > 40000);
    }
};

// The palette tests need a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
