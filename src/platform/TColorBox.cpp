/*
 * A combo box of named colours whose entry 0 holds a custom one. Each entry keeps its TColor as
 * item data, which Selected reads back and SetSelected searches. User choices go through Wybrano,
 * which may open the colour dialog and then calls OnChange. FPoprzedni remembers the last settled
 * entry, so a cancelled dialog can return to it.
 */
#include "TColorBox.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
struct TNazwanyKolor {
    TColor kolor;
    const char *nazwa;
};

using namespace Kolor;
// Table order sets the item indexes, shifted by one for the custom entry: clBlack, first here,
// becomes item 1, which the constructor selects.
const TNazwanyKolor cKolory[] = {
    {clBlack, "Czarny"}, {clMaroon, "Bordowy"}, {clGreen, "Zielony"}, {clOlive, "Oliwkowy"},
    {clNavy, "Granatowy"}, {clPurple, "Purpurowy"}, {clTeal, "Morski"}, {clGray, "Szary"},
    {clSilver, "Srebrny"}, {clRed, "Czerwony"}, {clLime, "Limonkowy"}, {clYellow, "Żółty"},
    {clBlue, "Niebieski"}, {clFuchsia, "Fuksja"}, {clAqua, "Turkusowy"}, {clWhite, "Biały"},
    // extended
    {0xC0DCC0, "Miętowy"}, {0xF0CAA6, "Błękitny"}, {0xF0FBFF, "Kremowy"}, {0xA4A0A0, "Średnioszary"},
    // system
    {clWindow, "Tło okna"}, {clWindowText, "Tekst okna"}, {clHighlight, "Zaznaczenie"},
    {clHighlightText, "Tekst zaznaczenia"}, {clBtnFace, "Powierzchnia przycisku"},
    {clBtnShadow, "Cień przycisku"}, {clGrayText, "Tekst wyłączony"}, {clBtnText, "Tekst przycisku"},
    {clBtnHighlight, "Podświetlenie przycisku"}, {cl3DDkShadow, "Ciemny cień 3D"},
    {cl3DLight, "Jasny 3D"}, {clInfoText, "Tekst podpowiedzi"}, {clInfoBk, "Tło podpowiedzi"},
};

// A dark frame shows the light swatches (white, cream, the button face) against the list.
QPixmap probka(TColor c)
{
    QPixmap p(16, 12);
    p.fill(Kolor::DoRGB(c));
    QPainter r(&p);
    r.setPen(QColor(64, 64, 64));
    // A one-pixel outline reaches one pixel past its rectangle's size, so 15 by 11 fills the 16 by
    // 12 swatch exactly.
    r.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return p;
}
} // namespace

TColorBox::TColorBox(QWidget *parent)
    : QComboBox(parent)
{
    addItem(probka(clBlack), QStringLiteral("Niestandardowy..."), clBlack);
    for (const TNazwanyKolor &k : cKolory)
        addItem(probka(k.kolor), QString::fromUtf8(k.nazwa), k.kolor);
    setCurrentIndex(1);
    FPoprzedni = 1;
    connect(this, &QComboBox::activated, this, &TColorBox::Wybrano);
}

TColor TColorBox::Selected() const
{
    return TColor(currentData().toInt());
}

void TColorBox::SetSelected(TColor c)
{
    // The search skips entry 0, so a colour in the table selects its name even if the custom entry
    // holds the same value. OnChange is not called from here, as activated reports only the user's
    // choices.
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

void TColorBox::Wybrano(int index)
{
    if (index == 0) {
        // The box already stands on entry 0 here, so the dialog starts from the last custom
        // colour, not from the entry selected before.
        const QColor c = QColorDialog::getColor(Kolor::DoRGB(Selected()), this);
        if (!c.isValid()) {
            setCurrentIndex(FPoprzedni);
            return;
        }
        UstawWlasny(Kolor::ZRGB(c));
    } else if (index == FPoprzedni) {
        // Picking the same named entry again is no change, whereas entry 0 opens the dialog every
        // time.
        return;
    }
    FPoprzedni = index;
    if (OnChange)
        OnChange(this);
}

QString TColorBox::TekstPola() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect pole = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The label sits after the swatch and its gap and keeps a pixel at each side.
    const int ikona = opt.currentIcon.isNull() ? 0 : opt.iconSize.width() + 4;
    // With a 16-pixel icon and a field 100 pixels wide, the text gets 100 - 20 - 2 = 78 pixels.
    return fontMetrics().elidedText(opt.currentText, Qt::ElideRight, pole.width() - ikona - 2);
}

void TColorBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // A name too long for the box ends in an ellipsis, not in half a letter.
    opt.currentText = TekstPola();
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
