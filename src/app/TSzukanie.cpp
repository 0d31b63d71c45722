/*
 * Searches by folding both texts to a common form and comparing those. Folding drops combining
 * marks, so the folded text may be shorter than the original; Znajdz therefore keeps a list of
 * original positions, one for each folded character, to turn the match back into a span.
 */
#include "TSzukanie.h"

namespace {
QChar Litera(QChar c)
{
    // No decomposition takes the stroke off these.
    if (c == u'ł' || c == u'Ł')
        return u'l';
    // Peels the marks off one layer at a time: "ấ" becomes "â", then "a".
    while (c.decompositionTag() == QChar::Canonical) {
        const QString rozklad = c.decomposition();
        if (rozklad.isEmpty() || rozklad.front() == c)
            break;
        c = rozklad.front();
    }
    return c.toCaseFolded();
}
} // namespace

QString TSzukanie::Zloz(QStringView tekst)
{
    return Zloz(tekst, nullptr);
}

QString TSzukanie::Zloz(QStringView tekst, QList<qsizetype> *pozycje)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c.unicode() < 0x80) {
            wynik.append(QChar(c.toLatin1() >= 'A' && c.toLatin1() <= 'Z' ? c.unicode() + 32 : c.unicode()));
        } else if (c.category() == QChar::Mark_NonSpacing) {
            // A mark typed apart from its letter ("z" + U+0307) belongs to the letter before.
            continue;
        } else {
            wynik.append(Litera(c));
        }
        if (pozycje)
            pozycje->append(i);
    }
    return wynik;
}

std::optional<TSzukanie::TTrafienie> TSzukanie::Znajdz(QStringView tekst, QStringView szukane)
{
    const QString igla = Zloz(szukane);
    if (igla.isEmpty())
        return std::nullopt;
    QList<qsizetype> pozycje;
    const QString stog = Zloz(tekst, &pozycje);
    const qsizetype k = stog.indexOf(igla);
    if (k < 0)
        return std::nullopt;
    // The span ends where the next folded character begins, so marks after the last matched letter
    // belong to it. In "z" + U+0307 + "x" the positions are 0 and 2, and finding "z" gives length
    // 2.
    const qsizetype koniec = k + igla.size() < pozycje.size() ? pozycje[k + igla.size()] : tekst.size();
    return TTrafienie{pozycje[k], koniec - pozycje[k]};
}
