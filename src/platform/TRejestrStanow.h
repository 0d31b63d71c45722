#pragma once

#include "TStanPliku.h"

#include <QHash>
#include <QString>

#include <optional>

// While one exists, CzytajPlik and ZapiszPlik note in it the state of every file they read
// or wrote, so its owner keeps exactly what it saw, not what is on disk a moment later.
// Registers nest: only the newest one hears.
class TRejestrStanow final
{
public:
    TRejestrStanow();
    ~TRejestrStanow();
    TRejestrStanow(const TRejestrStanow &) = delete;
    TRejestrStanow &operator=(const TRejestrStanow &) = delete;

    // The state last noted for the path; none when it was neither read nor written.
    std::optional<TStanPliku> Stan(const QString &sciezka) const;

    static void Zanotuj(const QString &sciezka, const TStanPliku &stan);

private:
    QHash<QString, TStanPliku> FStany;
    TRejestrStanow *FPoprzedni;
};
