#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

struct stat;

// What a file held when this program last read or wrote it: enough to tell later whether
// someone else (a sync engine, another computer) has changed it since.
class TStanPliku final
{
public:
    // No file at the path.
    TStanPliku() = default;
    // The file behind st, which held bajty; without bajty only its times and size are known.
    TStanPliku(const struct stat &st, const QByteArray *bajty);

    bool Jest() const { return FJest; }
    // Whether the file at sciezka still holds what this state describes. A file only touched
    // or written again with the same bytes counts as unchanged, and the state takes its new
    // times, so the next look needs no read.
    bool Aktualny(const QString &sciezka);
    // Whether the file at sciezka holds what this state describes, its bytes compared where
    // they are known (a writer may keep the times); changes nothing.
    bool Trzyma(const QString &sciezka) const;
    // The same file, not one put in its place.
    bool TenSamWezel(const struct stat &st) const;

private:
    bool TeSameMetadane(const struct stat &st) const;

    bool FJest = false;
    bool FZnanySkrot = false;
    quint64 FUrzadzenie = 0;
    quint64 FWezel = 0;
    qint64 FRozmiar = 0;
    qint64 FCzasZmiany = 0; // nanoseconds
    std::size_t FSkrot = 0;
};
