// TNotatkaForm: the pop-up menu and the clipboard.
#include "wk_NotatkaForm.h"

#include "TMenuKolorow.h"
#include "TOzdobyTresci.h"
#include "TTekstTresci.h"
#include "VxLabel.h"
#include "ut_ikony.h"
#include "ut_okna.h"

#include <QCursor>
#include <QLineEdit>
#include <QMenu>

// Builds the note's pop-up menu on the first request and hands out the same one afterwards. The
// entries are made once. What depends on the note's state (checks, visibility, the marked colour)
// is set again each time the menu is about to show, so the setters need not know of the menu. The
// entries call the note's own methods, and those for the clipboard and the check list work on the
// open editor during an edit and on the label otherwise.
QMenu *TNotatkaForm::PopupMenu1()
{
    UtworzMenu();
    return Menu->PopupMenu1;
}

void TNotatkaForm::UtworzMenu()
{
    if (Menu)
        return;
    Menu = std::make_unique<TMenuWiszki>();
    TMenuWiszki &m = *Menu;
    // Used by position below: 0 is the icon for deleting, 1 the icon for a new note.
    m.ImageList1 = {IkonaWspolna(QStringLiteral(":/note/menu-usun.svg")),
                  IkonaWspolna(QStringLiteral(":/note/menu-nowa.svg"))};
    m.PopupMenu1 = new QMenu(this);
    m.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto pozycja = [this, &m](const char *nazwa, const QString &tekst, auto akcja,
                                bool przelacznik = false) {
        // The note is the context object, so Qt drops the connection when the note is destroyed.
        QAction *a = m.PopupMenu1->addAction(tekst, this, akcja);
        a->setObjectName(QLatin1String(nazwa));
        // Qt flips the check on a click by itself, but the actions negate the note's field and
        // ignore the check. With FStayOnTop true, a click calls SetStayOnTop(false).
        a->setCheckable(przelacznik);
        return a;
    };
    const auto separator = [&m](const char *nazwa) {
        m.PopupMenu1->addSeparator()->setObjectName(QLatin1String(nazwa));
    };
    m.Dodaj1 = pozycja("Dodaj1", tr("&Nowa wiszka"), [this] { Dodaj1Click(); });
    m.Dodaj1->setIcon(m.ImageList1[1]);
    m.Dodajzeschowka1 = pozycja("Dodajzeschowka1", tr("Nowa ze sc&howka"),
                                [this] { Dodajzeschowka1Click(); });
    separator("N4");
    m.Edytujtytu1 = pozycja("Edytujtytu1", tr("Edytuj &tytuł"), [this] { Edytujtytu1Click(); });
    m.Edytujtre1 = pozycja("Edytujtre1", tr("Edytuj tr&eść"), [this] { Edytujtre1Click(); });
    separator("N5");
    m.Alarm1 = pozycja("Alarm1", tr("&Alarm"), [this] { Alarm1Click(); }, true);
    m.Kolor1 = new TMenuKolorow(this);
    // A null pointer is a valid choice: SetKolory then drops the note's own colours and the
    // settings' colours show.
    m.Kolor1->OnWybor = [this](const TKoloryWiszki *k) { Kolor1Wybor(k); };
    m.PopupMenu1->addMenu(m.Kolor1)->setObjectName(QStringLiteral("Kolor1"));
    pozycja("Listakontrolna1", TOzdobyTresci::NazwaListy(), [this] { Listakontrolna1Click(); });
    separator("N2");
    m.Zawszenawierzchu1 = pozycja("Zawszenawierzchu1", tr("&Zawsze na wierzchu"),
                                  [this] { SetStayOnTop(!FStayOnTop); }, true);
    m.Zablokowana1 = pozycja("Zablokowana1", tr("Za&blokowana"),
                             [this] { SetZablokowana(!FZablokowana); }, true);
    m.Automatycznyrozmiar1 = pozycja("Automatycznyrozmiar1", tr("Automatyczny &rozmiar"),
                                     [this] { SetAutoRozmiar(!FAutoRozmiar); }, true);
    m.Zwinita1 = pozycja("Zwinita1", tr("Z&winięta"), [this] { SetZlozona(!FZlozona); }, true);
    m.Ukryj1 = pozycja("Ukryj1", tr("&Ukryj"), [this] { SetUkryta(true); });
    separator("N1");
    m.ytudoschowka1 = pozycja("ytudoschowka1", tr("T&ytuł -> do schowka"),
                              [this] { TytulDoSchowka(); });
    m.redoschowka1 = pozycja("redoschowka1", tr("Treść -> &do schowka"),
                             [this] { TrescDoSchowka(); });
    separator("N3");
    m.Usu1 = pozycja("Usu1", tr("U&suń"), [this] { Usun(); });
    m.Usu1->setIcon(m.ImageList1[0]);
    connect(m.PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    // The menu holds the pointer while it is open; once it has gone, see where the pointer is.
    connect(m.PopupMenu1, &QMenu::aboutToHide, this, [this] {
        // Qt emits aboutToHide before the menu is hidden, so the check is queued to run from the
        // event loop afterwards.
        QMetaObject::invokeMethod(this, [this] { FZanikanie.SprawdzWyjscieMyszy(); }, Qt::QueuedConnection);
    });
}

void TNotatkaForm::PopupMenu1Popup()
{
    const TMenuWiszki &m = *Menu;
    m.Zawszenawierzchu1->setChecked(FStayOnTop);
    m.Zwinita1->setChecked(FZlozona);
    // A note sized by hand cannot be collapsed or unfolded from here.
    m.Zwinita1->setEnabled(FAutoRozmiar);
    m.Automatycznyrozmiar1->setChecked(FAutoRozmiar);
    m.Zablokowana1->setChecked(FZablokowana);
    m.Edytujtytu1->setVisible(!FEdycjaTytulu);
    // A collapsed note hides its body, so there is nothing to edit: with FZlozona true the entry
    // goes even when no edit is open.
    m.Edytujtre1->setVisible(!(FEdycjaTresci || FZlozona));
    m.Alarm1->setChecked(FAlarm_Dziala);
    m.Kolor1->Zaznacz(FKolory.get(), lTresc->KolorTla1());
}

void TNotatkaForm::Dodajzeschowka1Click()
{
    if (!MainForm)
        return;
    TNotatkaForm *nf = MainForm->Wiszka_Nowa();
    // Straight into the body label: a trip through the editor's plain text would change characters.
    nf->lTresc->SetCaption(TTekstTresci::ZCRLF(TekstZeSchowka()));
    // Setting the caption alone does not fit the window; the refresh measures the pasted text when
    // the note sizes itself.
    nf->Odswiez();
}

// While the body is edited, the editor's lines change, as its own menu changes them.
void TNotatkaForm::Listakontrolna1Click()
{
    // The label's way goes through ZmienTresc, which ignores an unchanged text and otherwise saves
    // at once.
    if (FEdycjaTresci)
        TOzdobyTresci::ZamienNaListe(EdycjaTr().Edytor());
    else
        ZmienTresc(TOzdobyTresci::ZamienNaListe(lTresc->Caption()));
}

// Line breaks go to the clipboard as this desktop writes them.
void TNotatkaForm::TytulDoSchowka()
{
    TekstDoSchowka(FEdycjaTytulu ? EdycjaT().Edytor().text() : lTytul->Caption());
}

void TNotatkaForm::TrescDoSchowka()
{
    TekstDoSchowka(FEdycjaTresci ? EdycjaTr().Tekst() : TTekstTresci::ZLiniami(lTresc->Caption()));
}
