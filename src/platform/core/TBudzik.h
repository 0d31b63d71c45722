#pragma once

#include "TZdarzenie.h"

// One alarm waiting for its moment. All waiting alarms of the program are checked by one
// coarse timer that wakes at the earlier of the first moment due and the next 10-second
// check: a thousand waiting alarms cost one wake-up every 10 s, a clock that jumps is
// noticed within 10 s, and a check that finds nothing due calls nobody. When its moment
// has come, OnTimer runs at each check until the alarm is disabled.
class TBudzik final
{
public:
    TBudzik() = default;
    ~TBudzik();
    TBudzik(const TBudzik &) = delete;
    TBudzik &operator=(const TBudzik &) = delete;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // Days since 30 December 1899, as Zegar counts them.
    double Moment() const { return FMoment; }
    void SetMoment(double dni);
    // The longest wait between two checks, in milliseconds.
    static constexpr int Interval() { return 10000; }

    // The moment has come, by the clock's whole milliseconds.
    static bool Nadszedl(double dni);
    // Waiting alarms of the whole program, and the wait until the next check (0: none).
    static int Czekajace();
    static int DoSprawdzenia();

    TZdarzenie<void()> OnTimer;

private:
    bool FEnabled = false;
    double FMoment = 0;
};
