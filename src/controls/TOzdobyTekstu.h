#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What a label's owner marks in the caption to be drawn apart from the plain text: links,
// check boxes in place of their markers, struck-through text. One object serves many labels.
class TOzdobyTekstu
{
public:
    enum TRodzaj { roOdnosnik, roPole, roPoleZaznaczone, roSkreslenie };
    // Od and Ile count characters of the caption.
    struct TOzdoba
    {
        qsizetype Od = 0;
        qsizetype Ile = 0;
        TRodzaj Rodzaj = roOdnosnik;
    };

    // Cheap, asked at every paint: false keeps the label's plain drawing.
    virtual bool Dotyczy(QStringView Tekst) const = 0;
    virtual QList<TOzdoba> Ozdoby(QStringView Tekst) const = 0;

protected:
    ~TOzdobyTekstu() = default;
};
