// The check group box: the caption check box, the enable rule and the etched frame.

#include "TColor.h"
#include "VxCheckGroupBox.h"
#include "VxPanel.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

// Reads the Active group whatever state the widget is in, so colours of enabled and disabled
// widgets can be compared directly.
QColor tloEdycji(const QWidget *W)
{
    return W->palette().color(QPalette::Active, QPalette::Base);
}

// Its own Enabled, not the one it takes from a disabled parent.
bool wylaczonaSama(const QWidget *W)
{
    return W->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

class TstVxCheckGroupBox final : public QObject
{
    Q_OBJECT

private slots:
    void szerokoscPola();
    void regulaWlaczania();
    void checkedIZdarzenia_data();
    void checkedIZdarzenia();
    void klikniecieUzytkownika();
    void ramka_data();
    void ramka();
    void obszarDzieci();
};

void TstVxCheckGroupBox::szerokoscPola()
{
    TVxCheckGroupBox g;
    QCOMPARE(g.CheckBox()->geometry(), QRect(8, 0, 100, 21));
    g.SetCaption(QStringLiteral("Włączony"));
    QCOMPARE(g.Caption(), QStringLiteral("Włączony"));
    // The text's width and 20 pixels for the box and the gap, or what the style needs more.
    QCOMPARE(g.CheckBox()->width(), qMax(QFontMetrics(g.CheckBox()->font()).horizontalAdvance(QStringLiteral("Włączony")) + 20,
                                         g.CheckBox()->sizeHint().width()));
}

void TstVxCheckGroupBox::regulaWlaczania()
{
    TVxCheckGroupBox g;
    auto *etykieta = new QLabel(QStringLiteral("Krycie"), &g);
    auto *spin = new QSpinBox(&g);
    auto *data = new QDateTimeEdit(&g);
    auto *panel = new TVxPanel(&g);
    auto *wPanelu = new QLineEdit(panel);
    auto *zakladki = new QTabWidget(&g);
    // Made without a parent, because addTab takes the page over and puts it under the tab widget.
    auto *strona = new QWidget;
    zakladki->addTab(strona, QStringLiteral("Strona"));
    auto *naStronie = new QLineEdit(strona);
    auto *wewnetrzna = new TVxCheckGroupBox(&g);
    auto *wWewnetrznej = new QLineEdit(wewnetrzna);
    // Noted before the rule first runs, to show afterwards that the page's edit kept its colour.
    const QColor tloStrony = tloEdycji(naStronie);

    // Unchecked already: no change, but the rule applies.
    g.SetChecked(false);
    // Children at different depths: direct ones, an edit inside a panel, and a nested group with
    // its own check box and edit. The edit on the tab page is left out on purpose, as it must not
    // be touched.
    const QList<QWidget *> wszystkie = {etykieta, spin, data, panel, wPanelu, zakladki, wewnetrzna,
                                        wewnetrzna->CheckBox(), wWewnetrznej};
    // isEnabled() would be false for a child of a disabled parent as well, so the test asks
    // whether each widget was disabled itself.
    for (QWidget *w : wszystkie)
        QVERIFY2(wylaczonaSama(w), w->metaObject()->className());
    QVERIFY(g.isEnabled());
    // The group and its check box stay enabled, otherwise the user could not tick it again.
    QVERIFY(g.CheckBox()->isEnabled());
    QCOMPARE(tloEdycji(spin), Kolor::DoRGB(Kolor::clBtnFace));
    QCOMPARE(tloEdycji(wPanelu), Kolor::DoRGB(Kolor::clBtnFace));
    // A page control is disabled as a whole, its pages are not entered.
    QVERIFY(!wylaczonaSama(naStronie));
    QCOMPARE(tloEdycji(naStronie), tloStrony);

    // Disabled by hand before the tick. Since the rule does not enter pages, ticking the group
    // must leave this edit disabled, which the last check confirms.
    naStronie->setEnabled(false);
    g.SetChecked(true);
    for (QWidget *w : wszystkie)
        QVERIFY2(w->isEnabled(), w->metaObject()->className());
    QVERIFY(!wewnetrzna->Checked()); // enabled as a whole whatever its own state
    QCOMPARE(tloEdycji(spin), Kolor::DoRGB(Kolor::clWindow));
    QCOMPARE(tloEdycji(data), tloEdycji(strona)); // a date picker is no edit
    QVERIFY(wylaczonaSama(naStronie));
}

void TstVxCheckGroupBox::checkedIZdarzenia_data()
{
    QTest::addColumn<bool>("automat");
    QTest::addColumn<bool>("poczatkowo");
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<int>("zdarzenia");
    QTest::addColumn<bool>("dzieckoWlaczone");

    // Each row gives the automatic setting, the starting state, the value written, the expected
    // number of events and whether the child ends enabled.
    QTest::newRow("tick") << true << false << true << 1 << true;
    QTest::newRow("clear") << true << true << false << 1 << false;
    QTest::newRow("same value, no event, rule applied") << true << false << false << 0 << false;
    QTest::newRow("same value ticked") << true << true << true << 0 << true;
    QTest::newRow("automatic off, tick") << false << false << true << 1 << true;
    // Without the automatic rule the child stays enabled even though the group goes from ticked to
    // unticked.
    QTest::newRow("automatic off, clear") << false << true << false << 1 << true;
}

void TstVxCheckGroupBox::checkedIZdarzenia()
{
    QFETCH(bool, automat);
    QFETCH(bool, poczatkowo);
    QFETCH(bool, zapis);
    QFETCH(int, zdarzenia);
    QFETCH(bool, dzieckoWlaczone);

    TVxCheckGroupBox g;
    auto *dziecko = new QLineEdit(&g);
    // Off during the setup, so the starting state does not reach the child. Only the later
    // SetChildrenAutoEnable can disable it: with automat true and poczatkowo false the child must
    // be disabled at that point.
    g.SetChildrenAutoEnable(false);
    g.SetChecked(poczatkowo);
    g.SetChildrenAutoEnable(automat);
    QCOMPARE(dziecko->isEnabled(), !automat || poczatkowo); // switching it on applies the rule

    int n = 0;
    // Hooked up after the setup, so n counts only the write under test. A failed comparison in
    // here leaves the handler, not the test function, but still marks the test as failed.
    g.OnCheckboxClick = [&](TVxCheckGroupBox *Sender) {
        ++n;
        QCOMPARE(Sender, &g);
        QCOMPARE(dziecko->isEnabled(), dzieckoWlaczone); // the children have followed already
    };
    g.SetChecked(zapis);
    QCOMPARE(g.Checked(), zapis);
    QCOMPARE(n, zdarzenia);
    QCOMPARE(dziecko->isEnabled(), dzieckoWlaczone);
}

void TstVxCheckGroupBox::klikniecieUzytkownika()
{
    TVxCheckGroupBox g;
    g.resize(200, 100);
    g.SetCaption(QStringLiteral("Włączony"));
    auto *dziecko = new QSpinBox(&g);
    g.SetChecked(false);
    int n = 0;
    g.OnCheckboxClick = [&](TVxCheckGroupBox *) { ++n; };
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));

    // The point is given because QTest would otherwise click the centre of the widget. One click
    // must tick the box, raise one event and enable the child.
    QTest::mouseClick(g.CheckBox(), Qt::LeftButton, {}, QPoint(8, g.CheckBox()->height() / 2));
    QVERIFY(g.Checked());
    QCOMPARE(n, 1);
    QVERIFY(dziecko->isEnabled());
}

void TstVxCheckGroupBox::ramka_data()
{
    QTest::addColumn<bool>("pokaz");
    QTest::addColumn<int>("wysokosc");

    QTest::newRow("frame, box 21 high") << true << 21;
    QTest::newRow("frame, box 30 high") << true << 30;
    QTest::newRow("no frame") << false << 21;
}

void TstVxCheckGroupBox::ramka()
{
    QFETCH(bool, pokaz);
    QFETCH(int, wysokosc);

    TVxCheckGroupBox g;
    g.resize(120, 60);
    // A short caption keeps the check box well to the left, so the column at 100 shows the frame.
    g.SetCaption(QStringLiteral("Ab"));
    g.SetCheckBoxHeight(wysokosc);
    g.SetShowFrame(pokaz);
    g.SetColor(Kolor::clFuchsia);
    // RGB32 pixels are opaque, as are the values from QColor::rgb(), so the two can be compared
    // whole.
    const QImage o = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb cien = Kolor::DoRGB(Kolor::clBtnShadow).rgb();
    const QRgb swiatlo = Kolor::DoRGB(Kolor::clBtnHighlight).rgb();
    // The top line runs through the middle of the check box: row 10 for a height of 21, row 15 for
    // 30.
    const int h = wysokosc / 2;

    if (!pokaz) {
        // Only columns to the right of the check box are searched, since the box may draw with the
        // same two colours itself.
        for (int y = 0; y < 60; ++y)
            for (int x = g.CheckBox()->geometry().right() + 1; x < 120; ++x)
                QVERIFY(o.pixel(x, y) != cien && o.pixel(x, y) != swiatlo);
        return;
    }
    // Dark line over a light one, left of and right of the check box.
    for (int x : {1, 100, 117}) {
        QCOMPARE(o.pixel(x, h), cien);
        QCOMPARE(o.pixel(x, h + 1), swiatlo);
    }
    // The other three sides have the same pair of lines. In a 120 x 60 group the right one lies in
    // columns 118 and 119 and the bottom one in rows 58 and 59.
    QCOMPARE(o.pixel(0, 40), cien);
    QCOMPARE(o.pixel(1, 40), swiatlo);
    QCOMPARE(o.pixel(118, 40), cien);
    QCOMPARE(o.pixel(119, 40), swiatlo);
    QCOMPARE(o.pixel(50, 58), cien);
    QCOMPARE(o.pixel(50, 59), swiatlo);
    // Behind the check box, from two pixels before it to four after, the group's colour.
    const QRect pole = g.CheckBox()->geometry();
    QCOMPARE(o.pixel(pole.left() - 2, h), Kolor::DoRGB(Kolor::clFuchsia).rgb());
    QCOMPARE(o.pixel(pole.right() + 4, h), Kolor::DoRGB(Kolor::clFuchsia).rgb());
    // right() is the last column inside the box, so the gap covers the four columns after it and
    // the line resumes at the fifth.
    QCOMPARE(o.pixel(pole.right() + 5, h), cien);
}

void TstVxCheckGroupBox::obszarDzieci()
{
    TVxCheckGroupBox g;
    g.resize(200, 100);
    const int linia = QFontMetrics(g.font()).height();
    // Two pixels are kept free at the left, right and bottom, and a text line plus 10 at the top.
    // With a font 17 high the area starts at 27 and is 71 high, ending 2 above the bottom.
    QCOMPARE(g.contentsRect(), QRect(2, linia + 10, 196, 100 - linia - 12));
}

QTEST_MAIN(TstVxCheckGroupBox)
#include "tst_vxcheckgroupbox.moc"
