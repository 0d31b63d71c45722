#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QMenu;
class QPoint;

// An editor's context menu over a misspelt word: up to five suggestions (choosing one puts it
// in the word's place), "Dodaj do słownika" and "Ignoruj", above the editor's usual items.
class TMenuPisowni final
{
    Q_DECLARE_TR_FUNCTIONS(TMenuPisowni)

public:
    struct TEdytor {
        QString Tekst;   // the line or block under the mouse
        int Pozycja;     // the mouse's place in it
        std::function<QMenu *()> MenuEdytora;
        // Puts the text in place of the given range of Tekst.
        std::function<void(int poczatek, int dlugosc, const QString &)> Zamien;
        std::function<void()> SprawdzPonownie;
    };

    // Opens the menu at miejsce and returns true when a misspelt word is under the mouse;
    // otherwise the editor shows its own menu.
    static bool Pokaz(const TEdytor &edytor, const QPoint &miejsce);
    // Puts the items for the misspelt word at the top of menu.
    static void Dodaj(QMenu &menu, const TEdytor &edytor, int poczatek, int dlugosc);
};
