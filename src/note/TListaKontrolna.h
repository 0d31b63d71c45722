#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A checklist in a note's body is plain text: a line that begins with "[ ] " is an open item,
// one that begins with "[x] " a done one, so that any text editor on any computer reads it.
// These are the line transformations on that text, as changes a text or an editor applies.
class TListaKontrolna final
{
public:
    TListaKontrolna() = delete;

    enum TPozycja { poBrak, poOtwarta, poZrobiona };
    // The marker's length, brackets and the space after them.
    static constexpr qsizetype cZnacznik = 4;

    // At Poz, Usun characters give way to Wstaw.
    struct TZmiana
    {
        qsizetype Poz = 0;
        qsizetype Usun = 0;
        QString Wstaw;
        friend bool operator==(const TZmiana &, const TZmiana &) = default;
    };

    static TPozycja Pozycja(QStringView Linia);
    // Where each line begins; lines end at CR LF, a lone CR or LF.
    static QList<qsizetype> PoczatkiLinii(QStringView Tekst);
    // Where the line that begins at Poczatek ends, before its line break.
    static qsizetype KoniecLinii(QStringView Tekst, qsizetype Poczatek);
    // Ticks or unticks the item whose line begins at Poczatek; none when that line is no item.
    static std::optional<TZmiana> Przelacz(QStringView Tekst, qsizetype Poczatek);
    // The lines the range Od..Do touches become items; when all of them are items already,
    // they lose their markers. Empty and blank lines stay as they are. A range that ends at
    // the start of a line leaves that line out. In the text's order.
    static QList<TZmiana> Zamien(QStringView Tekst, qsizetype Od, qsizetype Do);
    // The changes applied, the last first, so that each position still holds.
    static QString Zastosuj(QString Tekst, const QList<TZmiana> &Zmiany);
};
