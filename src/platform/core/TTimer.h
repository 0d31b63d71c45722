#pragma once

#include "TZdarzenie.h"

#include <QList>
#include <QtCore/qnamespace.h>

// A timer with Enabled and Interval: enabling a running timer does not restart its
// countdown, changing the interval of a running one does, and interval 0 never fires
// (the timer still counts as enabled).
class TTimer final
{
public:
    // A coarse timer may fire a little late and wakes the processor less often.
    explicit TTimer(Qt::TimerType typ = Qt::PreciseTimer);
    ~TTimer();
    TTimer(const TTimer &) = delete;
    TTimer &operator=(const TTimer &) = delete;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int Interval() const { return FInterval; }
    void SetInterval(int value);

    TZdarzenie<void()> OnTimer;

private:
    friend class ZegarTimerow;
    bool czeka() const { return FEnabled && FInterval > 0; }
    void uruchom();
    void tik();
    // The timers running on the real clock now.
    static QList<TTimer *> biegnace();

    // One receiver of every running timer's ticks (TTimer.cpp): a QTimer each cost a note a
    // kilobyte. The manual clock keeps its own record of the timers it runs (ZegarTimerow.cpp).
    class Odbiorca;
    static Odbiorca &odbiorca();

    int FInterval = 1000;
    // The id of this timer at the receiver while it runs, else 0; Qt hands out ids far below
    // 2^28. With the flags beside it, a note's seven timers take one word each less.
    int FId : 29 = 0;
    unsigned FTyp : 2;
    bool FEnabled : 1 = false;
};
