#pragma once

#include "ut_pliki.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// A file of a folder that other computers write (the notes folder, shared through a sync
// engine), opened for reading. A link is followed only to a file inside the link's own
// folder, so a link to ~/.bashrc or /proc/self/environ brings nothing of this machine
// into a note; nothing but a regular file on a disk is opened, and nothing blocks.
class TOtwartyPlik final
{
public:
    explicit TOtwartyPlik(const QString &sciezka);
    ~TOtwartyPlik();
    TOtwartyPlik(const TOtwartyPlik &) = delete;
    TOtwartyPlik &operator=(const TOtwartyPlik &) = delete;

    // woOdczytany: open on a regular file (Fd, else -1), nothing read yet; woBrak: nothing there, a
    // dangling link or a folder; woNieczytelny: no regular file, or it would not open
    // (Blad); woOdrzucony: a link out of its folder or in a loop, or a file on no disk.
    TWynikOdczytu Wynik() const { return FWynik; }
    int Fd() const { return FFd; }
    // The opened file's; for woOdrzucony and woNieczytelny the entry's own (lstat), for
    // woBrak none (st_mode 0).
    const struct stat &Stan() const { return FStan; }
    const QString &Blad() const { return FBlad; }

private:
    void Otworz(const QByteArray &nazwa);
    // The file a link leads to, when it lies inside the link's folder; else empty, with
    // the result set.
    QByteArray CelLinku(const QByteArray &nazwa);
    void Nieudany(int blad);

    TWynikOdczytu FWynik = woBrak;
    int FFd = -1;
    struct stat FStan = {};
    QString FBlad;
};
