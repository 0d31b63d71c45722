// TNotatkaForm: moving and resizing with the mouse, the pop-up menu and the clipboard.
#include "wk_NotatkaForm.h"
#include "wk_NotatkaForm_wew.h"

#include "VxLabel.h"
#include "VxPanel.h"
#include "ut_ikony.h"
#include "ut_okna.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

using wk_notatka::tekstEdytora;
using wk_notatka::zCRLF;
using wk_notatka::zLiniami;

// ---- moving, resizing, menu, clipboard ----

void TNotatkaForm::lTytulMouseDown(Qt::MouseButton Button, TShiftState Shift)
{
    if (Button == Qt::MiddleButton) {
        SetZlozona(!FZlozona);
        return;
    }
    if (Button != Qt::LeftButton)
        return; // the right button opens the label's menu
    FPrzec = !Shift.testFlag(ssDouble);
    if (!FPrzec)
        return;
    FPrzecLst.clear();
    FPrzecPkt = QCursor::pos();
    FPrzecPktX = FPrzecPkt;
    FPrzecPkt -= pos();
    // The group as it stands at the press; notes met on the way do not join it.
    if (MainForm)
        MainForm->Wiszki_ListaSnap_Ustaw(this, FPrzecLst);
}

void TNotatkaForm::lTytulMouseMove(TShiftState Shift)
{
    if (!FPrzec || !Shift.testFlag(ssLeft))
        return;
    const QPoint c = QCursor::pos();
    int sLeft = c.x() - FPrzecPkt.x();
    int sTop = c.y() - FPrzecPkt.y();
    const QPoint d = c - FPrzecPktX;
    if (MainForm && Shift == (ssCtrl | ssLeft))
        MainForm->Wiszka_ZrobSnap(this, sLeft, sTop);
    else if (MainForm && Shift == (ssAlt | ssLeft))
        MainForm->Wiszki_ListaSnap_Move(FPrzecLst, d.x(), d.y());
    FPrzecPktX = c;
    move(sLeft, sTop);
}

void TNotatkaForm::lTytulMouseUp()
{
    FPrzec = false;
    FPrzecLst.clear();
}

void TNotatkaForm::eTytulMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::MiddleButton)
        TytulDoSchowka();
}

void TNotatkaForm::mTrescMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::MiddleButton)
        TrescDoSchowka();
}

void TNotatkaForm::UtworzMenu()
{
    if (PopupMenu1)
        return;
    ImageList1 = {IkonaWspolna(QStringLiteral(":/note/menu-usun.svg")),
                  IkonaWspolna(QStringLiteral(":/note/menu-nowa.svg"))};
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto pozycja = [this](const char *nazwa, const QString &tekst, auto akcja,
                                bool przelacznik = false) {
        QAction *a = PopupMenu1->addAction(tekst, this, akcja);
        a->setObjectName(QLatin1String(nazwa));
        a->setCheckable(przelacznik);
        return a;
    };
    const auto separator = [this](const char *nazwa) {
        PopupMenu1->addSeparator()->setObjectName(QLatin1String(nazwa));
    };
    Dodaj1 = pozycja("Dodaj1", tr("Nowa wiszka"), [] {
        if (MainForm)
            MainForm->Wiszka_Nowa();
    });
    Dodaj1->setIcon(ImageList1[1]);
    Dodajzeschowka1 = pozycja("Dodajzeschowka1", tr("Nowa ze schowka"),
                              [this] { Dodajzeschowka1Click(); });
    separator("N4");
    Edytujtytu1 = pozycja("Edytujtytu1", tr("Edytuj tytuł"), [this] { Edytujtytu1Click(); });
    Edytujtre1 = pozycja("Edytujtre1", tr("Edytuj treść"), [this] { Edytujtre1Click(); });
    separator("N5");
    Alarm1 = pozycja("Alarm1", tr("Alarm"), [this] { Alarm1Click(); }, true);
    separator("N2");
    Zawszenawierzchu1 = pozycja("Zawszenawierzchu1", tr("Zawsze na wierzchu"),
                                [this] { SetStayOnTop(!FStayOnTop); }, true);
    Zablokowana1 = pozycja("Zablokowana1", tr("Zablokowana"),
                           [this] { SetZablokowana(!FZablokowana); }, true);
    Automatycznyrozmiar1 = pozycja("Automatycznyrozmiar1", tr("Automatyczny rozmiar"),
                                   [this] { SetAutoRozmiar(!FAutoRozmiar); }, true);
    Zwinita1 = pozycja("Zwinita1", tr("Zwinięta"), [this] { SetZlozona(!FZlozona); }, true);
    separator("N1");
    ytudoschowka1 = pozycja("ytudoschowka1", tr("Tytuł -> do schowka"),
                            [this] { TytulDoSchowka(); });
    redoschowka1 = pozycja("redoschowka1", tr("Treść -> do schowka"),
                           [this] { TrescDoSchowka(); });
    separator("N3");
    Usu1 = pozycja("Usu1", tr("Usuń"), [this] { Usun(); });
    Usu1->setIcon(ImageList1[0]);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    // The menu holds the pointer while it is open; once it has gone, see where the pointer is.
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, &TNotatkaForm::SprawdzWyjscieMyszy, Qt::QueuedConnection);
    });
}

void TNotatkaForm::PopupMenu1Popup()
{
    Zawszenawierzchu1->setChecked(FStayOnTop);
    Zwinita1->setChecked(FZlozona);
    Zwinita1->setEnabled(FAutoRozmiar);
    Automatycznyrozmiar1->setChecked(FAutoRozmiar);
    Zablokowana1->setChecked(FZablokowana);
    Edytujtytu1->setVisible(!FEdycjaTytulu);
    Edytujtre1->setVisible(!(FEdycjaTresci || FZlozona));
    Alarm1->setChecked(FAlarm_Dziala);
}

void TNotatkaForm::Dodajzeschowka1Click()
{
    if (!MainForm)
        return;
    TNotatkaForm *nf = MainForm->Wiszka_Nowa();
    // Straight into the body label: a trip through the editor's plain text would change characters.
    nf->lTresc->SetCaption(zCRLF(TekstZeSchowka()));
    nf->Odswiez();
}

// Line breaks go to the clipboard as this desktop writes them.
void TNotatkaForm::TytulDoSchowka()
{
    TekstDoSchowka(FEdycjaTytulu ? eTytul->text() : lTytul->Caption());
}

void TNotatkaForm::TrescDoSchowka()
{
    TekstDoSchowka(FEdycjaTresci ? tekstEdytora(*mTresc) : zLiniami(lTresc->Caption()));
}

bool TNotatkaForm::AltWcisniety()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}
