// TNotatkaForm: the alarm, its dialog, its repeat, the wait for its moment and the blinking title.
#include "wk_NotatkaForm.h"

#include "TvxXMLNode.h"
#include "VxCheckGroupBox.h"
#include "Zegar.h"
#include "wk_AlarmSetForm.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QTimeEdit>
#include <QTimeZone>

#include <algorithm>
#include <memory>

bool TNotatkaForm::UstawAlarm()
{
    auto f = std::make_unique<TAlarmSetForm>();
    const QDate data = TAlarmSetForm::DataMomentu(FAlarm_DateTime);
    f->cgbAktywny->SetChecked(FAlarm_Dziala);
    f->mcData->setSelectedDate(data);
    f->dtpGodzina->setTime(TAlarmSetForm::GodzinaMomentu(FAlarm_DateTime));
    f->cbPowtarzaj->setCurrentIndex(FAlarm_Powtarzaj);
    const bool ok = f->ShowModal() == TAlarmSetForm::mrOk;
    if (ok) {
        FAlarm_Dziala = f->cgbAktywny->Checked();
        FAlarm_Powtarzaj = TPowtarzanie::ZLiczby(f->cbPowtarzaj->currentIndex());
        // Another date starts the series on a day of its own.
        if (f->mcData->selectedDate() != data)
            FAlarm_Dzien = 0;
        UstawMomentAlarmu({f->mcData->selectedDate(), f->dtpGodzina->time()});
    }
    f.reset();
    FZanikanie.SprawdzWyjscieMyszy();
    return ok;
}

void TNotatkaForm::UstawMomentAlarmu(TPowtarzanie::TChwila Chwila)
{
    // The day of the month goes on being kept when a shorter month cuts the next moment short.
    const int dzien = std::max<int>(FAlarm_Dzien, Chwila.Data.day());
    if (FAlarm_Dziala && TBudzik::Nadszedl(TAlarmSetForm::Moment(Chwila.Data, Chwila.Godzina)))
        Chwila = TPowtarzanie::Nastepny(FAlarm_Powtarzaj, Chwila, Zegar::TerazDateTime(), QTimeZone::systemTimeZone(),
                                        dzien);
    FAlarm_Dzien = TPowtarzanie::PoDniuMiesiaca(FAlarm_Powtarzaj) && dzien > Chwila.Data.day() ? quint8(dzien) : 0;
    FAlarm_DateTime = TAlarmSetForm::Moment(Chwila.Data, Chwila.Godzina);
}

void TNotatkaForm::CzytajPowtarzanie(const TvxXMLNode &node)
{
    FAlarm_Powtarzaj = TPowtarzanie::ZLiczby(node.NodeValueDf(QStringLiteral("Alarm_Powtarzaj"), qint32(0)));
    // A kept day only where it cut the moment short: the moment on its month's last day, below it.
    const QDate data = TAlarmSetForm::DataMomentu(FAlarm_DateTime);
    const qint32 dzien = node.NodeValueDf(QStringLiteral("Alarm_Dzien"), qint32(0));
    const bool ucieta = data.day() == data.daysInMonth() && dzien > data.day() && dzien <= 31;
    FAlarm_Dzien = TPowtarzanie::PoDniuMiesiaca(FAlarm_Powtarzaj) && ucieta ? quint8(dzien) : 0;
}

void TNotatkaForm::ZapiszPowtarzanie(TvxXMLNode &node) const
{
    // Only what says something is written: an alarm that does not repeat is stored as before.
    const auto zapisz = [&node](const QString &nazwa, int wartosc) {
        if (wartosc)
            node.NodeByName(nazwa, true)->SetValueInt(wartosc);
        else
            while (node.FindIndex(nazwa) >= 0)
                node.DeleteByName(nazwa);
    };
    zapisz(QStringLiteral("Alarm_Powtarzaj"), FAlarm_Powtarzaj);
    zapisz(QStringLiteral("Alarm_Dzien"), FAlarm_Dzien);
}

void TNotatkaForm::SprawdzAlarm()
{
    if (FAlarm_Dziala) {
        const bool pora = TBudzik::Nadszedl(FAlarm_DateTime);
        if (pora && !TimerAlarm.Enabled()) {
            FZanikanie.PokazStart();
            // Later: the alarm may be checked while the note's files are being read.
            if (FUkryta)
                QMetaObject::invokeMethod(this, [this] { SetUkryta(false); }, Qt::QueuedConnection);
        }
        TimerAlarm.SetEnabled(pora);
        TimerAlarmLicz.SetMoment(FAlarm_DateTime);
        TimerAlarmLicz.SetEnabled(!pora);
    } else {
        TimerAlarmLicz.SetEnabled(false);
        TimerAlarm.SetEnabled(false);
        FAlarm_Sts = false;
    }
    UstawWygladTytulu();
}

void TNotatkaForm::Alarm1Click()
{
    if (!UstawAlarm())
        return;
    // SprawdzAlarm resets this only for an inactive alarm; one moved later would keep its last
    // blink phase.
    FAlarm_Sts = false;
    SprawdzAlarm();
    Zapisz();
}

void TNotatkaForm::TimerAlarmLiczTimer()
{
    SprawdzAlarm();
}

void TNotatkaForm::TimerAlarmTimer()
{
    FAlarm_Sts = !FAlarm_Sts;
    UstawWygladTytulu();
}
