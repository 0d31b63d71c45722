#include "ZegarTimerow.h"

#include "TTimer.h"

#include <QHash>
#include <QList>

#include <chrono>

namespace {
bool reczny = false;
qint64 teraz = 0;
quint64 licznik = 0;
// When a timer fires next and, for equal deadlines, which was armed first.
struct TTermin {
    qint64 Kiedy;
    quint64 Kolejnosc;
    bool operator<(const TTermin &t) const { return Kiedy < t.Kiedy || (Kiedy == t.Kiedy && Kolejnosc < t.Kolejnosc); }
};
// The manual clock looks only at these: a thousand notes hold ten thousand idle timers.
QHash<TTimer *, TTermin> uzbrojone;
} // namespace

bool ZegarTimerow::Reczny()
{
    return reczny;
}

void ZegarTimerow::UstawReczny(bool value)
{
    if (value == reczny)
        return;
    const QList<TTimer *> biegnace = reczny ? uzbrojone.keys() : TTimer::biegnace();
    reczny = value;
    for (TTimer *t : biegnace)
        t->uruchom();
}

qint64 ZegarTimerow::Teraz()
{
    if (reczny)
        return teraz;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ZegarTimerow::Uplyw(qint64 ms)
{
    const qint64 cel = teraz + qMax<qint64>(0, ms);
    // A handler may enable, disable, create or destroy timers, so look afresh each time.
    for (;;) {
        auto nast = uzbrojone.end();
        for (auto i = uzbrojone.begin(); i != uzbrojone.end(); ++i)
            if (i->Kiedy <= cel && (nast == uzbrojone.end() || *i < *nast))
                nast = i;
        if (nast == uzbrojone.end())
            break;
        TTimer *t = nast.key();
        teraz = nast->Kiedy;
        *nast = {teraz + t->Interval(), ++licznik};
        t->tik();
    }
    teraz = cel;
}

void ZegarTimerow::Uzbroj(TTimer *t, bool on)
{
    if (on)
        uzbrojone.insert(t, {teraz + t->Interval(), ++licznik});
    else
        uzbrojone.remove(t);
}
