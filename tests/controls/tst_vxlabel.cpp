// The gradient label, checked on pixels: its properties, its text's place and turn, its
// transparency, its size and the fonts it shares.

#include "TBitmapa.h"
#include "TColor.h"
#include "VxLabel.h"
#include "ut_graf.h"

#include <QFontMetrics>
#include <QMetaProperty>
#include <QPainter>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <memory>

using namespace ut_graf;

namespace {

QImage obraz(QWidget &W)
{
    return W.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A label that paints a plain background, so its pictures can be compared when shifted.
std::unique_ptr<TVxLabel> etykieta(QSize Rozmiar, const QString &Tekst)
{
    auto l = std::make_unique<TVxLabel>();
    l->SetAutoSize(false);
    l->resize(Rozmiar);
    l->SetTypGradientuTla(tgBrak);
    l->SetKolorTla1(Kolor::clYellow);
    l->SetCaption(Tekst);
    return l;
}

QRgb rgb(TColor Kolor)
{
    return Kolor::DoRGB(Kolor).rgb();
}

} // namespace

class TstVxLabel final : public QObject
{
    Q_OBJECT

private slots:
    void wlasciwosci_data();
    void wlasciwosci();
    void poczatkowyWyglad();
    void polozenieTekstu_data();
    void polozenieTekstu();
    void obrotEtykiety_data();
    void obrotEtykiety();
    void literyGradientem();
    void przezroczystosc_data();
    void przezroczystosc();
    void setterMalujeOdRazu();
    void autoSize();
    void rownaCzcionkaWspolna();
};

void TstVxLabel::wlasciwosci_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("poczatkowa");
    QTest::addColumn<QString>("nowa");

    QTest::newRow("KolorLiter1") << "KolorLiter1" << "0" << "255";
    QTest::newRow("KolorLiter2") << "KolorLiter2" << "16777215" << "1";
    QTest::newRow("KolorTla1") << "KolorTla1" << "255" << "8421504";
    QTest::newRow("KolorTla2") << "KolorTla2" << "65280" << "33023";
    QTest::newRow("KolorTransparentL") << "KolorTransparentL" << "128" << "2";
    QTest::newRow("KolorTransparentT") << "KolorTransparentT" << "32768" << "3";
    QTest::newRow("TypGradientuTla") << "TypGradientuTla" << "tgPoziomy" << "tgPionowy";
    QTest::newRow("TypGradientuLiter") << "TypGradientuLiter" << "tgBrak" << "tgPoziomy";
    QTest::newRow("PrzesTekstuX") << "PrzesTekstuX" << "1" << "-1";
    QTest::newRow("PrzesTekstuY") << "PrzesTekstuY" << "1" << "3";
    QTest::newRow("Obrot") << "Obrot" << "ob0" << "ob270";
    QTest::newRow("Caption") << "Caption" << "" << "<title>";
    QTest::newRow("Alignment") << "Alignment" << "taLeftJustify" << "taCenter";
    QTest::newRow("Layout") << "Layout" << "tlTop" << "tlCenter";
}

// Each property is reachable by name, enumerations by their members' names, as the
// storage component streams them.
void TstVxLabel::wlasciwosci()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, poczatkowa);
    QFETCH(QString, nowa);

    TVxLabel l;
    const QMetaObject *mo = l.metaObject();
    const int i = mo->indexOfProperty(nazwa.toLatin1().constData());
    QVERIFY(i >= 0);
    const QMetaProperty p = mo->property(i);
    const auto jakoTekst = [&] {
        const QVariant v = p.read(&l);
        return p.isEnumType() ? QString::fromLatin1(p.enumerator().valueToKey(v.toInt())) : v.toString();
    };
    QCOMPARE(jakoTekst(), poczatkowa);
    const QVariant v = p.isEnumType() ? QVariant(p.enumerator().keyToValue(nowa.toLatin1().constData()))
                                      : QVariant(nowa);
    QVERIFY(p.write(&l, v));
    QCOMPARE(jakoTekst(), nowa);
}

void TstVxLabel::poczatkowyWyglad()
{
    TVxLabel l;
    QCOMPARE(l.size(), QSize(40, 20));
    QVERIFY(l.AutoSize());
    QVERIFY(!l.Transparent());
    l.SetAutoSize(false);
    l.SetCaption(QStringLiteral("Wiszka"));
    const QImage o = obraz(l);

    // Row 19 lies below the text: the gradient from red to lime, short of lime at the end.
    for (int x = 0; x < 40; ++x) {
        const int czerwony = 255 + int(std::nearbyint(-255.0 / 40 * x));
        const int zielony = int(std::nearbyint(255.0 / 40 * x));
        QCOMPARE(o.pixel(x, 19), qRgb(czerwony, zielony, 0));
    }
    // Black letters, whose ink starts one pixel in from the corner at the earliest.
    QRect tusz;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (qRed(o.pixel(x, y)) < 40 && qGreen(o.pixel(x, y)) < 40)
                tusz |= QRect(x, y, 1, 1);
    QVERIFY(!tusz.isEmpty());
    QVERIFY(tusz.left() >= 1 && tusz.top() >= 1);
    QVERIFY(tusz.top() <= 5);
}

void TstVxLabel::polozenieTekstu_data()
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
void TstVxLabel::polozenieTekstu()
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

void TstVxLabel::obrotEtykiety_data()
{
    QTest::addColumn<int>("obrot");
    QTest::addColumn<int>("kat");

    QTest::newRow("ob90") << int(ob90) << 90;
    QTest::newRow("ob180") << int(ob180) << 180;
    QTest::newRow("ob270") << int(ob270) << 270;
}

// A turned label shows the unturned picture of the swapped size, turned clockwise.
void TstVxLabel::obrotEtykiety()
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

void TstVxLabel::literyGradientem()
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

void TstVxLabel::przezroczystosc_data()
{
    QTest::addColumn<int>("tlo");
    QTest::addColumn<bool>("przezroczysta");

    QTest::newRow("plain, see-through") << int(tgBrak) << true;
    QTest::newRow("plain, opaque") << int(tgBrak) << false;
    QTest::newRow("gradient, see-through") << int(tgPoziomy) << true;
    QTest::newRow("gradient, opaque") << int(tgPoziomy) << false;
}

// On a parent of a colour the label never paints, see-through pixels show as that colour.
void TstVxLabel::przezroczystosc()
{
    QFETCH(int, tlo);
    QFETCH(bool, przezroczysta);

    const QColor kolorRodzica(1, 2, 3);
    QWidget rodzic;
    rodzic.resize(80, 30);
    QPalette pal = rodzic.palette();
    pal.setColor(QPalette::Window, kolorRodzica);
    rodzic.setPalette(pal);
    rodzic.setAutoFillBackground(true);
    auto *l = new TVxLabel(&rodzic);
    l->SetAutoSize(false);
    l->setGeometry(0, 0, 80, 30);
    l->SetTypGradientuTla(TUT_TypGradientu(tlo));
    l->SetKolorTla1(tlo == tgBrak ? Kolor::clLime : Kolor::clWhite);
    l->SetKolorTla2(Kolor::clNavy);
    l->SetTransparent(przezroczysta);
    l->SetCaption(QStringLiteral("Tekst"));

    const QImage o = obraz(rodzic);
    TBitmapa gradient(80, 1);
    GradientPoziomy(gradient, Kolor::clWhite, Kolor::clNavy);
    int tekst = 0;
    int przeswit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb p = o.pixel(x, y);
            const QRgb tloTu = tlo == tgBrak ? rgb(Kolor::clLime) : gradient.Obraz.pixel(x, 0);
            if (p == kolorRodzica.rgb())
                ++przeswit;
            else if (p != tloTu)
                ++tekst;
            // Under the text: the plain background goes, a gradient only where exactly white.
            if (y >= 16) {
                const bool widac = przezroczysta && (tlo == tgBrak || x == 0);
                QCOMPARE(p, widac ? kolorRodzica.rgb() : tloTu);
            }
        }
    QVERIFY(tekst > 20);
    if (!przezroczysta)
        QCOMPARE(przeswit, 0);
}

void TstVxLabel::setterMalujeOdRazu()
{
    class Licznik final : public QObject
    {
    public:
        int Malowania = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            Malowania += e->type() == QEvent::Paint;
            return false;
        }
    } licznik;
    TVxLabel l;
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    QCoreApplication::processEvents();
    l.installEventFilter(&licznik);

    l.SetKolorTla1(l.KolorTla1());
    QCOMPARE(licznik.Malowania, 1); // at once, though nothing changed
    l.SetPrzesTekstuX(l.PrzesTekstuX());
    QCOMPARE(licznik.Malowania, 2);
    l.SetObrot(ob180);
    QCOMPARE(licznik.Malowania, 2); // a turn waits for the next paint cycle
    QTRY_COMPARE(licznik.Malowania, 3);
}

void TstVxLabel::autoSize()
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

void TstVxLabel::rownaCzcionkaWspolna()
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

QTEST_MAIN(TstVxLabel)
#include "tst_vxlabel.moc"
