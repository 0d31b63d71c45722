#include "Zegar.h"

#include <cmath>

namespace {
std::optional<double> ustawiony;
const QDateTime poczatek(QDate(1899, 12, 30), QTime(0, 0));
constexpr double msNaDzien = 86400000.0;
} // namespace

double Zegar::Teraz()
{
    return ustawiony ? *ustawiony : ZDateTime(QDateTime::currentDateTime());
}

QDateTime Zegar::TerazDateTime()
{
    return ustawiony ? DoDateTime(*ustawiony) : QDateTime::currentDateTime();
}

void Zegar::UstawTeraz(std::optional<double> dni)
{
    ustawiony = dni;
}

bool Zegar::Poprawny(double dni)
{
    // 1 January 1 and the day after 31 December 9999; NaN fails both comparisons.
    return dni >= -693593.0 && dni < 2958466.0;
}

double Zegar::ZDateTime(const QDateTime &dt)
{
    // Local wall time, as if every day had 24 hours.
    const qint64 dni = poczatek.date().daysTo(dt.date());
    return double(dni) + dt.time().msecsSinceStartOfDay() / msNaDzien;
}

QDateTime Zegar::DoDateTime(double dni)
{
    double cale = std::floor(dni);
    qint64 ms = std::llround((dni - cale) * msNaDzien);
    if (ms >= qint64(msNaDzien)) { // rounding reached midnight
        cale += 1;
        ms = 0;
    }
    return QDateTime(poczatek.date().addDays(qint64(cale)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}
