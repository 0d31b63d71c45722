/*
 * Compares the present window stack with the wanted order of notes and returns the indexes of
 * those to raise. Each layer is judged alone, from its lowest note up; after the first misplaced
 * note, all later ones of that layer are raised too.
 */
#include "wk_Stos.h"

#include <QHash>


QList<qsizetype> TStos::DoPodniesienia(const QList<WId> &stos, const QList<TOkno> &okna,
                                       const std::function<int(WId)> &warstwaObcego, bool dopisz)
{
    QList<WId> pelny = stos;
    QHash<WId, qsizetype> miejsce;
    for (qsizetype i = 0; i < pelny.size(); ++i)
        miejsce.insert(pelny.at(i), i);
    if (dopisz)
        for (const TOkno &o : okna)
            if (!miejsce.contains(o.Id)) {
                // The size is read before the append, so it is the new window's index.
                miejsce.insert(o.Id, pelny.size());
                pelny.append(o.Id);
            }
    QHash<WId, int> notatki;
    for (const TOkno &o : okna)
        notatki.insert(o.Id, o.Warstwa);
    // Layers of the other windows, each asked once.
    QHash<WId, int> obce;
    const auto warstwa = [&](WId w) {
        const auto n = notatki.constFind(w);
        if (n != notatki.cend())
            return *n;
        auto o = obce.find(w);
        if (o == obce.end())
            o = obce.insert(w, warstwaObcego(w));
        return *o;
    };

    QList<bool> podnies(okna.size(), false);
    for (const int l : {0, 1}) {
        qsizetype poprzednie = -1;
        bool naMiejscu = true;
        // With notes A, B in one layer, stack B, A raises only B: A has nothing above it but a
        // note, and B lies below A. Stack A, X, B with a foreign X of that layer raises both.
        for (qsizetype i = 0; i < okna.size(); ++i) {
            if (okna.at(i).Warstwa != l)
                continue;
            const auto m = miejsce.constFind(okna.at(i).Id);
            if (naMiejscu && poprzednie < 0 && m != miejsce.cend()) {
                // The lowest note of the layer: nothing else of its layer may lie above it.
                for (qsizetype k = *m + 1; k < pelny.size() && naMiejscu; ++k)
                    naMiejscu = notatki.contains(pelny.at(k)) || warstwa(pelny.at(k)) != l;
            }
            naMiejscu = naMiejscu && m != miejsce.cend() && *m > poprzednie;
            if (naMiejscu)
                poprzednie = *m;
            podnies[i] = !naMiejscu;
        }
    }
    QList<qsizetype> wynik;
    for (qsizetype i = 0; i < okna.size(); ++i)
        if (podnies.at(i))
            wynik.append(i);
    return wynik;
}
