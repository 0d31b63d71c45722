#include "TKrokiZanikania.h"

#include "TTimer.h"
#include "TZanikanie.h"
#include "ZegarTimerow.h"
#include "ut_x11.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// When a note steps next and, for equal moments, which was due first: the order separate
// timers would fire in.
struct TKlucz {
    qint64 Kiedy;
    quint64 Kolejnosc;
    bool operator<(const TKlucz &k) const { return Kiedy < k.Kiedy || (Kiedy == k.Kiedy && Kolejnosc < k.Kolejnosc); }
};

std::map<TKlucz, TZanikanie *> kolejka;
QHash<const TZanikanie *, TKlucz> klucze;
quint64 licznik = 0;
// The moment the timer is set for.
qint64 nastawiony = 0;
bool wstrzymane = false;

void wstaw(TZanikanie *z, qint64 kiedy)
{
    const TKlucz k{kiedy, ++licznik};
    kolejka.emplace(k, z);
    klucze.insert(z, k);
}

bool usun(const TZanikanie *z)
{
    const auto i = klucze.constFind(z);
    if (i == klucze.cend())
        return false;
    kolejka.erase(*i);
    klucze.erase(i);
    return true;
}

} // namespace

// Never freed: notes freed at the very end would otherwise outlive it.
TTimer &TKrokiZanikania::zegar()
{
    static auto *t = [] {
        auto *timer = new TTimer;
        timer->OnTimer = [] { tik(); };
        return timer;
    }();
    return *t;
}

void TKrokiZanikania::nastaw()
{
    TTimer &t = zegar();
    if (kolejka.empty() || wstrzymane) {
        t.SetEnabled(false);
        return;
    }
    const qint64 kiedy = kolejka.begin()->first.Kiedy;
    if (t.Enabled() && kiedy == nastawiony)
        return;
    // Disabled first: the countdown starts now even where the interval stays the same. No
    // step is further off than an interval, also where the clock was just swapped.
    t.SetEnabled(false);
    t.SetInterval(int(std::clamp<qint64>(kiedy - ZegarTimerow::Teraz(), 1, Interval())));
    t.SetEnabled(true);
    nastawiony = kiedy;
}

void TKrokiZanikania::Start(TZanikanie *z)
{
    usun(z);
    wstaw(z, ZegarTimerow::Teraz() + Interval());
    nastaw();
}

void TKrokiZanikania::Stop(TZanikanie *z)
{
    if (usun(z))
        nastaw();
}

bool TKrokiZanikania::Biegnie(const TZanikanie *z)
{
    return klucze.contains(z);
}

int TKrokiZanikania::Liczba()
{
    return int(klucze.size());
}

void TKrokiZanikania::Wstrzymaj()
{
    wstrzymane = true;
    nastaw();
}

void TKrokiZanikania::Wznow()
{
    if (!wstrzymane)
        return;
    wstrzymane = false;
    const qint64 teraz = ZegarTimerow::Teraz();
    std::vector<TZanikanie *> czekajace;
    while (!kolejka.empty() && kolejka.begin()->first.Kiedy <= teraz) {
        czekajace.push_back(kolejka.begin()->second);
        usun(czekajace.back());
    }
    for (TZanikanie *z : czekajace)
        wstaw(z, teraz + Interval());
    nastaw();
}

void TKrokiZanikania::tik()
{
    const qint64 teraz = ZegarTimerow::Teraz();
    // The notes due now go back in line before any steps: a step that ends a fade takes its note out.
    std::vector<std::pair<TZanikanie *, qint64>> nalezne;
    while (!kolejka.empty() && kolejka.begin()->first.Kiedy <= teraz) {
        const auto i = kolejka.begin();
        // A tick come late keeps the phase; one later by a whole step counts from now, as
        // the platform's repeating timers do.
        const qint64 kiedy = i->first.Kiedy + Interval();
        nalezne.emplace_back(i->second, kiedy < teraz ? teraz + Interval() : kiedy);
        klucze.remove(i->second);
        kolejka.erase(i);
    }
    for (const auto &[z, kiedy] : nalezne)
        wstaw(z, kiedy);
    for (const auto &n : nalezne)
        if (Biegnie(n.first) && n.first->Krok())
            n.first->ZatrzymajKroki();
    // One write to the X server for all of this tick's opacities.
    WyslijDoX();
    nastaw();
}
