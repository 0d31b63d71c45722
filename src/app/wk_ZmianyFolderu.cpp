#include "wk_ZmianyFolderu.h"

#include "TEkran.h"
#include "TObserwatorFolderu.h"
#include "TUzgadnianie.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"
#include "wk_Konflikty.h"
#include "wk_NotatkaForm.h"
#include "wk_sciezki.h"

#include <QFile>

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

TZmianyFolderu::TZmianyFolderu(const QString &katalogProgramu, std::function<void(const QString &)> Otworz)
    : FKatalogProgramu(katalogProgramu), FOtworz(std::move(Otworz))
{
    FPonownie.SetInterval(1000);
    FPonownie.OnTimer = [this] { Zmiany({}, false); };
    FKolejne.SetInterval(1);
    FKolejne.OnTimer = [this] { otworzKolejne(); };
}

void TZmianyFolderu::Obserwuj(QObject *wlasciciel)
{
    FObserwator = new TObserwatorFolderu(wlasciciel);
    FObserwator->OnZmiany = [this](const QSet<QString> &nazwy, bool wszystko) { Zmiany(nazwy, wszystko); };
    FObserwator->Obserwuj(KatalogWiszek(FKatalogProgramu));
}

void TZmianyFolderu::Zmiany(const QSet<QString> &nazwy, bool wszystko)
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
    otworzKolejne();
}

void TZmianyFolderu::otworzKolejne()
{
    FKolejne.SetEnabled(false);
    const qint64 start = ZegarTimerow::Teraz();
    qsizetype n = 0;
    while (n < FDoOtwarcia.size() && ZegarTimerow::Teraz() - start < Porcja)
        Zobacz(FDoOtwarcia.at(n++));
    FDoOtwarcia.remove(0, n);
    FKolejne.SetEnabled(!FDoOtwarcia.isEmpty());
    FPonownie.SetEnabled(FDoOtwarcia.isEmpty() && !FOczekujace.isEmpty());
}

void TZmianyFolderu::Zobacz(const QString &APlik)
{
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
            FOtworz(APlik);
        else
            FOczekujace.insert(APlik, stan);
    }
}

void TZmianyFolderu::Wstrzymaj()
{
    FKolejne.SetEnabled(false);
}

void TZmianyFolderu::Wznow()
{
    FKolejne.SetEnabled(!FDoOtwarcia.isEmpty());
}
