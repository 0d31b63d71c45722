#include "TPowtarzanie.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <optional>

namespace {

constexpr qint64 msNaDzien = 86400000;
const QDate epoka(1970, 1, 1);

QDateTime zMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The day of month `dzien` in the month of `miesiac`, or its last day.
QDate dzienMiesiaca(QDate miesiac, int dzien)
{
    return QDate(miesiac.year(), miesiac.month(), std::min(dzien, miesiac.daysInMonth()));
}

} // namespace

QDateTime TPowtarzanie::Dzwonek(const TChwila &Chwila, const QTimeZone &Strefa)
{
    // The wall clock's reading counted as if it were UTC; the zone's offsets two days either
    // side cover every change near it.
    const qint64 sciana = epoka.daysTo(Chwila.Data) * msNaDzien + Chwila.Godzina.msecsSinceStartOfDay();
    const QDateTime od = zMs(sciana - 2 * msNaDzien);
    const QTimeZone::OffsetDataList zmiany = Strefa.transitions(od, zMs(sciana + 2 * msNaDzien));
    QList<int> przesuniecia{Strefa.offsetFromUtc(od)};
    for (const QTimeZone::OffsetData &z : zmiany)
        przesuniecia << z.offsetFromUtc;
    // The clock shows it exactly, once, or twice when it is turned back: the first time counts.
    std::optional<qint64> wynik;
    for (const int p : przesuniecia) {
        const qint64 t = sciana - p * 1000LL;
        if (Strefa.offsetFromUtc(zMs(t)) == p)
            wynik = std::min(wynik.value_or(t), t);
    }
    // Skipped when the clock jumps forward: the jump is the first moment past it.
    for (const QTimeZone::OffsetData &z : zmiany) {
        if (wynik)
            break;
        if (z.atUtc.toMSecsSinceEpoch() + z.offsetFromUtc * 1000LL >= sciana)
            wynik = z.atUtc.toMSecsSinceEpoch();
    }
    return QDateTime::fromMSecsSinceEpoch(wynik.value_or(sciana - przesuniecia.first() * 1000LL), Strefa);
}

TPowtarzanie::TChwila TPowtarzanie::Nastepny(TRegula Regula, const TChwila &Chwila, const QDateTime &Teraz,
                                             const QTimeZone &Strefa, int Dzien)
{
    const auto poTeraz = [&](QDate d) { return Dzwonek({d, Chwila.Godzina}, Strefa) > Teraz; };
    if (Regula == prNie || poTeraz(Chwila.Data))
        return Chwila;
    const int dzien = std::clamp(Dzien, Chwila.Data.day(), 31);
    // Steps start from two days before today: a long absence is not walked step by step.
    const QDate od = Teraz.toTimeZone(Strefa).date().addDays(-2);
    const auto pierwszyKrok = [](qint64 krokiDoOd) { return std::max<qint64>(1, krokiDoOd); };
    switch (Regula) {
    case prCodziennie:
    case prDniRobocze:
        for (QDate d = std::max(Chwila.Data.addDays(1), od);; d = d.addDays(1))
            if ((Regula == prCodziennie || d.dayOfWeek() <= Qt::Friday) && poTeraz(d))
                return {d, Chwila.Godzina};
    case prCoTydzien:
        for (qint64 k = pierwszyKrok(Chwila.Data.daysTo(od) / 7);; ++k)
            if (const QDate d = Chwila.Data.addDays(7 * k); poTeraz(d))
                return {d, Chwila.Godzina};
    case prCoMiesiac:
    case prCoRok: {
        const QDate pierwszy(Chwila.Data.year(), Chwila.Data.month(), 1);
        const bool rok = Regula == prCoRok;
        const qint64 miesiace = (od.year() - pierwszy.year()) * 12 + od.month() - pierwszy.month();
        for (qint64 k = pierwszyKrok(rok ? miesiace / 12 : miesiace);; ++k)
            if (const QDate d = dzienMiesiaca(rok ? pierwszy.addYears(int(k)) : pierwszy.addMonths(int(k)), dzien);
                poTeraz(d))
                return {d, Chwila.Godzina};
    }
    case prNie:
        break;
    }
    return Chwila;
}

TPowtarzanie::TRegula TPowtarzanie::ZLiczby(qint32 Liczba)
{
    return Liczba >= prNie && Liczba <= prCoRok ? TRegula(Liczba) : prNie;
}
