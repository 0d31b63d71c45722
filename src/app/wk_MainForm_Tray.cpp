// TMainForm: the tray icon, its menu, and what the menu's items open: the help note, the
// settings dialog and the about box.
#include "wk_MainForm.h"

#include "TCoolTrayIcon.h"
#include "TEkran.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "wk_AboutForm.h"
#include "wk_Import.h"
#include "wk_KonfigForm.h"
#include "wk_ListaForm.h"
#include "wk_NotatkaForm.h"

#include <QEventLoop>
#include <QMenu>

#include <functional>
#include <utility>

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

// Takes the bare name without folder or extension: "menu-dodaj" becomes ":/wiszka/menu-dodaj.svg"
// in the program's resources.
QIcon Obrazek(const char *nazwa)
{
    return QIcon(QStringLiteral(":/wiszka/%1.svg").arg(QLatin1String(nazwa)));
}
} // namespace

// Translates at the moment of the call, so the text follows the translators installed then. The "
// " entries are not marked for translation and come back from tr() as they are, which leaves a
// line holding one space between paragraphs.
QString TMainForm::TekstPomocy()
{
    QStringList linie;
    for (const char *linia : cPomoc)
        linie.append(tr(linia));
    return linie.join(QStringLiteral("\r\n"));
}

// Menu first, then the icon that takes it, then the hint. OdswiezPodpowiedz() writes to
// CoolTrayIcon1 without a check, so nothing may ask for a hint before the icon exists.
void TMainForm::UtworzTray()
{
    // The order matters: the menu below picks its pictures by position, so a picture put in the
    // middle shifts those of the later entries.
    ImageList1 = {Obrazek("menu-oprogramie"), Obrazek("menu-dodaj"),     Obrazek("menu-zamknij"),
                  Obrazek("menu-ustawienia"), Obrazek("menu-naspod"),    Obrazek("menu-nawierzch"),
                  Obrazek("menu-pomoc")};
    // Position 0 is the icon for notes shown, 1 for notes hidden. Wiszki_OdswiezWidocznosc()
    // selects by these numbers, and the about box takes number 0.
    ilIkony = {Obrazek("tray-pokazane"), Obrazek("tray-ukryte")};
    pmTray = new QMenu(this);
    Dodaj1 = pmTray->addAction(ImageList1[1], tr("&Dodaj"), this, &TMainForm::Dodaj1Click);
    // A lambda, because PokazListe() takes a search text and the menu relies on its default.
    Lista1 = pmTray->addAction(tr("&Lista wiszek…"), this, [this] { PokazListe(); });
    pmTray->addSeparator();
    Wszystkiewiszki1 = pmTray->addMenu(tr("&Wszystkie wiszki"));
    UstawZawszenawierzchu1 = Wszystkiewiszki1->addAction(
        ImageList1[5], tr("&Ustaw \"Zawsze na wierzchu\""), this,
        &TMainForm::UstawZawszenawierzchu1Click);
    UstawZawszenawierzchu2 = Wszystkiewiszki1->addAction(
        ImageList1[4], tr("&Skasuj \"Zawsze na wierzchu\""), this,
        &TMainForm::UstawZawszenawierzchu2Click);
    Zwi1 = Wszystkiewiszki1->addAction(tr("&Zwiń"), this, &TMainForm::Zwi1Click);
    Rozwi1 = Wszystkiewiszki1->addAction(tr("&Rozwiń"), this, &TMainForm::Rozwi1Click);
    ustawienia1 = pmTray->addAction(ImageList1[3], tr("&Ustawienia"), this,
                                    &TMainForm::ustawienia1Click);
    pmTray->addSeparator();
    Pomoc1 = pmTray->addAction(ImageList1[6], tr("&Pomoc"), this, &TMainForm::Pomoc1Click);
    Oprogramie1 = pmTray->addAction(ImageList1[0], tr("&O programie"), this,
                                    &TMainForm::Oprogramie1Click);
    pmTray->addSeparator();
    Zamknij1 = pmTray->addAction(ImageList1[2], tr("&Zamknij"), this, &TMainForm::Zamknij1Click);

    CoolTrayIcon1 = new TCoolTrayIcon(this);
    CoolTrayIcon1->SetIconList(ilIkony);
    CoolTrayIcon1->SetIconIndex(0);
    CoolTrayIcon1->SetPopupMenu(pmTray);
    CoolTrayIcon1->OnMouseDown = std::bind_front(&TMainForm::CoolTrayIcon1MouseDown, this);
    CoolTrayIcon1->SetIconVisible(true);
    // Gathers bursts into one refresh: the first call sets FPodpowiedzCzeka and queues
    // OdswiezPodpowiedz(), and further calls find the flag set and do nothing until it has run.
    // Three calls in one turn of the event loop thus give one recount. The hook belongs to the
    // note class, not to this form, so the QPointer makes a call after the form's end harmless.
    TNotatkaForm::OnLiczba = [mf = QPointer<TMainForm>(this)] {
        if (mf && !std::exchange(mf->FPodpowiedzCzeka, true))
            QMetaObject::invokeMethod(mf, &TMainForm::OdswiezPodpowiedz, Qt::QueuedConnection);
    };
    OdswiezPodpowiedz();
}

// The hidden part is left out at zero. Untranslated, 5 and 2 give "Wiszka", a new line and "5
// wiszek, 2 ukrytych"; passing the count to tr() lets a translation choose the plural form.
QString TMainForm::PodpowiedzZasobnika(int wiszek, int ukrytych)
{
    QString podpowiedz = QStringLiteral("Wiszka\n") + tr("%n wiszek", nullptr, wiszek);
    if (ukrytych > 0)
        podpowiedz += tr(", %n ukrytych", nullptr, ukrytych);
    return podpowiedz;
}

void TMainForm::OdswiezPodpowiedz()
{
    // Cleared before counting, so a change reported from here on queues another refresh instead of
    // being lost.
    FPodpowiedzCzeka = false;
    int wiszek = 0;
    int ukrytych = 0;
    for (TForm *f : TEkran::Forms()) {
        // A note already being released may still be among the screen's forms; it must not be
        // counted.
        if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Zwalniany()) {
            ++wiszek;
            // The bool adds 0 or 1. With four notes, one of them hidden by itself, this gives 1
            // while notes are shown and 4 while all are hidden.
            ukrytych += !FWiszkiWidoczne || nf->Ukryta();
        }
    }
    CoolTrayIcon1->SetHint(PodpowiedzZasobnika(wiszek, ukrytych));
}

void TMainForm::Dodaj1Click()
{
    Wiszka_Nowa();
}

void TMainForm::UstawZawszenawierzchu1Click()
{
    // The number is what Wiszka_DoStayOnTop() compares with 1: 1 sets the mark, 0 clears it. The
    // command is queued and worked in slices, so notes may still be waiting when this returns.
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoStayOnTop, this), 1);
}

void TMainForm::UstawZawszenawierzchu2Click()
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoStayOnTop, this), 0);
}

void TMainForm::Zwi1Click()
{
    // Same convention as for staying on top: 1 folds, 0 unfolds.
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

void TMainForm::PokazWiszki()
{
    UstawWidocznosc(true);
}

// Stores the flag before the refresh, which reads it for the icon, the hint and the commands.
// There is no shortcut for an unchanged value: a left click with the notes already shown still
// goes through Wiszki_PokazWszystkie().
void TMainForm::UstawWidocznosc(bool widoczne)
{
    FWiszkiWidoczne = widoczne;
    Wiszki_OdswiezWidocznosc();
}

void TMainForm::PrzelaczWidocznosc()
{
    UstawWidocznosc(!FWiszkiWidoczne);
}

void TMainForm::CoolTrayIcon1MouseDown(QObject *, Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        PokazWiszki();
    else if (Button == Qt::MiddleButton)
        PrzelaczWidocznosc();
    // The right button's menu is the tray icon's own.
}

// The order of the last two calls counts. Commands run in the order they are queued, and
// Wiszki_DoPodniesienia() picks only visible notes when its command starts, so showing must come
// before raising. When notes are being hidden, Wiszki_PokazWszystkie() returns at once.
void TMainForm::Wiszki_OdswiezWidocznosc()
{
    CoolTrayIcon1->SetIconIndex(FWiszkiWidoczne ? 0 : 1);
    OdswiezPodpowiedz();
    Wiszki_ShowHide(FWiszkiWidoczne);
    Wiszki_PokazWszystkie();
}

void TMainForm::PokazOProgramie()
{
    // Modal: the tray menu waits until the box is closed, and each command reads the
    // version anew.
    TAboutForm AboutForm(ilIkony[0]);
    // The form lives on the stack, so this local loop keeps the method from returning, and the
    // form from being destroyed, until OnClose ends the loop.
    QEventLoop petla;
    AboutForm.OnClose = [&petla](QObject *, TCloseAction &) { petla.quit(); };
    AboutForm.setWindowModality(Qt::ApplicationModal);
    AboutForm.show();
    AboutForm.activateWindow();
    petla.exec();
}

// Ustaw() and show() run only for a newly made dialog. While KonfigForm is set, a further call
// just brings that dialog to the front.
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

void TMainForm::PokazListe(const QString &szukane)
{
    // The window is made on first use and kept for later calls, each passing its own search text.
    // Its handler holds a bare this, so it must not be called after the main form is gone.
    if (!FLista) {
        FLista = new TListaForm(VxStorageXml1->NazwaPliku());
        FLista->OnImportuj = [this](const QString &zrodlo) { Importuj(zrodlo); };
    }
    FLista->Pokaz(szukane);
}

// The result goes out twice, as a tray message and as the return value. The list window's handler
// drops the latter, so there the tray message is the report.
QString TMainForm::Importuj(const QString &zrodlo)
{
    const QString tekst = TImportWiszek::Importuj(*this, zrodlo).Tekst();
    CoolTrayIcon1->Komunikat(QStringLiteral("Wiszka"), tekst);
    return tekst;
}

// The help is an ordinary new note with its title and text replaced. MyOnKonfigZmiana(), which
// notes also get after a change of settings, comes last, once both captions are in place.
void TMainForm::Wiszka_Pomoc()
{
    TNotatkaForm *nf = Wiszka_Nowa();
    nf->lTytul->SetCaption(tr("Informacje o programie"));
    nf->lTresc->SetCaption(TekstPomocy());
    nf->MyOnKonfigZmiana();
}
