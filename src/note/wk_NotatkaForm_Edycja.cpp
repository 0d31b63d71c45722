// TNotatkaForm: editing the title and the body in place, and the title bar's buttons.
#include "wk_NotatkaForm.h"
#include "wk_NotatkaForm_wew.h"

#include "VxLabel.h"
#include "wk_def.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>

using wk_notatka::zLiniami;

// ---- editing ----

void TNotatkaForm::UstawEdycje(bool &Flaga, bool Value, void (TNotatkaForm::*Wejscie)())
{
    if (Value == Flaga)
        return;
    Flaga = Value;
    if (Value) {
        AlphaPelna();
        (this->*Wejscie)();
    } else {
        Zapisz();
    }
    Odswiez();
}

void TNotatkaForm::SetEdycjaTytulu(bool Value)
{
    UstawEdycje(FEdycjaTytulu, Value, &TNotatkaForm::WejdzWEdycjeTytulu);
}

void TNotatkaForm::SetEdycjaTresci(bool Value)
{
    UstawEdycje(FEdycjaTresci, Value, &TNotatkaForm::WejdzWEdycjeTresci);
}

void TNotatkaForm::WejdzWEdycjeTytulu()
{
    UtworzEdytory();
    eTytul->setText(lTytul->Caption());
}

void TNotatkaForm::WejdzWEdycjeTresci()
{
    UtworzEdytory();
    mTresc->setPlainText(zLiniami(lTresc->Caption()));
}

void TNotatkaForm::eTytulChange()
{
    lTytul->SetCaption(eTytul->text());
    Odswiez();
}

void TNotatkaForm::mTrescChange()
{
    // The body keeps CR LF line breaks, as the side file is read back.
    lTresc->SetCaption(mTresc->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    Odswiez();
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
    eTytul->setFocus();
}

void TNotatkaForm::Edytujtre1Click()
{
    SetEdycjaTresci(true);
    mTresc->setFocus();
}

void TNotatkaForm::sbStayOnTop_WylaczClick(QToolButton *Sender)
{
    SetStayOnTop(Sender == sbStayOnTop_Wlacz);
    if (AltWcisniety() && MainForm)
        MainForm->Wiszki_ListaSnap_Enum(
            this, std::bind_front(&TWiszkiHost::Wiszka_DoStayOnTop, MainForm), FStayOnTop ? 1 : 0);
}

void TNotatkaForm::sbZablokuj_WylaczClick(QToolButton *Sender)
{
    SetZablokowana(Sender == sbZablokuj_Wlacz);
}
