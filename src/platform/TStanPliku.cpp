/*
 * Remembers a file by device, inode, size and the times of its last content and status change,
 * plus a hash of its bytes when they are known. Aktualny compares this metadata first. Only when
 * it differs and the size is still the same does it read the file and compare hashes.
 */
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

// Has no hash, so only unchanged metadata can confirm such a state later.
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

bool TStanPliku::Aktualny(const QString &sciezka)
{
    // Looked at as it is read: a refused link is not followed here either.
    const TOtwartyPlik plik(sciezka);
    const struct stat &st = plik.Stan();
    // Mode 0 stands for no file, which matches only a state that recorded none.
    if (st.st_mode == 0)
        return !FJest;
    // A file refused then but not now, or the reverse, counts as changed whatever its metadata.
    if (!FJest || (plik.Wynik() == woOdrzucony) != FOdrzucony)
        return false;
    if (TeSameMetadane(st))
        return true;
    if (FOdrzucony || !FZnanySkrot || FRozmiar != qint64(st.st_size))
        return false;
    QByteArray bajty;
    if (CzytajPlik(sciezka, bajty) != woOdczytany || skrot(bajty) != FSkrot)
        return false;
    FUrzadzenie = st.st_dev;
    FWezel = st.st_ino;
    FCzasZmiany = nanosekundy(st.st_mtim);
    FCzasStanu = nanosekundy(st.st_ctim);
    return true;
}
