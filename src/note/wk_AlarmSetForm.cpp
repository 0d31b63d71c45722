#include "wk_AlarmSetForm.h"

#include "JezykDat.h"
#include "TFont.h"
#include "VxCheckGroupBox.h"
#include "VxStorageXML.h"
#include "Zegar.h"
#include "ut_lista.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimeEdit>

#include <cmath>

namespace {

constexpr int ramka = 2; // the form's border width, inside the window
// The repeat's row below the time: the box and the buttons move down by it.
constexpr int wierszPowtarzania = 27;
constexpr double msNaDzien = 24.0 * 60 * 60 * 1000;

QPushButton *przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst, const QString &ikona,
                      int left)
{
    auto *b = new QPushButton(QIcon(ikona), tekst, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setGeometry(ramka + left, ramka + 234 + wierszPowtarzania, 75, 25);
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
    // Month and day names and the time as the interface's language writes them.
    setLocale(JezykDat::Locale());
    SetKeyPreview(true);

    cgbAktywny = new TVxCheckGroupBox(this);
    cgbAktywny->setObjectName(QStringLiteral("cgbAktywny"));
    cgbAktywny->setGeometry(ramka, ramka, 201, 233 + wierszPowtarzania);
    cgbAktywny->SetCaption(tr("&Włączony"));
    cgbAktywny->SetCheckBoxLeft(8);
    cgbAktywny->SetCheckBoxTop(0);
    cgbAktywny->SetCheckBoxHeight(21);

    mcData = new QCalendarWidget(cgbAktywny);
    mcData->setObjectName(QStringLiteral("mcData"));
    mcData->setGeometry(8, 24, 185, 158);
    mcData->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    DopasujNazwyDni();

    dtpGodzina = new QTimeEdit(cgbAktywny);
    dtpGodzina->setObjectName(QStringLiteral("dtpGodzina"));
    dtpGodzina->setGeometry(16, 200, 169, 21);
    dtpGodzina->setDisplayFormat(JezykDat::FormatGodziny(locale()));

    lPowtarzaj = new QLabel(tr("&Powtarzaj"), cgbAktywny);
    lPowtarzaj->setObjectName(QStringLiteral("lPowtarzaj"));
    lPowtarzaj->setTextFormat(Qt::PlainText);
    lPowtarzaj->setGeometry(16, 200 + wierszPowtarzania, 58, 21);
    cbPowtarzaj = new QComboBox(cgbAktywny);
    cbPowtarzaj->setObjectName(QStringLiteral("cbPowtarzaj"));
    cbPowtarzaj->setGeometry(76, 200 + wierszPowtarzania, 109, 21);
    cbPowtarzaj->addItems({tr("Nie"), tr("Codziennie"), tr("W dni robocze"), tr("Co tydzień"), tr("Co miesiąc"),
                           tr("Co rok")});
    ut_lista::PoszerzListe(*cbPowtarzaj);
    lPowtarzaj->setBuddy(cbPowtarzaj);

    bbOK = przycisk(this, "bbOK", tr("&OK"), QStringLiteral(":/note/ok.svg"), 46);
    bbAnuluj = przycisk(this, "bbAnuluj", tr("&Anuluj"), QStringLiteral(":/note/anuluj.svg"), 126);
    bbOK->setDefault(true);
    connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(bbAnuluj, &QPushButton::clicked, this, [this] { bbAnulujClick(); });

    setFixedSize(201 + 2 * ramka, 259 + wierszPowtarzania + 2 * ramka);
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

void TAlarmSetForm::DopasujNazwyDni()
{
    // A seventh of the calendar, less the frame and the margins a cell keeps around its text.
    const int margines = mcData->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, mcData) + 1;
    // At a width of 185 a column is 183 / 7 = 26 pixels; a margin of 3 on each side leaves 20 for
    // the name. A single name wider than that switches the whole header to single letters.
    const int kolumna = (mcData->width() - 2) / 7 - 2 * margines;
    QFont gruba = mcData->font();
    gruba.setBold(true);
    const QFontMetrics fm(gruba);
    bool mieszcza = true;
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        mieszcza = mieszcza && fm.horizontalAdvance(mcData->locale().dayName(d, QLocale::ShortFormat)) <= kolumna;
    mcData->setHorizontalHeaderFormat(mieszcza ? QCalendarWidget::ShortDayNames
                                               : QCalendarWidget::SingleLetterDayNames);
}

TAlarmSetForm::TModalResult TAlarmSetForm::ShowModal()
{
    // Clears the previous run's answer; otherwise the close handler would keep it instead of
    // setting mrCancel.
    FModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop petla;
    FPetla = &petla;
    // If the form has already closed again, its close handler found no loop to quit, and exec
    // would wait for an end that never comes.
    if (isVisible())
        petla.exec(QEventLoop::DialogExec);
    // The loop is a local object, so the pointer must not outlive this call.
    FPetla = nullptr;
    return FModalResult;
}

void TAlarmSetForm::Zakoncz(TModalResult wynik)
{
    // The result goes in before Close, whose handler would otherwise take the closing for a
    // Cancel.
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
    // Truncation goes towards zero, so -1.25 gives day -1, 29 December; rounding down would give
    // the 28th.
    return QDate(1899, 12, 30).addDays(qint64(std::trunc(moment)));
}

QTime TAlarmSetForm::GodzinaMomentu(double moment)
{
    // The sign is dropped because the fraction counts forward from midnight on either side of day
    // zero: both 1.25 and -1.25 give 6:00.
    return Zegar::DoDateTime(std::fabs(moment - std::trunc(moment))).time();
}

double TAlarmSetForm::Moment(QDate data, QTime godzina)
{
    // Days are counted between dates: a local midnight may not exist where the clocks change.
    const double dni = double(QDate(1899, 12, 30).daysTo(data));
    // Noon on 1 January 1900 is 2 days plus 0.5, so 2.5. Day zero has no negative form: -0.25
    // reads as 30 December, 6:00, and comes back as 0.25.
    const double czas = godzina.msecsSinceStartOfDay() / msNaDzien;
    // Before the first day the time of day still counts away from it: -1.25 is 29 December, 6:00.
    return dni < 0 ? dni - czas : dni + czas;
}
