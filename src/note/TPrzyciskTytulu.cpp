#include "TPrzyciskTytulu.h"

#include "ut_ikony.h"

TPrzyciskTytulu::TPrzyciskTytulu(const QString &nazwa, const QString &podpowiedz, const QString &ikona)
    : FNazwa(nazwa)
    , FPodpowiedz(podpowiedz)
    , FIkona(ikona)
{
}

QIcon TPrzyciskTytulu::icon() const
{
    return IkonaWspolna(FIkona);
}
