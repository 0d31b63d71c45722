// The resizable panel: zones, the sizing cursor, drags with their events, painting.

#include "TColor.h"
#include "VxLabel.h"
#include "VxPanel.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <memory>

// Lets the zone be stored in a QVariant, which the test tables need for their columns.
Q_DECLARE_METATYPE(TVxPanel::TPoleResize)

namespace {

using Pole = TVxPanel::TPoleResize;

// A 431 x 321 panel at (50, 40) in a shown window, resizable, with margins 2 and 10.
struct Uklad
{
    // Must stand before Panel, which is built with this window as its parent. The window owns the
    // panel and deletes it, unless a test has deleted it first.
    QWidget Okno;
    TVxPanel *Panel = new TVxPanel(&Okno);
    Pole OstatniaStrefa = TVxPanel::prNil;
    int Wybory = 0;
    // Buttons held at the moment, kept across calls so that a move sent during a drag reports
    // them.
    Qt::MouseButtons Wcisniete;
    QPoint Ostatni;

    Uklad()
    {
        Okno.resize(600, 500);
        Panel->setGeometry(50, 40, 431, 321);
        Panel->SetMyResize(true);
        // Notes the zone the panel proposes and counts the calls, but leaves the choice as it is.
        Panel->OnMyResizeCursorSel = [this](TVxPanel *, Pole, Pole &Nowa) {
            OstatniaStrefa = Nowa;
            ++Wybory;
        };
        Okno.show();
    }

    // Sent straight to the panel: QTest would take (0, 0) for the centre and drop a move
    // to where the previous test left the mouse.
    void mysz(QEvent::Type Typ, QPoint Lokalny, Qt::MouseButton Przycisk = Qt::NoButton)
    {
        // The set changes before the event is built: Qt lists a button as held in its own press,
        // but no longer in its release.
        if (Typ == QEvent::MouseButtonPress)
            Wcisniete |= Przycisk;
        if (Typ == QEvent::MouseButtonRelease)
            Wcisniete &= ~Przycisk;
        QMouseEvent e(Typ, QPointF(Lokalny), QPointF(Panel->mapToGlobal(Lokalny)), Przycisk, Wcisniete,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(Panel, &e);
        // Kept in panel coordinates, so that pusc releases the button where the mouse was last
        // sent.
        Ostatni = Lokalny;
    }
    void ruch(QPoint Lokalny) { mysz(QEvent::MouseMove, Lokalny); }
    void wcisnij(Qt::MouseButton Przycisk, QPoint Lokalny) { mysz(QEvent::MouseButtonPress, Lokalny, Przycisk); }
    void pusc(Qt::MouseButton Przycisk) { mysz(QEvent::MouseButtonRelease, Ostatni, Przycisk); }
    // The point is converted at the time of the move, because dragging the left or top edge shifts
    // the panel's origin. With the left edge dragged 15 of 30 pixels, the panel stands at 65 and
    // the final point, 80 in the window, is 15 in the panel.
    void ruchEkranowy(QPoint Ekranowy) { ruch(Panel->mapFromGlobal(Ekranowy)); }
    // Only the event is sent; the real pointer stays where it is.
    void wyjscie()
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(Panel, &e);
    }
};

// The sizing cursor showing now, or ArrowCursor when the application shows none.
Qt::CursorShape kursor()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Opposite edges and opposite corners share a shape. prNil gives the arrow, the same value
// kursor() returns when there is no override, so a test can compare the two for each zone.
Qt::CursorShape kursorStrefy(Pole P)
{
    switch (P) {
    case TVxPanel::prN:
    case TVxPanel::prS:
        return Qt::SizeVerCursor;
    case TVxPanel::prW:
    case TVxPanel::prE:
        return Qt::SizeHorCursor;
    case TVxPanel::prNW:
    case TVxPanel::prSE:
        return Qt::SizeFDiagCursor;
    case TVxPanel::prNE:
    case TVxPanel::prSW:
        return Qt::SizeBDiagCursor;
    case TVxPanel::prNil:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

class TstVxPanel final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void strefy_data();
    void strefy();
    void kursorIdzieZaStrefa();
    void prawyPrzyciskNicNieZaczyna();
    void przeciaganie_data();
    void przeciaganie();
    void odwolanyStart_data();
    void odwolanyStart();
    void zdarzenia_data();
    void zdarzenia();
    void kursorWraca();
    void etykietaNaBrzegu();
    void wlasneMalowanie_data();
    void wlasneMalowanie();
    void malowaniePrzezWlasciciela();
};

// Whatever a test left on the application's cursor stack is a fault of the panel.
void TstVxPanel::cleanup()
{
    // Runs after each test and each data row. The loop empties the stack before the count is
    // compared, so one failure does not spoil the tests that follow.
    int pozostale = 0;
    for (; QGuiApplication::overrideCursor(); ++pozostale)
        QGuiApplication::restoreOverrideCursor();
    QCOMPARE(pozostale, 0);
}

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

void TstVxPanel::prawyPrzyciskNicNieZaczyna()
{
    Uklad u;
    bool poczatek = false;
    u.Panel->OnMyResizeBegin = [&](TVxPanel *, int &, int &, int &, int &, int &, int &, Pole &, bool &) {
        poczatek = true;
    };
    // Compared after all the moves below, to show that a right press resizes nothing.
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
    for (const auto &p : poza) {
        u.ruch(p.Punkt);
        QCOMPARE(u.OstatniaStrefa, p.Strefa);
    }
    QCOMPARE(u.Panel->geometry(), przed);
    // The last point gave prE, hence the horizontal shape. The release comes at that same point,
    // above the panel, and has to remove the cursor.
    QCOMPARE(kursor(), Qt::SizeHorCursor);
    u.pusc(Qt::RightButton);
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

void TstVxPanel::przeciaganie_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("przesuniecie");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maksimum");
    QTest::addColumn<QRect>("wynik");

    // A default QSize is invalid, which the test takes as no limit to set.
    const QSize brak;
    // Only the dragged edge follows: the width grows from 431 to 456 and the 7 pixels downwards
    // are ignored.
    QTest::newRow("right") << QPoint(430, 100) << QPoint(25, 7) << brak << brak << QRect(50, 40, 456, 321);
    // The drag asks for 456 and the maximum cuts it to 440.
    QTest::newRow("right, max width 440") << QPoint(430, 100) << QPoint(25, 7) << brak << QSize(440, 1000)
                                          << QRect(50, 40, 440, 321);
    QTest::newRow("bottom") << QPoint(100, 320) << QPoint(3, 12) << brak << brak << QRect(50, 40, 431, 333);
    // 321 - 20 = 301 is raised to the minimum of 310.
    QTest::newRow("bottom, min height 310") << QPoint(100, 320) << QPoint(0, -20) << QSize(20, 310) << brak
                                            << QRect(50, 40, 431, 310);
    // The left edge moves from 50 to 80 and the width drops by the same 30, so the right edge
    // stays in place.
    QTest::newRow("left") << QPoint(0, 100) << QPoint(30, 0) << brak << brak << QRect(80, 40, 401, 321);
    // The position follows the mouse to 80 even when the width, 401 by the drag, is held at 420.
    QTest::newRow("left, min width 420") << QPoint(0, 100) << QPoint(30, 0) << QSize(420, 16) << brak
                                         << QRect(80, 40, 420, 321);
    QTest::newRow("top") << QPoint(100, 0) << QPoint(0, -15) << brak << brak << QRect(50, 25, 431, 336);
    QTest::newRow("top, min height 310") << QPoint(100, 0) << QPoint(0, 20) << QSize(20, 310) << brak
                                         << QRect(50, 60, 431, 310);
    QTest::newRow("top left") << QPoint(0, 0) << QPoint(-10, -5) << brak << brak << QRect(40, 35, 441, 326);
    // Two edges at once: the width grows by 10, while the top goes down by 10 and takes 10 off the
    // height.
    QTest::newRow("top right") << QPoint(425, 0) << QPoint(10, 10) << brak << brak << QRect(50, 50, 441, 311);
    QTest::newRow("bottom left") << QPoint(0, 319) << QPoint(5, 5) << brak << brak << QRect(55, 40, 426, 326);
    QTest::newRow("bottom right") << QPoint(430, 320) << QPoint(-31, -21) << brak << brak
                                  << QRect(50, 40, 400, 300);
}

void TstVxPanel::przeciaganie()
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
    // Taken before the panel moves, so both steps are measured from one fixed screen point.
    const QPoint s = u.Panel->mapToGlobal(start);
    // Two steps: the anchors of the press must hold for every move.
    u.ruchEkranowy(s + przesuniecie / 2);
    u.ruchEkranowy(s + przesuniecie);
    QCOMPARE(u.Panel->geometry(), wynik);
    // The single pick is that of the move before the press, so neither the press nor the two drag
    // moves made another.
    QCOMPARE(u.Wybory, 1); // no zone picking while dragging
    u.wyjscie();
    QCOMPARE(kursor(), kursorStrefy(u.OstatniaStrefa)); // the mouse may leave during a drag
    u.pusc(Qt::LeftButton);
    QCOMPARE(kursor(), Qt::ArrowCursor);
    // With the button up, a move back to the starting point must not resize the panel.
    u.ruchEkranowy(s);
    QCOMPARE(u.Panel->geometry().size(), wynik.size()); // the drag has ended
}

void TstVxPanel::odwolanyStart_data()
{
    QTest::addColumn<bool>("przezFlage");

    QTest::newRow("AStartResize false") << true;
    QTest::newRow("APole prNil") << false;
}

void TstVxPanel::odwolanyStart()
{
    QFETCH(bool, przezFlage);

    // Stands for a cursor the application had set before. The panel has to put its own on top and
    // later remove only that one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        Uklad u;
        // A handler can call the drag off in two ways, by clearing the flag or by returning no
        // zone, and both must end alike.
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

        // The left button is still held, yet the moves pick zones as if it were up: none at 20,
        // then the left edge at 1. No drag is running, so the geometry stays as it was.
        u.ruch(QPoint(20, 100));
        u.ruch(QPoint(1, 100));
        QCOMPARE(kursor(), Qt::SizeHorCursor);
        u.wyjscie();
        QCOMPARE(kursor(), Qt::WaitCursor);
        u.pusc(Qt::LeftButton);
        QCOMPARE(u.Panel->geometry(), przed);
    }
    // Checked once the window and its panel are gone, so their destruction must not have removed
    // the application's cursor either.
    QCOMPARE(kursor(), Qt::WaitCursor);
    // Takes off the test's own cursor, which cleanup would otherwise count as left behind.
    QGuiApplication::restoreOverrideCursor();
}

void TstVxPanel::zdarzenia_data()
{
    QTest::addColumn<int>("obsluga");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QRect>("wynik");
    QTest::addColumn<Qt::CursorShape>("kursorWCzasie");

    // The handler refuses the new bounds, so the geometry stays, but the drag goes on and keeps
    // its cursor.
    QTest::newRow("AUstaw false applies nothing") << 0 << QPoint(430, 100) << QRect(50, 40, 431, 321)
                                                  << Qt::SizeHorCursor;
    // The bottom edge recomputes only the height, from the size at the press: 321 + 10 = 331
    // replaces the returned 5. Top 7 and width 999 pass through untouched.
    QTest::newRow("before: bounds the zone keeps stay as returned")
        << 1 << QPoint(100, 320) << QRect(50, 7, 999, 331) << Qt::SizeVerCursor;
    // The press is on the bottom edge, but the handler turns it into a drag of the right edge from
    // a width of 100. The width ends at 110, the height stays 321 and the cursor is the horizontal
    // one.
    QTest::newRow("begin: returned zone and size fix the drag")
        << 2 << QPoint(100, 320) << QRect(50, 40, 110, 321) << Qt::SizeHorCursor;
    // The width of 441 comes from the drag, while left 60 and height 50 come from the handler.
    QTest::newRow("resize: returned bounds are applied")
        << 3 << QPoint(430, 100) << QRect(60, 40, 441, 50) << Qt::SizeHorCursor;
}

void TstVxPanel::zdarzenia()
{
    QFETCH(int, obsluga);
    QFETCH(QPoint, start);
    QFETCH(QRect, wynik);
    QFETCH(Qt::CursorShape, kursorWCzasie);

    Uklad u;
    // Each row hooks up a single event, so its result shows the effect of that event alone.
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
    // No move comes first, so the press has to find the zone and show the cursor by itself.
    u.wcisnij(Qt::LeftButton, start);
    QCOMPARE(kursor(), kursorWCzasie);
    u.ruchEkranowy(u.Panel->mapToGlobal(start) + QPoint(10, 10));
    QCOMPARE(u.Panel->geometry(), wynik);
    u.pusc(Qt::LeftButton);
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

// A label inside the border takes its own mouse events: its first column is no edge of
// the panel under it.
void TstVxPanel::etykietaNaBrzegu()
{
    Uklad u;
    auto *l = new TVxLabel(u.Panel);
    // The label's point 0,5 is 2,7 in the panel, which would be the top left corner if the panel
    // got the event.
    l->setGeometry(2, 2, 100, 17);
    bool poczatek = false;
    u.Panel->OnMyResizeBegin = [&](TVxPanel *, int &, int &, int &, int &, int &, int &, Pole &, bool &) {
        poczatek = true;
    };
    for (const QEvent::Type typ : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton b = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(typ, QPointF(0, 5), QPointF(l->mapToGlobal(QPoint(0, 5))), b, b, Qt::NoModifier);
        // QApplication passes a mouse event that a widget ignores on to its parent, so an event
        // the label let through would reach the panel here.
        QApplication::sendEvent(l, &e);
    }
    QCOMPARE(u.Wybory, 0);
    QVERIFY(!poczatek);
    QCOMPARE(kursor(), Qt::ArrowCursor);
}

void TstVxPanel::wlasneMalowanie_data()
{
    QTest::addColumn<int>("grubosc");
    QTest::addColumn<int>("ramka"); // pixels of frame along each edge

    // In Qt a pen of width 0 still draws a line one pixel wide, so the frame is the same as with
    // pen 1.
    QTest::newRow("pen 0") << 0 << 1;
    QTest::newRow("pen 1") << 1 << 1;
    QTest::newRow("pen 2") << 2 << 2;
    QTest::newRow("pen 3") << 3 << 3;
}

// The frame is the outermost pixels, as many as the pen is wide, the rest the panel's colour.
void TstVxPanel::wlasneMalowanie()
{
    QFETCH(int, grubosc);
    QFETCH(int, ramka);

    TVxPanel p;
    p.resize(30, 20);
    p.SetMyPaint(true);
    p.SetColor(Kolor::clYellow);
    // Square caps and mitred joins fill the corners, which the comparison below expects to be
    // solid blue.
    p.SetMyBevelPen(QPen(Qt::blue, grubosc, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Set only to show that it is not drawn: each pixel is compared, so any text would break the
    // yellow area.
    p.SetCaption(QStringLiteral("nie widać"));
    const QImage o = p.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // With a pen of 2 the frame takes columns 0, 1, 28 and 29 and rows 0, 1, 18 and 19.
            const bool brzeg = x < ramka || y < ramka || x >= 30 - ramka || y >= 20 - ramka;
            QCOMPARE(o.pixel(x, y), brzeg ? qRgb(0, 0, 255) : qRgb(255, 255, 0));
        }
}

void TstVxPanel::malowaniePrzezWlasciciela()
{
    TVxPanel p;
    p.resize(30, 20);
    p.SetMyPaint(true);
    p.SetColor(Kolor::clYellow);
    p.SetDefaultDrawing(false);
    int wywolania = 0;
    p.OnPaint = [&](TVxPanel *Sender) {
        ++wywolania;
        // The painter is a temporary that ends with this statement, so it is no longer active on
        // the panel when the handler returns.
        QPainter(Sender).fillRect(5, 5, 2, 2, Qt::red);
    };
    QImage o = p.grab().toImage();
    // One grab must call the handler exactly once.
    QCOMPARE(wywolania, 1);
    QCOMPARE(o.pixel(5, 5), qRgb(255, 0, 0));
    // The panel itself drew neither its frame nor its colour.
    QVERIFY(o.pixel(0, 0) != qRgb(0, 0, 0));
    QVERIFY(o.pixel(10, 10) != qRgb(255, 255, 0));
}

QTEST_MAIN(TstVxPanel)
#include "tst_vxpanel.moc"
