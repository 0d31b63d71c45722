#include "TPrzyciskTytulu.h"

#include "ut_ikony.h"

#include <QCoreApplication>

TPrzyciskTytulu::TPrzyciskTytulu(const QString &nazwa, const char *podpowiedz, const QString &ikona)
    : FNazwa(nazwa)
    , FPodpowiedz(podpowiedz)
    , FIkona(ikona)
{
}

QString TPrzyciskTytulu::toolTip() const
{
    return QCoreApplication::translate("TNotatkaForm", FPodpowiedz);
}

QIcon TPrzyciskTytulu::icon() const
{
    return IkonaWspolna(FIkona);
}
