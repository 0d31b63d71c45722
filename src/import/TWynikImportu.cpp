/*
 * Takes a note while the list is below its limit; at the limit each call adds a message and
 * returns false, telling the reader to stop.
 */
#include "TWynikImportu.h"

#include <QCoreApplication>

#include <utility>

bool TWynikImportu::Dodaj(TNotatkaImportowana notatka)
{
    if (Notatki.size() >= NajwiecejNotatek) {
        if (Notatki.size() == NajwiecejNotatek)
            Bledy.append(QCoreApplication::translate("TWynikImportu", "Źródło ma więcej niż %1 notatek; przeniesiono pierwsze %1.")
                             .arg(NajwiecejNotatek));
        return false;
    }
    Notatki.append(std::move(notatka));
    return true;
}
