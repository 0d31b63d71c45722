/*
 * Runs the settings dialog as a loop between its controls and the live settings in Konfig. A
 * user's change in a bound control copies all the bound controls into Konfig, has the host apply
 * it to the open notes, and then refills the controls from Konfig. FOdswiezajPoZmianie breaks that
 * loop while the controls are being filled. The caller constructs the form, then calls Ustaw,
 * which takes the snapshot that a close without OK puts back. FOK carries the choice from the
 * button to FormClose, where the saving or restoring happens.
 */
#include "wk_KonfigForm.h"

#include "EBladPliku.h"
#include "TFontDialog.h"
#include "TKonfigHost.h"
#include "TSlownik.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "ut_registry.h"
#include "wk_def.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <functional>

TKonfigForm *KonfigForm = nullptr;

namespace {
const QString cNazwaAutostartu = QStringLiteral("Wiszka");

// The captions were measured in Tahoma; the fonts here are wider and a translation may be
// longer, so a one-line caption or a check box grows to its text rather than cut it (the
// check group boxes size their own check boxes). For the same reason "Normalnie:" and
// "Przygaszony:" start four pixels further left than the other captions.
void rozszerzDoPodpisow(QWidget *strony)
{
    // Widths only grow: a label laid out 80 pixels wide whose text needs 95 becomes 95, while one
    // that needs 60 stays at 80.
    for (QLabel *l : strony->findChildren<QLabel *>())
        if (!l->wordWrap())
            l->resize(qMax(l->width(), l->sizeHint().width()), l->height());
    for (QCheckBox *c : strony->findChildren<QCheckBox *>()) {
        const auto *grupa = qobject_cast<const TVxCheckGroupBox *>(c->parentWidget());
        if (!grupa || grupa->CheckBox() != c)
            c->resize(qMax(c->width(), c->sizeHint().width()), c->height());
    }
}
} // namespace

TKonfigForm::TKonfigForm(TKonfigHost *host, const QString &plikKonfiguracji)
    : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FHost(host), FPlikKonfiguracji(plikKonfiguracji), FPowiazania([this] { KontrolkiDoKonfig(); })
{
    BorderStyle = bsSingle;
    setFont(TFont().doQFont());
    setupUi(this);
    // Fixed at the size setupUi has just given, so this has to follow it.
    setFixedSize(size());
    SetKeyPreview(true);
    OnCreate = std::bind_front(&TKonfigForm::FormCreate, this);
    OnClose = std::bind_front(&TKonfigForm::FormClose, this);
    OnKeyDown = std::bind_front(&TKonfigForm::FormKeyDown, this);

    bbOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    bbAnuluj->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(bbOK, &QPushButton::clicked, this, &TKonfigForm::bbOKClick);
    connect(bbAnuluj, &QPushButton::clicked, this, &TKonfigForm::bbAnulujClick);
    rozszerzDoPodpisow(pc);
    JezykiPisowni();
    Powiaz();
    // As a form with no chosen focus: on the pages, so a stray Space confirms nothing.
    pc->setFocus();

    FontDialog1 = new TFontDialog(this);

    VxStorageXml1 = new TVxStorageXml(this);
    VxStorageXml1->setObjectName(QStringLiteral("VxStorageXml1"));
    VxStorageXml1->SetAutoNazwaPliku(false);
    VxStorageXml1->SetNazwaPliku(FPlikKonfiguracji);
    VxStorageXml1->SetZachowajSizeFormy(false);
    VxStorageXml1->SetPrzesunOknoJesliZaEkranem(true);
    VxStorageXml1->SetWspolnyXML(true);

    // The first opening, with no stored place yet: the middle of the screen.
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());

    // Comes last, so that creation handlers find the controls, the bindings and the storage object
    // in place.
    DoCreate();
}

TKonfigForm::~TKonfigForm()
{
    // FormClose has already cleared the pointer by the time a closed dialog is destroyed, and it
    // may name a newer dialog by then; the test keeps that one from being forgotten.
    if (KonfigForm == this)
        KonfigForm = nullptr;
}

// Builds the table that DoKontrolek and DoKonfig walk, so a control left out here is neither
// filled nor read by them. The start-with-the-system box is left out on purpose of that table: its
// state lives in the autostart folder, and Ustaw and Podaj handle it themselves.
void TKonfigForm::Powiaz()
{
    TPowiazania &p = FPowiazania;
    p.Dodaj(cbTytul_Tlo_1, &TKonfig::TytulKolorTla_1, &TKonfig::SetTytulKolorTla_1);
    p.Dodaj(cbTytul_Tlo_2, &TKonfig::TytulKolorTla_2, &TKonfig::SetTytulKolorTla_2);
    p.Dodaj(cbAlarmTytul_Tlo_1, &TKonfig::AlarmTytulKolorTla_1, &TKonfig::SetAlarmTytulKolorTla_1);
    p.Dodaj(cbAlarmTytul_Tlo_2, &TKonfig::AlarmTytulKolorTla_2, &TKonfig::SetAlarmTytulKolorTla_2);
    p.Dodaj(cbTresc_Tlo, &TKonfig::TrescKolorTla, &TKonfig::SetTrescKolorTla);
    p.Dodaj(cgAB_Aktywne, &TKonfigAlphaBlend::Aktywne);
    p.Dodaj(seAB_WartMax, &TKonfigAlphaBlend::MaxWart);
    p.Dodaj(seAB_PlusSpd, &TKonfigAlphaBlend::PlusSpeed);
    p.Dodaj(seAB_OpPlus, &TKonfigAlphaBlend::OpoznPlus);
    p.Dodaj(seAB_WartMin, &TKonfigAlphaBlend::MinWart);
    p.Dodaj(seAB_MinusSpd, &TKonfigAlphaBlend::MinusSpeed);
    p.Dodaj(seAB_OpMinus, &TKonfigAlphaBlend::OpoznMinus);
    p.Dodaj(cbAB_Dziala_StayOnTop, &TKonfigAlphaBlend::Dziala_StayOnTop);
    p.Dodaj(cbAB_Dziala_Zlozony, &TKonfigAlphaBlend::Dziala_Zlozony);
    p.Dodaj(cb_MinimSzerZlozonego, &TKonfig::MinimSzerZlozonego, &TKonfig::SetMinimSzerZlozonego);
    p.Dodaj(cgZlozAuto, &TKonfig::ZlozAuto, &TKonfig::SetZlozAuto);
    p.Dodaj(seZlozAutoCzas, &TKonfig::ZlozAutoCzas, &TKonfig::SetZlozAutoCzas);
    p.Dodaj(cbKlikniecieRozwija, &TKonfig::KlikniecieRozwija, &TKonfig::SetKlikniecieRozwija);
    p.Dodaj(cbSprawdzajPisownie, &TKonfig::SprawdzajPisownie, &TKonfig::SetSprawdzajPisownie);
    p.Dodaj(cbJezykPisowni, &TKonfig::JezykPisowni, &TKonfig::SetJezykPisowni);
    p.Dodaj(seMinSzerOkna, &TKonfig::MinSzerokosc, &TKonfig::SetMinSzerokosc);
    p.Dodaj(seMaxSzerOkna, &TKonfig::MaxSzerokosc, &TKonfig::SetMaxSzerokosc);
    p.Dodaj(seAlarmMig, &TKonfig::AlarmMig, &TKonfig::SetAlarmMig);

    // The fonts are chosen in the font dialog; their previews are filled in KonfigDoKontrolek.
    struct TPrzyciskCzcionki {
        QPushButton *Przycisk;
        TFont &(TKonfig::*Font)();
    };
    // The lambda keeps the getter and not a reference to the font, so each click reaches the font
    // through whatever Konfig points at then.
    for (const TPrzyciskCzcionki &c : {TPrzyciskCzcionki{bbTytul_Font, &TKonfig::TytulFont},
                                       TPrzyciskCzcionki{bbAlarmTytul_Font, &TKonfig::AlarmTytulFont},
                                       TPrzyciskCzcionki{bbTresc_Font, &TKonfig::TrescFont}})
        connect(c.Przycisk, &QPushButton::clicked, this, [this, font = c.Font] { ZmienFont((Konfig->*font)()); });
}

// The dictionaries Enchant has, after the interface's language; without any, nothing to choose.
void TKonfigForm::JezykiPisowni()
{
    const QStringList jezyki = TSlownik::Program().Jezyki();
    if (!jezyki.isEmpty())
        cbJezykPisowni->addItem(tr("Język interfejsu"), QString());
    for (const QString &j : jezyki)
        cbJezykPisowni->addItem(j, j);
    // With no dictionaries both controls are disabled, but their bindings still run: a stored
    // language gets its own item in the combo box and is written back unchanged.
    cbSprawdzajPisownie->setEnabled(!jezyki.isEmpty());
    cbJezykPisowni->setEnabled(!jezyki.isEmpty());
}

// --- the form's events -------------------------------------------------------------------

void TKonfigForm::FormCreate(QObject *)
{
    // Until Ustaw fills it, the snapshot made here holds default settings, so a close without OK
    // before that call would put the defaults into Konfig.
    FOK = false;
    FOdswiezajPoZmianie = false;
    FKonfigOld = std::make_unique<TKonfig>();
    pc->setCurrentIndex(0);
}

void TKonfigForm::FormClose(QObject *, TCloseAction &Action)
{
    // The flag is cleared before saving because the dialog may stay open. If it stayed set after a
    // failed write, a later Cancel or close box would try to save again instead of restoring the
    // old settings.
    if (FOK) {
        FOK = false;
        // The settings file could not be written: the dialog stays, and so do the changes.
        if (!Podaj()) {
            Action = caNone;
            return;
        }
    } else {
        Przywroc();
    }
    // The global pointer is cleared at once, without waiting for the destructor, so nobody reaches
    // a dialog that is already closing.
    Action = caFree;
    KonfigForm = nullptr;
}

void TKonfigForm::FormKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    EnterEscape(Key, bbOK, bbAnuluj);
}

void TKonfigForm::bbOKClick()
{
    // Set before Close, because FormClose reads it to tell OK from the other ways of closing.
    FOK = true;
    Close();
}

void TKonfigForm::bbAnulujClick()
{
    Close();
}

// --- settings and controls -------------------------------------------------------------

void TKonfigForm::Ustaw()
{
    // The snapshot comes first, while Konfig still holds what was in force before the user could
    // change anything.
    FKonfigOld->KopiujZ(*Konfig);
    KonfigDoKontrolek();
    cbUruchamiajPrzyStarcie->setChecked(
        Autostart_Jest(cNazwaAutostartu, QCoreApplication::applicationFilePath()));
}

bool TKonfigForm::Podaj()
{
    // The settings file is written first, and a failure returns before the autostart entry is
    // touched, so the entry is not changed while the dialog stays open with unsaved settings.
    try {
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
    // The notes have been showing each change as it was made, so restoring Konfig alone would
    // leave them drawn with the abandoned settings.
    Konfig->KopiujZ(*FKonfigOld);
    FHost->Wiszki_AktualizujKonfig();
}

void TKonfigForm::KonfigDoKontrolek()
{
    // Setting a control may fire its change event. With the flag down KontrolkiDoKonfig returns at
    // once; otherwise the first control filled would copy the still unfilled ones over the
    // settings in Konfig.
    FOdswiezajPoZmianie = false;
    const TKonfig &k = *Konfig;
    const auto podgladTytulu = [](TVxLabel *l, const TFont &font, TColor tlo1, TColor tlo2) {
        l->SetFont(font);
        l->SetKolorTla1(tlo1);
        l->SetKolorTla2(tlo2);
    };
    podgladTytulu(lTytul_Font, k.TytulFont(), k.TytulKolorTla_1(), k.TytulKolorTla_2());
    podgladTytulu(lAlarmTytul_Font, k.AlarmTytulFont(), k.AlarmTytulKolorTla_1(), k.AlarmTytulKolorTla_2());
    lTresc_Font->setFont(k.TrescFont().doQFont());
    QPalette p = lTresc_Font->palette();
    p.setColor(QPalette::Window, Kolor::DoRGB(k.TrescKolorTla()));
    // A QFont carries no colour, so the font's colour reaches this plain label through its
    // palette.
    p.setColor(QPalette::WindowText, Kolor::DoRGB(k.TrescFont().Color));
    lTresc_Font->setPalette(p);
    FPowiazania.DoKontrolek(k);
    FOdswiezajPoZmianie = true;
}

void TKonfigForm::KontrolkiDoKonfig()
{
    if (!FOdswiezajPoZmianie)
        return;
    // All bound controls are copied, not just the changed one. The refill at the end shows what
    // the settings really kept: if a spin box passes on 300 for an opacity, Konfig holds 255 and
    // the box then shows 255. It also repaints the previews in the new colours.
    FPowiazania.DoKonfig(*Konfig);
    OdswiezPodglad();
    KonfigDoKontrolek();
}

void TKonfigForm::OdswiezPodglad()
{
    if (FOdswiezajPoZmianie)
        FHost->Wiszki_AktualizujKonfig();
}

void TKonfigForm::ZmienFont(TFont &font)
{
    FontDialog1->SetFont(font);
    if (!FontDialog1->Execute())
        return;
    // The reference points into Konfig, so this assignment is the edit itself. The refill then
    // updates the previews and leaves the flag raised, which OdswiezPodglad needs before it will
    // notify the host.
    font = FontDialog1->Font();
    KonfigDoKontrolek();
    OdswiezPodglad();
}
