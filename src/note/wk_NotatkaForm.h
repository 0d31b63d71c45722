#pragma once

#include "TBudzik.h"
#include "TEdycjaTresci.h"
#include "TEdycjaTytulu.h"
#include "TFont.h"
#include "TForm.h"
#include "TKoloryWiszki.h"
#include "TKrawedzie.h"
#include "TPomiarTresci.h"
#include "TPowtarzanie.h"
#include "TPrzeciaganie.h"
#include "TPrzyciskiTytulu.h"
#include "TStanPliku.h"
#include "TUzgadnianie.h"
#include "TTimer.h"
#include "TWiszkiHost.h"
#include "TZanikanie.h"
#include "ut_okna.h"
#include "ut_pliki.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPainter;
class TMenuKolorow;
class TVxLabel;
class TVxStorageXml;
class TZapisZbiorczy;
class TvxXML;
class TvxXMLNode;

// One note on the desktop: a borderless tool window with a one-line title bar holding two
// of four small buttons, and a multi-line body below it. It reads and writes its own pair
// of files (Plik and its ".wkt" side file) and edits title and body in place.
class TNotatkaForm final : public TForm, private TZanikanie::TNotatka
{
    Q_OBJECT
    // The storage finds the title by this name: a name of its own would cost every title memory.
    Q_PROPERTY(QObject *lTytul READ TytulDoZapisu CONSTANT)
public:
    explicit TNotatkaForm(QWidget *parent = nullptr);
    ~TNotatkaForm() override;
    // A note opened from its files, not shown yet: a new window given the path reads itself,
    // and one whose file does not exist yet writes itself at once. Owned by the application:
    // a top-level window, freed after it closes.
    static TNotatkaForm *Otworz(const QString &APlik);

    // Full path of the note file; empty: the note has no file (after deletion).
    QString Plik;

    bool Zlozona() const { return FZlozona; }
    void SetZlozona(bool Value);
    bool StayOnTop() const { return FStayOnTop; }
    void SetStayOnTop(bool Value);
    bool AutoRozmiar() const { return FAutoRozmiar; }
    void SetAutoRozmiar(bool Value);
    bool Zablokowana() const { return FZablokowana; }
    void SetZablokowana(bool Value);
    // Hidden by itself: showing all notes leaves it hidden; its file keeps it so.
    bool Ukryta() const { return FUkryta; }
    void SetUkryta(bool Value);
    // Shown, expanded, on a screen, raised and with the focus: a note picked from a list.
    void Przywolaj();
    // Every showing also makes the window its own, transient for no other (see BezNadrzednegoWX).
    void setVisible(bool visible) override;
    QString Tytul() const;
    QString Tresc() const;

    // What a list of the notes hears: a note opened, changed what it shows, was hidden or
    // shown by itself, or went.
    enum TZmiana { zmOtwarta, zmZmieniona, zmUkryta, zmZamknieta };
    // Empty while no list listens, so the notes pay nothing for it.
    static inline TZdarzenie<void(TNotatkaForm *nf, TZmiana Zmiana)> OnZmiana;
    // What the tray's count hears: a note opened, hidden or shown by itself, or went.
    static inline TZdarzenie<void()> OnLiczba;

    bool EdycjaTytulu() const { return FEdycjaTytulu; }
    bool EdycjaTresci() const { return FEdycjaTresci; }
    bool Alarm_Dziala() const { return FAlarm_Dziala; }
    double Alarm_DateTime() const { return FAlarm_DateTime; }
    // The note's own colours; null: the settings' ones, which it then follows.
    const TKoloryWiszki *Kolory() const { return FKolory.get(); }
    // Shown at once (null: the settings' colours again), saved with the next save.
    void SetKolory(const TKoloryWiszki *Value);

    // False when the body file could not be written (the user has been told).
    bool Zapisz();
    // The display is gone and the program ends: what is not saved yet is written quietly,
    // without touching a window. A version someone else wrote meanwhile is kept: text typed
    // here then goes to a new note of its own.
    void ZapiszPrzedKoncem();
    void Czytaj();
    // Hands the batch the bytes a save now would write to the note's files, so that they
    // reach the disk with the other notes' before the save puts them in place.
    void PrzygotujZapis(TZapisZbiorczy &Zbiorczy);
    void MyOnKonfigZmiana();
    void MyOnDeactivate();
    // Moves both files to the trash and closes without saving; where they cannot go, the
    // user is told and the note stays open.
    void Usun();
    // The note's files changed on disk (the folder watcher saw it): reads the other version,
    // keeps both, or closes, as UzgodnijZDyskiem decides. False: the files are still being
    // written, look again later.
    bool ZmianaNaDysku();
    // Shows a note that Czytaj has just read, without reading its files once more.
    void PokazPrzeczytana();
    // The program has finished opening its notes: a fade-out armed meanwhile counts from now,
    // so the first fade steps do not compete with the opening of later notes.
    void PoStarcie() { FZanikanie.PoStarcie(); }
    // Fading and auto-collapse, as far as they show: their timers and the mouse.
    const TZanikanie &Zanikanie() const { return FZanikanie; }
    // The title's and the body's pop-up menu, built when it is first asked for.
    QMenu *PopupMenu1();

    // The window's layered alpha: on or off, and its value 0 (invisible) to 255.
    bool AlphaBlend() const { return FAlphaBlend; }
    int AlphaBlendValue() const { return FAlphaBlendValue; }

    // Sizing by the edges, when the size is not automatic: the window itself is the note's
    // panel, framed and in the face colour, with the title bar and the body inside its frame.
    bool MyResize() const { return FMyResize; }
    // The title bar; the title editor lies over it while the title is edited.
    TVxLabel *lTytul = nullptr;
    // The title bar's buttons, drawn into the title label.
    const TPrzyciskiTytulu &Przyciski() const { return FPrzyciski; }
    TVxLabel *lTresc = nullptr;
    TTimer TimerAlarm;
    // Waits for the alarm's moment on the program's one alarm clock.
    TBudzik TimerAlarmLicz;
    // Saves the note a while after the last keystroke of an edit.
    TTimer TimerZapis;
    // Last, so that the form's own handlers are in place when it wraps them.
    TVxStorageXml *VxStorageXml1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Builds the pop-up menu, once; it is built when it first opens.
    void UtworzMenu();
    // The pop-up menu, its items and pictures exist from UtworzMenu on (Menu is null until
    // then): a note whose menu never opens keeps no pointers to them.
    struct TMenuWiszki {
        QMenu *PopupMenu1 = nullptr;
        QAction *Dodaj1 = nullptr;
        QAction *Dodajzeschowka1 = nullptr;
        QAction *Edytujtytu1 = nullptr;
        QAction *Edytujtre1 = nullptr;
        QAction *Alarm1 = nullptr;
        TMenuKolorow *Kolor1 = nullptr;
        QAction *Zawszenawierzchu1 = nullptr;
        QAction *Zablokowana1 = nullptr;
        QAction *Automatycznyrozmiar1 = nullptr;
        QAction *Zwinita1 = nullptr;
        QAction *Ukryj1 = nullptr;
        QAction *ytudoschowka1 = nullptr;
        QAction *redoschowka1 = nullptr;
        QAction *Usu1 = nullptr;
        // Menu pictures: 0 "Usuń", 1 "Nowa wiszka".
        QList<QIcon> ImageList1;
    };
    std::unique_ptr<TMenuWiszki> Menu;
    // The title as the storage finds it (the lTytul property).
    QObject *TytulDoZapisu() const;
    void Zglos(TZmiana Zmiana);
    // Saves without a word to the user: a failure stays quiet, the next save point reports it.
    void ZapiszWTle();
    // teraz false: a fade step, sent to X with the other notes' steps of its tick.
    void UstawAlpha(bool on, int value, bool teraz = true);

    void FormCreate();
    void FormShow();
    void FormCloseQuery();
    void FormClose(TCloseAction &Action);
    void FormResize();
    void FormDeactivate();

    void Odswiez();
    void OdswiezJesliTrzeba();
    void UstawRozmiar();
    void UstawPrzyciski();
    void UstawWygladTytulu();
    void OdswiezPrzyciski();
    // Lays the panel's children out in its client area and fits the window to the panel.
    void Rozmiesc();

    // The editors, made when their editing first starts: most notes are never edited.
    TEdycjaTytulu &EdycjaT();
    TEdycjaTresci &EdycjaTr();
    void UstawCzcionkiEdytorow();
    // The designed title font, bold Tahoma 8 pt, until the settings give theirs.
    static TFont CzcionkaTytulu();
    void SetEdycjaTytulu(bool Value);
    void SetEdycjaTresci(bool Value);
    void UstawEdycje(bool &Flaga, bool Value, const std::function<void()> &Wejscie);
    void TimerZapisTimer();
    void lTytulClick();
    void lTytulDblClick();
    void lTrescClick();
    void lTrescDblClick();
    // Typing in an editor: the label has the change; the note fits it and saves soon.
    void PoZmianie();
    void Edytujtytu1Click();
    void Edytujtre1Click();
    // Checklists and links in the body (TOzdobyTresci): a click on a box or a link while the
    // body is not edited, the menu's turning of lines into items, and the body they change.
    void lTrescKlikOzdoby(QPoint Punkt);
    void Listakontrolna1Click();
    void ZmienTresc(const QString &Tresc);
    void sbStayOnTop_WylaczClick(const TPrzyciskTytulu *Sender);
    void sbZablokuj_WylaczClick(const TPrzyciskTytulu *Sender);

    // What the title-bar buttons do (wk_NotatkaForm_Przyciski.cpp).
    void PrzyciskKlik(const TPrzyciskTytulu *b);

    // Dragging by the title or the body (wk_NotatkaForm_Mysz.cpp); positions are the cursor's,
    // read as each event is handled.
    void lTytulMouseDown(Qt::MouseButton Button, TShiftState Shift);
    void lTytulMouseMove(TShiftState Shift);
    void lTytulMouseUp();

    void PopupMenu1Popup();
    void Dodaj1Click();
    void Dodajzeschowka1Click();
    void TytulDoSchowka();
    void TrescDoSchowka();
    static bool AltWcisniety();

    // Keeping a notes folder shared with other computers: TUzgadnianie decides, the note
    // carries it out (wk_NotatkaForm_Dysk.cpp).
    using TOkazja = TUzgadnianie::TOkazja;
    enum TUzgodnienie {
        uzBezZmian,  // the files hold what the note last read or wrote
        uzZapisz,    // a save must write the note (its local version or what it holds now)
        uzBezZapisu, // no save now: the note read the other version, closes, or waits
        uzCzekaj,    // the files are still being written: look again once they settle
    };
    // Compares the files with what the note last read or wrote and settles a change made
    // by someone else, for a save point, a close or the folder watcher.
    TUzgodnienie UzgodnijZDyskiem(TOkazja Okazja);
    // The local version becomes a new note 20 px lower right; the other version opens where
    // the note was, unless the program is closing. False without a main form to ask: the
    // save then goes on as it would have.
    bool Rozdziel(TOkazja Okazja);
    // The note goes on under the next free number, whose files do not exist yet.
    bool NowyPlik();
    // Reads the other version; what only this side changed in the window's state stays.
    void CzytajZDysku();
    void ZakonczEdycjeBezZapisu();
    TUzgadnianie::TStanOkna StanOkna() const;
    void ZapamietajStanDysku();

    void VxStorageXml1BeforeCzytajWsz();
    void VxStorageXml1BeforeZapiszWsz();
    void VxStorageXml1AfterCzytajWsz();
    void VxStorageXml1AfterZapiszWsz();
    void VxStorageXml1StanPliku(const TZapisanyPlik &Wk);
    void VxStorageXml1CzytajZmienne(TvxXMLNode &node);
    void VxStorageXml1ZapiszZmienne(TvxXMLNode &node);

    // What fading asks of the note (TZanikanie::TNotatka, wk_NotatkaForm_Alpha.cpp).
    TWarunki Warunki() const override;
    int AlphaWartosc() const override { return FAlphaBlendValue; }
    void UstawAlphaWartosc(int Wartosc) override;
    void Zwin() override;
    bool MyszNaNotatce() const override;
    // Full opacity at once, timers untouched: editing has started.
    void AlphaPelna();

    // The alarm (wk_NotatkaForm_Alarm.cpp).
    // Runs the alarm dialog for this note; true when it was confirmed.
    bool UstawAlarm();
    // Compares the alarm with the clock, switches its timers, then applies the title's look.
    void SprawdzAlarm();
    // The alarm's moment; a repeating alarm whose moment has come goes on to the next one.
    void UstawMomentAlarmu(TPowtarzanie::TChwila Chwila);
    void CzytajPowtarzanie(const TvxXMLNode &node);
    void ZapiszPowtarzanie(TvxXMLNode &node) const;
    void Alarm1Click();
    void TimerAlarmLiczTimer();
    void TimerAlarmTimer();

    // Colours of its own (wk_NotatkaForm_Kolory.cpp).
    // What the note shows: its own colours where it has them, else the settings'.
    const TKoloryWiszki &KoloryPokazane() const;
    void UstawWygladTresci();
    // The colours as the note file holds them; a note that has none and gets none is left as it is.
    void CzytajKolory(const TvxXMLNode &node);
    void Kolor1Wybor(const TKoloryWiszki *Kolory);

    // Owned by the window, as its other parts.
    TEdycjaTytulu *FEdycjaT = nullptr;
    TEdycjaTresci *FEdycjaTr = nullptr;
    // Sizing by the edges, from the mouse's first coming onto the frame (Krawedzie).
    std::unique_ptr<TKrawedzie> FKrawedzie;
    TKrawedzie &Krawedzie();
    // While the title or the body drags the note.
    std::unique_ptr<TPrzeciaganie> FPrzec;
    // The flags side by side, eight to a word: a note is mostly its parts.
    bool FMyResize = false;
    bool FZlozona = false;
    bool FStayOnTop = false;
    bool FAutoRozmiar = true;
    bool FZablokowana = false;
    bool FAlarm_Dziala = false;
    bool FAlarm_Sts = false;
    bool FEdycjaTresci = false;
    double FAlarm_DateTime = 0;
    bool FEdycjaTytulu = false;
    bool FCreating = true;
    // MyOnKonfigZmiana has run: editors made later take the settings' fonts.
    bool FKonfigZastosowany = false;
    // Set only while PokazPrzeczytana shows the note.
    bool FPrzeczytana = false;
    int FAlphaBlendValue = 255;
    TZanikanie FZanikanie{*this};
    // The body's measures, kept while the body is typed.
    std::unique_ptr<TPomiarTresci> FPomiarTresci;

    bool FAlphaBlend = true;
    // The last save could not write the body file: a close must not go on.
    bool FZapisNieudany = false;
    // The body file was not read whole (damaged, too large, unreadable): kept before a save.
    bool FTrescNiepelna = false;
    // The save runs behind the user's typing: a failure is not put in a message box.
    bool FZapisWTle = false;
    // The body is this note's to write: read from its file, typed, or made on this computer.
    // A note whose body file has not arrived yet must not write the placeholder beside it.
    bool FTrescWlasna = false;
    // A refresh has run since the last refresh request; beside the other flags, where it
    // takes no word of its own.
    bool ByloOdswiezone = false;
    using TKoniec = TUzgadnianie::TKoniec;
    // Three values in two bits, so that the hidden flag shares their byte: the flags' word is full.
    TKoniec FKoniec : 2 = TUzgadnianie::knNie;
    // Hidden by itself ("Ukryj").
    bool FUkryta : 1 = false;
    // A failed save was put in a message box: no other until a save succeeds.
    bool FBladZapisuPokazany : 1 = false;
    // How the alarm repeats, and the day of the month it keeps while a shorter month moved
    // it to its last day (0: the moment's own day); one byte, the last the flags leave free.
    TPowtarzanie::TRegula FAlarm_Powtarzaj : 3 = TPowtarzanie::prNie;
    quint8 FAlarm_Dzien : 5 = 0;
    // The label that took the last single press of the left button, for its click.
    QObject *FWcisniety = nullptr;
    TPrzyciskiTytulu FPrzyciski;
    // What the note last read from or wrote to its files.
    TUzgadnianie FUzgadnianie;
    // Null for a note in the settings' colours, so that it costs nothing more.
    std::unique_ptr<TKoloryWiszki> FKolory;
};
