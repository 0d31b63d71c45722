/*
 * Gathers inotify events for one folder and hands them on as a single set of names. The notifier
 * fires when the descriptor is readable, the reader drains it into FNazwy and FWszystko and
 * restarts the timer, and the timer's end delivers both and empties them. Obserwuj opens the
 * descriptor once and reuses it on later calls.
 */
#include "TObserwatorFolderu.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
// Written in place, replaced by a rename, created, removed, touched; the folder itself going.
constexpr quint32 zdarzenia = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE
                              | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
} // namespace

TObserwatorFolderu::TObserwatorFolderu(QObject *parent)
    : QObject(parent)
{
    FCisza.SetInterval(Cisza);
    FCisza.OnTimer = [this] { Zglos(); };
}

TObserwatorFolderu::~TObserwatorFolderu()
{
    if (FFd >= 0)
        ::close(FFd);
}

bool TObserwatorFolderu::Obserwuj(const QString &folder)
{
    FFolder = folder;
    if (FFd < 0) {
        FFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (FFd < 0)
            return false;
        FPowiadamiacz = new QSocketNotifier(FFd, QSocketNotifier::Read, this);
        connect(FPowiadamiacz, &QSocketNotifier::activated, this, [this] { CzytajZdarzenia(); });
    }
    return ::inotify_add_watch(FFd, QFile::encodeName(folder).constData(), zdarzenia | IN_ONLYDIR) >= 0;
}

void TObserwatorFolderu::CzytajZdarzenia()
{
    alignas(inotify_event) char bufor[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(FFd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        // The descriptor is non-blocking, so an empty queue ends the loop with an error instead of
        // stalling the UI thread.
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n;) {
            const auto *z = reinterpret_cast<const inotify_event *>(bufor + i);
            if (z->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
                FWszystko = true;
            else if (z->len > 0)
                FNazwy.insert(QFile::decodeName(z->name));
            // Records vary in length: a 16-byte header with len 32 puts the next one 48 bytes on.
            i += ssize_t(sizeof(inotify_event) + z->len);
        }
    }
    // Every event starts the quiet period afresh.
    FCisza.SetEnabled(false);
    FCisza.SetEnabled(true);
}

void TObserwatorFolderu::Zglos()
{
    FCisza.SetEnabled(false);
    // Emptied before OnZmiany runs, so names noted from here on belong to the next report.
    const QSet<QString> nazwy = std::exchange(FNazwy, {});
    const bool wszystko = std::exchange(FWszystko, false);
    if (OnZmiany)
        OnZmiany(nazwy, wszystko);
    // A folder that went away and is back (made again by the next save) is watched anew.
    if (wszystko)
        Obserwuj(FFolder);
}
