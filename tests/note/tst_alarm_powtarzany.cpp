// A repeating alarm in a note: the choice in the alarm dialog, what the note file keeps of it,
// and confirming the alarm while it rings, on virtual time.
#include "PlikiTestowe.h"
#include "SrodowiskoNotatek.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Uzytkownik::Czesc;

namespace {

// Wednesday 26 January 2011, noon.
constexpr double poludnie = 40569.5;
// initTestCase() gives the settings this same value as the title colour of an alarm, and dzwoni()
// compares the title with it, so the two must stay equal.
const TColor tloAlarmu = 0x000000FF;

// A note file with its alarm switched on; `alarm` is the rest of its alarm's elements.
QByteArray notatka(const QString &alarm)
{
    // %1 takes whole elements, each with its own two tabs and CRLF, because the closing UserData
    // tag follows it directly.
    return PlikiTestowe::utf16(u"<Wiszka>\r\n\t<FormPos>\r\n\t\t<Top>120</Top>\r\n\t\t<Left>140</Left>\r\n\t</FormPos>\r\n"
                               "\t<UserData>\r\n\t\t<Alarm_Dziala>T</Alarm_Dziala>\r\n%1\t</UserData>\r\n</Wiszka>\r\n"_s
                                   .arg(alarm));
}

// The dialog's repeat set to `regula`, confirmed.
void potwierdzZ(TNotatkaForm *nf, int regula)
{
    // The index chosen in the box is also the number the file is expected to hold: 0 for no
    // repeat, then 1 to 5 for daily, weekdays, weekly, monthly and yearly. Reordering the box's
    // items would break this.
    Uzytkownik::WDialoguAlarmu(nf, [regula](QWidget *d) {
        Czesc<QComboBox>(d, "cbPowtarzaj")->setCurrentIndex(regula);
        Czesc<QPushButton>(d, "bbOK")->click();
    });
}

} // namespace

// Each test writes a note file by hand, opens it as nf, works on it through the alarm dialog or a
// save, and then checks the note and the file read back. Two clocks matter: Zegar holds the wall
// clock where a test puts it, and ZegarTimerow moves the timers, so neither follows the other. The
// folder and settings serve the whole run, while the note and its files last for one test or data
// row.
class TstAlarmPowtarzany final : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;
    // A QPointer turns null if the note is deleted elsewhere, so the delete in cleanup() cannot
    // hit it twice. otworz() replaces the pointer without deleting the earlier note, so a test
    // opens just one.
    QPointer<TNotatkaForm> nf;

    QString plik() const { return FDir.filePath(QStringLiteral("0000.wk")); }
    QString wPliku(const char *element) const { return Uzytkownik::WPliku(plik(), {"UserData", element}); }

    // Opened from its file, as the main form opens a note.
    void otworz(const QByteArray &zawartosc)
    {
        QVERIFY(PlikiTestowe::zapiszPlik(plik(), zawartosc));
        nf = Uzytkownik::Otworz(plik());
    }

    // The title shows the alarm's look within two blinks.
    bool dzwoni()
    {
        // A blinking title shows its ordinary colour part of the time, so one look proves nothing.
        // This looks up to four times, one blink interval apart, and stops at the first match.
        for (int i = 0; i < 4; ++i) {
            if (Uzytkownik::EtykietaTytulu(nf)->KolorTla1() == tloAlarmu)
                return true;
            // Only timer time passes here; the wall clock stays put, so waiting cannot itself
            // bring an alarm due.
            ZegarTimerow::Uplyw(Konfig->AlarmMig());
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        SrodowiskoNotatek::Przygotuj(FDir.path());
        Konfig->SetAlarmTytulKolorTla_1(tloAlarmu);
    }
    void cleanupTestCase()
    {
        SrodowiskoNotatek::Sprzatnij();
    }
    void init()
    {
        // Pinned before any note is opened, so 40570.5 lies a day ahead and 40562.3 a week behind.
        Zegar::UstawTeraz(poludnie);
    }
    void cleanup()
    {
        // The note goes before its files, so none is left open on files already removed.
        delete nf.data();
        QFile::remove(plik());
        QFile::remove(PlikTresci(plik()));
    }

    void wyborZapisanyIPokazany_data()
    {
        QTest::addColumn<int>("regula");
        QTest::addColumn<QString>("element");
        // The empty text stands for an element that is not written.
        QTest::newRow("no") << 0 << QString();
        QTest::newRow("daily") << 1 << u"1"_s;
        QTest::newRow("weekdays") << 2 << u"2"_s;
        QTest::newRow("weekly") << 3 << u"3"_s;
        QTest::newRow("monthly") << 4 << u"4"_s;
        QTest::newRow("yearly") << 5 << u"5"_s;
    }
    void wyborZapisanyIPokazany()
    {
        QFETCH(int, regula);
        QFETCH(QString, element);
        // Tomorrow noon: a moment still to come stays as it is.
        otworz(notatka(u"\t\t<Alarm_DateTime>40570.5</Alarm_DateTime>\r\n"_s));
        potwierdzZ(nf, regula);
        QCOMPARE(wPliku("Alarm_Powtarzaj"), element);
        // QCOMPARE on doubles allows a relative difference of 1e-12, about 4 ms for a day number
        // near 40570.
        QCOMPARE(nf->Alarm_DateTime(), 40570.5);
        // Shown again, the note reads its file: the dialog shows what it holds.
        nf->hide();
        nf->show();
        QStringList pokazane;
        Uzytkownik::WDialoguAlarmu(nf, [&pokazane](QWidget *d) {
            const auto *cb = Czesc<QComboBox>(d, "cbPowtarzaj");
            pokazane << BezSkrotu(Czesc<QLabel>(d, "lPowtarzaj")->text()) << cb->currentText();
            // Cancelled, so that looking at the choice does not store it again.
            Czesc<QPushButton>(d, "bbAnuluj")->click();
        });
        // In the order of the rule numbers: regula 3 picks "Co tydzień".
        const QStringList teksty = {u"Nie"_s,         u"Codziennie"_s, u"W dni robocze"_s,
                                    u"Co tydzień"_s,  u"Co miesiąc"_s, u"Co rok"_s};
        QCOMPARE(pokazane, QStringList({u"Powtarzaj"_s, teksty[regula]}));
    }

    // A repeat switched off leaves no trace: the file is what a note that never had one writes.
    void bezPowtarzaniaPlikJakDotad()
    {
        otworz(notatka(u"\t\t<Alarm_DateTime>40570.5</Alarm_DateTime>\r\n"_s));
        // Saved first, so the bytes compared below come from the program and not from the
        // hand-written file.
        QVERIFY(nf->Zapisz());
        const QByteArray bezPowtarzania = PlikiTestowe::zawartosc(plik());
        potwierdzZ(nf, 4);
        // Without this check the test would also pass if the dialog changed nothing.
        QVERIFY(PlikiTestowe::zawartosc(plik()) != bezPowtarzania);
        potwierdzZ(nf, 0);
        QCOMPARE(PlikiTestowe::zawartosc(plik()), bezPowtarzania);
    }

    // What a save writes back of what the file held: a value it cannot take is no repeat.
    void odczytIZapis_data()
    {
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("powtarzaj");
        QTest::addColumn<QString>("dzien");
        const auto el = [](const char *nazwa, const char *wartosc) {
            return u"\t\t<%1>%2</%1>\r\n"_s.arg(QLatin1String(nazwa), QLatin1String(wartosc));
        };
        const QString jutro = el("Alarm_DateTime", "40570.5");
        // 28 February 2011, the last day of its month, and the 20th.
        const QString luty28 = el("Alarm_DateTime", "40602.5");
        // Both dates lie after the pinned noon of 26 January, so no alarm is due while these rows
        // run.
        const QString luty20 = el("Alarm_DateTime", "40594.5");
        QTest::newRow("weekly") << jutro + el("Alarm_Powtarzaj", "3") << u"3"_s << QString();
        QTest::newRow("zero-is-not-written") << jutro + el("Alarm_Powtarzaj", "0") << QString() << QString();
        QTest::newRow("above-the-rules") << jutro + el("Alarm_Powtarzaj", "6") << QString() << QString();
        QTest::newRow("negative") << jutro + el("Alarm_Powtarzaj", "-1") << QString() << QString();
        QTest::newRow("not-a-number") << jutro + el("Alarm_Powtarzaj", "co") << QString() << QString();
        // 4294967297 is 2^32 + 1: cut to 32 bits it would read as 1, a daily repeat.
        QTest::newRow("beyond-32-bits") << jutro + el("Alarm_Powtarzaj", "4294967297") << QString() << QString();
        QTest::newRow("the-first-of-two-counts")
            << jutro + el("Alarm_Powtarzaj", "2") + el("Alarm_Powtarzaj", "5") << u"2"_s << QString();
        // 31 is kept because the 28th ends its month: the alarm may stand there only for want of a
        // 31st.
        QTest::newRow("day-kept-on-a-short-month")
            << luty28 + el("Alarm_Powtarzaj", "4") + el("Alarm_Dzien", "31") << u"4"_s << u"31"_s;
        QTest::newRow("day-kept-yearly") << luty28 + el("Alarm_Powtarzaj", "5") + el("Alarm_Dzien", "29") << u"5"_s
                                         << u"29"_s;
        // The 20th is not the end of February, so a wanted 31st cannot explain it and the day is
        // dropped.
        QTest::newRow("day-before-the-month-end")
            << luty20 + el("Alarm_Powtarzaj", "4") + el("Alarm_Dzien", "31") << u"4"_s << QString();
        QTest::newRow("day-below-the-moment")
            << luty28 + el("Alarm_Powtarzaj", "4") + el("Alarm_Dzien", "15") << u"4"_s << QString();
        QTest::newRow("day-past-31") << luty28 + el("Alarm_Powtarzaj", "4") + el("Alarm_Dzien", "32") << u"4"_s
                                     << QString();
        // Only monthly and yearly repeats keep a day; the rule itself stays.
        QTest::newRow("day-of-a-daily-alarm")
            << luty28 + el("Alarm_Powtarzaj", "1") + el("Alarm_Dzien", "31") << u"1"_s << QString();
        QTest::newRow("day-without-a-repeat") << luty28 + el("Alarm_Dzien", "31") << QString() << QString();
    }
    void odczytIZapis()
    {
        QFETCH(QString, alarm);
        QFETCH(QString, powtarzaj);
        QFETCH(QString, dzien);
        otworz(notatka(alarm));
        QVERIFY(nf->Zapisz());
        QCOMPARE(wPliku("Alarm_Powtarzaj"), powtarzaj);
        QCOMPARE(wPliku("Alarm_Dzien"), dzien);
    }

    // The dialog confirmed unchanged while the alarm rings.
    void potwierdzonyGdyDzwoni_data()
    {
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<double>("teraz");
        QTest::addColumn<double>("nastepny");
        QTest::addColumn<QString>("dzien");
        // Rule 0 and a null day leave their elements out altogether.
        const auto alarm = [](const char *chwila, int regula, const char *dzien = nullptr) {
            QString a = u"\t\t<Alarm_DateTime>%1</Alarm_DateTime>\r\n"_s.arg(QLatin1String(chwila));
            if (regula)
                a += u"\t\t<Alarm_Powtarzaj>%1</Alarm_Powtarzaj>\r\n"_s.arg(regula);
            if (dzien)
                a += u"\t\t<Alarm_Dzien>%1</Alarm_Dzien>\r\n"_s.arg(QLatin1String(dzien));
            return a;
        };
        // Wednesday 19 January 2011, 7:12, a week before.
        QTest::newRow("no-repeat-rings-on") << alarm("40562.3", 0) << poludnie << 40562.3 << QString();
        // 40569.3 has already passed at noon, 40569.5, so the next is 40570.3; missed days are
        // skipped in one step.
        QTest::newRow("daily-a-week-away") << alarm("40562.3", 1) << poludnie << 40570.3 << QString();
        // 18:00 today is still ahead, so the alarm moves to today and not tomorrow.
        QTest::newRow("daily-later-today") << alarm("40562.75", 1) << poludnie << 40569.75 << QString();
        // Friday 28 January 2011, 9:00.
        QTest::newRow("weekdays-friday-to-monday") << alarm("40571.375", 2) << 40571.5 << 40574.375 << QString();
        // One week on, 40569.3, is already past, so it takes two: 40562.3 + 14 = 40576.3.
        QTest::newRow("weekly") << alarm("40562.3", 3) << poludnie << 40576.3 << QString();
        // 31 January 2011, then 28 February and 31 March.
        QTest::newRow("monthly-31st-to-february") << alarm("40574.375", 4) << 40574.5 << 40602.375 << u"31"_s;
        // The stored 31 brings the alarm back from 28 February to 31 March, and is then dropped,
        // as the moment itself falls on the 31st.
        QTest::newRow("monthly-back-to-the-31st") << alarm("40602.375", 4, "31") << 40602.5 << 40633.375 << QString();
        // 40569.25 + 365 = 40934.25, 26 January 2012 at the same hour.
        QTest::newRow("yearly") << alarm("40569.25", 5) << poludnie << 40934.25 << QString();
    }
    void potwierdzonyGdyDzwoni()
    {
        QFETCH(QString, alarm);
        QFETCH(double, teraz);
        QFETCH(double, nastepny);
        QFETCH(QString, dzien);
        // Set before opening, in place of the noon from init(): the Friday alarm, 40571.375, would
        // not be due on Wednesday.
        Zegar::UstawTeraz(teraz);
        otworz(notatka(alarm));
        QVERIFY(dzwoni());
        Uzytkownik::WDialoguAlarmu(nf, [](QWidget *d) { Czesc<QPushButton>(d, "bbOK")->click(); });
        QCOMPARE(nf->Alarm_DateTime(), nastepny);
        QCOMPARE(wPliku("Alarm_DateTime").toDouble(), nastepny);
        QCOMPARE(wPliku("Alarm_Dzien"), dzien);
    }

    // Confirmed, a daily alarm is quiet until the same time the next day, and rings then.
    void codziennyDzwoniNastepnegoDnia()
    {
        // 6:00 on the pinned day, six hours past, so it rings once opened.
        otworz(notatka(u"\t\t<Alarm_DateTime>40569.25</Alarm_DateTime>\r\n\t\t<Alarm_Powtarzaj>1</Alarm_Powtarzaj>\r\n"_s));
        QVERIFY(dzwoni());
        Uzytkownik::WDialoguAlarmu(nf, [](QWidget *d) { Czesc<QPushButton>(d, "bbOK")->click(); });
        QVERIFY(!dzwoni());
        // One second before the next ringing, 5:59:59 on the 27th.
        Zegar::UstawTeraz(40570.25 - 1.0 / 86400);
        // Moving the wall clock fires no timer; the note gets ten seconds of timer time in which
        // to notice the new hour.
        ZegarTimerow::Uplyw(10000);
        QVERIFY(!dzwoni());
        Zegar::UstawTeraz(40570.25);
        ZegarTimerow::Uplyw(10000);
        QVERIFY(dzwoni());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TstAlarmPowtarzany)
#include "tst_alarm_powtarzany.moc"
