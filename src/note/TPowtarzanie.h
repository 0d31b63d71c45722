#pragma once

#include <QDate>
#include <QTime>

class QDateTime;
class QTimeZone;

// When a repeating alarm rings next. A moment is a date and a time of day on the wall clock
// of a time zone. A time the clocks skip stays as it was set: the alarm rings at the first
// moment after the gap, and the next day it is the set time again.
class TPowtarzanie final
{
public:
    // The numbers the note file stores.
    enum TRegula : quint8 { prNie, prCodziennie, prDniRobocze, prCoTydzien, prCoMiesiac, prCoRok };

    struct TChwila {
        QDate Data;
        QTime Godzina;
        bool operator==(const TChwila &) const = default;
    };

    // The first moment of the series after Teraz: Chwila itself, then every step of the rule
    // at the same time of day. A month or a year is stepped on day Dzien (0: Chwila's day), or
    // on its last day when it is shorter. A long absence gives the next one, not all it missed.
    static TChwila Nastepny(TRegula Regula, const TChwila &Chwila, const QDateTime &Teraz,
                            const QTimeZone &Strefa, int Dzien = 0);
    // The first instant at which the zone's wall clock shows Chwila or later.
    static QDateTime Dzwonek(const TChwila &Chwila, const QTimeZone &Strefa);
    // A stored number as a rule: one out of range is no repeat.
    static TRegula ZLiczby(qint32 Liczba);
    // The rule steps by months or years, so it keeps a day of the month.
    static bool PoDniuMiesiaca(TRegula Regula) { return Regula == prCoMiesiac || Regula == prCoRok; }
};
