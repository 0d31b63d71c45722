// The gradient label, checked on pixels: its properties, its first look, its transparency
// over its parent, and setters that repaint at once.

#include "TBitmapa.h"
#include "TestEtykiety.h"
#include "ut_graf.h"

#include <QMetaProperty>
#include <QTest>

#include <cmath>

using namespace ut_graf;

class TstVxLabel final : public QObject
{
    Q_OBJECT

private slots:
    void wlasciwosci_data();
    void wlasciwosci();
    void poczatkowyWyglad();
    void przezroczystosc_data();
    void przezroczystosc();
    void setterMalujeOdRazu();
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

QTEST_MAIN(TstVxLabel)
#include "tst_vxlabel.moc"
