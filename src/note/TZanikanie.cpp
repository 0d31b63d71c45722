// TZanikanie: fading out when the mouse leaves, fading in when it comes back, and
// collapsing a while after it has gone.
#include "TZanikanie.h"

#include "TKrokiZanikania.h"
#include "wk_def.h"

#include <QtGlobal>

#include <climits>

namespace {
int doCzasu(quint32 ms)
{
    return ms == 0 ? 1 : int(qMin<quint32>(ms, INT_MAX));
}
} // namespace

TZanikanie::TZanikanie(TNotatka &Notatka)
    : FNotatka(Notatka)
{
    FTimerAlphaPokaz.SetInterval(200);
    FTimerZloz.SetInterval(3000);
    FTimerAlphaPokaz.OnTimer = [this] { TimerAlphaPokazTimer(); };
    FTimerAlphaUkryj.OnTimer = [this] { TimerAlphaUkryjTimer(); };
    FTimerZloz.OnTimer = [this] { TimerZlozTimer(); };
}

TZanikanie::~TZanikanie()
{
    ZatrzymajKroki();
}

void TZanikanie::UstawCzasy()
{
    FTimerAlphaPokaz.SetInterval(doCzasu(Konfig->AlphaBlend.OpoznPlus));
    FTimerAlphaUkryj.SetInterval(doCzasu(Konfig->AlphaBlend.OpoznMinus));
    FTimerZloz.SetInterval(doCzasu(Konfig->ZlozAutoCzas()));
    FTimerZloz.SetEnabled(false);
}

void TZanikanie::PokazStart()
{
    if (!Konfig->AlphaBlend.Aktywne)
        return;
    FTimerZloz.SetEnabled(false);
    FTimerAlphaUkryj.SetEnabled(false);
    ZatrzymajKroki();
    FTimerAlphaPokaz.SetEnabled(true);
}

void TZanikanie::UkryjStart()
{
    const TNotatka::TWarunki w = FNotatka.Warunki();
    if (!Konfig->AlphaBlend.Aktywne || w.Edycja || w.Zablokowana)
        return;
    // Armed before the test below: a note that does not fade still collapses by itself.
    if (Konfig->ZlozAuto())
        FTimerZloz.SetEnabled(true);
    if (w.BezZanikania)
        return;
    FTimerAlphaPokaz.SetEnabled(false);
    ZatrzymajKroki();
    FTimerAlphaUkryj.SetEnabled(true);
}

void TZanikanie::PoStarcie()
{
    if (!FTimerAlphaUkryj.Enabled())
        return;
    FTimerAlphaUkryj.SetEnabled(false);
    FTimerAlphaUkryj.SetEnabled(true);
}

void TZanikanie::KrokiStart(TKierunek Kierunek)
{
    if (FKroki == Kierunek)
        return;
    FKroki = Kierunek;
    TKrokiZanikania::Start(this);
}

void TZanikanie::ZatrzymajKroki()
{
    if (FKroki == TKierunek::Brak)
        return;
    FKroki = TKierunek::Brak;
    TKrokiZanikania::Stop(this);
}

bool TZanikanie::Krok()
{
    return FKroki == TKierunek::Plus ? KrokPlus() : KrokMinus();
}

bool TZanikanie::KrokPlus()
{
    const int maks = Konfig->AlphaBlend.MaxWart;
    int v = FNotatka.AlphaWartosc() + Konfig->AlphaBlend.PlusSpeed;
    const bool koniec = v >= maks;
    if (koniec)
        v = maks;
    FNotatka.UstawAlphaWartosc(v);
    return koniec;
}

bool TZanikanie::KrokMinus()
{
    const int min = Konfig->AlphaBlend.MinWart;
    int v = FNotatka.AlphaWartosc() - Konfig->AlphaBlend.MinusSpeed;
    const bool koniec = v <= min;
    if (koniec)
        v = min;
    FNotatka.UstawAlphaWartosc(v);
    return koniec;
}

void TZanikanie::MyszWeszla()
{
    FJestMyszka = true;
    PokazStart();
}

void TZanikanie::MyszWyszla()
{
    // Qt reports a leave for every part the pointer moves off, also onto a sibling part
    // (from the title into its editor, onto a title-bar button): only leaving the window counts.
    if (FNotatka.MyszNaNotatce())
        return;
    BezMyszy();
}

void TZanikanie::BezMyszy()
{
    FJestMyszka = false;
    UkryjStart();
}

void TZanikanie::SprawdzWyjscieMyszy()
{
    if (FJestMyszka)
        MyszWyszla();
}

void TZanikanie::TimerAlphaPokazTimer()
{
    FTimerAlphaPokaz.SetEnabled(false);
    FTimerAlphaUkryj.SetEnabled(false);
    KrokiStart(TKierunek::Plus);
}

void TZanikanie::TimerAlphaUkryjTimer()
{
    FTimerAlphaPokaz.SetEnabled(false);
    FTimerAlphaUkryj.SetEnabled(false);
    KrokiStart(TKierunek::Minus);
}

void TZanikanie::TimerZlozTimer()
{
    FTimerZloz.SetEnabled(false);
    if (!FNotatka.Warunki().Zablokowana)
        FNotatka.Zwin();
}
