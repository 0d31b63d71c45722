#pragma once

#include "TTimer.h"

// A note fading out when the mouse leaves it, fading in when the mouse comes back, and
// collapsing a while after the mouse has gone: the state machine, its timers and where the
// mouse is. What it does to the note goes through TNotatka; the settings are Konfig's.
class TZanikanie final
{
public:
    // What fading needs of its note.
    class TNotatka
    {
    public:
        // Why the note may not fade or collapse now.
        struct TWarunki {
            bool Edycja;       // its title or body is being edited
            bool Zablokowana;  // locked: it never fades and never collapses by itself
            bool BezZanikania; // on top or collapsed where the settings keep such notes opaque, or its alarm blinks
        };
        virtual TWarunki Warunki() const = 0;
        // The window's alpha, 0 (invisible) to 255. A fade step's value goes to the X server
        // with the other notes' steps of its tick (TKrokiZanikania), not on its own.
        virtual int AlphaWartosc() const = 0;
        virtual void UstawAlphaWartosc(int Wartosc) = 0;
        virtual void Zwin() = 0;
        // What lies under the pointer is the note or one of its parts, not a window over it.
        virtual bool MyszNaNotatce() const = 0;

    protected:
        ~TNotatka() = default;
    };

    explicit TZanikanie(TNotatka &Notatka);
    ~TZanikanie();
    TZanikanie(const TZanikanie &) = delete;
    TZanikanie &operator=(const TZanikanie &) = delete;

    // The delays from the settings; a pending collapse is called off.
    void UstawCzasy();
    // A request to fade in: the mouse is over the note, or the note must be fully visible.
    void PokazStart();
    // A request to fade out and to collapse later: the mouse has gone.
    void UkryjStart();
    // The program has finished opening its notes: a fade-out armed meanwhile counts from now.
    void PoStarcie();

    bool JestMyszka() const { return FJestMyszka; }
    void MyszWeszla();
    // Leaving a part of the note for another part of it is no leave of the note.
    void MyszWyszla();
    // The mouse counts as gone, wherever it is (the note was read or its settings changed).
    void BezMyszy();
    // A pop-up menu or a modal dialog held the pointer, so no leave came: one is made up when
    // the pointer has gone from the note meanwhile.
    void SprawdzWyjscieMyszy();

    // The fade steps run, in (Plus) or out (Minus), every 50 ms on the program's one step timer.
    bool KrokiPlus() const { return FKroki == TKierunek::Plus; }
    bool KrokiMinus() const { return FKroki == TKierunek::Minus; }
    const TTimer &TimerAlphaPokaz() const { return FTimerAlphaPokaz; }
    const TTimer &TimerAlphaUkryj() const { return FTimerAlphaUkryj; }
    const TTimer &TimerZloz() const { return FTimerZloz; }

private:
    friend class TKrokiZanikania;
    enum class TKierunek : quint8 { Brak, Plus, Minus };
    // A step already running that way goes on, keeping its phase.
    void KrokiStart(TKierunek Kierunek);
    void ZatrzymajKroki();
    // One step towards the bound; true when it is reached.
    bool Krok();
    bool KrokPlus();
    bool KrokMinus();
    void TimerAlphaPokazTimer();
    void TimerAlphaUkryjTimer();
    void TimerZlozTimer();

    TNotatka &FNotatka;
    TTimer FTimerAlphaPokaz;
    TTimer FTimerAlphaUkryj;
    TTimer FTimerZloz;
    TKierunek FKroki = TKierunek::Brak;
    bool FJestMyszka = false;
};
