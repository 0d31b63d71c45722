/*
 * Builds a menu of checkable colour choices and hands the picked one to OnWybor; it changes no
 * note itself. Presets and the default report at once, while a free colour goes through the dialog
 * and ZTla first. Zaznacz, called before the menu is shown, sets both the check mark and the
 * colour the dialog starts from.
 */
#include "TMenuKolorow.h"

#include "TKoloryWiszki.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// A tiny note: the title's gradient over the body, with a line of its text.
QIcon probka(const TKoloryWiszki::TPreset &p)
{
    QPixmap obraz(16, 16);
    QPainter r(&obraz);
    QLinearGradient tytul(0, 0, 0, 5);
    tytul.setColorAt(0, Kolor::DoRGB(p.Tytul1));
    tytul.setColorAt(1, Kolor::DoRGB(p.Tytul2));
    // The two fills cover all 16 rows, 5 and 11, which matters because a new pixmap starts
    // uninitialised.
    r.fillRect(0, 0, 16, 5, tytul);
    r.fillRect(0, 5, 16, 11, Kolor::DoRGB(p.Tresc));
    r.fillRect(3, 9, 9, 2, Kolor::DoRGB(p.Tekst));
    r.setPen(QColor(64, 64, 64));
    r.drawRect(0, 0, 15, 15);
    return QIcon(obraz);
}

} // namespace

TMenuKolorow::TMenuKolorow(QWidget *Wiszka)
    : QMenu(tr("&Kolor"), Wiszka)
{
    auto *grupa = new QActionGroup(this);
    const auto pozycja = [this, grupa](const QString &tekst, auto akcja) {
        QAction *a = addAction(tekst, this, akcja);
        a->setCheckable(true);
        grupa->addAction(a);
        return a;
    };
    for (const TKoloryWiszki::TPreset &p : TKoloryWiszki::Presety())
        pozycja(TKoloryWiszki::tr(p.Nazwa), [this, &p] {
            const TKoloryWiszki k = p.Kolory();
            Wybierz(&k);
        })->setIcon(probka(p));
    addSeparator();
    pozycja(tr("&Domyślny"), [this] { Wybierz(nullptr); });
    pozycja(tr("&Inny…"), [this] { Inny(); });
}

void TMenuKolorow::Zaznacz(const TKoloryWiszki *Kolory, TColor Tlo)
{
    FTlo = Tlo;
    const std::span<const TKoloryWiszki::TPreset> presety = TKoloryWiszki::Presety();
    // The presets, "Domyślny", "Inny…", in menu order.
    qsizetype wybrana = qsizetype(presety.size());
    // Colours with every field unset count as the default. With 8 presets the default is index 8
    // and a set matching no preset gives 9.
    if (Kolory && *Kolory != TKoloryWiszki()) {
        const auto p = std::ranges::find_if(presety, [Kolory](const auto &p) { return p.Kolory() == *Kolory; });
        wybrana = p != presety.end() ? p - presety.begin() : wybrana + 1;
    }
    qsizetype i = 0;
    for (QAction *a : actions())
        if (!a->isSeparator())
            a->setChecked(i++ == wybrana);
}

void TMenuKolorow::Inny()
{
    const QColor c = QColorDialog::getColor(Kolor::DoRGB(FTlo), parentWidget(), tr("Kolor"));
    if (!c.isValid())
        return;
    const TKoloryWiszki k = TKoloryWiszki::ZTla(Kolor::ZRGB(c));
    Wybierz(&k);
}

void TMenuKolorow::Wybierz(const TKoloryWiszki *Kolory)
{
    // The pointer may refer to a caller's local, so a handler must copy the colours before it
    // returns.
    if (OnWybor)
        OnWybor(Kolory);
}
