// TMainForm: the notes folder: naming, opening and reading notes, and following what others
// (a sync engine, another computer) change in the folder while the program runs.
#include "wk_MainForm.h"

#include "TEkran.h"
#include "TKopiaRatunkowa.h"
#include "TObserwatorFolderu.h"
#include "TUzgadnianie.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"
#include "wk_Konflikty.h"
#include "wk_NotatkaForm.h"
#include "wk_sciezki.h"

#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSet>

#include <sys/stat.h>

namespace {
// How long a note file that does not read whole yet may stay unchanged before it opens all
// the same (damaged, as at start) or its note keeps what it has. A file still growing,
// however slowly, is waited for.
constexpr qint64 CzasBezZmian = 10000;
// How long one slice of arriving notes may open before the window manager and the user get
// their turn: many notes at once must not leave every window unanswering for seconds.
constexpr qint64 Porcja = 50;

// What a look at a note's two files sees without reading them: identity, size and times.
QByteArray wygladPlikow(const QString &plik)
{
    QByteArray wynik;
    for (const QString &p : {plik, PlikTresci(plik)}) {
        struct stat st = {};
        if (::lstat(QFile::encodeName(p).constData(), &st) == 0)
            for (const qint64 v : {qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                                   qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
                wynik.append(reinterpret_cast<const char *>(&v), sizeof v);
        wynik.append('|');
    }
    return wynik;
}

TNotatkaForm *NotatkaPliku(const QString &plik)
{
    for (TNotatkaForm *nf : TEkran::Formy<TNotatkaForm>(false))
        if (nf->Plik == plik)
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

TNotatkaForm *TMainForm::Wiszka_Nowa()
{
    return Wiszka_Otworz(Wiszka_PodajNazwePliku());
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

void TMainForm::Wiszki_Obserwuj()
{
    FObserwator = new TObserwatorFolderu(this);
    FObserwator->OnZmiany = [this](const QSet<QString> &nazwy, bool wszystko) {
        Wiszki_ZmianyWFolderze(nazwy, wszystko);
    };
    FObserwator->Obserwuj(KatalogWiszek(FKatalogProgramu));
    FPonownie.SetInterval(1000);
    FPonownie.OnTimer = [this] { Wiszki_ZmianyWFolderze({}, false); };
    FKolejne.SetInterval(1);
    FKolejne.OnTimer = [this] { Wiszki_OtworzKolejne(); };
}

void TMainForm::Wiszki_ZmianyWFolderze(const QSet<QString> &nazwy, bool wszystko)
{
    FPonownie.SetEnabled(false);
    // A folder removed elsewhere comes back at once: a note still holding text saves into it.
    const QString folder = UtworzKatalogWiszek(FKatalogProgramu);
    QStringList pliki;
    if (wszystko) {
        ListaPlikow(folder, QStringLiteral("*.wk"), pliki, false, false);
        for (const TNotatkaForm *nf : TEkran::Formy<TNotatkaForm>())
            if (!nf->Plik.isEmpty())
                pliki.append(nf->Plik);
    }
    bool kopie = wszystko;
    for (const QString &nazwa : nazwy) {
        if (!NazwaNotatki(nazwa))
            continue;
        // A body file is its note's.
        const qsizetype kropka = nazwa.lastIndexOf(u'.');
        pliki.append(folder + nazwa.left(kropka) + nazwa.mid(kropka, 3));
        kopie = kopie || !OryginalKopii(nazwa.left(kropka)).isEmpty();
    }
    if (kopie)
        pliki.append(UporzadkujKopieKonfliktu(folder));
    pliki.append(FOczekujace.keys());
    FDoOtwarcia += pliki;
    FDoOtwarcia.removeDuplicates();
    Wiszki_OtworzKolejne();
}

void TMainForm::Wiszki_OtworzKolejne()
{
    FKolejne.SetEnabled(false);
    const qint64 start = ZegarTimerow::Teraz();
    FCzytanie = true;
    qsizetype n = 0;
    while (n < FDoOtwarcia.size() && ZegarTimerow::Teraz() - start < Porcja)
        Wiszka_OtworzZFolderu(FDoOtwarcia.at(n++));
    FDoOtwarcia.remove(0, n);
    FCzytanie = false;
    FKolejne.SetEnabled(!FDoOtwarcia.isEmpty());
    FPonownie.SetEnabled(FDoOtwarcia.isEmpty() && !FOczekujace.isEmpty());
}

void TMainForm::Wiszka_OtworzZFolderu(const QString &APlik)
{
    const bool czytanie = std::exchange(FCzytanie, true);
    const qint64 teraz = ZegarTimerow::Teraz();
    TOczekujacy stan{wygladPlikow(APlik), teraz};
    if (const auto byl = FOczekujace.constFind(APlik); byl != FOczekujace.cend() && byl->Wyglad == stan.Wyglad)
        stan.OdZmiany = byl->OdZmiany;
    FOczekujace.remove(APlik);
    const bool ostatnia = teraz - stan.OdZmiany >= CzasBezZmian;
    if (TNotatkaForm *nf = NotatkaPliku(APlik)) {
        if (!nf->ZmianaNaDysku() && !ostatnia)
            FOczekujace.insert(APlik, stan);
    } else if (PlikDoCzytania(APlik)) {
        // A file that does not read whole is still being written; once it has stopped
        // changing it opens as a damaged one does at start.
        if (TUzgadnianie::PlikiGotowe(APlik) || ostatnia)
            Wiszka_Otworz(APlik);
        else
            FOczekujace.insert(APlik, stan);
    }
    FCzytanie = czytanie;
}
