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

QString TColorBox::TekstPola() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect pole = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The label sits after the swatch and its gap and keeps a pixel at each side.
    const int ikona = opt.currentIcon.isNull() ? 0 : opt.iconSize.width() + 4;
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
