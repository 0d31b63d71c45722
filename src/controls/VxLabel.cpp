/*
 * Builds the caption and its background in an off-screen bitmap, turns it if asked and draws it on
 * the widget. Setters that can alter the text's extent refit the bounds through AdjustBounds,
 * which measures with sizeHint. FFontQt is made from FFont and serves both measuring and drawing,
 * so the two must change together.
 */
#include "VxLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <utility>

using namespace ut_graf;

// FFontQt is built from FFont, so FFont has to stay declared before it.
TVxLabel::TVxLabel(QWidget *parent)
    : QWidget(parent)
    , FFontQt(FFont.doQFont())
{
    setAttribute(Qt::WA_OpaquePaintEvent, !FTransparent);
    // The label's mouse events are its own: a panel under it must not take a press on the
    // label for one on its own edge.
    setAttribute(Qt::WA_NoMousePropagation);
    resize(40, 20);
}

void TVxLabel::SetCaption(const QString &Value)
{
    FCaption = Value;
    AdjustBounds();
    update();
}

void TVxLabel::SetFont(const TFont &Value)
{
    FFont = Value;
    // Has to precede AdjustBounds, which measures with this font.
    FFontQt = FFont.doQFont();
    AdjustBounds();
    update();
}

void TVxLabel::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    AdjustBounds();
    update();
}

void TVxLabel::SetTransparent(bool Value)
{
    FTransparent = Value;
    // An opaque widget promises Qt to fill its whole area, so the attribute must follow
    // FTransparent; otherwise what lies beneath would not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !FTransparent);
    update();
}

void TVxLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustBounds();
}

QSize TVxLabel::sizeHint() const
{
    // An empty caption still takes the height of a line.
    const QString tekst = FCaption.isEmpty() ? QStringLiteral(" ") : FCaption;
    int flagi = Qt::TextShowMnemonic | Qt::TextExpandTabs;
    if (FWordWrap)
        flagi |= Qt::TextWordWrap;
    // Wrapped text is laid out in the present width; unwrapped text is not limited by the
    // rectangle, so 0 will do.
    return QFontMetrics(FFontQt).boundingRect(QRect(0, 0, FWordWrap ? width() : 0, 0), flagi, tekst).size();
}

void TVxLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QSize s = sizeHint();
    int x = this->x();
    // At x = 100, shrinking from 80 to 50 wide moves x to 130, and the right edge stays at 180.
    if (FAlignment == taRightJustify)
        x += width() - s.width(); // the right edge stays where it was
    setGeometry(x, y(), s.width(), s.height());
}

bool TVxLabel::event(QEvent *Event)
{
    return (OnZdarzenie && OnZdarzenie(Event)) || QWidget::event(Event);
}

void TVxLabel::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Paint(canvas);
    if (OnPaint)
        OnPaint(canvas);
}

void TVxLabel::Paint(QPainter &Canvas)
{
    // Turned pictures are laid out in the unturned frame.
    int w = width();
    int h = height();
    if (FObrot == ob90 || FObrot == ob270)
        std::swap(w, h);

    TBitmapa p(w, h, devicePixelRatioF());
    p.Font = FFontQt;
    // Pixels that keep this key colour are the ones skipped when the picture is drawn see-through.
    p.FillRect(QRect(0, 0, w, h), FKolorTransparentT);
    p.TransparentColor = FKolorTransparentT;
    p.Transparent = FTransparent;

    const int tw = TBitmapa::TextWidth(p.Font, FCaption);
    const int th = TBitmapa::TextHeight(p.Font);
    // The offset counts from the aligned edge and is ignored when centred: with w = 100, tw = 30
    // and offset 1, x is 1, 69 or 35.
    int x = FPrzesTekstuX;
    if (FAlignment == taRightJustify)
        x = w - tw - FPrzesTekstuX;
    else if (FAlignment == taCenter)
        x = (w - tw) / 2;
    int y = FPrzesTekstuY;
    if (FLayout == tlBottom)
        y = h - th - FPrzesTekstuY;
    else if (FLayout == tlCenter)
        y = (h - th) / 2;

    const TColor litery1 = FTypGradientuLiter != tgBrak ? FKolorLiter1 : FFont.Color;
    RysujTekstGradient(p, FCaption, QRect(0, 0, w, h), x, y, litery1, FKolorLiter2, FKolorTla1,
                       FKolorTla2, FKolorTransparentL, FKolorTransparentT, FTypGradientuTla,
                       FTypGradientuLiter, FTransparent, FWordWrap);

    if (FObrot == ob0) {
        p.Draw(Canvas, QPoint(0, 0));
        return;
    }
    // The turned copy is what gets drawn, so it needs the key colour and the see-through flag as
    // well.
    TBitmapa q;
    q.TransparentColor = FKolorTransparentT;
    q.Transparent = FTransparent;
    ObrocBitmape(p, q, FObrot);
    q.Draw(Canvas, QPoint(0, 0));
}
