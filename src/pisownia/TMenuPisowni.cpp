/*
 * Puts spelling entries above an editor's own menu items when the word at the given position is
 * misspelt, working only through the text, position and callbacks that the editor passes in.
 */
#include "TMenuPisowni.h"

#include "TSlownik.h"

#include <QMenu>

bool TMenuPisowni::Pokaz(const TEdytor &edytor, const QPoint &miejsce)
{
    TSlownik &slownik = TSlownik::Program();
    const auto slowo = TSlownik::SlowoW(edytor.Tekst, edytor.Pozycja);
    // While the dictionary is off or still loading, Poprawne passes every word, so this returns
    // false before any menu is built.
    if (!slowo || slownik.Poprawne(edytor.Tekst.mid(slowo->Poczatek, slowo->Dlugosc)))
        return false;
    QMenu *menu = edytor.MenuEdytora();
    // popup() returns at once, so the menu must outlive this call and delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Dodaj(*menu, edytor, slowo->Poczatek, slowo->Dlugosc);
    menu->popup(miejsce);
    return true;
}

void TMenuPisowni::Dodaj(QMenu &menu, const TEdytor &edytor, int poczatek, int dlugosc)
{
    const QString slowo = edytor.Tekst.mid(poczatek, dlugosc);
    // Inserting each entry before this same action keeps them in order; for an empty menu it is
    // null and insertAction appends.
    QAction *pierwsza = menu.actions().value(0);
    const auto wstaw = [&](const QString &tekst, std::function<void()> f) {
        QAction *a = new QAction(tekst, &menu);
        QObject::connect(a, &QAction::triggered, &menu, std::move(f));
        menu.insertAction(pierwsza, a);
    };
    // A suggestion is a word, not a caption: an '&' in it is shown, not taken as an accelerator.
    for (const QString &p : TSlownik::Program().Podpowiedzi(slowo))
        wstaw(QString(p).replace(u'&', QStringLiteral("&&")), [z = edytor.Zamien, poczatek, dlugosc, p] { z(poczatek, dlugosc, p); });
    // The word is accepted first, so the check that follows no longer underlines it.
    const auto zapamietaj = [slowo, s = edytor.SprawdzPonownie](void (TSlownik::*jak)(const QString &)) {
        return [slowo, s, jak] {
            (TSlownik::Program().*jak)(slowo);
            s();
        };
    };
    wstaw(tr("&Dodaj do słownika"), zapamietaj(&TSlownik::DodajDoSlownika));
    wstaw(tr("&Ignoruj"), zapamietaj(&TSlownik::Ignoruj));
    menu.insertSeparator(pierwsza);
}
