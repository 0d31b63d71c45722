#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The heap a tree being read may still take, and the texts it takes: copies counted against
// that allowance, names and short values shared rather than copied, entities decoded.
class TvxXMLPamiec final
{
public:
    void Przydziel(qsizetype bajtow) { FPamiec = bajtow; }

    // Takes bajtow of the allowance; false once it is spent.
    bool Wydaj(qsizetype bajtow)
    {
        FPamiec -= bajtow;
        return FPamiec >= 0;
    }
    // A text of the tree's own; its cost is counted, and the next node or attribute pays for it.
    QString Kopia(QStringView t);
    QString Wspolny(QStringView t);
    // An element's text or an attribute's value, its entities decoded.
    QString Wartosc(QStringView t);
    // A byte block of so many bytes; the next node pays for it.
    void Blok(qsizetype bajtow);

private:
    qsizetype FPamiec = 0;
    std::array<QString, 512> FWspolne; // recent names and short values
};
