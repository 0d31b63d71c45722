#include "wk_AlarmSetForm.h"

#include "TFont.h"
#include "VxCheckGroupBox.h"
#include "VxStorageXML.h"
#include "Zegar.h"

#include <QCalendarWidget>
#include <QEventLoop>
#include <QIcon>
#include <QPushButton>
#include <QTimeEdit>

#include <cmath>

namespace {

constexpr int ramka = 2; // the form's border width, inside the window
constexpr double msNaDzien = 24.0 * 60 * 60 * 1000;

QPushButton *przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, const QString &ikona,
                      int left)
{
    auto *b = new QPushButton(QIcon(ikona), tekst, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setGeometry(ramka + left, ramka + 234, 75, 25);
    return b;
}

} // namespace

TAlarmSetForm::TAlarmSetForm(QWidget *parent)
    // Notes may be kept on top: the dialog must not open behind them.
    : TForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AlarmSetForm"));
    setWindowTitle(tr("Alarm"));
    BorderStyle = bsSingle;
    setFont(TFont().doQFont());
    SetKeyPreview(true);

    cgbAktywny = new TVxCheckGroupBox(this);
    cgbAktywny->setObjectName(QStringLiteral("cgbAktywny"));
    cgbAktywny->setGeometry(ramka, ramka, 201, 233);
    cgbAktywny->SetCaption(tr("Włączony"));
    cgbAktywny->SetCheckBoxLeft(8);
    cgbAktywny->SetCheckBoxTop(0);
    cgbAktywny->SetCheckBoxHeight(21);

    mcData = new QCalendarWidget(cgbAktywny);
    mcData->setObjectName(QStringLiteral("mcData"));
    mcData->setGeometry(8, 24, 185, 158);
    mcData->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    dtpGodzina = new QTimeEdit(cgbAktywny);
    dtpGodzina->setObjectName(QStringLiteral("dtpGodzina"));
    dtpGodzina->setGeometry(16, 200, 169, 21);
    dtpGodzina->setDisplayFormat(QStringLiteral("HH:mm:ss"));

    bbOK = przycisk(this, "bbOK", tr("OK"), QStringLiteral(":/note/ok.svg"), 46);
    bbAnuluj = przycisk(this, "bbAnuluj", tr("Anuluj"), QStringLiteral(":/note/anuluj.svg"), 126);
    bbOK->setDefault(true);
    connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(bbAnuluj, &QPushButton::clicked, this, [this] { bbAnulujClick(); });

    setFixedSize(201 + 2 * ramka, 259 + 2 * ramka);
    move(0, 0);

    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) { FormKeyDown(Key); };
    OnClose = [this](QObject *, TCloseAction &) {
        if (FModalResult == mrNone)
            FModalResult = mrCancel;
        if (FPetla)
            FPetla->quit();
    };

    VxStorageXml1 = new TVxStorageXml(this);
    VxStorageXml1->setObjectName(QStringLiteral("VxStorageXml1"));
    // The shared document: a position stored while the settings dialog holds the file is kept.
    VxStorageXml1->SetWspolnyXML(true);
    VxStorageXml1->SetZachowajSizeFormy(false);
    VxStorageXml1->SetPrzesunOknoJesliZaEkranem(true);

    DoCreate();
}

TAlarmSetForm::~TAlarmSetForm() = default;

TAlarmSetForm::TModalResult TAlarmSetForm::ShowModal()
{
    FModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop petla;
    FPetla = &petla;
    if (isVisible())
        petla.exec(QEventLoop::DialogExec);
    FPetla = nullptr;
    return FModalResult;
}

void TAlarmSetForm::Zakoncz(TModalResult wynik)
{
    FModalResult = wynik;
    Close();
}

void TAlarmSetForm::bbOKClick()
{
    Zakoncz(mrOk);
}

void TAlarmSetForm::bbAnulujClick()
{
    Zakoncz(mrCancel);
}

void TAlarmSetForm::FormKeyDown(int &Key)
{
    EnterEscape(Key, bbOK, bbAnuluj);
}

QDate TAlarmSetForm::DataMomentu(double moment)
{
    return Zegar::DoDateTime(std::trunc(moment)).date();
}

QTime TAlarmSetForm::GodzinaMomentu(double moment)
{
    return Zegar::DoDateTime(std::fabs(moment - std::trunc(moment))).time();
}

double TAlarmSetForm::Moment(QDate data, QTime godzina)
{
    return Zegar::ZDateTime(QDateTime(data, QTime(0, 0))) + godzina.msecsSinceStartOfDay() / msNaDzien;
}
