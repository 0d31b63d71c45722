/*
 * Builds the settings dialog in code and lets each change take effect on the open notes at once. A
 * control's event writes all controls into the shared Konfig, has the host refresh the notes, and
 * fills the controls again from the result. Ustaw has to run after construction and before the
 * user edits: it takes the copy that cancelling restores and switches the change handling on.
 * Closing goes through FormClose, which either saves the settings and the autostart entry or puts
 * the copy back. The host must outlive the dialog.
 */
#include "wk_KonfigForm.h"

#include "EBladPliku.h"
#include "TColorBox.h"
#include "TFontDialog.h"
#include "TKonfigHost.h"
#include "TSpinEdit.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "ut_registry.h"
#include "wk_def.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

#include <functional>
#include <limits>

// Emptied by FormClose once the form is going to be freed, and by the destructor if it still
// points to that form.
TKonfigForm *KonfigForm = nullptr;

namespace {
// Not translated: Ustaw and Podaj look the autostart entry up by this name, which has to stay the
// same in every language.
const QString cNazwaAutostartu = QStringLiteral("Wiszka");
// Only marked for translation here; tr is applied where the captions are made, as no translator
// need be installed when constants are initialised.
const char *const cCzcionka = QT_TRANSLATE_NOOP("TKonfigForm", "Czcionka:");
const char *const cKolorTla = QT_TRANSLATE_NOOP("TKonfigForm", "Kolor tła:");

// The parent given here owns the control, and the coordinates are relative to it.
template <typename W>
W *kontrolka(QWidget *rodzic, int l, int t, int w, int h)
{
    auto *k = new W(rodzic);
    k->setGeometry(l, t, w, h);
    return k;
}

QLabel *etykieta(QWidget *rodzic, int l, int t, int w, int h, const QString &tekst,
                 Qt::Alignment poziomo = Qt::AlignLeft, bool zawijaj = false)
{
    auto *e = kontrolka<QLabel>(rodzic, l, t, w, h);
    e->setTextFormat(Qt::PlainText);
    e->setAlignment(poziomo | Qt::AlignVCenter);
    e->setWordWrap(zawijaj);
    e->setText(tekst);
    // A caption longer than the design's (a translation) takes the room it needs.
    if (!zawijaj)
        e->resize(qMax(w, e->sizeHint().width()), h);
    return e;
}

// The captions were measured in Tahoma; the fonts here are wider, so a check box grows
// to its caption rather than cut it.
QCheckBox *pole(QWidget *rodzic, int l, int t, int w, int h, const QString &tekst)
{
    auto *c = kontrolka<QCheckBox>(rodzic, l, t, w, h);
    c->setText(tekst);
    c->resize(qMax(w, c->sizeHint().width()), h);
    return c;
}

TSpinEdit *liczba(QWidget *rodzic, int l, int t, int w, int maks)
{
    auto *s = kontrolka<TSpinEdit>(rodzic, l, t, w, 22);
    s->SetMaxValue(maks);
    return s;
}

QGroupBox *grupa(QWidget *rodzic, int t, const QString &tytul)
{
    auto *g = kontrolka<QGroupBox>(rodzic, 8, t, 361, 73);
    g->setTitle(tytul);
    return g;
}

TVxCheckGroupBox *grupaZPolem(QWidget *rodzic, int t, int h, const QString &tytul)
{
    auto *g = kontrolka<TVxCheckGroupBox>(rodzic, 8, t, 361, h);
    g->SetCaption(tytul);
    g->SetShowFrame(true);
    g->SetChildrenAutoEnable(true);
    g->SetCheckBoxLeft(8);
    g->SetCheckBoxTop(0);
    g->SetCheckBoxHeight(21);
    return g;
}

// The preview of a title font over the title's gradient.
TVxLabel *podgladTytulu(QWidget *rodzic, const QString &tekst)
{
    auto *l = new TVxLabel(rodzic);
    l->SetAutoSize(false);
    l->setGeometry(80, 16, 177, 21);
    l->SetTypGradientuTla(ut_graf::tgPionowy);
    l->SetTypGradientuLiter(ut_graf::tgBrak);
    l->SetPrzesTekstuX(1);
    l->SetPrzesTekstuY(1);
    l->SetObrot(ut_graf::ob0);
    l->SetKolorLiter1(Kolor::clBlack);
    l->SetKolorLiter2(Kolor::clWhite);
    l->SetLayout(TVxLabel::tlCenter);
    l->SetCaption(tekst);
    return l;
}

// A typed value goes in as it is, except where the setting cannot hold it: unsigned
// settings stop at 0 and opacities and steps at 255, rather than wrapping round (256 would
// make every note invisible).
quint8 bajt(int v)
{
    return quint8(qBound(0, v, 255));
}

quint32 bezZnaku(int v)
{
    // A plain conversion would turn -1 into 4294967295, a delay of some seven weeks.
    return quint32(qMax(0, v));
}

} // namespace

TKonfigForm::TKonfigForm(TKonfigHost *host, const QString &plikKonfiguracji)
    : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FHost(host), FPlikKonfiguracji(plikKonfiguracji)
{
    setObjectName(QStringLiteral("KonfigForm"));
    setWindowTitle(tr("Konfiguracja"));
    BorderStyle = bsSingle;
    setFont(TFont().doQFont());
    // The layout is in fixed pixels and fills this exactly: the buttons end at 310 + 75 = 385 and
    // 324 + 25 = 349.
    setFixedSize(385, 349);
    SetKeyPreview(true);
    OnCreate = std::bind_front(&TKonfigForm::FormCreate, this);
    OnClose = std::bind_front(&TKonfigForm::FormClose, this);
    OnKeyDown = std::bind_front(&TKonfigForm::FormKeyDown, this);

    bbOK = kontrolka<QPushButton>(this, 230, 324, 75, 25);
    bbOK->setText(tr("OK"));
    bbOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    bbOK->setAutoDefault(false);
    connect(bbOK, &QPushButton::clicked, this, &TKonfigForm::bbOKClick);
    bbAnuluj = kontrolka<QPushButton>(this, 310, 324, 75, 25);
    bbAnuluj->setText(tr("Anuluj"));
    bbAnuluj->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    bbAnuluj->setAutoDefault(false);
    connect(bbAnuluj, &QPushButton::clicked, this, &TKonfigForm::bbAnulujClick);

    pc = kontrolka<QTabWidget>(this, 0, 0, 385, 321);
    // Made without a parent, since addTab hands them to the tab widget. They must exist before the
    // three Utworz calls, which place their controls on them.
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    pc->addTab(TabSheet1, tr("Wygląd"));
    pc->addTab(TabSheet2, tr("Zachowanie"));
    pc->addTab(TabSheet3, tr("Inne"));
    UtworzWyglad();
    UtworzZachowanie();
    UtworzInne();
    // As a form with no chosen focus: on the pages, so a stray Space confirms nothing.
    pc->setFocus();

    FontDialog1 = new TFontDialog(this);

    VxStorageXml1 = new TVxStorageXml(this);
    VxStorageXml1->setObjectName(QStringLiteral("VxStorageXml1"));
    VxStorageXml1->SetAutoNazwaPliku(false);
    // The same file that Podaj writes the settings to.
    VxStorageXml1->SetNazwaPliku(FPlikKonfiguracji);
    VxStorageXml1->SetZachowajSizeFormy(false);
    VxStorageXml1->SetPrzesunOknoJesliZaEkranem(true);
    VxStorageXml1->SetWspolnyXML(true);

    // The first opening, with no stored place yet: the middle of the screen.
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    // Kept last, when the pages and the handlers are in place: FormCreate already uses pc.
    DoCreate();
}

TKonfigForm::~TKonfigForm()
{
    // FormClose has usually cleared the pointer already, and by now it may name a newer dialog,
    // which must not be lost.
    if (KonfigForm == this)
        KonfigForm = nullptr;
}

// Serves both the ordinary and the alarm title. The controls come back through the reference
// parameters, so the caller decides which members they become; UtworzWyglad attaches their
// handlers afterwards.
void TKonfigForm::UtworzGrupeTytulu(int t, const QString &tytul, const QString &podglad, QGroupBox *&g,
                                    QLabel *&lCzcionka, QLabel *&lKolor, TVxLabel *&lFont, QPushButton *&bbFont,
                                    TColorBox *&cbTlo_1, TColorBox *&cbTlo_2)
{
    g = grupa(TabSheet1, t, tytul);
    lCzcionka = etykieta(g, 8, 16, 57, 21, tr(cCzcionka));
    lKolor = etykieta(g, 8, 40, 57, 21, tr(cKolorTla));
    lFont = podgladTytulu(g, podglad);
    bbFont = kontrolka<QPushButton>(g, 264, 16, 87, 21);
    cbTlo_1 = kontrolka<TColorBox>(g, 80, 40, 129, 22);
    cbTlo_2 = kontrolka<TColorBox>(g, 224, 40, 129, 22);
}

void TKonfigForm::UtworzWyglad()
{
    // The three groups are 73 pixels high and start at 8, 88 and 168, which leaves 7 pixels
    // between them.
    UtworzGrupeTytulu(8, tr("Tytuł wiszki"), tr("Czcionka tytułu"), GroupBox1, Label1,
                      Label2, lTytul_Font, bbTytul_Font, cbTytul_Tlo_1, cbTytul_Tlo_2);
    UtworzGrupeTytulu(88, tr("Tytuł wiszki - Alarm"), tr("Czcionka treści"), GroupBox3,
                      Label11, Label12, lAlarmTytul_Font, bbAlarmTytul_Font, cbAlarmTytul_Tlo_1,
                      cbAlarmTytul_Tlo_2);

    GroupBox2 = grupa(TabSheet1, 168, tr("Treść wiszki"));
    Label3 = etykieta(GroupBox2, 8, 16, 57, 21, tr(cCzcionka));
    Label5 = etykieta(GroupBox2, 8, 40, 57, 21, tr(cKolorTla));
    lTresc_Font = etykieta(GroupBox2, 80, 16, 177, 21, tr("Test"));
    // Without this the label would not paint the background colour that KonfigDoKontrolek puts
    // into its palette.
    lTresc_Font->setAutoFillBackground(true);
    bbTresc_Font = kontrolka<QPushButton>(GroupBox2, 264, 16, 87, 21);
    cbTresc_Tlo = kontrolka<TColorBox>(GroupBox2, 80, 40, 273, 22);

    for (QPushButton *b : {bbTytul_Font, bbAlarmTytul_Font, bbTresc_Font}) {
        b->setText(tr("Zmień"));
        b->setAutoDefault(false);
    }
    connect(bbTytul_Font, &QPushButton::clicked, this, &TKonfigForm::bbTytul_FontClick);
    connect(bbAlarmTytul_Font, &QPushButton::clicked, this, &TKonfigForm::bbAlarmTytul_FontClick);
    connect(bbTresc_Font, &QPushButton::clicked, this, &TKonfigForm::bbTresc_FontClick);
    // These also fire when the program sets a colour, if the control reports that;
    // FOdswiezajPoZmianie is what keeps such calls from writing back.
    cbTytul_Tlo_1->OnChange = [this](TColorBox *) { cbTytul_Tlo_1Change(); };
    cbTytul_Tlo_2->OnChange = [this](TColorBox *) { cbTytul_Tlo_2Change(); };
    cbAlarmTytul_Tlo_1->OnChange = [this](TColorBox *) { cbAlarmTytul_Tlo_1Change(); };
    cbAlarmTytul_Tlo_2->OnChange = [this](TColorBox *) { cbAlarmTytul_Tlo_2Change(); };
    cbTresc_Tlo->OnChange = [this](TColorBox *) { cbTresc_TloChange(); };
}

void TKonfigForm::UtworzZachowanie()
{
    cgAB_Aktywne = grupaZPolem(TabSheet2, 4, 165, tr("Przeźroczystość"));
    Label6 = etykieta(cgAB_Aktywne, 72, 16, 89, 40, tr("Przeźroczystość: [0..255]"),
                      Qt::AlignHCenter, true);
    Label7 = etykieta(cgAB_Aktywne, 168, 16, 89, 40, tr("Szybkość zmiany: [0..255]"),
                      Qt::AlignHCenter, true);
    Label8 = etykieta(cgAB_Aktywne, 264, 16, 97, 40, tr("Opóźnienie po zmianie stanu [ms]:"),
                      Qt::AlignLeft, true);
    // Four pixels further left than designed: the wider fonts here would touch the spin boxes.
    Label4 = etykieta(cgAB_Aktywne, 4, 56, 73, 21, tr("Normalnie:"));
    // The limit of 255 matches the quint8 fields of TKonfigAlphaBlend; the delays are quint32 and
    // get a wider range.
    seAB_WartMax = liczba(cgAB_Aktywne, 80, 56, 73, 255);
    seAB_PlusSpd = liczba(cgAB_Aktywne, 176, 56, 73, 255);
    seAB_OpPlus = liczba(cgAB_Aktywne, 272, 56, 73, 1000000);
    Label9 = etykieta(cgAB_Aktywne, 4, 80, 73, 21, tr("Przygaszony:"));
    seAB_WartMin = liczba(cgAB_Aktywne, 80, 80, 73, 255);
    seAB_MinusSpd = liczba(cgAB_Aktywne, 176, 80, 73, 255);
    seAB_OpMinus = liczba(cgAB_Aktywne, 272, 80, 73, 1000000);
    cbAB_Dziala_StayOnTop = pole(cgAB_Aktywne, 8, 112, 241, 21,
                                 tr("Przygaszaj jeśli jest \"Zawsze na wierzchu\""));
    cbAB_Dziala_Zlozony = pole(cgAB_Aktywne, 8, 136, 241, 21, tr("Przygaszaj złożone wiszki"));

    cb_MinimSzerZlozonego = pole(TabSheet2, 16, 176, 201, 21, tr("Minimalizuj szerokość złożonej wiszki"));
    cgZlozAuto = grupaZPolem(TabSheet2, 200, 57, tr("Automatycznie złóż wiszkę po utracie focusa"));
    Label10 = etykieta(cgZlozAuto, 8, 24, 129, 21, tr("Opóźnienie [ms]:"));
    seZlozAutoCzas = liczba(cgZlozAuto, 272, 24, 73, 0);
    cbKlikniecieRozwija = pole(TabSheet2, 16, 264, 321, 21,
                               tr("Kliknięcie lewym  przyciskiem myszy rozwija złożoną wiszkę"));

    cgAB_Aktywne->OnCheckboxClick = [this](TVxCheckGroupBox *) { cgAB_AktywneCheckboxClick(); };
    // The folding delay shares the handler of the fading controls. That works because each handler
    // stores the complete set of controls, not just its own.
    for (TSpinEdit *s : {seAB_WartMax, seAB_PlusSpd, seAB_OpPlus, seAB_WartMin, seAB_MinusSpd, seAB_OpMinus, seZlozAutoCzas})
        s->OnChange = [this](TSpinEdit *) { cgAB_AktywneCheckboxClick(); };
    for (QCheckBox *c : {cbAB_Dziala_StayOnTop, cbAB_Dziala_Zlozony})
        connect(c, &QCheckBox::clicked, this, &TKonfigForm::cgAB_AktywneCheckboxClick);
    for (QCheckBox *c : {cb_MinimSzerZlozonego, cbKlikniecieRozwija})
        connect(c, &QCheckBox::clicked, this, &TKonfigForm::cb_MinimSzerZlozonegoClick);
    cgZlozAuto->OnCheckboxClick = [this](TVxCheckGroupBox *) { cgZlozAutoCheckboxClick(); };
}

void TKonfigForm::UtworzInne()
{
    // Has no handler on purpose of the flow: it is no part of TKonfig, and Podaj reads it only on
    // OK, so cancelling leaves the autostart folder as it was.
    cbUruchamiajPrzyStarcie = pole(TabSheet3, 8, 8, 209, 21, tr("Uruchamiaj przy starcie systemu"));
    Label15 = etykieta(TabSheet3, 8, 32, 250, 21, tr("Minimalna szerokość okna: [piksele]"));
    seMinSzerOkna = liczba(TabSheet3, 264, 32, 97, 9999);
    Label13 = etykieta(TabSheet3, 8, 56, 250, 21, tr("Maksymalna szerokość okna: [piksele]"));
    seMaxSzerOkna = liczba(TabSheet3, 264, 56, 97, 9999);
    Label14 = etykieta(TabSheet3, 8, 80, 250, 21, tr("Szybkość migania podczas alarmu: [ms]"));
    seAlarmMig = liczba(TabSheet3, 264, 80, 97, 0);

    seMinSzerOkna->OnChange = [this](TSpinEdit *) { seMinSzerOknaChange(); };
    seMaxSzerOkna->OnChange = [this](TSpinEdit *) { seMaxSzerOknaChange(); };
    seAlarmMig->OnChange = [this](TSpinEdit *) { seAlarmMigChange(); };
}

// --- the form's events -------------------------------------------------------------------

void TKonfigForm::FormCreate(QObject *)
{
    FOK = false;
    // Events raised before Ustaw has filled the controls must not reach Konfig, as they would
    // store the controls' initial values.
    FOdswiezajPoZmianie = false;
    // Holds a fresh TKonfig until Ustaw copies the current settings in. Closing before that would
    // restore these fresh values over the real ones.
    FKonfigOld = std::make_unique<TKonfig>();
    pc->setCurrentIndex(0);
}

// The single way out for OK, Anuluj and the title bar's close button. Only bbOKClick sets FOK, so
// everything else counts as cancelling.
void TKonfigForm::FormClose(QObject *, TCloseAction &Action)
{
    if (FOK) {
        // Reset before the attempt: if saving fails and the dialog stays open, a later close from
        // the title bar must again mean cancel. FKonfigOld is untouched, so the old settings can
        // still be restored.
        FOK = false;
        // The settings file could not be written: the dialog stays, and so do the changes.
        if (!Podaj()) {
            Action = caNone;
            return;
        }
    } else {
        // The changes are already in Konfig and visible on the notes, so cancelling has to undo
        // them actively.
        Przywroc();
    }
    Action = caFree;
    KonfigForm = nullptr;
}

void TKonfigForm::FormKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    EnterEscape(Key, bbOK, bbAnuluj);
}

void TKonfigForm::bbOKClick()
{
    // Set before Close, because FormClose reads it to tell OK from cancelling.
    FOK = true;
    Close();
}

void TKonfigForm::bbAnulujClick()
{
    Close();
}

void TKonfigForm::bbTytul_FontClick()
{
    // Passes a reference to the font inside Konfig, so ZmienFont changes the setting itself and
    // needs no step to store it.
    ZmienFont(Konfig->TytulFont());
}

void TKonfigForm::bbTresc_FontClick()
{
    ZmienFont(Konfig->TrescFont());
}

void TKonfigForm::bbAlarmTytul_FontClick()
{
    ZmienFont(Konfig->AlarmTytulFont());
}

// The control handlers all lead to KontrolkiDoKonfig, so a new setting needs its line there and in
// KonfigDoKontrolek rather than logic of its own.
void TKonfigForm::cbTytul_Tlo_1Change() { KontrolkiDoKonfig(); }
void TKonfigForm::cbTytul_Tlo_2Change() { KontrolkiDoKonfig(); }
void TKonfigForm::cbTresc_TloChange() { KontrolkiDoKonfig(); }
void TKonfigForm::cbAlarmTytul_Tlo_1Change() { KontrolkiDoKonfig(); }
void TKonfigForm::cbAlarmTytul_Tlo_2Change() { KontrolkiDoKonfig(); }
void TKonfigForm::cgAB_AktywneCheckboxClick() { KontrolkiDoKonfig(); }
void TKonfigForm::cb_MinimSzerZlozonegoClick() { KontrolkiDoKonfig(); }
void TKonfigForm::cgZlozAutoCheckboxClick() { KontrolkiDoKonfig(); }
void TKonfigForm::seMaxSzerOknaChange() { KontrolkiDoKonfig(); }
void TKonfigForm::seMinSzerOknaChange() { KontrolkiDoKonfig(); }
void TKonfigForm::seAlarmMigChange() { KontrolkiDoKonfig(); }

// --- settings and controls -------------------------------------------------------------

void TKonfigForm::Ustaw()
{
    // The copy is taken first, while Konfig still holds what was in force when the dialog opened.
    FKonfigOld->KopiujZ(*Konfig);
    KonfigDoKontrolek();
    // Read from the autostart folder itself, so an entry added or removed outside the program
    // shows correctly.
    cbUruchamiajPrzyStarcie->setChecked(
        Autostart_Jest(cNazwaAutostartu, QCoreApplication::applicationFilePath()));
}

bool TKonfigForm::Podaj()
{
    try {
        // The settings go first: if writing them fails, the autostart entry has not been touched
        // and the dialog can be cancelled as a whole.
        Konfig->Zapisz(FPlikKonfiguracji);
    } catch (const EBladPliku &e) {
        QMessageBox::critical(this, QStringLiteral("Wiszka"), e.Komunikat());
        return false;
    }
    const QString sciezka = QCoreApplication::applicationFilePath();
    if (cbUruchamiajPrzyStarcie->isChecked())
        Autostart_Dodaj(cNazwaAutostartu, sciezka);
    else
        Autostart_Usun(cNazwaAutostartu, sciezka);
    return true;
}

void TKonfigForm::Przywroc()
{
    // Copies the values back into the same object, so references to Konfig held elsewhere stay
    // valid.
    Konfig->KopiujZ(*FKonfigOld);
    // The notes still show the previewed settings and have to read the restored ones.
    FHost->Wiszki_AktualizujKonfig();
}

void TKonfigForm::KonfigDoKontrolek()
{
    // Off while the controls are filled. Otherwise the first one to report a change would make
    // KontrolkiDoKonfig read the rest, still showing old values, back into Konfig.
    FOdswiezajPoZmianie = false;
    const TKonfig &k = *Konfig;
    lTytul_Font->SetFont(k.TytulFont());
    lTytul_Font->SetKolorTla1(k.TytulKolorTla_1());
    lTytul_Font->SetKolorTla2(k.TytulKolorTla_2());
    lAlarmTytul_Font->SetFont(k.AlarmTytulFont());
    lAlarmTytul_Font->SetKolorTla1(k.AlarmTytulKolorTla_1());
    lAlarmTytul_Font->SetKolorTla2(k.AlarmTytulKolorTla_2());
    cbTytul_Tlo_1->SetSelected(k.TytulKolorTla_1());
    cbTytul_Tlo_2->SetSelected(k.TytulKolorTla_2());
    cbAlarmTytul_Tlo_1->SetSelected(k.AlarmTytulKolorTla_1());
    cbAlarmTytul_Tlo_2->SetSelected(k.AlarmTytulKolorTla_2());
    lTresc_Font->setFont(k.TrescFont().doQFont());
    QPalette p = lTresc_Font->palette();
    p.setColor(QPalette::Window, Kolor::DoRGB(k.TrescKolorTla()));
    // The text colour is set through the palette because a QFont carries none.
    p.setColor(QPalette::WindowText, Kolor::DoRGB(k.TrescFont().Color));
    lTresc_Font->setPalette(p);
    cbTresc_Tlo->SetSelected(k.TrescKolorTla());

    const TKonfigAlphaBlend &ab = k.AlphaBlend;
    cgAB_Aktywne->SetChecked(ab.Aktywne);
    seAB_WartMax->SetValue(ab.MaxWart);
    seAB_PlusSpd->SetValue(ab.PlusSpeed);
    // The setting is unsigned and may exceed what an int holds: 3000000000 would turn negative, so
    // it is shown as 2147483647.
    seAB_OpPlus->SetValue(int(qMin<quint32>(ab.OpoznPlus, std::numeric_limits<int>::max())));
    seAB_WartMin->SetValue(ab.MinWart);
    seAB_MinusSpd->SetValue(ab.MinusSpeed);
    seAB_OpMinus->SetValue(int(qMin<quint32>(ab.OpoznMinus, std::numeric_limits<int>::max())));
    cbAB_Dziala_StayOnTop->setChecked(ab.Dziala_StayOnTop);
    cbAB_Dziala_Zlozony->setChecked(ab.Dziala_Zlozony);
    cb_MinimSzerZlozonego->setChecked(k.MinimSzerZlozonego());
    cgZlozAuto->SetChecked(k.ZlozAuto());
    seZlozAutoCzas->SetValue(int(qMin<quint32>(k.ZlozAutoCzas(), std::numeric_limits<int>::max())));
    cbKlikniecieRozwija->setChecked(k.KlikniecieRozwija());
    seMinSzerOkna->SetValue(k.MinSzerokosc());
    seMaxSzerOkna->SetValue(k.MaxSzerokosc());
    seAlarmMig->SetValue(k.AlarmMig());
    // Switched on whatever it was before, so the first call, from Ustaw, is what starts the
    // handling of changes.
    FOdswiezajPoZmianie = true;
}

void TKonfigForm::KontrolkiDoKonfig()
{
    // Stops the loop that would arise from the KonfigDoKontrolek call at the end, and ignores
    // events from before Ustaw.
    if (!FOdswiezajPoZmianie)
        return;
    TKonfig &k = *Konfig;
    k.SetTytulKolorTla_1(cbTytul_Tlo_1->Selected());
    k.SetTytulKolorTla_2(cbTytul_Tlo_2->Selected());
    k.SetTrescKolorTla(cbTresc_Tlo->Selected());
    k.SetAlarmTytulKolorTla_1(cbAlarmTytul_Tlo_1->Selected());
    k.SetAlarmTytulKolorTla_2(cbAlarmTytul_Tlo_2->Selected());

    // A reference to the part inside Konfig: the assignments below take effect directly, without a
    // setter.
    TKonfigAlphaBlend &ab = k.AlphaBlend;
    ab.Aktywne = cgAB_Aktywne->Checked();
    ab.MaxWart = bajt(seAB_WartMax->Value());
    ab.PlusSpeed = bajt(seAB_PlusSpd->Value());
    ab.OpoznPlus = bezZnaku(seAB_OpPlus->Value());
    ab.MinWart = bajt(seAB_WartMin->Value());
    ab.MinusSpeed = bajt(seAB_MinusSpd->Value());
    ab.OpoznMinus = bezZnaku(seAB_OpMinus->Value());
    ab.Dziala_StayOnTop = cbAB_Dziala_StayOnTop->isChecked();
    ab.Dziala_Zlozony = cbAB_Dziala_Zlozony->isChecked();
    k.SetMinimSzerZlozonego(cb_MinimSzerZlozonego->isChecked());
    k.SetZlozAuto(cgZlozAuto->Checked());
    k.SetZlozAutoCzas(bezZnaku(seZlozAutoCzas->Value()));
    k.SetKlikniecieRozwija(cbKlikniecieRozwija->isChecked());
    k.SetMinSzerokosc(seMinSzerOkna->Value());
    k.SetMaxSzerokosc(seMaxSzerOkna->Value());
    k.SetAlarmMig(seAlarmMig->Value());
    // First the notes take the new settings, then the controls are read back from them, so a value
    // that was limited on the way shows as stored: -5 in an opacity box becomes 0.
    OdswiezPodglad();
    KonfigDoKontrolek();
}

void TKonfigForm::OdswiezPodglad()
{
    // Both callers arrive with the flag on; in ZmienFont it is the preceding KonfigDoKontrolek
    // that guarantees it.
    if (FOdswiezajPoZmianie)
        FHost->Wiszki_AktualizujKonfig();
}

void TKonfigForm::ZmienFont(TFont &font)
{
    FontDialog1->SetFont(font);
    // When the font dialog is cancelled, the setting, the preview and the notes all stay as they
    // are.
    if (!FontDialog1->Execute())
        return;
    font = FontDialog1->Font();
    // Called directly, since no control reports a font change; it redraws the samples and leaves
    // the flag on for the refresh of the notes that follows.
    KonfigDoKontrolek();
    OdswiezPodglad();
}
