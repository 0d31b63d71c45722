// TNotatkaForm: the alarm, its dialog, the wait for its moment and the blinking title.
#include "wk_NotatkaForm.h"

#include "VxCheckGroupBox.h"
#include "wk_AlarmSetForm.h"

#include <QCalendarWidget>
#include <QTimeEdit>

#include <memory>

bool TNotatkaForm::UstawAlarm()
{
    auto f = std::make_unique<TAlarmSetForm>();
    f->cgbAktywny->SetChecked(FAlarm_Dziala);
    f->mcData->setSelectedDate(TAlarmSetForm::DataMomentu(FAlarm_DateTime));
    f->dtpGodzina->setTime(TAlarmSetForm::GodzinaMomentu(FAlarm_DateTime));
    const bool ok = f->ShowModal() == TAlarmSetForm::mrOk;
    if (ok) {
        FAlarm_Dziala = f->cgbAktywny->Checked();
        FAlarm_DateTime = TAlarmSetForm::Moment(f->mcData->selectedDate(), f->dtpGodzina->time());
    }
    f.reset();
    FZanikanie.SprawdzWyjscieMyszy();
    return ok;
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
