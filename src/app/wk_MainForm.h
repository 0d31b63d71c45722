#pragma once

#include "FolderProgramu.h"
#include "TKonfigHost.h"
#include "TForm.h"
#include "TWiszkiHost.h"
#include "wk_Polecenia.h"
#include "wk_ZmianyFolderu.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class TApplicationEvents;
class TCoolTrayIcon;
class TListaForm;
class TNotatkaForm;
class TPoZmapowaniu;
class TVxStorageXml;

// The hidden main form: the tray icon and its menu, the notes folder, the commands on all
// notes at once, start-up and shutdown. It keeps no list of notes: the notes are the
// TNotatkaForm forms of the screen's list, walked by Wiszki_Enum.
// wk_MainForm.cpp holds construction, start-up and quitting; _Tray.cpp the tray icon, its
// menu and what its items open; _Wiszki.cpp the commands over all notes and snapping;
// _Folder.cpp the notes folder's naming, opening and reading.
class TMainForm final : public TForm, public TWiszkiHost, public TKonfigHost
{
    Q_OBJECT
public:
    // katalogProgramu: the folder of the notes folder and the settings file.
    explicit TMainForm(const QString &katalogProgramu = FolderProgramu::Katalog());
    ~TMainForm() override;

    QString Wiszka_PodajNazwePliku() const override;
    TNotatkaForm *Wiszka_Otworz(const QString &APlik);
    TNotatkaForm *Wiszka_Nowa() override;
    // A new note with the text as its body, written at once; none for a body larger than a
    // note file may be (it could not be read back).
    TNotatkaForm *Wiszka_NowaZTekstem(const QString &tekst);
    // The number in a note file's name (0012 for 0012.wk); -1 for a name without one.
    static int Wiszka_Numer(const QString &APlik);
    void Wiszki_Czytaj();
    // Others' changes in the notes folder (TZmianyFolderu): a note file that appears opens,
    // a changed one is read again or kept beside the local version, a deleted one closes;
    // files still being written are looked at again later.
    void Wiszki_ZmianyWFolderze(const QSet<QString> &nazwy, bool wszystko);
    void Wiszka_OtworzZFolderu(const QString &APlik) override;
    // The rescue copies an earlier end left (TKopiaRatunkowa) become new notes of the folder.
    void Wiszki_Przywroc();

    // Is the rectangle stacked with Frm: SrcZGory above it (else below), SrcZLewKantu on
    // the left edges (else the right ones).
    bool Wiszka_FormaJestSnap(int SrcTop, int SrcHeight, int SrcLeft, int SrcWidth,
                              const TNotatkaForm *Frm, bool &SrcZGory, bool &SrcZLewKantu) const;
    void Wiszka_ZrobSnap(TNotatkaForm *Src, int &sLeft, int &sTop) override;
    void Wiszki_ListaSnap_Ustaw(TNotatkaForm *Src, TListaWiszek &lst) override;
    void Wiszki_ListaSnap_Enum(TNotatkaForm *Src, const TWiszkaFormEnum &EnumProc, int Data) override;
    void Wiszki_ListaSnap_Move(const TListaWiszek &lst, int AX, int AY) override;

    // Every note's action at once; commands still running finish first.
    void Wiszki_Enum(const TWiszkaFormEnum &EnumProc, int Data);
    // The same as a command: a slice of about 50 ms of the program's clock at a time, the
    // event loop's turns between; a command given while another runs waits until it ends.
    // Wybierz: the notes it walks, asked as it starts (every note then, unless given).
    void Wiszki_EnumPorcjami(const TWiszkaFormEnum &EnumProc, int Data,
                             std::function<TListaWiszek()> Wybierz = {});
    void Wiszki_Zamknij();
    void Wiszki_ShowHide(bool AShow);
    // Podnies false: the notes are already above every other window and need no raise.
    void Wiszki_PokazWszystkie(bool Podnies = true);
    void Wiszki_OdswiezWidocznosc();
    void Wiszki_AktualizujKonfig() override;

    void Wiszka_DoClose(TNotatkaForm *nf, int Data);
    void Wiszka_DoRestore(TNotatkaForm *nf, int Data);
    void Wiszka_DoShowHide(TNotatkaForm *nf, int Data);
    void Wiszka_DoStayOnTop(TNotatkaForm *nf, int Data) override;
    void Wiszka_DoZlozona(TNotatkaForm *nf, int Data);
    void Wiszka_DoOnDeactivate(TNotatkaForm *nf, int Data);
    void Wiszka_DoOnKonfigZmiana(TNotatkaForm *nf, int Data);

    // The notes list, made when first asked for; szukane, when given, is searched for.
    void PokazListe(const QString &szukane = QString());
    // Notes of another program brought over; the outcome, also told by the tray icon.
    QString Importuj(const QString &zrodlo);
    // The note of that number shown, raised and focused; false when there is none.
    bool PokazWiszke(int numer);

    // What a left click on the tray icon does; also a later start's call to this one.
    void PokazWiszki();
    // All notes shown or hidden, as the tray's clicks do.
    void UstawWidocznosc(bool widoczne);
    void PrzelaczWidocznosc();
    // "Zamknij" and the end of the session: every note closes and saves, then the program
    // ends, unless a note could not save and stayed open.
    void ZamknijProgram();
    // The end of the session: ZamknijProgram, and what a note could not write goes to a
    // rescue copy (TKopiaRatunkowa).
    void KoniecSesji();
    // The display has gone and the program is about to end: every note writes itself from
    // what it holds, touching no window; what it could not write goes to a rescue copy.
    void ZapiszPoUtracieEkranu();

    bool WiszkiWidoczne() const { return FWiszkiWidoczne; }
    QString KatalogProgramu() const { return FKatalogProgramu; }

    TCoolTrayIcon *CoolTrayIcon1;
    TApplicationEvents *ApplicationEvents1;
    QMenu *pmTray;
    TVxStorageXml *VxStorageXml1;
    QList<QIcon> ImageList1;
    QList<QIcon> ilIkony;

    QAction *Dodaj1;
    QAction *Lista1;
    QMenu *Wszystkiewiszki1;
    QAction *UstawZawszenawierzchu1;
    QAction *UstawZawszenawierzchu2;
    QAction *Zwi1;
    QAction *Rozwi1;
    QAction *ustawienia1;
    QAction *Pomoc1;
    QAction *Oprogramie1;
    QAction *Zamknij1;

    // The help note's text in the program's language, its lines parted by CR LF.
    static QString TekstPomocy();
    // The tray icon's hint: the program, how many notes there are and how many are hidden.
    static QString PodpowiedzZasobnika(int wiszek, int ukrytych);

private:
    void FormCreate(QObject *Sender);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void CoolTrayIcon1MouseDown(QObject *Sender, Qt::MouseButton Button);
    void ApplicationEvents1Deactivate(QObject *Sender);
    void UtworzTray();
    // The hint follows the notes, once per turn of the event loop however many changed.
    void OdswiezPodpowiedz();
    void Dodaj1Click();
    void UstawZawszenawierzchu1Click();
    void UstawZawszenawierzchu2Click();
    void Zwi1Click();
    void Rozwi1Click();
    void ustawienia1Click();
    void Pomoc1Click();
    void Oprogramie1Click();
    void Zamknij1Click();

    TListaWiszek Wiszki_DoPodniesienia() const;
    // A note file found in the folder opens without the focus.
    void Wiszka_OtworzZnaleziona(const QString &APlik);
    void PokazOProgramie();
    void PokazKonfiguracje();
    void Wiszka_Pomoc();

    QString FKatalogProgramu;
    bool FWiszkiWidoczne = true;
    // Set by a note that stayed open while all were closing: the walk stops there.
    bool FZamykaniePrzerwane = false;
    // Notes found in the folder are opening (at start, or as they arrive): without focus.
    bool FCzytanie = false;
    bool FPodpowiedzCzeka = false;
    TZmianyFolderu FZmiany;
    TPolecenia FPolecenia;
    // A form of the screen's list like the notes: freed with them, or with the main form.
    QPointer<TListaForm> FLista;
    QPointer<TPoZmapowaniu> FPoStarcie;
};
