// TMainForm: the notes folder: naming, opening and reading its notes (what others change in
// it is TZmianyFolderu's).
#include "wk_MainForm.h"

#include "TEkran.h"
#include "TKopiaRatunkowa.h"
#include "TTekstTresci.h"
#include "VxLabel.h"
#include "ut_pliki.h"
#include "wk_Konflikty.h"
#include "wk_NotatkaForm.h"
#include "wk_sciezki.h"

#include <QFileInfo>
#include <QPoint>
#include <QSet>

QString TMainForm::Wiszka_PodajNazwePliku() const
{
    const QString folder = UtworzKatalogWiszek(FKatalogProgramu);
    // A note whose file was just deleted elsewhere still holds its name until it closes.
    QSet<QString> zajete;
    for (const TNotatkaForm *nf : TEkran::Formy<TNotatkaForm>(false))
        zajete.insert(nf->Plik);
    for (int n = 0;; ++n) {
        const QString kandydat =
            folder + QStringLiteral("%1.wk").arg(n, 4, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(kandydat) && !zajete.contains(kandydat))
            return kandydat;
    }
}

int TMainForm::Wiszka_Numer(const QString &APlik)
{
    bool liczba = false;
    const int numer = QFileInfo(APlik).completeBaseName().toInt(&liczba);
    return liczba && numer >= 0 ? numer : -1;
}

TNotatkaForm *TMainForm::Wiszka_Otworz(const QString &APlik)
{
    TNotatkaForm *nf = TNotatkaForm::Otworz(APlik);
    // At start-up the notes appear without taking the focus one after another: every
    // activation makes Qt, the X server and the window manager walk all their windows.
    // Wiszki_PokazWszystkie then activates the last one, as the focus would have ended.
    nf->setAttribute(Qt::WA_ShowWithoutActivating, FCzytanie);
    // A note arriving while all are hidden stays hidden; showing them all reads it then.
    if (FWiszkiWidoczne || !FCzytanie)
        nf->PokazPrzeczytana();
    return nf;
}

void TMainForm::Wiszka_OtworzZnaleziona(const QString &APlik)
{
    const bool czytanie = std::exchange(FCzytanie, true);
    Wiszka_Otworz(APlik);
    FCzytanie = czytanie;
}

TNotatkaForm *TMainForm::Wiszka_Nowa()
{
    return Wiszka_Otworz(Wiszka_PodajNazwePliku());
}

TNotatkaForm *TMainForm::Wiszka_NowaZTekstem(const QString &tekst)
{
    const QString tresc = TTekstTresci::ZCRLF(tekst);
    if (TTekstTresci::DoPliku(tresc).size() > NajwiekszyPlik)
        return nullptr;
    TNotatkaForm *nf = Wiszka_Nowa();
    nf->lTresc->SetCaption(tresc);
    nf->MyOnKonfigZmiana();
    nf->Zapisz();
    return nf;
}

bool TMainForm::PokazWiszke(int numer)
{
    for (TNotatkaForm *nf : TEkran::Formy<TNotatkaForm>(false))
        if (Wiszka_Numer(nf->Plik) == numer) {
            nf->Przywolaj();
            return true;
        }
    return false;
}

void TMainForm::Wiszki_Czytaj()
{
    const QString folder = UtworzKatalogWiszek(FKatalogProgramu);
    UporzadkujKopieKonfliktu(folder);
    QStringList pliki;
    ListaPlikow(folder, QStringLiteral("*.wk"), pliki, false, false);
    FCzytanie = true;
    for (const QString &plik : pliki)
        Wiszka_Otworz(plik);
    FCzytanie = false;
}

void TMainForm::Wiszki_Przywroc()
{
    for (const QString &kopia : TKopiaRatunkowa::Znalezione()) {
        const QString plik = Wiszka_PodajNazwePliku();
        if (!TKopiaRatunkowa::Przywroc(kopia, plik))
            continue;
        // Beside the version its folder kept, which it would hide exactly: as a note that
        // parts from another version, 20 px lower right.
        TNotatkaForm *nf = Wiszka_Otworz(plik);
        nf->move(nf->pos() + QPoint(20, 20));
        nf->Zapisz();
    }
}

void TMainForm::Wiszki_ZmianyWFolderze(const QSet<QString> &nazwy, bool wszystko)
{
    FZmiany.Zmiany(nazwy, wszystko);
}

void TMainForm::Wiszka_OtworzZFolderu(const QString &APlik)
{
    FZmiany.Zobacz(APlik);
}
