#pragma once

#include <QFont>
#include <QList>
#include <QString>

// The note body's extent as the label lays it out, kept line by line: a keystroke changes
// one line, so only that line is measured again, not the whole body. The result is the
// text-rectangle calculation's of the whole text: the widest line, and the height with
// word wrap at a given width.
class TPomiarTresci final
{
public:
    // Width of the widest line, unwrapped. `tekst` has LF line breaks only.
    int Szerokosc(const QFont &czcionka, const QString &tekst);
    // Height of the text given to the last Szerokosc, wrapped at `szerokoscZawijania`.
    int Wysokosc(int szerokoscZawijania);

private:
    struct Linia
    {
        QString tekst;
        int szerokosc = 0; // as the text's last line
        // Followed by a line break, trailing blanks do not count; -1 not measured yet.
        int szerokoscPrzedPodzialem = -1;
        int wysokosc = 0; // unwrapped: one line, or the font's height when empty
        int wysokoscZawinieta = -1; // at FZawijanie; -1 not measured yet
    };
    void Zmierz(Linia &l) const;
    int SzerokoscPrzedPodzialem(Linia &l) const;

    QFont FCzcionka;
    int FLeading = 0;
    int FZawijanie = -1;
    QList<Linia> FLinie;
};
