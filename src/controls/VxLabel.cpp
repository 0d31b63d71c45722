#include "VxLabel.h"

#include "TUkladTekstu.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>
#include <utility>
#include <vector>

using namespace ut_graf;

namespace {

// Every kind of marks the program's labels draw: a handful for the whole program.
std::vector<const TOzdobyTekstu *> &rejestrOzdob()
{
    static std::vector<const TOzdobyTekstu *> r;
    return r;
}

// The mouse moving over a label asks what is where at every step: the last label's layout
// is kept for as long as all it was made of stays the same, and goes with the label.
struct TOstatniUklad
{
    const TVxLabel *Etykieta = nullptr;
    QString Tekst;
    QFont Font;
    QSize Rozmiar;
    QPoint Poczatek;
    bool WordWrap = false;
    quint8 Ozdoby = 0;
    std::unique_ptr<TUkladTekstu> Uklad;
};

TOstatniUklad &ostatniUklad()
{
    static TOstatniUklad o;
    return o;
}

} // namespace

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

TVxLabel::~TVxLabel()
{
    if (ostatniUklad().Etykieta == this)
        ostatniUklad() = {};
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
    p.FillRect(QRect(0, 0, w, h), FKolorTransparentT);
    p.TransparentColor = FKolorTransparentT;
    p.Transparent = FTransparent;

    const QPoint xy = PoczatekTekstu(w, h);
    // Plain text keeps the plain drawing, to the pixel and at its cost.
    const bool ozdobny = Ozdobny();
    const TColor litery1 = FTypGradientuLiter != tgBrak ? FKolorLiter1 : FFont.Color;
    RysujTekstGradient(p, ozdobny ? QString() : FCaption, QRect(0, 0, w, h), xy.x(), xy.y(), litery1,
                       FKolorLiter2, FKolorTla1, FKolorTla2, FKolorTransparentL, FKolorTransparentT, FTypGradientuTla,
                       FTypGradientuLiter, FTransparent, FWordWrap);
    if (ozdobny)
        RysujOzdobny(p);

    if (FObrot == ob0) {
        p.Draw(Canvas, QPoint(0, 0));
        return;
    }
    TBitmapa q;
    q.TransparentColor = FKolorTransparentT;
    q.Transparent = FTransparent;
    ObrocBitmape(p, q, FObrot);
    q.Draw(Canvas, QPoint(0, 0));
}

QPoint TVxLabel::PoczatekTekstu(int w, int h) const
{
    int x = FPrzesTekstuX;
    if (FAlignment == taRightJustify)
        x = w - TBitmapa::TextWidth(FFontQt, FCaption) - FPrzesTekstuX;
    else if (FAlignment == taCenter)
        x = (w - TBitmapa::TextWidth(FFontQt, FCaption)) / 2;
    int y = FPrzesTekstuY;
    if (FLayout == tlBottom)
        y = h - TBitmapa::TextHeight(FFontQt) - FPrzesTekstuY;
    else if (FLayout == tlCenter)
        y = (h - TBitmapa::TextHeight(FFontQt)) / 2;
    return {x, y};
}

void TVxLabel::SetOzdoby(const TOzdobyTekstu *Value)
{
    std::vector<const TOzdobyTekstu *> &r = rejestrOzdob();
    auto i = std::find(r.begin(), r.end(), Value);
    if (Value && i == r.end() && r.size() < 255)
        i = r.insert(r.end(), Value);
    // Beyond the byte's reach a label keeps the plain drawing.
    FOzdoby = Value && i != r.end() ? quint8(i - r.begin() + 1) : 0;
    update();
}

const TOzdobyTekstu *TVxLabel::Ozdoby() const
{
    return FOzdoby ? rejestrOzdob()[FOzdoby - 1] : nullptr;
}

// Only the plain letters of an unturned, opaque label: the others keep their own drawing.
bool TVxLabel::Ozdobny() const
{
    // U+009C separates length variants, which only the painter's drawing picks from.
    return FOzdoby && FTypGradientuLiter == tgBrak && FObrot == ob0 && !FTransparent
           && !FCaption.contains(QChar(0x9C)) && Ozdoby()->Dotyczy(FCaption);
}

std::unique_ptr<TUkladTekstu> TVxLabel::Uklad(QPaintDevice *Urzadzenie,
                                              const QList<TOzdobyTekstu::TOzdoba> &Ozdoby) const
{
    const QPoint xy = PoczatekTekstu(width(), height());
    return std::make_unique<TUkladTekstu>(FCaption, FFontQt, QRect(xy, QPoint(width() - 1, height() - 1)),
                                          FWordWrap, Urzadzenie, Formaty(Ozdoby));
}

const TUkladTekstu &TVxLabel::UkladPokazany() const
{
    TOstatniUklad &o = ostatniUklad();
    const QPoint xy = PoczatekTekstu(width(), height());
    if (!o.Uklad || o.Etykieta != this || o.Tekst != FCaption || o.Font != FFontQt || o.Rozmiar != size()
        || o.Poczatek != xy || o.WordWrap != FWordWrap || o.Ozdoby != FOzdoby) {
        QImage plotno(1, 1, QImage::Format_RGB32); // a canvas like the one the text is drawn on
        o = {this, FCaption, FFontQt, size(), xy, FWordWrap, FOzdoby,
             Uklad(&plotno, Ozdobny() ? Ozdoby()->Ozdoby(FCaption) : QList<TOzdobyTekstu::TOzdoba>())};
    }
    return *o.Uklad;
}

QList<QTextLayout::FormatRange> TVxLabel::Formaty(const QList<TOzdobyTekstu::TOzdoba> &Ozdoby) const
{
    QList<QTextLayout::FormatRange> formaty;
    for (const TOzdobyTekstu::TOzdoba &o : Ozdoby) {
        QTextCharFormat f;
        switch (o.Rodzaj) {
        case TOzdobyTekstu::roOdnosnik:
            f.setForeground(palette().color(QPalette::Link));
            f.setFontUnderline(true);
            break;
        case TOzdobyTekstu::roSkreslenie:
            f.setFontStrikeOut(true);
            break;
        case TOzdobyTekstu::roPole:
        case TOzdobyTekstu::roPoleZaznaczone:
            f.setForeground(Qt::transparent); // the box stands in the marker's place
            break;
        }
        formaty.append({int(o.Od), int(o.Ile), f});
    }
    return formaty;
}

qsizetype TVxLabel::ZnakW(QPoint Punkt) const
{
    return UkladPokazany().ZnakW(Punkt);
}

QRect TVxLabel::ProstokatZnakow(qsizetype Od, qsizetype Ile) const
{
    return UkladPokazany().Prostokat(Od, Ile).toAlignedRect();
}

void TVxLabel::RysujOzdobny(TBitmapa &p) const
{
    const QList<TOzdobyTekstu::TOzdoba> ozdoby = Ozdoby()->Ozdoby(FCaption);
    const std::unique_ptr<TUkladTekstu> u = Uklad(&p.Obraz, ozdoby);
    const QColor litery = Kolor::DoRGB(FFont.Color);
    QPainter canvas(&p.Obraz);
    u->Rysuj(canvas, litery);
    canvas.setPen(QPen(litery, 1));
    for (const TOzdobyTekstu::TOzdoba &o : ozdoby) {
        if (o.Rodzaj != TOzdobyTekstu::roPole && o.Rodzaj != TOzdobyTekstu::roPoleZaznaczone)
            continue;
        const QRectF r = u->Prostokat(o.Od, o.Ile);
        if (r.isEmpty())
            continue;
        const int bok = qMax(5, int(qMin(r.width(), r.height() * 0.7)) - 1);
        const QRect pole(int(r.center().x()) - bok / 2, int(r.center().y()) - bok / 2, bok, bok);
        canvas.setRenderHint(QPainter::Antialiasing, false);
        canvas.drawRect(pole);
        if (o.Rodzaj != TOzdobyTekstu::roPoleZaznaczone)
            continue;
        canvas.setRenderHint(QPainter::Antialiasing, true);
        const QRectF w = QRectF(pole).adjusted(2, 2, -1.5, -1.5);
        canvas.drawPolyline(
            QPolygonF{{w.left(), w.center().y()}, {w.left() + w.width() * 0.4, w.bottom()}, {w.right(), w.top()}});
    }
}
