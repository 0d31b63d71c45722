#pragma once

#include <QList>
#include <QStringView>
#include <QUrl>

// Web and mail addresses in a note's body: "http://", "https://", "mailto:" and names that
// begin with "www." (opened as http). The body may come from another computer, so what is
// found is only ever one of those schemes, as the text shows it.
class TOdnosniki final
{
public:
    TOdnosniki() = delete;

    struct TOdnosnik
    {
        qsizetype Od = 0;
        qsizetype Ile = 0;
        QUrl Adres;
    };

    // Cheap: false when the text can hold no address at all.
    static bool MozeMiec(QStringView Tekst);
    // The addresses in the text, in its order; punctuation after an address is not part of it.
    static QList<TOdnosnik> Znajdz(QStringView Tekst);
    // What the address text opens; empty unless it is a whole address of one of the schemes,
    // parsed to that same scheme, a web address with a host and no user in it, and a "www."
    // name whose host is what it shows.
    static QUrl Adres(QStringView Tekst);
};
