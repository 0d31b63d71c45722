/*
 * Turns markup into plain text line by line: a bullet becomes a sign where it stood, a tag
 * disappears, and a check mark becomes a box at the line's start.
 */
#include "TZnacznikiSticky.h"

#include <QRegularExpression>
#include <QStringList>

QString TZnacznikiSticky::NaTekst(const QString &tekst)
{
    static const QRegularExpression znacznik(QStringLiteral("#(check:([01])|bullet:|tag:[A-Za-z0-9_-]+:)"));
    QStringList linie = tekst.split(u'\n');
    for (QString &linia : linie) {
        QString wynik;
        QString pole;
        qsizetype poz = 0;
        for (auto it = znacznik.globalMatch(linia); it.hasNext();) {
            const auto m = it.next();
            wynik += linia.mid(poz, m.capturedStart() - poz);
            poz = m.capturedEnd();
            // Only the line's first check sets the box; later ones are dropped.
            if (m.captured(1).startsWith(QLatin1String("bullet")))
                wynik += QStringLiteral("• ");
            else if (m.hasCaptured(2) && pole.isEmpty())
                pole = m.captured(2) == QLatin1String("1") ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
        }
        wynik += linia.mid(poz);
        // "milk #check:1" gives "[x] milk". A line without a box keeps its indentation.
        linia = pole.isEmpty() ? wynik : pole + wynik.trimmed();
    }
    return linie.join(u'\n');
}
