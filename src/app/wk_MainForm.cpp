#include "wk_MainForm.h"

#include "EBladPliku.h"
#include "TApplicationEvents.h"
#include "TCoolTrayIcon.h"
#include "TEkran.h"
#include "TKopiaRatunkowa.h"
#include "TZapisZbiorczy.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"
#include "ut_x11.h"
#include "wk_AboutForm.h"
#include "wk_KonfigForm.h"
#include "wk_NotatkaForm.h"
#include "wk_Przyciaganie.h"
#include "wk_Stos.h"
#include "wk_def.h"
#include "wk_sciezki.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QScopeGuard>

#include <functional>

namespace {
// One entry a line, so that each is translated on its own; a line of one space parts the
// paragraphs.
const char *const cPomoc[] = {
    QT_TRANSLATE_NOOP("TMainForm", "Wiszka:"),
    QT_TRANSLATE_NOOP("TMainForm", "- klikniecie 2x lewym przyciskiem myszy na tytule bądź treści wiszki "
                                   "przechodzi do edycji,"),
    QT_TRANSLATE_NOOP("TMainForm", "- kliknięcie środkowym przyciskiem zwija okienko,"),
    QT_TRANSLATE_NOOP("TMainForm", "- przesuwanie z wciśniętym CTRL przyciąga do innych wiszek,"),
    QT_TRANSLATE_NOOP("TMainForm", "- przesuwanie z wciśniętym ALTem powoduje przesunięcie także wszystkich "
                                   "wiszek leżących blisko (w zasięgu przyciągania)"),
    QT_TRANSLATE_NOOP("TMainForm", "- kliknięcie na przycisk Zawsze na wierzchu z wcisniętym ALTem ustawia ten "
                                   "znacznik we wszystkich bliskich wiszkach."),
    " ",
    QT_TRANSLATE_NOOP("TMainForm", "Dodawanie wiszek:"),
    QT_TRANSLATE_NOOP("TMainForm", "z menu pod prawym przyciskiem myszy na wiszce lub z menu z ikony programu "
                                   "koło zegara."),
    " ",
    QT_TRANSLATE_NOOP("TMainForm", "Kliknięcie lewym przyciskiem na ikonę programu koło zegara powoduje "
                                   "pokazanie wszystkich wiszek."),
    QT_TRANSLATE_NOOP("TMainForm", "Kliknięcie środkowym przyciskiem powoduje pokazanie/ukrycie wszystkich wiszek."),
    QT_TRANSLATE_NOOP("TMainForm", "Kliknięcie prawym przyciskiem pokazuje menu programu."),
};

// Milliseconds of the program's clock a command over all notes works before the event loop's turn.
constexpr qint64 Porcja = 50;

QIcon Obrazek(const char *nazwa)
{
    return QIcon(QStringLiteral(":/wiszka/%1.svg").arg(QLatin1String(nazwa)));
}
} // namespace

QString TMainForm::TekstPomocy()
{
    QStringList linie;
    for (const char *linia : cPomoc)
        linie.append(tr(linia));
    return linie.join(QStringLiteral("\r\n"));
}

TMainForm::TMainForm(const QString &katalogProgramu)
    : FKatalogProgramu(katalogProgramu)
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("MainForm"));
    resize(251, 103);
    // The form's own handlers go in before the storage component wraps them.
    OnCreate = std::bind_front(&TMainForm::FormCreate, this);
    OnCloseQuery = std::bind_front(&TMainForm::FormCloseQuery, this);

    ImageList1 = {Obrazek("menu-oprogramie"), Obrazek("menu-dodaj"),     Obrazek("menu-zamknij"),
                  Obrazek("menu-ustawienia"), Obrazek("menu-naspod"),    Obrazek("menu-nawierzch"),
                  Obrazek("menu-pomoc")};
    ilIkony = {Obrazek("tray-pokazane"), Obrazek("tray-ukryte")};
    UtworzMenu();

    CoolTrayIcon1 = new TCoolTrayIcon(this);
    CoolTrayIcon1->SetIconList(ilIkony);
    CoolTrayIcon1->SetIconIndex(0);
    CoolTrayIcon1->SetPopupMenu(pmTray);
    CoolTrayIcon1->OnMouseDown = std::bind_front(&TMainForm::CoolTrayIcon1MouseDown, this);
    CoolTrayIcon1->SetIconVisible(true);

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
    FPorcje.SetInterval(1);
    FPorcje.OnTimer = [this] { Wiszki_Porcja(); };

    DoCreate();
}

TMainForm::~TMainForm()
{
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::UtworzMenu()
{
    pmTray = new QMenu(this);
    Dodaj1 = pmTray->addAction(ImageList1[1], tr("Dodaj"), this, &TMainForm::Dodaj1Click);
    pmTray->addSeparator();
    Wszystkiewiszki1 = pmTray->addMenu(tr("Wszystkie wiszki"));
    UstawZawszenawierzchu1 = Wszystkiewiszki1->addAction(
        ImageList1[5], tr("Ustaw \"Zawsze na wierzchu\""), this,
        &TMainForm::UstawZawszenawierzchu1Click);
    UstawZawszenawierzchu2 = Wszystkiewiszki1->addAction(
        ImageList1[4], tr("Skasuj \"Zawsze na wierzchu\""), this,
        &TMainForm::UstawZawszenawierzchu2Click);
    Zwi1 = Wszystkiewiszki1->addAction(tr("Zwiń"), this, &TMainForm::Zwi1Click);
    Rozwi1 = Wszystkiewiszki1->addAction(tr("Rozwiń"), this, &TMainForm::Rozwi1Click);
    ustawienia1 = pmTray->addAction(ImageList1[3], tr("Ustawienia"), this,
                                    &TMainForm::ustawienia1Click);
    pmTray->addSeparator();
    Pomoc1 = pmTray->addAction(ImageList1[6], tr("Pomoc"), this, &TMainForm::Pomoc1Click);
    Oprogramie1 = pmTray->addAction(ImageList1[0], tr("O programie"), this,
                                    &TMainForm::Oprogramie1Click);
    pmTray->addSeparator();
    Zamknij1 = pmTray->addAction(ImageList1[2], tr("Zamknij"), this, &TMainForm::Zamknij1Click);
}

void TMainForm::Dodaj1Click()
{
    Wiszka_Nowa();
}

void TMainForm::UstawZawszenawierzchu1Click()
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoStayOnTop, this), 1);
}

void TMainForm::UstawZawszenawierzchu2Click()
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoStayOnTop, this), 0);
}

void TMainForm::Zwi1Click()
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoZlozona, this), 1);
}

void TMainForm::Rozwi1Click()
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoZlozona, this), 0);
}

void TMainForm::ustawienia1Click()
{
    PokazKonfiguracje();
}

void TMainForm::Pomoc1Click()
{
    Wiszka_Pomoc();
}

void TMainForm::Oprogramie1Click()
{
    PokazOProgramie();
}

void TMainForm::Zamknij1Click()
{
    ZamknijProgram();
}

void TMainForm::FormCreate(QObject *)
{
    FWiszkiWidoczne = true;
    // Temporary files of saves that a kill cut short; the files they were for are whole.
    UsunPozostalosciZapisu(UtworzKatalogWiszek(FKatalogProgramu), {QStringLiteral("*.wk"), QStringLiteral("*.wkt")});
    const QFileInfo ustawienia(VxStorageXml1->NazwaPliku());
    UsunPozostalosciZapisu(ustawienia.path(), {ustawienia.fileName()});
    // Watched before it is listed: a note arriving meanwhile is not missed.
    Wiszki_Obserwuj();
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
}

void TMainForm::FormCloseQuery(QObject *, bool &CanClose)
{
    // Notes still arriving open no more while the others close.
    FKolejne.SetEnabled(false);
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
    FKolejne.SetEnabled(!CanClose && !FDoOtwarcia.isEmpty());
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
    FPolecenia.clear();
    FPorcje.SetEnabled(false);
    Wiszki_Enum([](TNotatkaForm *nf, int) { nf->ZapiszPrzedKoncem(); }, 0);
    ratunek.Zachowaj();
}

// --- snapping ----------------------------------------------------------------------------

namespace {
// Every note in the order of the screen's forms, hidden ones too.
TListaWiszek NotatkiEkranu()
{
    return TEkran::Formy<TNotatkaForm>();
}

QRect Prostokat(const TNotatkaForm *nf)
{
    return {nf->pos(), nf->size()};
}
} // namespace

bool TMainForm::Wiszka_FormaJestSnap(int SrcTop, int SrcHeight, int SrcLeft, int SrcWidth,
                                     const TNotatkaForm *Frm, bool &SrcZGory, bool &SrcZLewKantu) const
{
    return TPrzyciaganie::JestSnap(SrcTop, SrcHeight, SrcLeft, SrcWidth, Prostokat(Frm), SrcZGory,
                                   SrcZLewKantu);
}

void TMainForm::Wiszka_ZrobSnap(TNotatkaForm *Src, int &sLeft, int &sTop)
{
    QList<QRect> inne;
    for (const TNotatkaForm *nf : NotatkiEkranu())
        if (nf != Src)
            inne.append(Prostokat(nf));
    TPrzyciaganie::ZrobSnap(Prostokat(Src), inne, sLeft, sTop);
}

void TMainForm::Wiszki_ListaSnap_Ustaw(TNotatkaForm *Src, TListaWiszek &lst)
{
    lst.clear();
    const TListaWiszek notatki = NotatkiEkranu();
    QList<QRect> prostokaty;
    for (const TNotatkaForm *nf : notatki)
        prostokaty.append(Prostokat(nf));
    const qsizetype src = notatki.indexOf(Src);
    if (src < 0)
        return;
    for (int i : TPrzyciaganie::Grupa(int(src), prostokaty))
        lst.append(notatki[i]);
}

void TMainForm::Wiszki_ListaSnap_Enum(TNotatkaForm *Src, const TWiszkaFormEnum &EnumProc, int Data)
{
    TListaWiszek lista;
    Wiszki_ListaSnap_Ustaw(Src, lista);
    for (TNotatkaForm *nf : lista)
        EnumProc(nf, Data);
}

void TMainForm::Wiszki_ListaSnap_Move(const TListaWiszek &lst, int AX, int AY)
{
    for (TNotatkaForm *nf : lst)
        nf->move(nf->x() + AX, nf->y() + AY);
}

// --- all notes ---------------------------------------------------------------------------

namespace {
// The notes as they are now; one that an action frees is skipped, not read after its end.
QList<QPointer<TNotatkaForm>> Strzezone(const TListaWiszek &notatki)
{
    return {notatki.cbegin(), notatki.cend()};
}
} // namespace

void TMainForm::Wiszki_Enum(const TWiszkaFormEnum &EnumProc, int Data)
{
    Wiszki_Dokoncz();
    for (const QPointer<TNotatkaForm> &nf : Strzezone(TEkran::Formy<TNotatkaForm>()))
        if (nf)
            EnumProc(nf, Data);
}

void TMainForm::Wiszki_EnumPorcjami(const TWiszkaFormEnum &EnumProc, int Data,
                                    std::function<TListaWiszek()> Wybierz)
{
    TPolecenie p;
    p.Akcja = EnumProc;
    p.Data = Data;
    p.Wybierz = std::move(Wybierz);
    FPolecenia.append(std::move(p));
    if (FPolecenia.size() == 1)
        Wiszki_Porcja();
}

void TMainForm::Wiszki_Porcja()
{
    FPorcje.SetEnabled(false);
    const qint64 start = ZegarTimerow::Teraz();
    while (ZegarTimerow::Teraz() - start < Porcja && Wiszki_Krok()) {
    }
    FPorcje.SetEnabled(!FPolecenia.isEmpty());
}

// One note of the first command; false when no command is left.
bool TMainForm::Wiszki_Krok()
{
    if (FWKroku)
        return false;
    while (!FPolecenia.isEmpty()) {
        TPolecenie &p = FPolecenia.first();
        if (!p.Rozpoczete) {
            p.Rozpoczete = true;
            p.Notatki = Strzezone(p.Wybierz ? p.Wybierz() : TEkran::Formy<TNotatkaForm>());
        }
        if (p.Nastepna == p.Notatki.size()) {
            FPolecenia.removeFirst();
            continue;
        }
        // The action may queue a command, which moves the list: nothing of p is read after it.
        const QPointer<TNotatkaForm> nf = p.Notatki.at(p.Nastepna++);
        if (nf) {
            const TWiszkaFormEnum akcja = p.Akcja;
            const int data = p.Data;
            FWKroku = true;
            const auto poKroku = qScopeGuard([this] { FWKroku = false; });
            akcja(nf, data);
        }
        return true;
    }
    return false;
}

void TMainForm::Wiszki_Dokoncz()
{
    while (Wiszki_Krok()) {
    }
    FPorcje.SetEnabled(!FPolecenia.isEmpty());
}

void TMainForm::Wiszki_Zamknij()
{
    FZamykaniePrzerwane = false;
    Wiszki_Enum(std::bind_front(&TMainForm::Wiszka_DoClose, this), 0);
}

void TMainForm::Wiszki_ShowHide(bool AShow)
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoShowHide, this), AShow ? 1 : 0);
}

void TMainForm::Wiszki_PokazWszystkie(bool Podnies)
{
    if (!FWiszkiWidoczne)
        return;
    if (Podnies)
        Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoRestore, this), 0,
                            [this] { return Wiszki_DoPodniesienia(); });
    // Only the last note raised takes the focus: the stack ends the same, while a focus
    // change per note doubled the X server's and the window manager's work at start-up.
    Wiszki_EnumPorcjami([](TNotatkaForm *nf, int) { nf->activateWindow(); }, 0, [] {
        const TListaWiszek otwarte = TEkran::Formy<TNotatkaForm>(false);
        return otwarte.isEmpty() ? otwarte : TListaWiszek{otwarte.last()};
    });
}

TListaWiszek TMainForm::Wiszki_DoPodniesienia() const
{
    const TListaWiszek notatki = TEkran::Formy<TNotatkaForm>();
    const std::optional<QList<WId>> stos = StosOkienWX();
    if (!stos)
        return notatki;
    // Raising a hidden note shows nothing: the window manager stacks it when it is shown.
    TListaWiszek widoczne;
    QList<TStos::TOkno> okna;
    for (TNotatkaForm *nf : notatki)
        if (nf->isVisible() && nf->internalWinId()) {
            widoczne.append(nf);
            okna.append({nf->internalWinId(), nf->StayOnTop() ? 1 : 0});
        }
    // Notes shown a moment ago may not be stacked yet: on top, unless another program's
    // window is active (then the window manager may put them under it).
    const bool dopisz = !JestCudzeAktywneOknoWX().value_or(true);
    TListaWiszek wynik;
    for (qsizetype i : TStos::DoPodniesienia(*stos, okna, WarstwaWX, dopisz))
        wynik.append(widoczne.at(i));
    return wynik;
}

void TMainForm::Wiszki_OdswiezWidocznosc()
{
    CoolTrayIcon1->SetIconIndex(FWiszkiWidoczne ? 0 : 1);
    Wiszki_ShowHide(FWiszkiWidoczne);
    Wiszki_PokazWszystkie();
}

void TMainForm::Wiszki_AktualizujKonfig()
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoOnKonfigZmiana, this), 0);
}

void TMainForm::Wiszka_DoClose(TNotatkaForm *nf, int)
{
    // A note that could not save stays open, and so do the notes after it: the user sees
    // the error at that note and can free space or copy the text before trying again.
    if (!FZamykaniePrzerwane)
        FZamykaniePrzerwane = !nf->Close();
}

void TMainForm::Wiszka_DoRestore(TNotatkaForm *nf, int)
{
    nf->raise();
}

void TMainForm::Wiszka_DoShowHide(TNotatkaForm *nf, int Data)
{
    // No map of a note shown, no unmap of one hidden.
    if (nf->isVisible() != (Data != 0))
        nf->setVisible(Data != 0);
}

void TMainForm::Wiszka_DoStayOnTop(TNotatkaForm *nf, int Data)
{
    nf->SetStayOnTop((Data & 0xFF) == 1);
}

void TMainForm::Wiszka_DoZlozona(TNotatkaForm *nf, int Data)
{
    nf->SetZlozona((Data & 0xFF) == 1);
}

void TMainForm::Wiszka_DoOnDeactivate(TNotatkaForm *nf, int)
{
    nf->MyOnDeactivate();
}

void TMainForm::Wiszka_DoOnKonfigZmiana(TNotatkaForm *nf, int)
{
    nf->MyOnKonfigZmiana();
}

// --- tray, menu, program events --------------------------------------------------------

void TMainForm::PokazWiszki()
{
    FWiszkiWidoczne = true;
    Wiszki_OdswiezWidocznosc();
}

void TMainForm::CoolTrayIcon1MouseDown(QObject *, Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton) {
        PokazWiszki();
    } else if (Button == Qt::MiddleButton) {
        FWiszkiWidoczne = !FWiszkiWidoczne;
        Wiszki_OdswiezWidocznosc();
    }
    // The right button's menu is the tray icon's own.
}

void TMainForm::ApplicationEvents1Deactivate(QObject *)
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoOnDeactivate, this), 0);
}

void TMainForm::PokazOProgramie()
{
    // Modal: the tray menu waits until the box is closed, and each command reads the
    // version anew.
    TAboutForm AboutForm(ilIkony[0]);
    QEventLoop petla;
    AboutForm.OnClose = [&petla](QObject *, TCloseAction &) { petla.quit(); };
    AboutForm.setWindowModality(Qt::ApplicationModal);
    AboutForm.show();
    AboutForm.activateWindow();
    petla.exec();
}

void TMainForm::PokazKonfiguracje()
{
    if (!KonfigForm) {
        KonfigForm = new TKonfigForm(this, VxStorageXml1->NazwaPliku());
        KonfigForm->Ustaw();
        KonfigForm->show();
    }
    KonfigForm->raise();
    KonfigForm->activateWindow();
}

void TMainForm::Wiszka_Pomoc()
{
    TNotatkaForm *nf = Wiszka_Nowa();
    nf->lTytul->SetCaption(tr("Informacje o programie"));
    nf->lTresc->SetCaption(TekstPomocy());
    nf->MyOnKonfigZmiana();
}
