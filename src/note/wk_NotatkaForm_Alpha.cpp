// TNotatkaForm: fading out when the mouse leaves, fading in when it comes back, and
// collapsing a while after it has gone.
#include "wk_NotatkaForm.h"

#include "wk_def.h"

#include <QApplication>
#include <QCursor>

void TNotatkaForm::AlphaPokazStart()
{
    if (!Konfig->AlphaBlend.Aktywne)
        return;
    TimerZloz.SetEnabled(false);
    TimerAlphaUkryj.SetEnabled(false);
    TimerAlphaMinus.SetEnabled(false);
    TimerAlphaPlus.SetEnabled(false);
    TimerAlphaPokaz.SetEnabled(true);
}

void TNotatkaForm::AlphaUkryjStart()
{
    if (!Konfig->AlphaBlend.Aktywne || FEdycjaTytulu || FEdycjaTresci || FZablokowana)
        return;
    // Armed before the test below: a note that does not fade still collapses by itself.
    if (Konfig->ZlozAuto())
        TimerZloz.SetEnabled(true);
    if ((FStayOnTop && !Konfig->AlphaBlend.Dziala_StayOnTop)
        || (FZlozona && !Konfig->AlphaBlend.Dziala_Zlozony))
        return;
    // A blinking alarm keeps the note opaque, also while the fade-in it started still runs.
    if (TimerAlarm.Enabled())
        return;
    TimerAlphaPokaz.SetEnabled(false);
    TimerAlphaMinus.SetEnabled(false);
    TimerAlphaPlus.SetEnabled(false);
    TimerAlphaUkryj.SetEnabled(true);
}

void TNotatkaForm::AlphaPelna()
{
    UstawAlpha(FAlphaBlend, Konfig->AlphaBlend.MaxWart);
}

bool TNotatkaForm::AlphaKrokPlus()
{
    const int maks = Konfig->AlphaBlend.MaxWart;
    int v = FAlphaBlendValue + Konfig->AlphaBlend.PlusSpeed;
    const bool koniec = v >= maks;
    if (koniec)
        v = maks;
    UstawAlpha(FAlphaBlend, v);
    return koniec;
}

bool TNotatkaForm::AlphaKrokMinus()
{
    const int min = Konfig->AlphaBlend.MinWart;
    int v = FAlphaBlendValue - Konfig->AlphaBlend.MinusSpeed;
    const bool koniec = v <= min;
    if (koniec)
        v = min;
    UstawAlpha(FAlphaBlend, v);
    return koniec;
}

void TNotatkaForm::lTytulMouseEnter()
{
    FJestMyszka = true;
    AlphaPokazStart();
}

void TNotatkaForm::lTytulMouseLeave()
{
    // Qt reports a leave for every part the pointer moves off, also onto a sibling part
    // (from the title into its editor, onto a title-bar button): only leaving the window counts.
    if (MyszNadNotatka())
        return;
    FJestMyszka = false;
    AlphaUkryjStart();
}

void TNotatkaForm::SprawdzWyjscieMyszy()
{
    if (FJestMyszka)
        lTytulMouseLeave();
}

bool TNotatkaForm::MyszNadNotatka() const
{
    // The window stack decides: a window lying over the note hides it from the pointer.
    const QWidget *w = QApplication::widgetAt(QCursor::pos());
    return w && w->window() == this;
}

void TNotatkaForm::TimerAlphaPokazTimer()
{
    TimerAlphaPokaz.SetEnabled(false);
    TimerAlphaUkryj.SetEnabled(false);
    TimerAlphaMinus.SetEnabled(false);
    TimerAlphaPlus.SetEnabled(true);
}

void TNotatkaForm::TimerAlphaPlusTimer()
{
    if (AlphaKrokPlus())
        TimerAlphaPlus.SetEnabled(false);
}

void TNotatkaForm::TimerAlphaUkryjTimer()
{
    TimerAlphaPokaz.SetEnabled(false);
    TimerAlphaUkryj.SetEnabled(false);
    TimerAlphaPlus.SetEnabled(false);
    TimerAlphaMinus.SetEnabled(true);
}

void TNotatkaForm::TimerAlphaMinusTimer()
{
    if (AlphaKrokMinus())
        TimerAlphaMinus.SetEnabled(false);
}

void TNotatkaForm::TimerZlozTimer()
{
    TimerZloz.SetEnabled(false);
    if (!FZablokowana)
        SetZlozona(true);
}
