// The drawing routines, checked on pixels: gradients, turned pictures, the text stencil
// and sharp drawing at a scale.

#include "TBitmapa.h"
#include "TColor.h"
#include "TFont.h"
#include "ut_graf.h"

#include <QTest>

#include <array>

using namespace ut_graf;

namespace {

// The three bytes of a 24-bit pixel, in memory order.
std::array<int, 3> bajty(const QImage &Obraz, int X, int Y)
{
    const uchar *p = Obraz.constScanLine(Y) + 3 * X;
    return {p[0], p[1], p[2]};
}

} // namespace

// Each test draws into a TBitmapa in memory and reads its pixels back, so no window is needed.
class TstRysowanie final : public QObject
{
    Q_OBJECT

private slots:
    void gradient_data();
    void gradient();
    void obrot_data();
    void obrot();
    void maskaTrafiaWRogProstokata();
    void ostroPrzySkali_data();
    void ostroPrzySkali();
};

void TstRysowanie::gradient_data()
{
    QTest::addColumn<bool>("poziomy");
    QTest::addColumn<int>("czerwony1");
    QTest::addColumn<int>("czerwony2");
    QTest::addColumn<QList<int>>("czerwone");
    QTest::addColumn<QList<int>>("zielone"); // green runs the other way

    // The distance is divided by the number of pixels, not by one less, so the second colour
    // itself is not reached. Over 4 pixels the red steps are 0, 63.75, 127.5 and 191.25, which
    // round to 0, 64, 128 and 191.
    QTest::newRow("horizontal 0..255 over 4") << true << 0 << 255 << QList<int>{0, 64, 128, 191}
                                              << QList<int>{255, 191, 127, 64};
    QTest::newRow("horizontal 255..0 over 2") << true << 255 << 0 << QList<int>{255, 127} << QList<int>{0, 128};
    // It is the distance from the first colour that is rounded, not the final value. Red moves by
    // 2.5, 5 and 7.5, giving 2, 5 and 8; green moves by the same amounts downwards, giving 8, 5
    // and 2.
    QTest::newRow("ties round to even") << true << 0 << 10 << QList<int>{0, 2, 5, 8} << QList<int>{10, 8, 5, 2};
    QTest::newRow("vertical 0..255 over 4") << false << 0 << 255 << QList<int>{0, 64, 128, 191}
                                            << QList<int>{255, 191, 127, 64};
    QTest::newRow("vertical 255..0 over 2") << false << 255 << 0 << QList<int>{255, 127} << QList<int>{0, 128};
}

void TstRysowanie::gradient()
{
    QFETCH(bool, poziomy);
    QFETCH(int, czerwony1);
    QFETCH(int, czerwony2);
    QFETCH(QList<int>, czerwone);
    QFETCH(QList<int>, zielone);

    const int n = int(czerwone.size());
    const int poprzek = 3;
    TBitmapa b(poziomy ? n : poprzek, poziomy ? poprzek : n);
    // Blue 7 throughout shows which byte each channel lands in.
    const TColor k1 = czerwony1 | (czerwony2 << 8) | (7 << 16);
    // TColor keeps red in the low byte, then green, then blue. Red and green are crossed between
    // the two colours, so a swap of these channels shows up in the pixels.
    const TColor k2 = czerwony2 | (czerwony1 << 8) | (7 << 16);
    if (poziomy)
        GradientPoziomy(b, k1, k2);
    else
        GradientPionowy(b, k1, k2);

    // Checked first, because the raw bytes below are expected as blue, green, red.
    QCOMPARE(b.Obraz.format(), QImage::Format_BGR888);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < poprzek; ++j) {
            // i runs along the gradient and j across it, where the colour must not change.
            const int x = poziomy ? i : j;
            const int y = poziomy ? j : i;
            const std::array<int, 3> oczekiwane = {7, zielone[i], czerwone[i]};
            QCOMPARE(bajty(b.Obraz, x, y), oczekiwane);
        }
}

void TstRysowanie::obrot_data()
{
    QTest::addColumn<int>("obrot");
    QTest::addColumn<QStringList>("wynik");

    // The source is "abc" over "def".
    QTest::newRow("ob90") << int(ob90) << QStringList{"da", "eb", "fc"};
    QTest::newRow("ob180") << int(ob180) << QStringList{"fed", "cba"};
    QTest::newRow("ob270") << int(ob270) << QStringList{"cf", "be", "ad"};
    // The target keeps its single pixel and its size, as the source is not copied when there is no
    // turn.
    QTest::newRow("ob0 leaves D") << int(ob0) << QStringList{"z"};
}

void TstRysowanie::obrot()
{
    QFETCH(int, obrot);
    QFETCH(QStringList, wynik);

    // Gives each letter its own colour, since the red channel is the letter's code: a is 97, 158,
    // 35.
    const auto kolor = [](QChar c) { return qRgb(c.unicode(), 255 - c.unicode(), 3 * c.unicode() % 256); };
    TBitmapa s(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            s.Obraz.setPixel(x, y, kolor(QChar(QLatin1Char("abcdef"[3 * y + x]))));
    // Starts with a size that no turned picture has, so a turn must resize it. Its z colour shows
    // whether ob0 left it alone.
    TBitmapa d(1, 1);
    d.Obraz.setPixel(0, 0, kolor(QLatin1Char('z')));
    d.TransparentColor = Kolor::clFuchsia;
    d.Transparent = true;

    ObrocBitmape(s, d, TUT_BMPObrot(obrot));

    // The expected strings also give the size: a quarter turn makes the 3 x 2 source 2 wide and 3
    // high.
    QCOMPARE(d.Width(), int(wynik.first().size()));
    QCOMPARE(d.Height(), int(wynik.size()));
    for (int y = 0; y < d.Height(); ++y)
        for (int x = 0; x < d.Width(); ++x)
            QCOMPARE(d.Obraz.pixel(x, y), kolor(wynik[y][x]));
    QCOMPARE(d.TransparentColor, Kolor::clFuchsia);
    QVERIFY(d.Transparent);
}

void TstRysowanie::maskaTrafiaWRogProstokata()
{
    // The stencil of a rectangle away from the origin must look exactly like the one at
    // the origin, moved: nothing drawn twice as far, nothing left white.
    const QRect rc(7, 5, 40, 20);
    // The smaller picture is exactly as big as rc, so its pixel (0, 0) answers to (7, 5) here and
    // (39, 19) to (46, 24).
    TBitmapa wRogu(60, 40);
    TBitmapa wPoczatku(40, 20);
    for (TBitmapa *b : {&wRogu, &wPoczatku}) {
        GradientPionowy(*b, Kolor::clNavy, Kolor::clAqua);
        b->Font = TFont().doQFont();
    }
    RysujTekstMaska(wRogu, rc, QStringLiteral("Hej"), 2, 1, Kolor::clMaroon, Kolor::clGreen, true,
                    Kolor::clMaroon, false);
    RysujTekstMaska(wPoczatku, QRect(0, 0, 40, 20), QStringLiteral("Hej"), 2, 1, Kolor::clMaroon,
                    Kolor::clGreen, true, Kolor::clMaroon, false);

    // A fresh copy of the background, because wRogu has been drawn over. It needs the same height,
    // as the gradient's steps depend on it.
    TBitmapa tlo(60, 40);
    GradientPionowy(tlo, Kolor::clNavy, Kolor::clAqua);
    const QRgb wypelnienie = Kolor::DoRGB(Kolor::clGreen).rgb();
    int litery = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb p = wRogu.Obraz.pixel(x, y);
            if (!rc.contains(x, y)) {
                QCOMPARE(p, tlo.Obraz.pixel(x, y));
                continue;
            }
            // The small picture serves only as a map of the glyphs, for its gradient is steeper
            // and its colours differ. This works only while the gradient does not pass through the
            // fill colour.
            const bool glif = wPoczatku.Obraz.pixel(x - rc.left(), y - rc.top()) != wypelnienie;
            // The glyphs let the picture underneath through, the rest is the fill colour.
            QCOMPARE(p, glif ? tlo.Obraz.pixel(x, y) : wypelnienie);
            litery += glif;
        }
    // Without this, two pictures with nothing but fill in the rectangle would agree and pass.
    QVERIFY(litery > 20);
}

void TstRysowanie::ostroPrzySkali_data()
{
    QTest::addColumn<int>("litery");
    QTest::newRow("plain letters") << int(tgBrak);
    QTest::newRow("gradient letters") << int(tgPoziomy);
}

// On a screen scaled by 2 the picture holds twice the pixels each way, drawn at device
// resolution: a picture drawn at 1 and blown up would be all 2 x 2 blocks of one colour.
void TstRysowanie::ostroPrzySkali()
{
    QFETCH(int, litery);
    // The size is given in logical units: 40 x 20 at a ratio of 2 makes 80 x 40 pixels. The text
    // rectangle below uses the same units.
    TBitmapa t(40, 20, 2.0);
    t.Font = QFont(QStringLiteral("DejaVu Sans"), 8);
    RysujTekstGradient(t, QStringLiteral("Ab"), QRect(0, 0, 40, 20), 2, 2, Kolor::clBlack,
                       Kolor::clBlue, Kolor::clYellow, Kolor::clYellow, Kolor::clWhite,
                       Kolor::clFuchsia, tgBrak, TUT_TypGradientu(litery), false, false);
    QCOMPARE(t.Obraz.size(), QSize(80, 40));
    QCOMPARE(t.Obraz.devicePixelRatio(), 2.0);
    const QImage o = t.Obraz.convertToFormat(QImage::Format_RGB32);
    int mieszane = 0;
    for (int y = 0; y < 40; y += 2)
        for (int x = 0; x < 80; x += 2) {
            // Steps of 2 keep to the blocks an enlarged picture would have, so such a picture
            // would count none as mixed.
            const QRgb p = o.pixel(x, y);
            if (o.pixel(x + 1, y) != p || o.pixel(x, y + 1) != p || o.pixel(x + 1, y + 1) != p)
                ++mieszane;
        }
    QVERIFY2(mieszane > 5, qPrintable(QString::number(mieszane)));

    // Built without a size or ratio, so the turn has to supply both: 80 x 40 pixels become 40 x
    // 80, still at 2.
    TBitmapa obrocona;
    ObrocBitmape(t, obrocona, ob90);
    QCOMPARE(obrocona.Obraz.size(), QSize(40, 80));
    QCOMPARE(obrocona.Obraz.devicePixelRatio(), 2.0);
}

QTEST_MAIN(TstRysowanie)
#include "tst_rysowanie.moc"
