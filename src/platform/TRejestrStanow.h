#pragma once

#include "TStanPliku.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// While one exists, CzytajPlik and ZapiszPlik note in it the state of every file they read
// or wrote, so its owner keeps exactly what it saw, not what is on disk a moment later.
// Its owner may also say what a file must still hold for ZapiszPlik to replace it: a file
// found otherwise is left as it is and noted as another version. Registers nest: only the
// newest one hears.
class TRejestrStanow final
{
public:
    TRejestrStanow();
    ~TRejestrStanow();
    TRejestrStanow(const TRejestrStanow &) = delete;
    TRejestrStanow &operator=(const TRejestrStanow &) = delete;

    // The state last noted for the path; none when it was neither read nor written.
    std::optional<TStanPliku> Stan(const QString &sciezka) const;

    // ZapiszPlik replaces the file only while it is still in this state.
    void Oczekuj(const QString &sciezka, const TStanPliku &stan);
    // A save of the path found a version this register's owner had not seen.
    bool InnaWersja(const QString &sciezka) const { return FInneWersje.contains(sciezka); }

    static void Zanotuj(const QString &sciezka, const TStanPliku &stan);
    // The state the newest register expects at the path; null when it expects none.
    static const TStanPliku *Oczekiwany(const QString &sciezka);
    static void ZanotujInnaWersje(const QString &sciezka);

private:
    QHash<QString, TStanPliku> FStany;
    QHash<QString, TStanPliku> FOczekiwane;
    QSet<QString> FInneWersje;
    TRejestrStanow *FPoprzedni;
};
