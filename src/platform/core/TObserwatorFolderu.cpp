/*
 * Turns inotify events, or differences between two listings of a folder, into one batched change
 * report. Obserwuj picks the source: a watch on the folder, a watch on its parent while the folder
 * is missing, or a polling timer. CzytajZdarzenia and Odpytaj both only collect into FNazwy (the
 * former also sets FWszystko) and start FCisza; Zglos empties them and calls OnZmiany. Watch
 * descriptors of -1 mean no watch, and a successful DodajObserwacje ends both polling and the
 * parent's watch.
 */
#include "TObserwatorFolderu.h"

#include "TBladSystemu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// The errno of the failed attempt decides what follows: ENOENT or ENOTDIR leads to the parent's
// watch, anything else, such as ENOSPC when the watches are used up, to polling. The descriptor is
// opened once and kept for later calls.
bool TObserwatorFolderu::Obserwuj(const QString &folder)
{
    FFolder = folder;
    if (FFd < 0) {
        FFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (FFd >= 0) {
            FPowiadamiacz = new QSocketNotifier(FFd, QSocketNotifier::Read, this);
            connect(FPowiadamiacz, &QSocketNotifier::activated, this, [this] { CzytajZdarzenia(); });
        }
    }
    if (DodajObserwacje())
        return true;
    // A folder that does not exist (yet) is no reason to poll: its parent tells when it comes.
    if (FFd >= 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (FWdRodzica < 0)
            FWdRodzica = ::inotify_add_watch(FFd, QFile::encodeName(QFileInfo(QDir::cleanPath(FFolder)).path()).constData(),
                                             IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
        // Made between the first try and the parent's watch.
        return DodajObserwacje();
    }
    if (!FOdpytanie.Enabled()) {
        static bool powiedziane = false;
        if (!std::exchange(powiedziane, true)) {
            // Without its final stop, inside the sentence.
            const QString powod = TBladSystemu::Opis(errno).chopped(1);
            std::fprintf(stderr, "wiszka: %s\n",
                         qPrintable(tr("Nie można obserwować folderu wiszek (%1); będzie sprawdzany co %2 s.")
                                        .arg(powod)
                                        .arg(Odpytanie / 1000)));
        }
        // The starting point for comparison, so the first poll reports only what changed since
        // now.
        FSpis = Spis();
        FOdpytanie.SetInterval(Odpytanie);
        FOdpytanie.OnTimer = [this] { Odpytaj(); };
        FOdpytanie.SetEnabled(true);
    }
    return false;
}

bool TObserwatorFolderu::DodajObserwacje()
{
    // errno stays as inotify_init1 left it, for Obserwuj to read.
    if (FFd < 0)
        return false;
    // On failure FWd becomes -1, so late events of an earlier watch match nothing.
    FWd = ::inotify_add_watch(FFd, QFile::encodeName(FFolder).constData(), zdarzenia | IN_ONLYDIR);
    if (FWd < 0)
        return false;
    FOdpytanie.SetEnabled(false);
    if (FWdRodzica >= 0)
        ::inotify_rm_watch(FFd, std::exchange(FWdRodzica, -1));
    return true;
}

QHash<QString, QByteArray> TObserwatorFolderu::Spis() const
{
    QHash<QString, QByteArray> spis;
    const QByteArray folder = QFile::encodeName(FFolder);
    DIR *d = ::opendir(folder.constData());
    // An unreadable folder gives an empty listing, which Odpytaj reports as every known name gone.
    if (!d)
        return spis;
    while (const dirent *w = ::readdir(d)) {
        struct stat st = {};
        if (::fstatat(::dirfd(d), w->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
            continue;
        // Raw bytes of six 64-bit numbers, compared only within this process. The ctime shows a
        // rewrite that kept size and mtime.
        QByteArray opis;
        for (const qint64 v : {qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
                               qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
            opis.append(reinterpret_cast<const char *>(&v), sizeof v);
        spis.insert(QFile::decodeName(w->d_name), opis);
    }
    ::closedir(d);
    return spis;
}

void TObserwatorFolderu::Odpytaj()
{
    // A new name has no old entry, and the empty value found for it differs from any 48-byte
    // description.
    const QHash<QString, QByteArray> spis = Spis();
    for (auto i = spis.cbegin(); i != spis.cend(); ++i)
        if (FSpis.value(i.key()) != i.value())
            FNazwy.insert(i.key());
    for (auto i = FSpis.cbegin(); i != FSpis.cend(); ++i)
        if (!spis.contains(i.key()))
            FNazwy.insert(i.key());
    FSpis = spis;
    if (!FNazwy.isEmpty() && !FCisza.Enabled())
        FCisza.SetEnabled(true);
}

void TObserwatorFolderu::CzytajZdarzenia()
{
    // The kernel hands over whole events only, so none is split between two reads.
    alignas(inotify_event) char bufor[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(FFd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n;) {
            const auto *z = reinterpret_cast<const inotify_event *>(bufor + i);
            // An overflow event carries wd -1, which would equal an unset FWdRodzica without the
            // second test.
            if (z->wd == FWdRodzica && FWdRodzica >= 0) {
                // The folder is back: watched again, and everything in it is new.
                if (z->len > 0 && QFile::decodeName(z->name) == QFileInfo(QDir::cleanPath(FFolder)).fileName() && DodajObserwacje())
                    FWszystko = true;
            } else if (z->mask & IN_Q_OVERFLOW || (z->wd == FWd && z->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))) {
                FWszystko = true;
            } else if (z->wd == FWd && z->len > 0) {
                FNazwy.insert(QFile::decodeName(z->name));
            }
            // len counts the padding after the name: "0003.wk" takes 16 bytes, so the step is 16 +
            // 16 = 32.
            i += ssize_t(sizeof(inotify_event) + z->len);
        }
    }
    // Every event starts the quiet period afresh.
    FCisza.SetEnabled(false);
    FCisza.SetEnabled(true);
}

// Events at 0, 200 and 400 ms give one report at about 700 ms.
void TObserwatorFolderu::Zglos()
{
    FCisza.SetEnabled(false);
    // Emptied before the callback, so names noted while it runs go into the next report.
    const QSet<QString> nazwy = std::exchange(FNazwy, {});
    const bool wszystko = std::exchange(FWszystko, false);
    if (OnZmiany)
        OnZmiany(nazwy, wszystko);
    // A folder that went away is watched anew: at once when it is back already, else from its return.
    if (wszystko && FWdRodzica < 0)
        Obserwuj(FFolder);
}
