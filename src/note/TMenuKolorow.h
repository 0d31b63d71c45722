#pragma once

#include "TColor.h"
#include "TZdarzenie.h"

#include <QMenu>

class TKoloryWiszki;

// The note's "Kolor" submenu: the colours of our design, the settings' ones and a body
// colour of the user's own from the colour dialog; the note's choice is checked.
class TMenuKolorow final : public QMenu
{
    Q_OBJECT
public:
    // Wiszka: the note, which the colour dialog stands over.
    explicit TMenuKolorow(QWidget *Wiszka);

    // Checks the item of the note's colours (null: the settings'); Tlo is the body colour
    // it shows, where the colour dialog starts.
    void Zaznacz(const TKoloryWiszki *Kolory, TColor Tlo);

    // The user's choice: the colours, or null for the settings' ones.
    TZdarzenie<void(const TKoloryWiszki *Kolory)> OnWybor;

private:
    void Inny();
    void Wybierz(const TKoloryWiszki *Kolory);

    TColor FTlo = Kolor::clWhite;
};
