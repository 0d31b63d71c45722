#pragma once

class TTimer;
class TZanikanie;

// The fade steps of every note, on one program-wide timer. Each note keeps its own phase, a
// step every 50 ms from the moment its fade began, as a timer of its own would give it; the
// notes due at one moment step in one tick, and the tick sends their opacities to the X
// server at once, not note by note. With no note fading the timer stops.
class TKrokiZanikania final
{
public:
    static constexpr int Interval() { return 50; }
    // The note's steps start, the first one an interval from now; a note stepping already starts anew.
    static void Start(TZanikanie *z);
    static void Stop(TZanikanie *z);
    static bool Biegnie(const TZanikanie *z);
    // Notes stepping now.
    static int Liczba();
    // While the start-up's notes are still being mapped no note steps: a fade due meanwhile
    // waits at its start, and they all take their first step together an interval after Wznow.
    static void Wstrzymaj();
    static void Wznow();

private:
    static TTimer &zegar();
    // The timer set for the first step due, or stopped.
    static void nastaw();
    static void tik();
};
