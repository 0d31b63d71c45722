// TNotatkaForm: entering and leaving the editing of the title (TEdycjaTytulu) and of the
// body (TEdycjaTresci), the clicks that start and end it, and the save a while after typing.
#include "wk_NotatkaForm.h"

#include "TOzdobyTresci.h"
#include "VxLabel.h"
#include "wk_def.h"

#include <QLineEdit>
#include <QPlainTextEdit>

TEdycjaTytulu &TNotatkaForm::EdycjaT()
{
    if (!FEdycjaT) {
        FEdycjaT = new TEdycjaTytulu(*this, *lTytul);
        FEdycjaT->OnZmiana = [this] { PoZmianie(); };
        FEdycjaT->OnKoniec = [this] { SetEdycjaTytulu(false); };
        // After the editor's own filter, so the note sees the pointer come and go first.
        FEdycjaT->Edytor().installEventFilter(this);
        UstawCzcionkiEdytorow();
        UstawPrzyciski();
    }
    return *FEdycjaT;
}

TEdycjaTresci &TNotatkaForm::EdycjaTr()
{
    if (!FEdycjaTr) {
        FEdycjaTr = new TEdycjaTresci(*this, *lTresc, [this] { return FAutoRozmiar; });
        FEdycjaTr->OnZmiana = [this] { PoZmianie(); };
        FEdycjaTr->OnKoniec = [this] { SetEdycjaTresci(false); };
        FEdycjaTr->Edytor().installEventFilter(this);
        FEdycjaTr->Edytor().viewport()->installEventFilter(this);
        UstawCzcionkiEdytorow();
        FEdycjaTr->Edytor().setGeometry(lTresc->geometry());
    }
    return *FEdycjaTr;
}

void TNotatkaForm::UstawCzcionkiEdytorow()
{
    if (FEdycjaT)
        FEdycjaT->UstawCzcionke(FKonfigZastosowany ? Konfig->TytulFont().doQFont() : CzcionkaTytulu().doQFont());
    if (FEdycjaTr)
        FEdycjaTr->UstawCzcionke(FKonfigZastosowany ? Konfig->TrescFont().doQFont() : TFont().doQFont());
}

void TNotatkaForm::UstawEdycje(bool &Flaga, bool Value, const std::function<void()> &Wejscie)
{
    if (Value == Flaga)
        return;
    Flaga = Value;
    if (Value) {
        AlphaPelna();
        Wejscie();
    } else {
        TimerZapis.SetEnabled(false); // this save takes in what the pending one would have
        if (!Zapisz())
            Flaga = true; // the body file could not be written: the edit stays open, nothing typed is lost
    }
    Odswiez();
}

void TNotatkaForm::SetEdycjaTytulu(bool Value)
{
    UstawEdycje(FEdycjaTytulu, Value, [this] { EdycjaT().Zacznij(); });
}

void TNotatkaForm::SetEdycjaTresci(bool Value)
{
    UstawEdycje(FEdycjaTresci, Value, [this] { EdycjaTr().Zacznij(); });
}

// A crash or a kill while editing loses no more than the last moments of typing.
void TNotatkaForm::PoZmianie()
{
    Odswiez();
    TimerZapis.SetEnabled(false); // enabling a running timer would not restart its countdown
    TimerZapis.SetEnabled(true);
}

void TNotatkaForm::TimerZapisTimer()
{
    TimerZapis.SetEnabled(false);
    if (Zwalniany() || !(FEdycjaTytulu || FEdycjaTresci))
        return;
    ZapiszWTle(); // typing goes on
}

void TNotatkaForm::lTytulClick()
{
    SetEdycjaTresci(false);
}

void TNotatkaForm::lTrescClick()
{
    SetEdycjaTytulu(false);
}

void TNotatkaForm::lTytulDblClick()
{
    if (FZlozona && Konfig->KlikniecieRozwija()) {
        SetZlozona(false);
        return;
    }
    Edytujtytu1Click();
}

void TNotatkaForm::lTrescDblClick()
{
    Edytujtre1Click();
}

void TNotatkaForm::Edytujtytu1Click()
{
    SetEdycjaTytulu(true);
    EdycjaT().Edytor().setFocus();
}

void TNotatkaForm::Edytujtre1Click()
{
    SetEdycjaTresci(true);
    EdycjaTr().Edytor().setFocus();
}

void TNotatkaForm::lTrescKlikOzdoby(QPoint Punkt)
{
    QString nowa;
    if (TOzdobyTresci::Wspolne().Klik(*lTresc, Punkt, nowa) && !nowa.isEmpty())
        ZmienTresc(nowa);
}

// A change to the body outside its editor is saved as the end of an edit saves it.
void TNotatkaForm::ZmienTresc(const QString &Tresc)
{
    if (Tresc == lTresc->Caption())
        return;
    lTresc->SetCaption(Tresc);
    Odswiez();
    Zapisz();
}
