// TNotatkaForm: construction, lifecycle and the note's flags.
#include "wk_NotatkaForm.h"

#include "TOzdobyTresci.h"
#include "TPulpit.h"
#include "TvxXML.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "TKoniecSesji.h"
#include "Zegar.h"
#include "ut_bledy.h"
#include "ut_okna.h"
#include "ut_pliki.h"
#include "wk_def.h"

#include <QFileInfo>
#include <QLocale>
#include <QMenu>

namespace {

constexpr int projektSzer = 431; // designed client size of a note
constexpr int projektWys = 321;
constexpr int projektPrzycisk = 17;

// The locale's time separator, as the title of a new note uses it.
QChar separatorCzasu()
{
    const QString f = QLocale::system().timeFormat(QLocale::ShortFormat);
    const qsizetype h = f.indexOf(u'h', 0, Qt::CaseInsensitive);
    for (qsizetype i = h + 1; h >= 0 && i < f.size(); ++i)
        if (!f[i].isLetter())
            return f[i];
    return u':';
}

} // namespace

TFont TNotatkaForm::CzcionkaTytulu()
{
    TFont f;
    f.ustaw(TFont::fsBold, true);
    return f;
}

TNotatkaForm::TNotatkaForm(QWidget *parent)
    : TForm(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    BorderStyle = bsNone;
    // No font of its own: the labels and editors have theirs. No panel either: the window
    // paints the outline and the face colour itself (paintEvent), one widget less a note.
    resize(projektSzer, projektWys);
    // The parts sit inside the one-pixel outline and a line of the face colour.
    setContentsMargins(2, 2, 2, 2);
    setMinimumSize(20, 16);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The sizing cursor shows over the edges without a button held.
    setMouseTracking(true);

    lTytul = new TVxLabel(this);
    lTytul->SetAutoSize(false);
    lTytul->SetKolorLiter1(Kolor::clBlack);
    lTytul->SetKolorLiter2(Kolor::clWhite);
    lTytul->SetKolorTla1(Kolor::clGray);
    lTytul->SetKolorTla2(33023);
    lTytul->SetKolorTransparentL(Kolor::clMaroon);
    lTytul->SetKolorTransparentT(Kolor::clGreen);
    lTytul->SetTypGradientuTla(ut_graf::tgPionowy);
    lTytul->SetTypGradientuLiter(ut_graf::tgBrak);
    lTytul->SetPrzesTekstuX(3);
    lTytul->SetPrzesTekstuY(0);
    lTytul->SetObrot(ut_graf::ob0);
    lTytul->SetLayout(TVxLabel::tlCenter);
    lTytul->SetFont(CzcionkaTytulu());
    lTytul->resize(lTytul->width(), projektPrzycisk);

    // The title-bar buttons live in the title: hover looks need every move over it.
    lTytul->setMouseTracking(true);
    lTytul->OnPaint = [this](QPainter &Canvas) { FPrzyciski.Rysuj(*lTytul, Canvas); };

    lTresc = new TVxLabel(this);
    lTresc->SetAutoSize(false);
    lTresc->SetKolorLiter1(Kolor::clBlack);
    lTresc->SetKolorLiter2(Kolor::clWhite);
    lTresc->SetKolorTla1(33023);
    lTresc->SetKolorTla2(Kolor::clLime);
    lTresc->SetKolorTransparentL(Kolor::clMaroon);
    lTresc->SetKolorTransparentT(Kolor::clGreen);
    lTresc->SetTypGradientuTla(ut_graf::tgBrak);
    lTresc->SetTypGradientuLiter(ut_graf::tgBrak);
    lTresc->SetPrzesTekstuX(3);
    lTresc->SetPrzesTekstuY(0);
    lTresc->SetObrot(ut_graf::ob0);
    lTresc->SetTransparent(false);
    lTresc->SetWordWrap(true);
    lTresc->SetOzdoby(&TOzdobyTresci::Wspolne());
    // The pointing hand over links and boxes follows the mouse without a button held.
    lTresc->setMouseTracking(true);

    // Their menu is opened by the form's filter (wk_NotatkaForm_Zdarzenia.cpp).
    for (TVxLabel *l : {lTytul, lTresc})
        l->OnZdarzenie = [this, l](QEvent *e) { return eventFilter(l, e); };

    TimerAlarm.SetInterval(10000);
    TimerAlarm.OnTimer = [this] { TimerAlarmTimer(); };
    TimerAlarmLicz.OnTimer = [this] { TimerAlarmLiczTimer(); };
    TimerZapis.SetInterval(2000);
    TimerZapis.OnTimer = [this] { TimerZapisTimer(); };

    OnShow = [this](QObject *) { FormShow(); };
    OnClose = [this](QObject *, TCloseAction &Action) { FormClose(Action); };
    OnResize = [this](QObject *) { FormResize(); };
    OnDeactivate = [this](QObject *) { FormDeactivate(); };
    OnCloseQuery = [this](QObject *, bool &) { FormCloseQuery(); };

    VxStorageXml1 = new TVxStorageXml(this);
    VxStorageXml1->SetAutoNazwaPliku(false);
    VxStorageXml1->SetAutoSekcja(false);
    VxStorageXml1->SetNazwaPliku(QString());
    VxStorageXml1->SetSekcja(QStringLiteral("Wiszka"));
    VxStorageXml1->SetZachowajPozFormy(true);
    VxStorageXml1->SetZachowajSizeFormy(false);
    VxStorageXml1->SetPrzesunOknoJesliZaEkranem(true);
    // One list for all notes.
    static const QStringList wlasciwosci{QStringLiteral("lTytul.Caption")};
    VxStorageXml1->SetWlasciwosci(wlasciwosci);
    VxStorageXml1->SetWspolnyXML(false);
    VxStorageXml1->BeforeCzytajWsz = [this](QObject *) { VxStorageXml1BeforeCzytajWsz(); };
    VxStorageXml1->BeforeZapiszWsz = [this](QObject *) { VxStorageXml1BeforeZapiszWsz(); };
    VxStorageXml1->AfterCzytajWsz = [this](QObject *) { VxStorageXml1AfterCzytajWsz(); };
    VxStorageXml1->AfterZapiszWsz = [this](QObject *) { VxStorageXml1AfterZapiszWsz(); };
    VxStorageXml1->OnStanPliku = [this](QObject *, const TZapisanyPlik &Wk) { VxStorageXml1StanPliku(Wk); };
    // The place as the file holds it, so that reading the note again keeps the window where
    // it is unless someone else moved it.
    VxStorageXml1->OnCzytajZmienne = [this](QObject *, TvxXML &xml, TvxXMLNode &node) {
        VxStorageXml1CzytajZmienne(node);
        FUzgadnianie.UstawMiejsceNaDysku(TUzgadnianie::MiejsceWPliku(xml));
    };
    VxStorageXml1->OnZapiszZmienne = [this](QObject *, TvxXML &xml, TvxXMLNode &node) {
        VxStorageXml1ZapiszZmienne(node);
        if (!VxStorageXml1->Podglad())
            FUzgadnianie.UstawMiejsceNaDysku(TUzgadnianie::MiejsceWPliku(xml));
    };
    // The storage reads the files at every showing; right after Czytaj it would find the same.
    OnShow = [this, czytajIPokaz = OnShow](QObject *Sender) {
        if (FPrzeczytana)
            FormShow();
        else
            czytajIPokaz(Sender);
    };

    Rozmiesc();
    UstawPrzyciski();
    OnCreate = [this](QObject *) { FormCreate(); };
    DoCreate();
}

TNotatkaForm::~TNotatkaForm()
{
    Zglos(zmZamknieta);
}

TNotatkaForm *TNotatkaForm::Otworz(const QString &APlik)
{
    auto *nf = new TNotatkaForm();
    nf->Plik = APlik;
    nf->Czytaj();
    if (!APlik.isEmpty() && !QFileInfo::exists(APlik))
        nf->Zapisz();
    nf->Zglos(zmOtwarta);
    return nf;
}

QObject *TNotatkaForm::TytulDoZapisu() const
{
    return lTytul;
}

void TNotatkaForm::FormCreate()
{
    FCreating = true;
    Plik.clear();
    ByloOdswiezone = false;
    FStayOnTop = false;
    FZlozona = false;
    FAutoRozmiar = true;
    FEdycjaTresci = false;
    FEdycjaTytulu = false;
    FZablokowana = false;
    FAlarm_DateTime = Zegar::Teraz();
    FAlarm_Dziala = false;
    FAlarm_Sts = false;
    FPrzec.reset();

    // The work area's own origin is not added: the note is centred as if it started at 0,0.
    const QRect obszar = TPulpit::ObszarRoboczy();
    move((obszar.width() - width()) / 2, (obszar.height() - height()) / 2);

    lTytul->SetCaption(Zegar::DoDateTime(FAlarm_DateTime)
                           .toString(QStringLiteral("yyyy.MM.dd hh'%1'mm").arg(separatorCzasu())));
    lTresc->SetCaption(tr("Treść"));
}

void TNotatkaForm::PokazPrzeczytana()
{
    FPrzeczytana = true;
    // Laid out before its window exists: the window is made at its final size and painted
    // once, not made at the designed size and then resized.
    FCreating = false;
    Odswiez();
    if (!FUkryta)
        show();
    FPrzeczytana = false;
}

void TNotatkaForm::FormShow()
{
    FCreating = false;
    if (FPrzeczytana)
        OdswiezJesliTrzeba();
    else
        Odswiez();
}

void TNotatkaForm::FormClose(TCloseAction &Action)
{
    // A body file that could not be written keeps the note open, so the edit is not lost;
    // at the end of the session nobody could answer, and the note closes all the same.
    if ((FZapisNieudany || !Zapisz()) && !TKoniecSesji::Trwa()) {
        Action = caNone;
        FKoniec = TUzgadnianie::knNie;
        return;
    }
    Action = caFree;
    FPrzec.reset();
}

void TNotatkaForm::FormResize()
{
    UstawPrzyciski();
}

void TNotatkaForm::FormDeactivate()
{
    SetEdycjaTytulu(false);
    SetEdycjaTresci(false);
}

void TNotatkaForm::MyOnDeactivate()
{
    SetEdycjaTytulu(false);
    SetEdycjaTresci(false);
    // As a leave, which a pointer still on the note is not: a window of another program
    // taking the focus by itself must not fade the note under the pointer.
    FZanikanie.MyszWyszla();
}

void TNotatkaForm::Usun()
{
    if (!Plik.isEmpty()) {
        // Files that cannot go to the trash stay, and so does the note, with a word why: closed,
        // it would come back at the next start as if never deleted.
        QString blad;
        if (!DoKosza({Plik, PlikTresci(Plik)}, blad)) {
            PokazBlad(this, tr("Nie można przenieść wiszki \"%1\" do kosza.\n%2").arg(Plik, blad));
            return;
        }
        Plik.clear();
    }
    Close();
}

void TNotatkaForm::SetZlozona(bool Value)
{
    FZlozona = FAutoRozmiar && Value;
    Odswiez();
    if (!FZlozona) {
        if (FZanikanie.JestMyszka())
            FZanikanie.PokazStart();
        else
            FZanikanie.UkryjStart();
    } else if (!Konfig->AlphaBlend.Dziala_Zlozony) {
        FZanikanie.PokazStart();
    }
    OdswiezPrzyciski();
}

void TNotatkaForm::SetStayOnTop(bool Value)
{
    FStayOnTop = Value;
    UstawNaWierzchu(this, FStayOnTop);
    Odswiez();
    if (FStayOnTop) {
        if (!Konfig->AlphaBlend.Dziala_StayOnTop)
            FZanikanie.PokazStart();
    } else if (FZanikanie.JestMyszka()) {
        FZanikanie.PokazStart();
    } else {
        FZanikanie.UkryjStart();
    }
}

void TNotatkaForm::SetAutoRozmiar(bool Value)
{
    FAutoRozmiar = Value;
    if (!FAutoRozmiar)
        SetZlozona(false);
    FMyResize = !FAutoRozmiar;
    if (!FMyResize)
        FKrawedzie.reset(); // its sizing cursor goes with it
    Odswiez();
}

void TNotatkaForm::SetZablokowana(bool Value)
{
    FZablokowana = Value;
    Odswiez();
    if (FZablokowana || FZanikanie.JestMyszka())
        FZanikanie.PokazStart();
    else
        FZanikanie.UkryjStart();
}
