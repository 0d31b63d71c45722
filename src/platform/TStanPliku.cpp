#include "TStanPliku.h"

#include "ut_pliki.h"

#include <QFile>
#include <QHashFunctions>

#include <sys/stat.h>

namespace {
qint64 czasZmiany(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::size_t skrot(const QByteArray &bajty)
{
    return qHashBits(bajty.constData(), size_t(bajty.size()), 0);
}
} // namespace

TStanPliku::TStanPliku(const struct stat &st, const QByteArray *bajty)
    : FJest(true), FZnanySkrot(bajty != nullptr), FUrzadzenie(st.st_dev), FWezel(st.st_ino),
      FRozmiar(st.st_size), FCzasZmiany(czasZmiany(st)), FSkrot(bajty ? skrot(*bajty) : 0)
{
}

bool TStanPliku::TeSameMetadane(const struct stat &st) const
{
    return FUrzadzenie == quint64(st.st_dev) && FWezel == quint64(st.st_ino)
           && FRozmiar == qint64(st.st_size) && FCzasZmiany == czasZmiany(st);
}

bool TStanPliku::Aktualny(const QString &sciezka)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(sciezka).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return !FJest;
    if (!FJest)
        return false;
    if (TeSameMetadane(st))
        return true;
    if (!FZnanySkrot || FRozmiar != qint64(st.st_size))
        return false;
    QByteArray bajty;
    if (CzytajPlik(sciezka, bajty) != woOdczytany || skrot(bajty) != FSkrot)
        return false;
    FUrzadzenie = st.st_dev;
    FWezel = st.st_ino;
    FCzasZmiany = czasZmiany(st);
    return true;
}

bool TStanPliku::TenSamWezel(const struct stat &st) const
{
    return FJest && FUrzadzenie == quint64(st.st_dev) && FWezel == quint64(st.st_ino);
}

bool TStanPliku::Trzyma(const QString &sciezka) const
{
    struct stat st = {};
    if (::stat(QFile::encodeName(sciezka).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return !FJest;
    if (!FJest)
        return false;
    if (!FZnanySkrot)
        return TeSameMetadane(st);
    QByteArray bajty;
    return CzytajPlik(sciezka, bajty) == woOdczytany && skrot(bajty) == FSkrot;
}
