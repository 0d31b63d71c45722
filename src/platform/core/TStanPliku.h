#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

struct stat;
class TOtwartyPlik;

// What a file held when this program last read or wrote it: enough to tell later whether
// someone else (a sync engine, another computer) has changed it since.
class TStanPliku final
{
public:
    // No file at the path.
    TStanPliku() = default;
    // The file behind st, which held bajty; without bajty only its times and size are known.
    TStanPliku(const struct stat &st, const QByteArray *bajty);
    // An entry that is never read (a link out of its folder, say), st being its own.
    static TStanPliku Odrzucony(const struct stat &st);

    bool Jest() const { return FJest; }
    // Whether the file at sciezka still holds what this state describes. A file only touched
    // or written again with the same bytes counts as unchanged, and the state takes its new
    // times, so the next look needs no read. A refused entry is unchanged while it is
    // refused still and the entry itself is as it was; what it leads to is never looked at.
    bool Aktualny(const QString &sciezka);
    // Whether the file at sciezka holds what this state describes, its bytes compared where
    // they are known (a writer may keep the times); changes nothing.
    bool Trzyma(const QString &sciezka) const;
    // The same file, not one put in its place.
    bool TenSamWezel(const struct stat &st) const;

private:
    bool TeSameMetadane(const struct stat &st) const;
    std::optional<bool> BezCzytania(const TOtwartyPlik &plik) const;
    bool TeSameBajty(const QString &sciezka) const;

    bool FJest = false;
    bool FZnanySkrot = false;
    bool FOdrzucony = false;
    quint64 FUrzadzenie = 0;
    quint64 FWezel = 0;
    qint64 FRozmiar = 0;
    qint64 FCzasZmiany = 0; // nanoseconds
    // The inode change time, which no one can set back: a rewrite that keeps the size and
    // puts the old modification time back still shows in it.
    qint64 FCzasStanu = 0;
    std::size_t FSkrot = 0;
};
