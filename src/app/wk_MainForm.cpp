// TMainForm: construction, start-up, the program's deactivation, and quitting.
#include "wk_MainForm.h"

#include "EBladPliku.h"
#include "TApplicationEvents.h"
#include "TEkran.h"
#include "TKopiaRatunkowa.h"
#include "TKrokiZanikania.h"
#include "TPoZmapowaniu.h"
#include "TZapisZbiorczy.h"
#include "VxStorageXML.h"
#include "ut_pliki.h"
#include "ut_x11.h"
#include "wk_ListaForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"
#include "wk_sciezki.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

TMainForm::TMainForm(const QString &katalogProgramu)
    : FKatalogProgramu(katalogProgramu)
    , FZmiany(katalogProgramu, std::bind_front(&TMainForm::Wiszka_OtworzZnaleziona, this))
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("MainForm"));
    resize(251, 103);
    // The form's own handlers go in before the storage component wraps them.
    OnCreate = std::bind_front(&TMainForm::FormCreate, this);
    OnCloseQuery = std::bind_front(&TMainForm::FormCloseQuery, this);
    UtworzTray();

    ApplicationEvents1 = new TApplicationEvents(this);
    ApplicationEvents1->OnDeactivate = std::bind_front(&TMainForm::ApplicationEvents1Deactivate, this);

    VxStorageXml1 = new TVxStorageXml(this);
    VxStorageXml1->setObjectName(QStringLiteral("VxStorageXml1"));
    // The settings file of the folder given, which is the default one in the program.
    VxStorageXml1->SetAutoNazwaPliku(false);
    VxStorageXml1->SetNazwaPliku(
        FKatalogProgramu + QLatin1Char('/')
        + FolderProgramu::ZmienRozszerzenie(
            QFileInfo(QCoreApplication::applicationFilePath()).fileName(), QStringLiteral(".xml")));
    VxStorageXml1->SetWspolnyXML(true);

    DoCreate();
}

TMainForm::~TMainForm()
{
    delete FLista;
    delete FPoStarcie.data();
    TKrokiZanikania::Wznow();
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::FormCreate(QObject *)
{
    FWiszkiWidoczne = true;
    // Temporary files of saves that a kill cut short; the files they were for are whole.
    UsunPozostalosciZapisu(UtworzKatalogWiszek(FKatalogProgramu), {QStringLiteral("*.wk"), QStringLiteral("*.wkt")});
    const QFileInfo ustawienia(VxStorageXml1->NazwaPliku());
    UsunPozostalosciZapisu(ustawienia.path(), {ustawienia.fileName()});
    // Watched before it is listed: a note arriving meanwhile is not missed.
    FZmiany.Obserwuj(this);
    TKrokiZanikania::Wstrzymaj();
    Wiszki_Czytaj();
    // No taskbar button to hide: this form is never shown and notes are tool windows.
    if (!QFileInfo::exists(VxStorageXml1->NazwaPliku())) {
        Wiszka_Pomoc();
        // The settings written now make the help note come once, not at every start until
        // "Ustawienia" is first confirmed. Where they cannot be written it simply comes again.
        try {
            Konfig->Zapisz(VxStorageXml1->NazwaPliku());
        } catch (const EBladPliku &) {
        }
    }
    // A window manager may place windows that open without the focus under the active
    // window; with none active the notes opened above all others, in file order, unraised.
    Wiszki_PokazWszystkie(JestCudzeAktywneOknoWX().value_or(true));
    Wiszki_Enum([](TNotatkaForm *nf, int) { nf->PoStarcie(); }, 0);
    // The start-up's fade begins once every note is on the screen: the user sees them all
    // fade together, and the window manager is not asked for opacities while it still maps.
    const TListaWiszek notatki = TEkran::Formy<TNotatkaForm>(false);
    FPoStarcie = new TPoZmapowaniu(QList<QWidget *>(notatki.cbegin(), notatki.cend()), [] { TKrokiZanikania::Wznow(); });
}

void TMainForm::FormCloseQuery(QObject *, bool &CanClose)
{
    // Notes still arriving open no more while the others close.
    FZmiany.Wstrzymaj();
    {
        // What the notes write reaches the disk in one sync, before any file is replaced,
        // not in one per file; the renames then are synced once more.
        TZapisZbiorczy zbiorczy;
        Wiszki_Enum([&zbiorczy](TNotatkaForm *nf, int) { nf->PrzygotujZapis(zbiorczy); }, 0);
        zbiorczy.Synchronizuj();
        Wiszki_Zamknij();
    }
    // A note that could not save its body stays open, and so does the program.
    if (!TEkran::Formy<TNotatkaForm>(false).isEmpty())
        CanClose = false;
    if (!CanClose)
        FZmiany.Wznow();
}

void TMainForm::ZamknijProgram()
{
    if (Close())
        QCoreApplication::quit();
}

void TMainForm::KoniecSesji()
{
    TKopiaRatunkowa ratunek;
    ZamknijProgram();
    ratunek.Zachowaj();
}

void TMainForm::ZapiszPoUtracieEkranu()
{
    TKopiaRatunkowa ratunek;
    // With the display gone no command may touch a window again.
    FPolecenia.Porzuc();
    Wiszki_Enum([](TNotatkaForm *nf, int) { nf->ZapiszPrzedKoncem(); }, 0);
    ratunek.Zachowaj();
}

void TMainForm::ApplicationEvents1Deactivate(QObject *)
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoOnDeactivate, this), 0);
}
