// TNotatkaForm: colours of its own, from the menu, the note file or another note.
#include "wk_NotatkaForm.h"

#include "TMenuKolorow.h"
#include "VxLabel.h"
#include "wk_def.h"

const TKoloryWiszki &TNotatkaForm::KoloryPokazane() const
{
    static const TKoloryWiszki ustawien;
    return FKolory ? *FKolory : ustawien;
}

void TNotatkaForm::SetKolory(const TKoloryWiszki *Value)
{
    FKolory = Value ? std::make_unique<TKoloryWiszki>(*Value) : nullptr;
    UstawWygladTytulu();
    UstawWygladTresci();
}

void TNotatkaForm::UstawWygladTresci()
{
    const TKoloryWiszki &k = KoloryPokazane();
    lTresc->SetFont(k.TrescFont(*Konfig));
    lTresc->SetKolorTla1(k.Tresc(*Konfig));
}

void TNotatkaForm::CzytajKolory(const TvxXMLNode &node)
{
    std::unique_ptr<TKoloryWiszki> k = TKoloryWiszki::CzytajZ(node);
    if (k || FKolory)
        SetKolory(k.get());
}

void TNotatkaForm::Kolor1Wybor(const TKoloryWiszki *Kolory)
{
    SetKolory(Kolory);
    Zapisz();
}

void TNotatkaForm::Dodaj1Click()
{
    if (!MainForm)
        return;
    TNotatkaForm *nf = MainForm->Wiszka_Nowa();
    // A note made from another's menu takes its colours.
    if (FKolory) {
        nf->SetKolory(FKolory.get());
        nf->Zapisz();
    }
}
