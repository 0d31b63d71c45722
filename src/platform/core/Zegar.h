#pragma once

#include <QDateTime>

#include <optional>

// The wall clock as the stored files count it: days since 30 December 1899, the
// fraction being the time of day (local time). Tests set it by hand.
class Zegar final
{
public:
    static double Teraz();
    static void UstawTeraz(std::optional<double> dni);
    // Now as an instant, for what counts real time across a change of the clocks; a clock
    // set by hand is a local wall time.
    static QDateTime TerazDateTime();

    // A moment a calendar can show: finite, from 1 January 1 to 31 December 9999.
    static bool Poprawny(double dni);

    static double ZDateTime(const QDateTime &dt);
    static QDateTime DoDateTime(double dni);
};
