#pragma once

#include <QTimer>

#include <functional>
#include <memory>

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

    std::function<void()> OnTimer;

private:
    friend class ZegarTimerow;
    bool czeka() const { return FEnabled && FInterval > 0; }
    void uruchom();
    void tik();

    bool FEnabled = false;
    int FInterval = 1000;
    Qt::TimerType FTyp;
    // Made at the first real start: most notes never run most of their timers.
    std::unique_ptr<QTimer> FTimer;
    // Manual clock: when it fires next and, for equal deadlines, which was armed first.
    qint64 FTermin = 0;
    quint64 FKolejnosc = 0;
};
