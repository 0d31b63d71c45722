// TMainForm: the notes folder: naming, opening and reading notes, and following what others
// (a sync engine, another computer) change in the folder while the program runs.
#include "wk_MainForm.h"

#include "TEkran.h"
#include "TObserwatorFolderu.h"
#include "ut_pliki.h"
#include "wk_NotatkaForm.h"
#include "wk_sciezki.h"

#include <QFileInfo>
#include <QSet>

namespace {
// How often a note file that does not read whole yet is looked at again before it opens
// all the same (damaged, as at start) or its note keeps what it has.
constexpr int ProbyOtwarcia = 10;

TNotatkaForm *NotatkaPliku(const QString &plik)
{
    for (TForm *f : TEkran::Forms())
        if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Zwalniany() && nf->Plik == plik)
            return nf;
    return nullptr;
}

// A note file or its body file; a sync engine's temporary files never are.
bool NazwaNotatki(const QString &nazwa)
{
    if (nazwa.startsWith(QLatin1String(".syncthing.")) || nazwa.startsWith(QLatin1String("~syncthing~")))
        return false;
    return nazwa.endsWith(QLatin1String(".wk"), Qt::CaseInsensitive)
           || nazwa.endsWith(QLatin1String(".wkt"), Qt::CaseInsensitive);
}
} // namespace

QString TMainForm::Wiszka_PodajNazwePliku() const
{
    const QString folder = KatalogWiszek(FKatalogProgramu);
    // A note whose file was just deleted elsewhere still holds its name until it closes.
    QSet<QString> zajete;
    for (TForm *f : TEkran::Forms())
        if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Zwalniany())
            zajete.insert(nf->Plik);
    for (int n = 0;; ++n) {
        const QString kandydat =
            folder + QStringLiteral("%1.wk").arg(n, 4, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(kandydat) && !zajete.contains(kandydat))
            return kandydat;
    }
}

TNotatkaForm *TMainForm::Wiszka_Otworz(const QString &APlik)
{
    // Owned by the application: a top-level window, freed after it closes.
    auto *nf = new TNotatkaForm();
    nf->Plik = APlik;
    nf->Czytaj();
    if (!APlik.isEmpty() && !QFileInfo::exists(APlik))
        nf->Zapisz();
    // At start-up the notes appear without taking the focus one after another: every
    // activation makes Qt, the X server and the window manager walk all their windows.
    // Wiszki_PokazWszystkie then activates the last one, as the focus would have ended.
    nf->setAttribute(Qt::WA_ShowWithoutActivating, FCzytanie);
    // A note arriving while all are hidden stays hidden; showing them all reads it then.
    if (FWiszkiWidoczne || !FCzytanie)
        nf->PokazPrzeczytana();
    return nf;
}

TNotatkaForm *TMainForm::Wiszka_Nowa()
{
    return Wiszka_Otworz(Wiszka_PodajNazwePliku());
}

void TMainForm::Wiszki_Czytaj()
{
    QStringList pliki;
    ListaPlikow(KatalogWiszek(FKatalogProgramu), QStringLiteral("*.wk"), pliki, false, false);
    FCzytanie = true;
    for (const QString &plik : pliki)
        Wiszka_Otworz(plik);
    FCzytanie = false;
}

void TMainForm::Wiszki_Obserwuj()
{
    FObserwator = new TObserwatorFolderu(this);
    FObserwator->OnZmiany = [this](const QSet<QString> &nazwy, bool wszystko) {
        Wiszki_ZmianyWFolderze(nazwy, wszystko);
    };
    FObserwator->Obserwuj(KatalogWiszek(FKatalogProgramu));
    FPonownie.SetInterval(1000);
    FPonownie.OnTimer = [this] { Wiszki_ZmianyWFolderze({}, false); };
}

void TMainForm::Wiszki_ZmianyWFolderze(const QSet<QString> &nazwy, bool wszystko)
{
    FPonownie.SetEnabled(false);
    const QString folder = KatalogWiszek(FKatalogProgramu);
    QStringList pliki;
    if (wszystko) {
        ListaPlikow(folder, QStringLiteral("*.wk"), pliki, false, false);
        for (TForm *f : TEkran::Forms())
            if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Plik.isEmpty())
                pliki.append(nf->Plik);
    }
    for (const QString &nazwa : nazwy) {
        if (!NazwaNotatki(nazwa))
            continue;
        // A body file is its note's.
        const qsizetype kropka = nazwa.lastIndexOf(u'.');
        pliki.append(folder + nazwa.left(kropka) + nazwa.mid(kropka, 3));
    }
    pliki.append(FOczekujace.keys());
    pliki.removeDuplicates();
    FCzytanie = true;
    for (const QString &plik : std::as_const(pliki))
        Wiszka_OtworzZFolderu(plik);
    FCzytanie = false;
    FPonownie.SetEnabled(!FOczekujace.isEmpty());
}

void TMainForm::Wiszka_OtworzZFolderu(const QString &APlik)
{
    const bool czytanie = std::exchange(FCzytanie, true);
    const int proba = FOczekujace.take(APlik) + 1;
    const bool ostatnia = proba >= ProbyOtwarcia;
    if (TNotatkaForm *nf = NotatkaPliku(APlik)) {
        if (!nf->ZmianaNaDysku() && !ostatnia)
            FOczekujace.insert(APlik, proba);
    } else if (PlikDoCzytania(APlik)) {
        // A file that does not read whole is still being written; in the end it opens as
        // a damaged one does at start.
        if (TNotatkaForm::PlikiGotowe(APlik) || ostatnia)
            Wiszka_Otworz(APlik);
        else
            FOczekujace.insert(APlik, proba);
    }
    FCzytanie = czytanie;
}
