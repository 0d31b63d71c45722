// TNotatkaForm: a note shown and hidden by itself, called back from a list, and what a list hears of it.
#include "wk_NotatkaForm.h"

#include "TPulpit.h"
#include "VxLabel.h"
#include "ut_x11.h"

#include <QWindow>

void TNotatkaForm::setVisible(bool visible)
{
    TForm::setVisible(visible);
    if (visible && windowHandle())
        BezNadrzednegoWX(windowHandle()->winId());
}

void TNotatkaForm::SetUkryta(bool Value)
{
    setVisible(!Value);
    // After the showing: it reads the file, which still holds the flag as it was.
    FUkryta = Value;
    Zapisz();
    Zglos(zmUkryta);
}

void TNotatkaForm::Przywolaj()
{
    if (FUkryta)
        SetUkryta(false);
    else
        show();
    SetZlozona(false);
    if (const QList<QRect> monitory = TPulpit::Monitory(); !monitory.isEmpty())
        move(TPulpit::NaPulpicie(QRect(pos(), size()), monitory));
    raise();
    activateWindow();
}

QString TNotatkaForm::Tytul() const
{
    return lTytul->Caption();
}

QString TNotatkaForm::Tresc() const
{
    return lTresc->Caption();
}

void TNotatkaForm::Zglos(TZmiana Zmiana)
{
    if (OnZmiana)
        OnZmiana(this, Zmiana);
    if (OnLiczba && Zmiana != zmZmieniona)
        OnLiczba();
}
