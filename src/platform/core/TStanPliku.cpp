#include "TStanPliku.h"

#include "TOtwartyPlik.h"
#include "ut_pliki.h"

#include <QHashFunctions>

#include <sys/stat.h>

namespace {
qint64 nanosekundy(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::size_t skrot(const QByteArray &bajty)
{
    return qHashBits(bajty.constData(), size_t(bajty.size()), 0);
}
} // namespace

TStanPliku::TStanPliku(const struct stat &st, const QByteArray *bajty)
    : FJest(true), FZnanySkrot(bajty != nullptr), FUrzadzenie(st.st_dev), FWezel(st.st_ino),
      FRozmiar(st.st_size), FCzasZmiany(nanosekundy(st.st_mtim)), FCzasStanu(nanosekundy(st.st_ctim)),
      FSkrot(bajty ? skrot(*bajty) : 0)
{
}

TStanPliku TStanPliku::Odrzucony(const struct stat &st)
{
    TStanPliku stan(st, nullptr);
    stan.FOdrzucony = true;
    return stan;
}

bool TStanPliku::TeSameMetadane(const struct stat &st) const
{
    return FUrzadzenie == quint64(st.st_dev) && FWezel == quint64(st.st_ino) && FRozmiar == qint64(st.st_size)
           && FCzasZmiany == nanosekundy(st.st_mtim) && FCzasStanu == nanosekundy(st.st_ctim);
}

// Whether the entry as it is opened settles the comparison without reading: nothing there,
// a refused link, the very same metadata, or a change no equal bytes can undo.
std::optional<bool> TStanPliku::BezCzytania(const TOtwartyPlik &plik) const
{
    const struct stat &st = plik.Stan();
    if (st.st_mode == 0)
        return !FJest;
    if (!FJest || (plik.Wynik() == woOdrzucony) != FOdrzucony)
        return false;
    if (TeSameMetadane(st))
        return true;
    if (FOdrzucony || !FZnanySkrot || FRozmiar != qint64(st.st_size))
        return false;
    return std::nullopt;
}

bool TStanPliku::TeSameBajty(const QString &sciezka) const
{
    QByteArray bajty;
    return CzytajPlik(sciezka, bajty) == woOdczytany && skrot(bajty) == FSkrot;
}

bool TStanPliku::Aktualny(const QString &sciezka)
{
    // Looked at as it is read: a refused link is not followed here either.
    const TOtwartyPlik plik(sciezka);
    if (const std::optional<bool> wynik = BezCzytania(plik))
        return *wynik;
    if (!TeSameBajty(sciezka))
        return false;
    const struct stat &st = plik.Stan();
    FUrzadzenie = st.st_dev;
    FWezel = st.st_ino;
    FCzasZmiany = nanosekundy(st.st_mtim);
    FCzasStanu = nanosekundy(st.st_ctim);
    return true;
}

bool TStanPliku::TenSamWezel(const struct stat &st) const
{
    return FJest && FUrzadzenie == quint64(st.st_dev) && FWezel == quint64(st.st_ino);
}

bool TStanPliku::Trzyma(const QString &sciezka) const
{
    const TOtwartyPlik plik(sciezka);
    const struct stat &st = plik.Stan();
    // Bytes never read whole (too large, unreadable) are the same file left as it was; its
    // inode change time moves with the copy a save keeps of it, by a hard link.
    if (st.st_mode != 0 && FJest && !FOdrzucony && !FZnanySkrot)
        return plik.Wynik() != woOdrzucony && TenSamWezel(st) && FRozmiar == qint64(st.st_size)
               && FCzasZmiany == nanosekundy(st.st_mtim);
    // Equal times prove nothing else here: a writer may have kept them.
    if (st.st_mode == 0 || !FJest || FOdrzucony)
        return BezCzytania(plik).value_or(false);
    return plik.Wynik() == woOdczytany && TeSameBajty(sciezka);
}
