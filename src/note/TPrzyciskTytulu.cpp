/*
 * Turns a title button's shared description into its translated hint and its picture.
 */
#include "TPrzyciskTytulu.h"

#include "ut_ikony.h"

#include <QCoreApplication>

QString TPrzyciskTytulu::toolTip() const
{
    return QCoreApplication::translate("TNotatkaForm", FOpis->Podpowiedz);
}

QIcon TPrzyciskTytulu::icon() const
{
    return IkonaWspolna(QString::fromLatin1(FOpis->Ikona));
}
