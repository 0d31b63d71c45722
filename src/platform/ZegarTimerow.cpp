#include "ZegarTimerow.h"

#include "TTimer.h"

#include <QList>
#include <QSet>

namespace {
bool reczny = false;
qint64 teraz = 0;
quint64 licznik = 0;
QList<TTimer *> timery;
// The manual clock looks only at these: a thousand notes hold ten thousand idle timers.
QSet<TTimer *> uzbrojone;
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
        for (TTimer *t : std::as_const(uzbrojone)) {
            if (t->FTermin > cel)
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
    uzbrojone.remove(t);
}

void ZegarTimerow::Uzbroj(TTimer *t, bool on)
{
    if (on)
        uzbrojone.insert(t);
    else
        uzbrojone.remove(t);
}

quint64 ZegarTimerow::NastepnyNumer()
{
    return ++licznik;
}
