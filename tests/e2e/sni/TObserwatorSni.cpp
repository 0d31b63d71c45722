/*
 * Keeps the list of tray items that register, logs each to a file and announces it by signal.
 */
#include "TObserwatorSni.h"

#include <QDBusMessage>
#include <QFile>

TObserwatorSni::TObserwatorSni(const QString &plik)
    : FPlik(plik)
{
}

void TObserwatorSni::RegisterStatusNotifierItem(const QString &service)
{
    // The item names either its service, at the usual path, or only its path.
    const bool sciezka = service.startsWith(u'/');
    const QString usluga = sciezka ? message().service() : service;
    const QString linia = usluga + u' ' + (sciezka ? service : QStringLiteral("/StatusNotifierItem"));
    FElementy.append(usluga);
    // If the file cannot be opened, only the line is lost; the item is still listed and announced.
    QFile f(FPlik);
    if (f.open(QIODevice::Append))
        f.write(linia.toUtf8() + '\n');
    emit StatusNotifierItemRegistered(usluga);
}

void TObserwatorSni::RegisterStatusNotifierHost(const QString &)
{
    emit StatusNotifierHostRegistered();
}
