#include "TColorBox.h"

#include <QColorDialog>
#include <QPixmap>

namespace {
struct TNazwanyKolor {
    TColor kolor;
    const char *nazwa;
};

using namespace Kolor;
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

QPixmap probka(TColor c)
{
    QPixmap p(16, 12);
    p.fill(Kolor::DoRGB(c));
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
        const QColor c = QColorDialog::getColor(Kolor::DoRGB(Selected()), this);
        if (!c.isValid()) {
            setCurrentIndex(FPoprzedni);
            return;
        }
        UstawWlasny(Kolor::ZRGB(c));
    } else if (index == FPoprzedni) {
        return;
    }
    FPoprzedni = index;
    if (OnChange)
        OnChange(this);
}
