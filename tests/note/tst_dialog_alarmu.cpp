// The alarm dialog: what a new note's dialog shows, its keys, its place kept between openings,
// the calendar's day names, and the moment it makes of a date and a time.

#include "JezykDat.h"
#include "TestZanikania.h"

#include <ctime>

class TstDialogAlarmu final : public TTestZanikania
{
    Q_OBJECT

private slots:
    void dialogNowejNotatki()
    {
        uruchom(QString(), QString());
        wDialogu([](TAlarmSetForm *f) {
            QCOMPARE(f->windowTitle(), QStringLiteral("Alarm"));
            QCOMPARE(BezSkrotu(f->cgbAktywny->Caption()), QStringLiteral("Włączony"));
            QCOMPARE(BezSkrotu(f->bbOK->text()), QStringLiteral("OK"));
            QCOMPARE(BezSkrotu(f->bbAnuluj->text()), QStringLiteral("Anuluj"));
            QVERIFY(f->isModal());
            // Never had an alarm: unchecked, with the note's creation moment, the pickers
            // disabled but keeping their values.
            QVERIFY(!f->cgbAktywny->Checked());
            QCOMPARE(f->mcData->selectedDate(), QDate(2011, 1, 26));
            QCOMPARE(f->dtpGodzina->time(), QTime(12, 0));
            QVERIFY(!f->mcData->isEnabled());
            QVERIFY(!f->dtpGodzina->isEnabled());
            QTest::mouseClick(f->cgbAktywny->CheckBox(), Qt::LeftButton);
            QVERIFY(f->mcData->isEnabled());
            QVERIFY(f->dtpGodzina->isEnabled());
            QCOMPARE(f->mcData->selectedDate(), QDate(2011, 1, 26));
            f->bbAnuluj->click();
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        QVERIFY(!nf->Alarm_Dziala());
        QCOMPARE(nf->Alarm_DateTime(), poczatek);
    }

    void klawiszeDialogu_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("potwierdzony");
        QTest::newRow("enter-confirms") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad-enter-confirms") << int(Qt::Key_Enter) << true;
        QTest::newRow("escape-cancels") << int(Qt::Key_Escape) << false;
        QTest::newRow("close-box-cancels") << 0 << false;
    }
    void klawiszeDialogu()
    {
        QFETCH(int, klawisz);
        QFETCH(bool, potwierdzony);
        uruchom(QString(), QString());
        wDialogu([klawisz](TAlarmSetForm *f) {
            f->cgbAktywny->SetChecked(true);
            if (klawisz == 0)
                f->close();
            else // to the time picker: the form sees the key first
                QTest::keyClick(f->dtpGodzina, Qt::Key(klawisz));
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        QCOMPARE(nf->Alarm_Dziala(), potwierdzony);
    }

    // The first dialog opens at the screen's top-left corner, every later one where the
    // last was closed; the place is kept in the settings file's "AlarmSetForm" section.
    void dialogWracaNaSwojeMiejsce()
    {
        uruchom(QString(), QString());
        QList<QPoint> miejsca;
        const auto przesun = [&miejsca](TAlarmSetForm *f) {
            miejsca << f->pos();
            f->move(f->pos() + QPoint(150, 100));
            f->bbOK->click();
        };
        for (int i = 0; i < 3; ++i) {
            wDialogu(przesun);
            Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        }
        QCOMPARE(miejsca, QList<QPoint>({QPoint(0, 0), QPoint(150, 100), QPoint(300, 200)}));
        const TvxXMLNode *sekcja = GlobalnyWspolnyXML.FXml->NodeByName(QStringLiteral("AlarmSetForm"));
        QVERIFY(sekcja && sekcja->NodeByName(QStringLiteral("FormPos")));
    }

    // Every day name of the calendar's header is shown whole in its column.
    void nazwyDniMieszczaSie_data()
    {
        QTest::addColumn<QLocale>("jezyk");
        QTest::newRow("polish") << QLocale(QLocale::Polish, QLocale::Poland);
        QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany);
    }
    void nazwyDniMieszczaSie()
    {
        QFETCH(QLocale, jezyk);
        const auto przywroc = qScopeGuard([byl = QLocale()] { QLocale::setDefault(byl); });
        QLocale::setDefault(jezyk);
        TAlarmSetForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *widok = f.mcData->findChild<QTableView *>();
        QVERIFY(widok);
        const int margines = widok->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widok) + 1;
        QFont gruba = widok->font();
        gruba.setBold(true);
        const QFontMetrics fm(gruba);
        for (int k = 0; k < 7; ++k) {
            const QString nazwa = widok->model()->index(0, k).data().toString();
            QVERIFY(!nazwa.isEmpty());
            QVERIFY2(fm.horizontalAdvance(nazwa) <= widok->columnWidth(k) - 2 * margines,
                     qPrintable(QStringLiteral("%1 in %2 px").arg(nazwa).arg(widok->columnWidth(k))));
        }
    }

    // The time in the format of the interface's locale, 12-hour where it counts so; the
    // alarm stored after OK is the one the dialog was opened with.
    void godzinaWFormacieJezyka_data()
    {
        QTest::addColumn<QLocale>("jezyk");
        QTest::addColumn<QString>("godzina");
        QTest::addColumn<QString>("miesiac");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "5:45:06 PM" << "January";
        QTest::newRow("pl_PL") << QLocale(QLocale::Polish, QLocale::Poland) << "17:45:06" << "styczeń";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "17:45:06" << "January";
    }
    void godzinaWFormacieJezyka()
    {
        QFETCH(QLocale, jezyk);
        QFETCH(QString, godzina);
        QFETCH(QString, miesiac);
        const auto przywroc = qScopeGuard([] { JezykDat::Ustaw(std::nullopt); });
        JezykDat::Ustaw(jezyk);
        uruchom(QString(), QString());
        const double moment = TAlarmSetForm::Moment(QDate(2011, 1, 26), QTime(17, 45, 6));
        alarm(true, 5 * 3600 + 45 * 60 + 6); // the note's moment is 12:00 that day
        QCOMPARE(nf->Alarm_DateTime(), moment);
        QString pokazana;
        QString pokazanyMiesiac;
        wDialogu([&pokazana, &pokazanyMiesiac](TAlarmSetForm *f) {
            // The text as the picker shows it, narrow spaces read as spaces.
            pokazana = f->dtpGodzina->text().replace(QChar(0x202F), u' ');
            pokazanyMiesiac = f->mcData->locale().standaloneMonthName(f->mcData->monthShown());
            f->bbOK->click();
        });
        Uzytkownik::WybierzZMenu(nf, u"Alarm"_s);
        QCOMPARE(pokazana, godzina);
        QCOMPARE(pokazanyMiesiac, miesiac);
        QCOMPARE(nf->Alarm_DateTime(), moment);
        QVERIFY(nf->Alarm_Dziala());
    }

    void chwilaZDatyIGodziny_data()
    {
        QTest::addColumn<double>("chwila");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QTime>("godzina");
        QTest::newRow("evening") << 40569.8625 << QDate(2011, 1, 26) << QTime(20, 42);
        QTest::newRow("midnight") << 40569.0 << QDate(2011, 1, 26) << QTime(0, 0);
        QTest::newRow("last-second") << 40569.0 + 86399.0 / 86400 << QDate(2011, 1, 26) << QTime(23, 59, 59);
        QTest::newRow("day-zero") << 0.25 << QDate(1899, 12, 30) << QTime(6, 0);
        // Before day zero the whole days count back and the time of day is the fraction's size.
        QTest::newRow("day-before-morning") << -1.25 << QDate(1899, 12, 29) << QTime(6, 0);
        QTest::newRow("day-before-evening") << -1.75 << QDate(1899, 12, 29) << QTime(18, 0);
        QTest::newRow("day-before-midnight") << -1.0 << QDate(1899, 12, 29) << QTime(0, 0);
        QTest::newRow("year-1") << -693593.5 << QDate(1, 1, 1) << QTime(12, 0);
        QTest::newRow("year-9999") << 2958465.25 << QDate(9999, 12, 31) << QTime(6, 0);
    }
    void chwilaZDatyIGodziny()
    {
        QFETCH(double, chwila);
        QFETCH(QDate, data);
        QFETCH(QTime, godzina);
        QCOMPARE(TAlarmSetForm::Moment(data, godzina), chwila);
        QCOMPARE(TAlarmSetForm::DataMomentu(chwila), data);
        QCOMPARE(TAlarmSetForm::GodzinaMomentu(chwila), godzina);
    }

    // Where the clocks jump at midnight, that day's midnight never happens on the wall; the
    // day still counts whole.
    void chwilaWDniuBezPolnocy()
    {
        const QByteArray strefa = qgetenv("TZ");
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
        const QDate dzien(2018, 11, 4); // 0:00 became 1:00
        const double chwila = TAlarmSetForm::Moment(dzien, QTime(12, 0));
        const QDate data = TAlarmSetForm::DataMomentu(43408.5);
        if (strefa.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", strefa);
        tzset();
        QCOMPARE(chwila, 43408.5);
        QCOMPARE(data, dzien);
    }
};

QTEST_MAIN(TstDialogAlarmu)
#include "tst_dialog_alarmu.moc"
