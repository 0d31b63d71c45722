/*
 * Lets the user pick a colour from a combo box whose entries hold a TColor as item data: entry 0
 * is the user's own colour, the rest come from a fixed table. FPoprzedni keeps the entry last
 * settled on, by code or by the user, so that a cancelled colour dialog can be undone and a
 * repeated choice told from a change. Painting reads the colour back through Selected, and
 * PoleKoloru serves both measuring and drawing, so the name is fitted to the very field it appears
 * in.
 */
#include "TColorBox.h"

#include "ut_lista.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QtMath>

namespace {
struct TNazwanyKolor {
    TColor kolor;
    const char *nazwa;
};

using namespace Kolor;
// Row n, counted from 0, becomes list entry n + 1, so clBlack is entry 1. QT_TRANSLATE_NOOP only
// marks a name for translation; the constructor's tr looks it up, so the context here has to stay
// the class name.
const TNazwanyKolor cKolory[] = {
    {clBlack, QT_TRANSLATE_NOOP("TColorBox", "Czarny")},
    {clMaroon, QT_TRANSLATE_NOOP("TColorBox", "Bordowy")},
    {clGreen, QT_TRANSLATE_NOOP("TColorBox", "Zielony")},
    {clOlive, QT_TRANSLATE_NOOP("TColorBox", "Oliwkowy")},
    {clNavy, QT_TRANSLATE_NOOP("TColorBox", "Granatowy")},
    {clPurple, QT_TRANSLATE_NOOP("TColorBox", "Purpurowy")},
    {clTeal, QT_TRANSLATE_NOOP("TColorBox", "Morski")},
    {clGray, QT_TRANSLATE_NOOP("TColorBox", "Szary")},
    {clSilver, QT_TRANSLATE_NOOP("TColorBox", "Srebrny")},
    {clRed, QT_TRANSLATE_NOOP("TColorBox", "Czerwony")},
    {clLime, QT_TRANSLATE_NOOP("TColorBox", "Limonkowy")},
    {clYellow, QT_TRANSLATE_NOOP("TColorBox", "Żółty")},
    {clBlue, QT_TRANSLATE_NOOP("TColorBox", "Niebieski")},
    {clFuchsia, QT_TRANSLATE_NOOP("TColorBox", "Fuksja")},
    {clAqua, QT_TRANSLATE_NOOP("TColorBox", "Turkusowy")},
    {clWhite, QT_TRANSLATE_NOOP("TColorBox", "Biały")},
    // extended
    {0xC0DCC0, QT_TRANSLATE_NOOP("TColorBox", "Miętowy")},
    {0xF0CAA6, QT_TRANSLATE_NOOP("TColorBox", "Błękitny")},
    {0xF0FBFF, QT_TRANSLATE_NOOP("TColorBox", "Kremowy")},
    {0xA4A0A0, QT_TRANSLATE_NOOP("TColorBox", "Średnioszary")},
    // system
    {clWindow, QT_TRANSLATE_NOOP("TColorBox", "Tło okna")},
    {clWindowText, QT_TRANSLATE_NOOP("TColorBox", "Tekst okna")},
    {clHighlight, QT_TRANSLATE_NOOP("TColorBox", "Zaznaczenie")},
    {clHighlightText, QT_TRANSLATE_NOOP("TColorBox", "Tekst zaznaczenia")},
    {clBtnFace, QT_TRANSLATE_NOOP("TColorBox", "Powierzchnia przycisku")},
    {clBtnShadow, QT_TRANSLATE_NOOP("TColorBox", "Cień przycisku")},
    {clGrayText, QT_TRANSLATE_NOOP("TColorBox", "Tekst wyłączony")},
    {clBtnText, QT_TRANSLATE_NOOP("TColorBox", "Tekst przycisku")},
    {clBtnHighlight, QT_TRANSLATE_NOOP("TColorBox", "Podświetlenie przycisku")},
    {cl3DDkShadow, QT_TRANSLATE_NOOP("TColorBox", "Ciemny cień 3D")},
    {cl3DLight, QT_TRANSLATE_NOOP("TColorBox", "Jasny 3D")},
    {clInfoText, QT_TRANSLATE_NOOP("TColorBox", "Tekst podpowiedzi")},
    {clInfoBk, QT_TRANSLATE_NOOP("TColorBox", "Tło podpowiedzi")},
};

// A dark frame shows the light swatches (white, cream, the button face) against the list.
QPixmap probka(TColor c)
{
    QPixmap p(16, 12);
    p.fill(Kolor::DoRGB(c));
    QPainter r(&p);
    r.setPen(QColor(64, 64, 64));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so 15 by 11
    // frames the full 16 by 12.
    r.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return p;
}
} // namespace

TColorBox::TColorBox(QWidget *parent)
    : QComboBox(parent)
{
    addItem(probka(clBlack), tr("Niestandardowy..."), clBlack);
    for (const TNazwanyKolor &k : cKolory)
        addItem(probka(k.kolor), tr(k.nazwa), k.kolor);
    // The first addItem made entry 0 current; a new box starts at the table's black instead.
    setCurrentIndex(1);
    FPoprzedni = 1;
    connect(this, &QComboBox::activated, this, &TColorBox::Wybrano);
}

TColor TColorBox::Selected() const
{
    return TColor(currentData().toInt());
}

// The search starts at entry 1, so a listed colour gets its named entry even when the custom one
// holds the same value. TColor values are compared, not the RGB they display as. Entry 0 is
// overwritten only when nothing matches.
void TColorBox::SetSelected(TColor c)
{
    int i = 1;
    while (i < count() && TColor(itemData(i).toInt()) != c)
        ++i;
    if (i == count()) {
        UstawWlasny(c);
        i = 0;
    }
    setCurrentIndex(i);
    FPoprzedni = i;
}

void TColorBox::UstawWlasny(TColor c)
{
    setItemData(0, c);
    setItemIcon(0, probka(c));
}

// Runs for the user's choices only, also when the current entry is chosen again; the current index
// has already moved to index by then.
void TColorBox::Wybrano(int index)
{
    if (index == 0) {
        // The dialog starts at the colour chosen so far, not at the custom entry's last one.
        const QColor c = QColorDialog::getColor(Kolor::DoRGB(TColor(itemData(FPoprzedni).toInt())), this);
        // Cancelling gives an invalid colour, and the box, already on entry 0, goes back.
        if (!c.isValid()) {
            setCurrentIndex(FPoprzedni);
            return;
        }
        UstawWlasny(Kolor::ZRGB(c));
    } else if (index == FPoprzedni) {
        // Entry 0 never gets here: choosing it again reopens the dialog.
        return;
    }
    // Stored before OnChange, so a handler that calls SetSelected does not have its entry
    // overwritten afterwards.
    FPoprzedni = index;
    if (OnChange)
        OnChange(this);
}

QRect TColorBox::PoleKoloru() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).adjusted(0, 1, 0, -1);
}

QFont TColorBox::CzcionkaNazwy() const
{
    QFont f = font();
    // A pixel of margin at each side inside the swatch's frame.
    const qreal miejsce = PoleKoloru().width() - 4;
    const qreal potrzeba = QFontMetricsF(f).horizontalAdvance(currentText());
    if (potrzeba > miejsce) {
        // A field 84 wide leaves 80; a name needing 100 starts at a stretch of 80 percent, then
        // tries 78, 76 and so on. The loop's lower bound keeps those further tries at 2 or more.
        int rozciagniecie = qFloor(100 * miejsce / potrzeba);
        // Synthetic condensing does not scale advances exactly: narrow until the name fits.
        do {
            f.setStretch(rozciagniecie);
            rozciagniecie -= 2;
        } while (rozciagniecie > 1 && QFontMetricsF(f).horizontalAdvance(currentText()) > miejsce);
    }
    return f;
}

void TColorBox::showPopup()
{
    ut_lista::PoszerzListe(*this);
    // The base class places the list, so its geometry can be corrected only after this call.
    QComboBox::showPopup();
    // Wider than the box, the list may reach past the screen's edge: it moves back inside.
    QWidget *lista = view()->window();
    if (QScreen *ekran = lista->screen()) {
        const QRect obszar = ekran->availableGeometry();
        QRect g = lista->geometry();
        if (g.right() > obszar.right())
            g.moveRight(obszar.right());
        // Checked after the right edge, so a list wider than the screen keeps its left side
        // visible.
        if (g.left() < obszar.left())
            g.moveLeft(obszar.left());
        lista->setGeometry(g);
    }
}

void TColorBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // The field is a swatch of the colour with its whole name on it, dark on a light colour
    // and light on a dark one: a long name is condensed, never cut.
    const QColor kolor = Kolor::DoRGB(Selected());
    const QRect pole = PoleKoloru();
    p.fillRect(pole, kolor);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(pole.adjusted(0, 0, -1, -1));
    // qGray weighs red, green and blue 11, 16 and 5 out of 32: full green gives 127 and gets white
    // text, full yellow 215 and gets black.
    p.setPen(qGray(kolor.rgb()) >= 128 ? Qt::black : Qt::white);
    p.setFont(CzcionkaNazwy());
    // The two pixels off each side are the 4 that CzcionkaNazwy subtracts; they have to change
    // together.
    p.drawText(pole.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}
