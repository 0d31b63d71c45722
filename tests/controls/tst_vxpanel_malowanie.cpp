// The resizable panel's painting: its own frame and colour, or what its owner draws instead.

#include "TColor.h"
#include "TestPanelu.h"

#include <QPainter>

#include <memory>

class TstVxPanelMalowanie final : public TTestPanelu
{
    Q_OBJECT

private slots:
    void wlasneMalowanie_data();
    void wlasneMalowanie();
    void malowaniePrzezWlasciciela();
};

void TstVxPanelMalowanie::wlasneMalowanie_data()
{
    QTest::addColumn<int>("grubosc");
    QTest::addColumn<int>("ramka"); // pixels of frame along each edge

    QTest::newRow("pen 0") << 0 << 1;
    QTest::newRow("pen 1") << 1 << 1;
    QTest::newRow("pen 2") << 2 << 2;
    QTest::newRow("pen 3") << 3 << 3;
}

// The frame is the outermost pixels, as many as the pen is wide, the rest the panel's colour.
void TstVxPanelMalowanie::wlasneMalowanie()
{
    QFETCH(int, grubosc);
    QFETCH(int, ramka);

    TVxPanel p;
    p.resize(30, 20);
    p.SetMyPaint(true);
    p.SetColor(Kolor::clYellow);
    p.SetMyBevelPen(QPen(Qt::blue, grubosc, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.SetCaption(QStringLiteral("nie widać"));
    const QImage o = p.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool brzeg = x < ramka || y < ramka || x >= 30 - ramka || y >= 20 - ramka;
            QCOMPARE(o.pixel(x, y), brzeg ? qRgb(0, 0, 255) : qRgb(255, 255, 0));
        }
}

void TstVxPanelMalowanie::malowaniePrzezWlasciciela()
{
    TVxPanel p;
    p.resize(30, 20);
    p.SetMyPaint(true);
    p.SetColor(Kolor::clYellow);
    p.SetDefaultDrawing(false);
    int wywolania = 0;
    p.OnPaint = [&](TVxPanel *Sender) {
        ++wywolania;
        QPainter(Sender).fillRect(5, 5, 2, 2, Qt::red);
    };
    QImage o = p.grab().toImage();
    QCOMPARE(wywolania, 1);
    QCOMPARE(o.pixel(5, 5), qRgb(255, 0, 0));
    // The panel itself drew neither its frame nor its colour.
    QVERIFY(o.pixel(0, 0) != qRgb(0, 0, 0));
    QVERIFY(o.pixel(10, 10) != qRgb(255, 255, 0));
}

QTEST_MAIN(TstVxPanelMalowanie)
#include "tst_vxpanel_malowanie.moc"
