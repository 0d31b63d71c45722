#pragma once

#include "TForm.h"

#include <QDate>
#include <QTime>

class QCalendarWidget;
class QComboBox;
class QEventLoop;
class QLabel;
class QPushButton;
class QTimeEdit;
class TVxCheckGroupBox;
class TVxStorageXml;

// The small modal dialog that switches a note's alarm on or off and picks its date, its
// time and how it repeats. It remembers where it was left in the settings file.
class TAlarmSetForm final : public TForm
{
    Q_OBJECT
public:
    enum TModalResult { mrNone, mrOk, mrCancel };

    explicit TAlarmSetForm(QWidget *parent = nullptr);
    ~TAlarmSetForm() override;

    // Shows the dialog and waits until it closes; closing it by its close box is Cancel.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }

    // A moment (days since 30 December 1899) as the calendar's date and the picker's time,
    // and back: the whole days and the time of day add up.
    static QDate DataMomentu(double moment);
    static QTime GodzinaMomentu(double moment);
    static double Moment(QDate data, QTime godzina);

    TVxCheckGroupBox *cgbAktywny = nullptr;
    QCalendarWidget *mcData = nullptr;
    QTimeEdit *dtpGodzina = nullptr;
    QLabel *lPowtarzaj = nullptr;
    // The items in the order of TPowtarzanie's rules.
    QComboBox *cbPowtarzaj = nullptr;
    QPushButton *bbOK = nullptr;
    QPushButton *bbAnuluj = nullptr;
    // Last, so that the form's own handlers are in place when it wraps them.
    TVxStorageXml *VxStorageXml1 = nullptr;

private:
    void bbOKClick();
    void bbAnulujClick();
    void FormKeyDown(int &Key);
    void Zakoncz(TModalResult wynik);
    // The calendar's day names: short ones where all fit their columns, else single letters.
    void DopasujNazwyDni();

    TModalResult FModalResult = mrNone;
    QEventLoop *FPetla = nullptr;
};
