#include "ZegarTimerow.h"

#include "TTimer.h"

#include <QList>

namespace {
bool reczny = false;
qint64 teraz = 0;
quint64 licznik = 0;
QList<TTimer *> timery;
} // namespace

bool ZegarTimerow::Reczny()
{
    return reczny;
}

void ZegarTimerow::UstawReczny(bool value)
{
    if (value == reczny)
        return;
    reczny = value;
    for (TTimer *t : std::as_const(timery))
        t->uruchom();
}

qint64 ZegarTimerow::Teraz()
{
    return teraz;
}

void ZegarTimerow::Uplyw(qint64 ms)
{
    const qint64 cel = teraz + qMax<qint64>(0, ms);
    // A handler may enable, disable, create or destroy timers, so look afresh each time.
    for (;;) {
        TTimer *nast = nullptr;
        for (TTimer *t : std::as_const(timery)) {
            if (!t->czeka() || t->FTermin > cel)
                continue;
            if (!nast || t->FTermin < nast->FTermin
                || (t->FTermin == nast->FTermin && t->FKolejnosc < nast->FKolejnosc))
                nast = t;
        }
        if (!nast)
            break;
        teraz = nast->FTermin;
        nast->FTermin += nast->FInterval;
        nast->FKolejnosc = NastepnyNumer();
        nast->tik();
    }
    teraz = cel;
}

void ZegarTimerow::Zarejestruj(TTimer *t)
{
    timery.append(t);
}

void ZegarTimerow::Wyrejestruj(TTimer *t)
{
    timery.removeOne(t);
}

quint64 ZegarTimerow::NastepnyNumer()
{
    return ++licznik;
}
