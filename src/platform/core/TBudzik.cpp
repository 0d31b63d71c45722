#include "TBudzik.h"

#include "TTimer.h"
#include "Zegar.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double msNaDzien = 86400000.0;

QList<TBudzik *> czekajace;

void nastaw();

qint64 doMs(double dni)
{
    return std::llround(dni * msNaDzien);
}

// Never freed: alarms of notes freed at the very end would otherwise outlive it.
TTimer &zegar()
{
    static auto *t = [] {
        auto *timer = new TTimer(Qt::VeryCoarseTimer);
        timer->OnTimer = [] {
            // An owner may enable, disable or free alarms, so each is looked up again.
            const QList<TBudzik *> lista = czekajace;
            for (TBudzik *b : lista)
                if (czekajace.contains(b) && TBudzik::Nadszedl(b->Moment()) && b->OnTimer)
                    b->OnTimer();
            nastaw();
        };
        return timer;
    }();
    return *t;
}

// The wait until the first moment, in whole seconds, at least one and at most ten.
void nastaw()
{
    if (czekajace.isEmpty()) {
        zegar().SetEnabled(false);
        return;
    }
    const auto pierwszy = std::min_element(czekajace.cbegin(), czekajace.cend(), [](auto *a, auto *b) {
        return a->Moment() < b->Moment();
    });
    const qint64 ms = doMs((*pierwszy)->Moment()) - doMs(Zegar::Teraz());
    const qint64 sekundy = std::clamp<qint64>((ms + 999) / 1000, 1, TBudzik::Interval() / 1000);
    zegar().SetInterval(int(sekundy * 1000));
    zegar().SetEnabled(true);
}

} // namespace

TBudzik::~TBudzik()
{
    SetEnabled(false);
}

void TBudzik::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    if (value)
        czekajace.append(this);
    else
        czekajace.removeOne(this);
    nastaw();
}

void TBudzik::SetMoment(double dni)
{
    if (dni == FMoment)
        return;
    FMoment = dni;
    if (FEnabled)
        nastaw();
}

bool TBudzik::Nadszedl(double dni)
{
    return doMs(Zegar::Teraz()) >= doMs(dni);
}

int TBudzik::Czekajace()
{
    return int(czekajace.size());
}

int TBudzik::DoSprawdzenia()
{
    return zegar().Enabled() ? zegar().Interval() : 0;
}
