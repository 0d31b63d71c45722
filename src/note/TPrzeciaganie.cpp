// TPrzeciaganie: moving a note with the mouse, alone, snapping, or with its group.
#include "TPrzeciaganie.h"

#include "wk_NotatkaForm.h"

#include <QApplication>
#include <QCursor>

// Moves a note so that the point grabbed at the press stays under the cursor. The constructor
// records that hold and the snap group. Each Krok then places the note by the hold and moves the
// group by the cursor's last step.
TPrzeciaganie::TPrzeciaganie(TNotatkaForm &Notatka)
    : FNotatka(Notatka)
    , FPktX(QCursor::pos())
    , FStart(FPktX)
{
    FPkt = FPktX - FNotatka.pos();
    if (MainForm)
        MainForm->Wiszki_ListaSnap_Ustaw(&FNotatka, FLst);
}

void TPrzeciaganie::Krok(TShiftState Shift)
{
    const QPoint c = QCursor::pos();
    int sLeft = c.x() - FPkt.x();
    int sTop = c.y() - FPkt.y();
    const QPoint d = c - FPktX;
    FPktX = c;
    // Latched: coming back near the start does not make it a click again.
    FPrzesunieta = FPrzesunieta || Przesunieta();
    if (MainForm && Shift == (ssCtrl | ssLeft))
        MainForm->Wiszka_ZrobSnap(&FNotatka, sLeft, sTop);
    else if (MainForm && Shift == (ssAlt | ssLeft))
        MainForm->Wiszki_ListaSnap_Move(FLst, d.x(), d.y());
    FNotatka.move(sLeft, sTop);
}

bool TPrzeciaganie::Przesunieta() const
{
    return FPrzesunieta || (QCursor::pos() - FStart).manhattanLength() >= QApplication::startDragDistance();
}
