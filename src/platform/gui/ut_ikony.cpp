#include "ut_ikony.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, QIcon> *ikony = nullptr;

// The pixmaps go with the application, while the display they belong to still exists.
void zwolnij()
{
    delete ikony;
    ikony = nullptr;
}

} // namespace

QIcon IkonaWspolna(const QString &sciezka)
{
    if (!ikony) {
        ikony = new QHash<QString, QIcon>;
        qAddPostRoutine(zwolnij);
    }
    auto i = ikony->constFind(sciezka);
    if (i == ikony->constEnd())
        i = ikony->insert(sciezka, QIcon(sciezka));
    return *i;
}
