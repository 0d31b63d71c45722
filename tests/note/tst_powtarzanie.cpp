// When a repeating alarm rings next: every rule on a table of dates in Europe/Warsaw (UTC+1,
// UTC+2 from the last Sunday of March to the last Sunday of October, the change at 01:00 UTC).
#include "TPowtarzanie.h"

#include <QTimeZone>
#include <QtTest>

using P = TPowtarzanie;
// Lets the rule travel through the test table's columns as a QVariant. The macro has to stand
// outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(P::TRegula)

namespace {

// A moment given directly in UTC, with months from 1. Written this way, the expected times do not
// depend on the time zone of the machine running the tests.
QDateTime utc(int r, int m, int d, int g, int min = 0)
{
    return QDateTime(QDate(r, m, d), QTime(g, min), Qt::UTC);
}

} // namespace

// Nastepny and Dzwonek are given the time zone, and Nastepny the current moment too, so the rows
// can use fixed dates.
class TstPowtarzanie final : public QObject
{
    Q_OBJECT

    const QTimeZone FWarszawa{"Europe/Warsaw"};

private slots:
    // On a machine without time zone data the zone is invalid. Failing here stops the run before
    // the tables, where each row would fail for a reason hard to see.
    void initTestCase()
    {
        QVERIFY(FWarszawa.isValid());
    }

    // In a row, data and godzina are the alarm's Warsaw time, while teraz and dzwoni are UTC. So
    // 08:00 in January rings at 07:00 UTC, and in summer time at 06:00 UTC.
    void nastepny_data()
    {
        QTest::addColumn<P::TRegula>("regula");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QTime>("godzina");
        QTest::addColumn<int>("dzien"); // the day of the month kept, 0: the moment's
        QTest::addColumn<QDateTime>("teraz");
        QTest::addColumn<QDate>("nastepna"); // at the same time of day
        QTest::addColumn<QDateTime>("dzwoni");

        const QTime osma(8, 0);
        // Now is 09:00 in Warsaw, an hour past the alarm, yet without a repeat the date must not
        // move.
        QTest::newRow("no-repeat-stays") << P::prNie << QDate(2027, 1, 4) << osma << 0 << utc(2027, 1, 4, 8)
                                         << QDate(2027, 1, 4) << utc(2027, 1, 4, 7);
        // An alarm still ahead is returned unchanged; the rule is applied only once its moment has
        // come.
        QTest::newRow("not-due-yet-stays") << P::prCodziennie << QDate(2027, 1, 12) << osma << 0 << utc(2027, 1, 11, 9)
                                           << QDate(2027, 1, 12) << utc(2027, 1, 12, 7);
        QTest::newRow("daily-tomorrow") << P::prCodziennie << QDate(2027, 1, 4) << osma << 0 << utc(2027, 1, 4, 7, 5)
                                        << QDate(2027, 1, 5) << utc(2027, 1, 5, 7);
        // 07:00 UTC is exactly 08:00 in Warsaw. The next ring must be strictly later than now, or
        // a confirmed alarm would be due again at once.
        QTest::newRow("daily-exactly-now-is-not-after") << P::prCodziennie << QDate(2027, 1, 4) << osma << 0
                                                        << utc(2027, 1, 4, 7) << QDate(2027, 1, 5) << utc(2027, 1, 5, 7);
        // Missed days are passed over in one go: from the 4th straight to the 12th, because at
        // 10:00 on the 11th that day's 08:00 has gone too.
        QTest::newRow("daily-week-away-once") << P::prCodziennie << QDate(2027, 1, 4) << osma << 0 << utc(2027, 1, 11, 9)
                                              << QDate(2027, 1, 12) << utc(2027, 1, 12, 7);
        // Now is 10:00 in Warsaw and the alarm is for 20:00, so today still counts.
        QTest::newRow("daily-away-later-today") << P::prCodziennie << QDate(2027, 1, 1) << QTime(20, 0) << 0
                                                << utc(2027, 1, 11, 9) << QDate(2027, 1, 11) << utc(2027, 1, 11, 19);
        QTest::newRow("daily-away-since-2011") << P::prCodziennie << QDate(2011, 1, 26) << QTime(20, 42) << 0
                                               << utc(2027, 1, 11, 20) << QDate(2027, 1, 12) << utc(2027, 1, 12, 19, 42);
        // The start lies about 740,000 days back, and the answer must be the same as from a recent
        // date.
        QTest::newRow("daily-from-year-1") << P::prCodziennie << QDate(1, 1, 1) << osma << 0 << utc(2027, 1, 11, 9)
                                           << QDate(2027, 1, 12) << utc(2027, 1, 12, 7);
        QTest::newRow("weekdays-monday-to-tuesday") << P::prDniRobocze << QDate(2027, 1, 11) << osma << 0
                                                    << utc(2027, 1, 11, 7, 1) << QDate(2027, 1, 12) << utc(2027, 1, 12, 7);
        // 8 January 2027 is a Friday, so the weekend is skipped and the alarm moves three days.
        QTest::newRow("weekdays-friday-to-monday") << P::prDniRobocze << QDate(2027, 1, 8) << osma << 0
                                                   << utc(2027, 1, 8, 7, 1) << QDate(2027, 1, 11) << utc(2027, 1, 11, 7);
        QTest::newRow("weekdays-confirmed-on-saturday") << P::prDniRobocze << QDate(2027, 1, 8) << osma << 0
                                                        << utc(2027, 1, 9, 12) << QDate(2027, 1, 11) << utc(2027, 1, 11, 7);
        // 22:59 UTC on Sunday is 23:59 in Warsaw, a minute before Monday begins there.
        QTest::newRow("weekdays-confirmed-sunday-night") << P::prDniRobocze << QDate(2027, 1, 8) << osma << 0
                                                         << utc(2027, 1, 10, 22, 59) << QDate(2027, 1, 11)
                                                         << utc(2027, 1, 11, 7);
        // A starting date on a weekend is accepted, and the next ring falls on the first working
        // day after it.
        QTest::newRow("weekdays-set-on-a-sunday") << P::prDniRobocze << QDate(2027, 1, 10) << osma << 0
                                                  << utc(2027, 1, 10, 9) << QDate(2027, 1, 11) << utc(2027, 1, 11, 7);
        QTest::newRow("weekdays-away-over-a-weekend") << P::prDniRobocze << QDate(2027, 1, 4) << osma << 0
                                                      << utc(2027, 1, 15, 9) << QDate(2027, 1, 18) << utc(2027, 1, 18, 7);
        QTest::newRow("weekly-next-week") << P::prCoTydzien << QDate(2027, 1, 6) << QTime(9, 0) << 0
                                          << utc(2027, 1, 6, 8, 30) << QDate(2027, 1, 13) << utc(2027, 1, 13, 8);
        // The weekday of the start is kept: seven weeks after Wednesday 6 January is 24 February,
        // the first Wednesday after now.
        QTest::newRow("weekly-away-six-weeks") << P::prCoTydzien << QDate(2027, 1, 6) << QTime(9, 0) << 0
                                               << utc(2027, 2, 20, 12) << QDate(2027, 2, 24) << utc(2027, 2, 24, 8);
        QTest::newRow("weekly-same-weekday-later") << P::prCoTydzien << QDate(2027, 1, 6) << QTime(9, 0) << 0
                                                   << utc(2027, 1, 20, 7) << QDate(2027, 1, 20) << utc(2027, 1, 20, 8);
        // The hour in Warsaw stays 20:00, so the ring in UTC moves from 19:00 to 18:00 once summer
        // time begins.
        QTest::newRow("weekly-into-summer-time") << P::prCoTydzien << QDate(2027, 3, 24) << QTime(20, 0) << 0
                                                 << utc(2027, 3, 24, 19, 30) << QDate(2027, 3, 31) << utc(2027, 3, 31, 18);
        QTest::newRow("monthly-next-month") << P::prCoMiesiac << QDate(2026, 12, 15) << osma << 0
                                            << utc(2026, 12, 15, 9) << QDate(2027, 1, 15) << utc(2027, 1, 15, 7);
        // A day the month does not have becomes its last day: the 31st gives 28 February, or the
        // 29th in the leap year below.
        QTest::newRow("monthly-31st-in-february") << P::prCoMiesiac << QDate(2027, 1, 31) << osma << 0
                                                  << utc(2027, 1, 31, 9) << QDate(2027, 2, 28) << utc(2027, 2, 28, 7);
        QTest::newRow("monthly-31st-in-leap-february") << P::prCoMiesiac << QDate(2028, 1, 31) << osma << 0
                                                       << utc(2028, 1, 31, 9) << QDate(2028, 2, 29) << utc(2028, 2, 29, 7);
        // The date alone has lost the original day after a short month. The 31 passed as the kept
        // day brings the alarm back to 31 March; without it the 28th would be repeated.
        QTest::newRow("monthly-back-to-the-31st") << P::prCoMiesiac << QDate(2027, 2, 28) << osma << 31
                                                  << utc(2027, 2, 28, 9) << QDate(2027, 3, 31) << utc(2027, 3, 31, 6);
        QTest::newRow("monthly-31st-in-april") << P::prCoMiesiac << QDate(2027, 3, 31) << osma << 0
                                               << utc(2027, 3, 31, 9) << QDate(2027, 4, 30) << utc(2027, 4, 30, 6);
        QTest::newRow("monthly-30th-back-to-the-30th") << P::prCoMiesiac << QDate(2027, 2, 28) << osma << 30
                                                       << utc(2027, 2, 28, 9) << QDate(2027, 3, 30) << utc(2027, 3, 30, 6);
        // A kept day matters only when it is later than the date's own day. Here 5 is less than
        // 20, so the 20th stays.
        QTest::newRow("monthly-day-kept-below-the-moment-is-ignored") << P::prCoMiesiac << QDate(2027, 1, 20) << osma
                                                                      << 5 << utc(2027, 1, 20, 9) << QDate(2027, 2, 20)
                                                                      << utc(2027, 2, 20, 7);
        // The shortening is worked out from the original 31st and not carried over from the short
        // months between, so June gives the 30th.
        QTest::newRow("monthly-away-a-year") << P::prCoMiesiac << QDate(2026, 5, 31) << osma << 0
                                             << utc(2027, 6, 10, 9) << QDate(2027, 6, 30) << utc(2027, 6, 30, 6);
        QTest::newRow("yearly-next-year") << P::prCoRok << QDate(2027, 1, 26) << QTime(20, 42) << 0
                                          << utc(2027, 1, 26, 20) << QDate(2028, 1, 26) << utc(2028, 1, 26, 19, 42);
        QTest::newRow("yearly-29-february-to-28") << P::prCoRok << QDate(2028, 2, 29) << osma << 0
                                                  << utc(2028, 2, 29, 9) << QDate(2029, 2, 28) << utc(2029, 2, 28, 7);
        // The kept 29 restores 29 February as soon as a leap year comes; with the date alone it
        // would stay on the 28th.
        QTest::newRow("yearly-back-to-29-february") << P::prCoRok << QDate(2031, 2, 28) << osma << 29
                                                    << utc(2031, 2, 28, 9) << QDate(2032, 2, 29) << utc(2032, 2, 29, 7);
        // On 1 March 2027 that year's ring on 28 February is already past, so the next is in 2028,
        // a leap year, on the 29th itself.
        QTest::newRow("yearly-29-february-away-three-years") << P::prCoRok << QDate(2024, 2, 29) << osma << 0
                                                             << utc(2027, 3, 1, 9) << QDate(2028, 2, 29)
                                                             << utc(2028, 2, 29, 7);
        // A century year is leap only when divisible by 400, so 2100 has no 29 February.
        QTest::newRow("yearly-2100-is-not-leap") << P::prCoRok << QDate(2096, 2, 29) << osma << 0
                                                 << utc(2099, 3, 1, 9) << QDate(2100, 2, 28) << utc(2100, 2, 28, 7);
        // The clocks go forward on 28 March 2027 (02:00 becomes 03:00) and back on
        // 31 October 2027 (03:00 becomes 02:00).
        QTest::newRow("daily-into-summer-time") << P::prCodziennie << QDate(2027, 3, 27) << osma << 0
                                                << utc(2027, 3, 27, 7, 30) << QDate(2027, 3, 28) << utc(2027, 3, 28, 6);
        // The two rings are 25 hours apart, 06:00 and then 07:00 UTC; adding a plain 24 hours
        // would ring at 07:00 in Warsaw.
        QTest::newRow("daily-into-winter-time") << P::prCodziennie << QDate(2027, 10, 30) << osma << 0
                                                << utc(2027, 10, 30, 6, 30) << QDate(2027, 10, 31) << utc(2027, 10, 31, 7);
        // 02:30 does not exist on 28 March, so the ring comes when the gap ends, at 03:00 in
        // Warsaw, which is 01:00 UTC. The alarm's own time stays 02:30.
        QTest::newRow("skipped-time-rings-after-the-gap") << P::prCodziennie << QDate(2027, 3, 27) << QTime(2, 30) << 0
                                                          << utc(2027, 3, 27, 2) << QDate(2027, 3, 28)
                                                          << utc(2027, 3, 28, 1);
        // Five minutes after that shifted ring the next one is at the real 02:30 again, 00:30 UTC,
        // so the shift does not carry over.
        QTest::newRow("skipped-time-set-again-next-day") << P::prCodziennie << QDate(2027, 3, 28) << QTime(2, 30) << 0
                                                         << utc(2027, 3, 28, 1, 5) << QDate(2027, 3, 29)
                                                         << utc(2027, 3, 29, 0, 30);
        // One minute before the jump the shifted ring is still ahead, so the same day is chosen
        // and not the next.
        QTest::newRow("skipped-time-due-before-the-jump") << P::prCodziennie << QDate(2027, 3, 27) << QTime(2, 30) << 0
                                                          << utc(2027, 3, 28, 0, 59) << QDate(2027, 3, 28)
                                                          << utc(2027, 3, 28, 1);
        // On 31 October 02:30 comes twice, at 00:30 and at 01:30 UTC, and the earlier one is
        // taken.
        QTest::newRow("repeated-hour-rings-its-first-time") << P::prCodziennie << QDate(2027, 10, 30) << QTime(2, 30)
                                                            << 0 << utc(2027, 10, 30, 1) << QDate(2027, 10, 31)
                                                            << utc(2027, 10, 31, 0, 30);
        // Rang at 02:15 summer time and confirmed at 02:10 winter time, an hour later: not again today.
        QTest::newRow("repeated-hour-confirmed-in-its-second-pass")
            << P::prCodziennie << QDate(2027, 10, 31) << QTime(2, 15) << 0 << utc(2027, 10, 31, 1, 10)
            << QDate(2027, 11, 1) << utc(2027, 11, 1, 1, 15);
        QTest::newRow("monthly-across-summer-time") << P::prCoMiesiac << QDate(2027, 3, 10) << QTime(2, 30) << 0
                                                    << utc(2027, 3, 28, 3) << QDate(2027, 4, 10) << utc(2027, 4, 10, 0, 30);
    }
    void nastepny()
    {
        QFETCH(P::TRegula, regula);
        QFETCH(QDate, data);
        QFETCH(QTime, godzina);
        QFETCH(int, dzien);
        QFETCH(QDateTime, teraz);
        QFETCH(QDate, nastepna);
        QFETCH(QDateTime, dzwoni);
        // The kept day is passed last, and 0 means that the date's own day is used.
        const P::TChwila wynik = P::Nastepny(regula, {data, godzina}, teraz, FWarszawa, dzien);
        QCOMPARE(wynik.Data, nastepna);
        // The time of day must come back untouched, even when the ring itself is shifted by a
        // clock change; the shift shows only in Dzwonek below.
        QCOMPARE(wynik.Godzina, godzina);
        QCOMPARE(P::Dzwonek(wynik, FWarszawa), dzwoni);
    }

    // Numbers outside the known rules, negative ones included, must turn into no repeat and not
    // into an invalid rule. The 6 stands right behind 5, the yearly rule, to test the upper edge.
    void zLiczby_data()
    {
        QTest::addColumn<int>("liczba");
        QTest::addColumn<P::TRegula>("regula");
        QTest::newRow("none") << 0 << P::prNie;
        QTest::newRow("daily") << 1 << P::prCodziennie;
        QTest::newRow("yearly") << 5 << P::prCoRok;
        QTest::newRow("just-above") << 6 << P::prNie;
        QTest::newRow("negative") << -1 << P::prNie;
        QTest::newRow("huge") << std::numeric_limits<int>::max() << P::prNie;
    }
    void zLiczby()
    {
        QFETCH(int, liczba);
        QFETCH(P::TRegula, regula);
        QCOMPARE(P::ZLiczby(liczba), regula);
    }
};

// These tests only calculate dates, so they run without a graphical application or a display.
QTEST_GUILESS_MAIN(TstPowtarzanie)
#include "tst_powtarzanie.moc"
