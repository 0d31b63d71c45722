#pragma once

#include <QtGlobal>

class TTimer;

// The clock behind every TTimer. In real mode QTimer does the work; in manual mode time
// moves only through Uplyw, so tests see fading, auto-collapse and alarms in virtual time.
class ZegarTimerow final
{
public:
    static bool Reczny();
    // Running timers carry on under the new clock with a fresh countdown.
    static void UstawReczny(bool reczny);
    // Milliseconds: virtual ones in manual mode, a monotonic clock's otherwise.
    static qint64 Teraz();
    // Moves virtual time on by ms, firing every due enabled timer in deadline order, a
    // repeating one as many times as its interval fits.
    static void Uplyw(qint64 ms);

private:
    friend class TTimer;
    // In manual mode: the timer waits for its deadline, one interval from now (or no longer waits).
    static void Uzbroj(TTimer *t, bool on);
};
