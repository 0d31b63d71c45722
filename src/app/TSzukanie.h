#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Finding text as a user types it: case and diacritics do not count ("zolw" finds "Żółw",
// "l" finds "ł").
class TSzukanie final
{
public:
    // A matched span in the searched text's own positions.
    struct TTrafienie {
        qsizetype Poczatek = 0;
        qsizetype Dlugosc = 0;
    };

    // The text in the form searches compare: folded case, letters without their marks.
    static QString Zloz(QStringView tekst);
    // The first place tekst holds szukane; none for an empty szukane.
    static std::optional<TTrafienie> Znajdz(QStringView tekst, QStringView szukane);

private:
    // pozycje, when given, gets each folded character's position in tekst.
    static QString Zloz(QStringView tekst, QList<qsizetype> *pozycje);
};
