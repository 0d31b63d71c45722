// TNotatkaForm: editing the title and the body in place, and the autosave while typing.
#include "wk_NotatkaForm.h"

#include "TTekstTresci.h"
#include "VxLabel.h"
#include "wk_def.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>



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
        TimerZapis.SetEnabled(false); // this save takes in what the pending one would have
        if (!Zapisz())
            Flaga = true; // the body file could not be written: the edit stays open, nothing typed is lost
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

// Loading an editor is no change: the label keeps its text as it is, and nothing is saved for it.
void TNotatkaForm::WejdzWEdycjeTytulu()
{
    UtworzEdytory();
    const QSignalBlocker cicho(eTytul);
    eTytul->setText(lTytul->Caption());
}

void TNotatkaForm::WejdzWEdycjeTresci()
{
    UtworzEdytory();
    const QSignalBlocker cicho(mTresc);
    mTresc->setPlainText(TTekstTresci::ZLiniami(lTresc->Caption()));
}

void TNotatkaForm::UstawEdytory()
{
    eTytul->setFrame(false);
    // QLineEdit keeps 2 pixels of its own left of the text and 1 above and below it, which
    // centres the line a pixel lower than the label does.
    eTytul->setTextMargins(lTytul->PrzesTekstuX() - 2, 0, 0, 1);
    mTresc->setFrameShape(QFrame::NoFrame);
    mTresc->document()->setDocumentMargin(0);
    // Padding is the public way to a scroll area's viewport margins; it is painted as the text's ground.
    mTresc->setStyleSheet(QStringLiteral("QPlainTextEdit { padding-left: %1px; padding-top: %2px;"
                                         " background: palette(base); }")
                              .arg(lTresc->PrzesTekstuX())
                              .arg(lTresc->PrzesTekstuY()));
    mTresc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap, as in the label
    // The note sized to its text shows all of it: nothing may scroll the first lines away.
    connect(mTresc->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (FAutoRozmiar && v != 0)
            mTresc->verticalScrollBar()->setValue(0);
    });
}

void TNotatkaForm::eTytulChange()
{
    lTytul->SetCaption(eTytul->text());
    Odswiez();
    ZapiszPoPisaniu();
}

void TNotatkaForm::mTrescChange()
{
    // The body keeps CR LF line breaks, as the side file is read back.
    lTresc->SetCaption(TTekstTresci::ZCRLF(TTekstTresci::ZEdytora(*mTresc)));
    Odswiez();
    ZapiszPoPisaniu();
}

// A crash or a kill while editing loses no more than the last moments of typing.
void TNotatkaForm::ZapiszPoPisaniu()
{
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
    eTytul->setFocus();
}

void TNotatkaForm::Edytujtre1Click()
{
    SetEdycjaTresci(true);
    mTresc->setFocus();
}
