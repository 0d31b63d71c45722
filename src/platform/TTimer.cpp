/*
 * Runs a timer on a QTimer or, when ZegarTimerow is in manual mode, on that clock's deadlines.
 * Changes of state, interval or clock go through uruchom, which stops the old countdown and starts
 * a new one only if the timer is enabled with a positive interval.
 */
#include "TTimer.h"

#include "ZegarTimerow.h"

TTimer::TTimer(Qt::TimerType typ)
    : FTyp(typ)
{
    ZegarTimerow::Zarejestruj(this);
}

TTimer::~TTimer()
{
    ZegarTimerow::Wyrejestruj(this);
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
    FInterval = qMax(0, value);
    uruchom();
}

void TTimer::uruchom()
{
    if (FTimer)
        FTimer->stop();
    // Called in real mode too, to drop an entry left from the manual clock.
    ZegarTimerow::Uzbroj(this, ZegarTimerow::Reczny() && czeka());
    if (!czeka())
        return;
    if (ZegarTimerow::Reczny()) {
        FTermin = ZegarTimerow::Teraz() + FInterval;
        FKolejnosc = ZegarTimerow::NastepnyNumer();
        return;
    }
    if (!FTimer) {
        FTimer = std::make_unique<QTimer>();
        FTimer->setTimerType(FTyp);
        QObject::connect(FTimer.get(), &QTimer::timeout, [this] { tik(); });
    }
    FTimer->start(FInterval);
}

void TTimer::tik()
{
    if (OnTimer)
        OnTimer();
}
