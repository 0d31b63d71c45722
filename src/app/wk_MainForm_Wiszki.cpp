// TMainForm: the commands over all notes (TPolecenia walks them) and each note's action in
// them; the snapping geometry, which looks at all notes at once.
#include "wk_MainForm.h"

#include "TEkran.h"
#include "TSlownik.h"
#include "ut_x11.h"
#include "wk_NotatkaForm.h"
#include "wk_Przyciaganie.h"
#include "wk_Stos.h"
#include "wk_def.h"

#include <QRect>

#include <functional>

void TMainForm::Wiszki_Enum(const TWiszkaFormEnum &EnumProc, int Data)
{
    FPolecenia.Teraz(EnumProc, Data);
}

void TMainForm::Wiszki_EnumPorcjami(const TWiszkaFormEnum &EnumProc, int Data,
                                    std::function<TListaWiszek()> Wybierz)
{
    FPolecenia.Dodaj(EnumProc, Data, std::move(Wybierz));
}

void TMainForm::Wiszki_Zamknij()
{
    FZamykaniePrzerwane = false;
    Wiszki_Enum(std::bind_front(&TMainForm::Wiszka_DoClose, this), 0);
}

void TMainForm::Wiszki_ShowHide(bool AShow)
{
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoShowHide, this), AShow ? 1 : 0);
}

void TMainForm::Wiszki_PokazWszystkie(bool Podnies)
{
    if (!FWiszkiWidoczne)
        return;
    if (Podnies)
        Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoRestore, this), 0,
                            [this] { return Wiszki_DoPodniesienia(); });
    // Only the last note raised takes the focus: the stack ends the same, while a focus
    // change per note doubled the X server's and the window manager's work at start-up.
    Wiszki_EnumPorcjami([](TNotatkaForm *nf, int) { nf->activateWindow(); }, 0, [] {
        TListaWiszek otwarte = TEkran::Formy<TNotatkaForm>(false);
        otwarte.removeIf([](const TNotatkaForm *nf) { return nf->Ukryta(); });
        return otwarte.isEmpty() ? otwarte : TListaWiszek{otwarte.last()};
    });
}

TListaWiszek TMainForm::Wiszki_DoPodniesienia() const
{
    const TListaWiszek notatki = TEkran::Formy<TNotatkaForm>();
    const std::optional<QList<WId>> stos = StosOkienWX();
    if (!stos)
        return notatki;
    // Raising a hidden note shows nothing: the window manager stacks it when it is shown.
    TListaWiszek widoczne;
    QList<TStos::TOkno> okna;
    for (TNotatkaForm *nf : notatki)
        if (nf->isVisible() && nf->internalWinId()) {
            widoczne.append(nf);
            okna.append({nf->internalWinId(), nf->StayOnTop() ? 1 : 0});
        }
    // Notes shown a moment ago may not be stacked yet: on top, unless another program's
    // window is active (then the window manager may put them under it).
    const bool dopisz = !JestCudzeAktywneOknoWX().value_or(true);
    TListaWiszek wynik;
    for (qsizetype i : TStos::DoPodniesienia(*stos, okna, WarstwaWX, dopisz))
        wynik.append(widoczne.at(i));
    return wynik;
}

void TMainForm::Wiszki_AktualizujKonfig()
{
    TSlownik::Program().Ustaw(Konfig->SprawdzajPisownie(), Konfig->JezykPisowni());
    Wiszki_EnumPorcjami(std::bind_front(&TMainForm::Wiszka_DoOnKonfigZmiana, this), 0);
}

void TMainForm::Wiszka_DoClose(TNotatkaForm *nf, int)
{
    // A note that could not save stays open, and so do the notes after it: the user sees
    // the error at that note and can free space or copy the text before trying again.
    if (!FZamykaniePrzerwane)
        FZamykaniePrzerwane = !nf->Close();
}

void TMainForm::Wiszka_DoRestore(TNotatkaForm *nf, int)
{
    nf->raise();
}

void TMainForm::Wiszka_DoShowHide(TNotatkaForm *nf, int Data)
{
    // No map of a note shown, no unmap of one hidden; a note hidden by itself stays so.
    if (nf->isVisible() != (Data != 0) && !(Data != 0 && nf->Ukryta()))
        nf->setVisible(Data != 0);
}

void TMainForm::Wiszka_DoStayOnTop(TNotatkaForm *nf, int Data)
{
    nf->SetStayOnTop((Data & 0xFF) == 1);
}

void TMainForm::Wiszka_DoZlozona(TNotatkaForm *nf, int Data)
{
    nf->SetZlozona((Data & 0xFF) == 1);
}

void TMainForm::Wiszka_DoOnDeactivate(TNotatkaForm *nf, int)
{
    nf->MyOnDeactivate();
}

void TMainForm::Wiszka_DoOnKonfigZmiana(TNotatkaForm *nf, int)
{
    nf->MyOnKonfigZmiana();
}

// --- snapping ----------------------------------------------------------------------------

namespace {
// Every note in the order of the screen's forms, hidden ones too.
TListaWiszek NotatkiEkranu()
{
    return TEkran::Formy<TNotatkaForm>();
}

QRect Prostokat(const TNotatkaForm *nf)
{
    return {nf->pos(), nf->size()};
}
} // namespace

bool TMainForm::Wiszka_FormaJestSnap(int SrcTop, int SrcHeight, int SrcLeft, int SrcWidth,
                                     const TNotatkaForm *Frm, bool &SrcZGory, bool &SrcZLewKantu) const
{
    return TPrzyciaganie::JestSnap(SrcTop, SrcHeight, SrcLeft, SrcWidth, Prostokat(Frm), SrcZGory,
                                   SrcZLewKantu);
}

void TMainForm::Wiszka_ZrobSnap(TNotatkaForm *Src, int &sLeft, int &sTop)
{
    QList<QRect> inne;
    for (const TNotatkaForm *nf : NotatkiEkranu())
        if (nf != Src)
            inne.append(Prostokat(nf));
    TPrzyciaganie::ZrobSnap(Prostokat(Src), inne, sLeft, sTop);
}

void TMainForm::Wiszki_ListaSnap_Ustaw(TNotatkaForm *Src, TListaWiszek &lst)
{
    lst.clear();
    const TListaWiszek notatki = NotatkiEkranu();
    QList<QRect> prostokaty;
    for (const TNotatkaForm *nf : notatki)
        prostokaty.append(Prostokat(nf));
    const qsizetype src = notatki.indexOf(Src);
    if (src < 0)
        return;
    for (int i : TPrzyciaganie::Grupa(int(src), prostokaty))
        lst.append(notatki[i]);
}

void TMainForm::Wiszki_ListaSnap_Enum(TNotatkaForm *Src, const TWiszkaFormEnum &EnumProc, int Data)
{
    TListaWiszek lista;
    Wiszki_ListaSnap_Ustaw(Src, lista);
    for (TNotatkaForm *nf : lista)
        EnumProc(nf, Data);
}

void TMainForm::Wiszki_ListaSnap_Move(const TListaWiszek &lst, int AX, int AY)
{
    for (TNotatkaForm *nf : lst)
        nf->move(nf->x() + AX, nf->y() + AY);
}
