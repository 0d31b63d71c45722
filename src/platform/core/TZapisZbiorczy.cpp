#include "TZapisZbiorczy.h"

#include "ut_pliki.h"

#include <QFile>
#include <QTemporaryFile>

#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <utility>
#include <unistd.h>

namespace {
TZapisZbiorczy *biezacy = nullptr;
} // namespace

struct TZapisZbiorczy::TPlik {
    QByteArray bajty;
    mode_t tryb = 0;
    std::unique_ptr<QTemporaryFile> tymczasowy;
};

TZapisZbiorczy::TZapisZbiorczy()
{
    Q_ASSERT(!biezacy);
    biezacy = this;
}

TZapisZbiorczy::~TZapisZbiorczy()
{
    biezacy = nullptr;
    FPliki.clear();
    // The renames made meanwhile reach the disk before the program says it is done.
    for (const QString &folder : std::as_const(FFoldery))
        if (const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
}

TZapisZbiorczy *TZapisZbiorczy::Biezacy()
{
    return biezacy;
}

void TZapisZbiorczy::Przygotuj(const QString &sciezka, const QByteArray &bajty)
{
    if (FZsynchronizowane)
        return;
    struct stat st = {};
    const bool jest = ::lstat(QFile::encodeName(sciezka).constData(), &st) == 0;
    if (jest && S_ISDIR(st.st_mode))
        return;
    auto p = std::make_shared<TPlik>();
    p->bajty = bajty;
    // As ZapiszPlik gives it: an existing file keeps its permissions, a link gives way to a
    // file of the user's own.
    p->tryb = jest && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : TrybNowegoPliku();
    p->tymczasowy = std::make_unique<QTemporaryFile>(sciezka + QStringLiteral(".zapis-XXXXXX"));
    if (!p->tymczasowy->open() || p->tymczasowy->write(bajty) != bajty.size() || !p->tymczasowy->flush()
        || ::fchmod(p->tymczasowy->handle(), p->tryb) != 0)
        return;
    // On its way to the disk at once (no waiting): the syncs later find it written, and one
    // commit of the file system takes them all.
    ::sync_file_range(p->tymczasowy->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    // Named now (Qt makes it unnamed, gone once closed), then closed, so that a thousand notes
    // hold no thousand descriptors; reopened when taken.
    if (p->tymczasowy->fileName().isEmpty())
        return;
    p->tymczasowy->close();
    FPliki.insert(sciezka, std::move(p));
}

void TZapisZbiorczy::Synchronizuj()
{
    // The standard sync of each, all written first: the first one's commit takes in what the
    // others need, and they find it done.
    for (auto i = FPliki.begin(); i != FPliki.end();) {
        const int fd = ::open(QFile::encodeName((*i)->tymczasowy->fileName()).constData(), O_RDONLY | O_CLOEXEC);
        const bool udany = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        // A file whose data may not be down is never put in place: its save writes its own.
        i = udany ? std::next(i) : FPliki.erase(i);
    }
    FZsynchronizowane = true;
}

std::unique_ptr<QTemporaryFile> TZapisZbiorczy::Wez(const QString &sciezka, const QByteArray &bajty, mode_t tryb)
{
    if (!FZsynchronizowane)
        return nullptr;
    const std::shared_ptr<TPlik> p = FPliki.take(sciezka);
    if (!p || p->bajty != bajty || p->tryb != tryb || !p->tymczasowy->open())
        return nullptr;
    return std::move(p->tymczasowy);
}

void TZapisZbiorczy::Zanotuj(const QString &folder)
{
    if (!FFoldery.contains(folder))
        FFoldery.append(folder);
}
