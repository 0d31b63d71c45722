// TNotatkaForm: what the title-bar buttons (TPrzyciskiTytulu) do when clicked.
#include "wk_NotatkaForm.h"

#include <QGuiApplication>

#include <functional>

// Turns a click on a title-bar button into a state, taken from which button was clicked and not by
// toggling; with Alt held, stay-on-top also goes to MainForm as 1 or 0.
void TNotatkaForm::PrzyciskKlik(const TPrzyciskTytulu *b)
{
    if (b == &FPrzyciski.sbStayOnTop_Wlacz || b == &FPrzyciski.sbStayOnTop_Wylacz)
        sbStayOnTop_WylaczClick(b);
    else
        sbZablokuj_WylaczClick(b);
}

void TNotatkaForm::sbStayOnTop_WylaczClick(const TPrzyciskTytulu *Sender)
{
    SetStayOnTop(Sender == &FPrzyciski.sbStayOnTop_Wlacz);
    if (AltWcisniety() && MainForm)
        MainForm->Wiszki_ListaSnap_Enum(
            this, std::bind_front(&TWiszkiHost::Wiszka_DoStayOnTop, MainForm), FStayOnTop ? 1 : 0);
}

void TNotatkaForm::sbZablokuj_WylaczClick(const TPrzyciskTytulu *Sender)
{
    SetZablokowana(Sender == &FPrzyciski.sbZablokuj_Wlacz);
}

bool TNotatkaForm::AltWcisniety()
{
    // Asks the window system for the keys held now, not those of the last event received.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}
