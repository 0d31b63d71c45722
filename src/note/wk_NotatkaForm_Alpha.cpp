// TNotatkaForm: the window's alpha, and what fading and auto-collapse (TZanikanie) ask of the note.
#include "wk_NotatkaForm.h"

#include "wk_def.h"

#include <QApplication>
#include <QCursor>

TZanikanie::TNotatka::TWarunki TNotatkaForm::Warunki() const
{
    // A blinking alarm keeps the note opaque, also while the fade-in it started still runs.
    return {FEdycjaTytulu || FEdycjaTresci, FZablokowana,
            (FStayOnTop && !Konfig->AlphaBlend.Dziala_StayOnTop) || (FZlozona && !Konfig->AlphaBlend.Dziala_Zlozony)
                || TimerAlarm.Enabled()};
}

void TNotatkaForm::UstawAlpha(bool on, int value, bool teraz)
{
    FAlphaBlend = on;
    FAlphaBlendValue = qBound(0, value, 255);
    UstawNieprzezroczystosc(this, FAlphaBlend ? FAlphaBlendValue / 255.0 : 1.0, teraz);
}

void TNotatkaForm::UstawAlphaWartosc(int Wartosc)
{
    UstawAlpha(FAlphaBlend, Wartosc, false);
}

void TNotatkaForm::AlphaPelna()
{
    UstawAlpha(FAlphaBlend, Konfig->AlphaBlend.MaxWart);
}

void TNotatkaForm::Zwin()
{
    SetZlozona(true);
}

bool TNotatkaForm::MyszNaNotatce() const
{
    // The window stack decides: a window lying over the note hides it from the pointer.
    const QWidget *w = QApplication::widgetAt(QCursor::pos());
    return w && w->window() == this;
}
