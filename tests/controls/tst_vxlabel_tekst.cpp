// The gradient label's caption, checked on pixels: its place and turn, letters painted with
// a gradient, the size it takes, and the fonts equal labels share.

#include "TBitmapa.h"
#include "TestEtykiety.h"
#include "ut_graf.h"

#include <QFontMetrics>
#include <QTest>
#include <QTransform>

using namespace ut_graf;

class TstVxLabelTekst final : public QObject
{
    Q_OBJECT

private slots:
    void polozenieTekstu_data();
    void polozenieTekstu();
    void obrotEtykiety_data();
    void obrotEtykiety();
    void literyGradientem();
    void autoSize();
    void rownaCzcionkaWspolna();
};

void TstVxLabelTekst::polozenieTekstu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("wyrownanie");
    QTest::addColumn<int>("uklad");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<QString>("x"); // expected origin: l, r, c for left, right, centre rules
    QTest::addColumn<QString>("y");

    const int lewo = TVxLabel::taLeftJustify;
    const int prawo = TVxLabel::taRightJustify;
    const int srodek = TVxLabel::taCenter;
    const int gora = TVxLabel::tlTop;
    const QString w = QStringLiteral("Wiszka");
    QTest::newRow("left top 4 2") << w << lewo << gora << 4 << 2 << "px" << "py";
    QTest::newRow("right 3") << w << prawo << gora << 3 << 1 << "W-tw-px" << "py";
    QTest::newRow("centre ignores offset") << w << srodek << gora << 9 << 1 << "(W-tw)/2" << "py";
    QTest::newRow("bottom 2") << w << lewo << int(TVxLabel::tlBottom) << 1 << 2 << "px" << "H-th-py";
    QTest::newRow("middle ignores offset") << w << lewo << int(TVxLabel::tlCenter) << 1 << 7 << "px" << "(H-th)/2";
    QTest::newRow("-1 -1 centres") << w << lewo << gora << -1 << -1 << "(W-tw)/2" << "(H-th)/2";
    QTest::newRow("-1 in x alone is an offset") << w << lewo << gora << -1 << 1 << "px" << "py";
    QTest::newRow("-1 in y alone is an offset") << w << lewo << gora << 1 << -1 << "px" << "py";
    QTest::newRow("right with a line break") << "Ab\nWiszka" << prawo << gora << 3 << 1 << "W-tw-px" << "py";
    QTest::newRow("centre wider than the label")
        << "Wiszka wiszka wiszka" << srodek << gora << 1 << 1 << "(W-tw)/2" << "py";
}

// The label's picture must be the text laid out where the rules put it: compared with a
// reference picture that shows the whole text well inside, shifted to that origin.
void TstVxLabelTekst::polozenieTekstu()
{
    QFETCH(QString, tekst);
    QFETCH(int, wyrownanie);
    QFETCH(int, uklad);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(QString, x);
    QFETCH(QString, y);

    const int W = 80;
    const int H = 32;
    auto l = etykieta(QSize(W, H), tekst);
    l->SetAlignment(TVxLabel::TAlignment(wyrownanie));
    l->SetLayout(TVxLabel::TTextLayout(uklad));
    l->SetPrzesTekstuX(px);
    l->SetPrzesTekstuY(py);

    const QFontMetrics fm(l->FontQt());
    const int tw = fm.horizontalAdvance(tekst);
    const int th = fm.height();
    const QHash<QString, int> reguly = {
        {"px", px}, {"py", py}, {"W-tw-px", W - tw - px}, {"(W-tw)/2", (W - tw) / 2},
        {"H-th-py", H - th - py}, {"(H-th)/2", (H - th) / 2},
    };
    const int ox = reguly.value(x);
    const int oy = reguly.value(y);

    const int margines = 10;
    auto wzor = etykieta(QSize(tw + 2 * margines, 2 * th + 2 * margines), tekst);
    wzor->SetPrzesTekstuX(margines);
    wzor->SetPrzesTekstuY(margines);

    const QImage o = obraz(*l);
    const QImage w = obraz(*wzor);
    const QRgb tlo = rgb(Kolor::clYellow);
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i) {
            const QPoint z(i - ox + margines, j - oy + margines);
            const QRgb oczekiwany = w.rect().contains(z) ? w.pixel(z) : tlo;
            if (o.pixel(i, j) != oczekiwany)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs (origin %3,%4)").arg(i).arg(j).arg(ox).arg(oy)));
        }
}

void TstVxLabelTekst::obrotEtykiety_data()
{
    QTest::addColumn<int>("obrot");
    QTest::addColumn<int>("kat");

    QTest::newRow("ob90") << int(ob90) << 90;
    QTest::newRow("ob180") << int(ob180) << 180;
    QTest::newRow("ob270") << int(ob270) << 270;
}

// A turned label shows the unturned picture of the swapped size, turned clockwise.
void TstVxLabelTekst::obrotEtykiety()
{
    QFETCH(int, obrot);
    QFETCH(int, kat);

    const bool bokiem = kat != 180;
    const auto przygotuj = [](TVxLabel &l) {
        l.SetAutoSize(false);
        l.SetTypGradientuTla(tgPionowy);
        l.SetTypGradientuLiter(tgPoziomy);
        l.SetKolorLiter1(Kolor::clYellow);
        l.SetCaption(QStringLiteral("Ab"));
    };
    TVxLabel prosta;
    przygotuj(prosta);
    prosta.resize(bokiem ? 20 : 40, bokiem ? 40 : 20);
    TVxLabel obrocona;
    przygotuj(obrocona);
    obrocona.resize(40, 20);
    obrocona.SetObrot(TUT_BMPObrot(obrot));

    const QImage oczekiwany = obraz(prosta).transformed(QTransform().rotate(kat));
    QCOMPARE(obraz(obrocona), oczekiwany);
}

void TstVxLabelTekst::literyGradientem()
{
    auto l = etykieta(QSize(60, 20), QStringLiteral("WWW"));
    l->SetTypGradientuLiter(tgPoziomy);
    l->SetKolorLiter1(Kolor::clRed);
    l->SetKolorLiter2(Kolor::clBlue);
    TBitmapa gradient(60, 1);
    GradientPoziomy(gradient, Kolor::clRed, Kolor::clBlue);

    const QImage o = obraz(*l);
    int litery = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb p = o.pixel(x, y);
            if (p == rgb(Kolor::clYellow))
                continue;
            // No fringe: a pixel is background or the letters' colour for its column.
            QCOMPARE(p, gradient.Obraz.pixel(x, 0));
            ++litery;
        }
    QVERIFY(litery > 30);
}

void TstVxLabelTekst::autoSize()
{
    TVxLabel l;
    l.move(100, 10);
    const QFontMetrics fm(l.FontQt());
    const QSize wiszka = fm.boundingRect(QRect(), Qt::TextShowMnemonic, QStringLiteral("Wiszka")).size();
    l.SetCaption(QStringLiteral("Wiszka"));
    QCOMPARE(l.size(), wiszka);
    QCOMPARE(l.height(), 13);
    QCOMPARE(l.pos(), QPoint(100, 10));

    // Right aligned, the right edge stays; an empty caption keeps a line's height.
    l.SetAlignment(TVxLabel::taRightJustify);
    const int prawa = l.geometry().right();
    l.SetCaption(QString());
    QCOMPARE(l.geometry().right(), prawa);
    QCOMPARE(l.height(), 13);
    QVERIFY(l.width() > 0);

    // Mnemonic prefixes take no room; offsets and turn change nothing.
    l.SetCaption(QStringLiteral("&Wiszka"));
    l.SetPrzesTekstuX(9);
    l.SetObrot(ob90);
    QCOMPARE(l.size(), wiszka);

    // Word wrap breaks at the width the label has, one word a line here.
    l.SetAutoSize(false);
    l.resize(40, 13);
    l.SetWordWrap(true);
    l.SetCaption(QStringLiteral("jeden dwa trzy"));
    l.SetAutoSize(true);
    QVERIFY(l.width() <= 40);
    QCOMPARE(l.height(), 3 * 13);

    // A larger font lays the caption out again at once.
    TFont duza;
    duza.Size = 16;
    l.SetWordWrap(false);
    l.SetFont(duza);
    QCOMPARE(l.size(), QFontMetrics(duza.doQFont()).boundingRect(QRect(), Qt::TextShowMnemonic,
                                                                    QStringLiteral("jeden dwa trzy")).size());
    QVERIFY(l.height() > 13);
}

void TstVxLabelTekst::rownaCzcionkaWspolna()
{
    // Labels with equal fonts draw with one shared copy, whatever the colour; another face
    // or size is a font of its own.
    TFont a;
    TFont b;
    b.Color = Kolor::clRed;
    QVERIFY(a.doQFont().isCopyOf(b.doQFont()));
    b.ustaw(TFont::fsBold, true);
    QVERIFY(!a.doQFont().isCopyOf(b.doQFont()));
    QVERIFY(b.doQFont().bold());
    TVxLabel l1;
    TVxLabel l2;
    l2.SetFont(b);
    l1.SetFont(b);
    QVERIFY(l1.FontQt().isCopyOf(l2.FontQt()));
}

QTEST_MAIN(TstVxLabelTekst)
#include "tst_vxlabel_tekst.moc"
