/*
 * Each running timer is driven by one of two clocks: a single shared QObject that maps Qt timer
 * ids back to timers, or the manual ZegarTimerow. Both setters end in uruchom, which drops any
 * current countdown and arms a fresh one on the clock now in force.
 */
#include "TTimer.h"

#include "ZegarTimerow.h"

#include <QHash>
#include <QObject>
#include <QTimerEvent>

class TTimer::Odbiorca final : public QObject
{
public:
    int Start(TTimer *t)
    {
        const int id = startTimer(t->FInterval, Qt::TimerType(t->FTyp));
        FTimery.insert(id, t);
        return id;
    }
    void Stop(int id)
    {
        killTimer(id);
        FTimery.remove(id);
    }
    QList<TTimer *> Biegnace() const { return FTimery.values(); }

protected:
    void timerEvent(QTimerEvent *e) override
    {
        if (TTimer *t = FTimery.value(e->timerId()))
            t->tik();
    }

private:
    QHash<int, TTimer *> FTimery;
};

// Never freed: timers of objects freed at the very end would otherwise outlive it.
TTimer::Odbiorca &TTimer::odbiorca()
{
    static auto *o = new Odbiorca;
    return *o;
}

QList<TTimer *> TTimer::biegnace()
{
    return odbiorca().Biegnace();
}

TTimer::TTimer(Qt::TimerType typ)
    : FTyp(unsigned(typ))
{
}

TTimer::~TTimer()
{
    if (FId)
        odbiorca().Stop(FId);
    ZegarTimerow::Uzbroj(this, false);
}

void TTimer::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    uruchom();
}

void TTimer::SetInterval(int value)
{
    if (value == FInterval)
        return;
    // A negative interval becomes 0, so czeka() turns false and the timer stops while FEnabled
    // stays true.
    FInterval = qMax(0, value);
    uruchom();
}

void TTimer::uruchom()
{
    if (FId) {
        odbiorca().Stop(FId);
        FId = 0;
    }
    // Passing false also removes an entry left from manual mode, as UstawReczny flips the mode
    // before calling here.
    ZegarTimerow::Uzbroj(this, ZegarTimerow::Reczny() && czeka());
    if (czeka() && !ZegarTimerow::Reczny())
        FId = odbiorca().Start(this);
}

void TTimer::tik()
{
    if (OnTimer)
        OnTimer();
}
