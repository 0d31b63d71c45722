#include "TOtwartyPlik.h"

#include "TBladSystemu.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {
// Non-blocking, so a fifo put in a file's place meanwhile is passed over, not waited for.
constexpr int Flagi = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;

// The kernel makes up what the files of these hold as they are read: this machine's state,
// never a note, and no size stat() gives is true of them.
bool naDysku(int fd)
{
    struct statfs fs = {};
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case BPF_FS_MAGIC:
    case BINFMTFS_MAGIC:
    case NSFS_MAGIC:
    case RDTGROUP_SUPER_MAGIC:
    case OPENPROM_SUPER_MAGIC:
    case USBDEVICE_SUPER_MAGIC:
        return false;
    default:
        return true;
    }
}

// The path with every link in it resolved; empty when it cannot be, errno telling why.
QByteArray rozwiazana(const QByteArray &sciezka)
{
    char *r = ::realpath(sciezka.constData(), nullptr);
    if (!r)
        return {};
    QByteArray wynik(r);
    std::free(r);
    return wynik;
}

QByteArray folderWpisu(const QByteArray &nazwa)
{
    const qsizetype slash = nazwa.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : nazwa.left(slash);
}
} // namespace

TOtwartyPlik::TOtwartyPlik(const QString &sciezka)
{
    Otworz(QFile::encodeName(sciezka));
}

TOtwartyPlik::~TOtwartyPlik()
{
    if (FFd >= 0)
        ::close(FFd);
}

void TOtwartyPlik::Nieudany(int blad)
{
    if (blad == ENOENT || blad == ENOTDIR) {
        FStan = {};
        FWynik = woBrak;
        return;
    }
    FWynik = woNieczytelny;
    FBlad = TBladSystemu::Opis(blad);
}

QByteArray TOtwartyPlik::CelLinku(const QByteArray &nazwa)
{
    const QByteArray cel = rozwiazana(nazwa);
    if (cel.isEmpty()) {
        if (errno == ELOOP)
            FWynik = woOdrzucony;
        else
            Nieudany(errno);
        return {};
    }
    // The folder as the link sees it: the notes folder may itself be reached through a link.
    QByteArray folder = rozwiazana(folderWpisu(nazwa));
    if (folder.isEmpty()) {
        Nieudany(errno);
        return {};
    }
    if (!folder.endsWith('/'))
        folder += '/';
    if (!cel.startsWith(folder)) {
        FWynik = woOdrzucony;
        return {};
    }
    return cel;
}

void TOtwartyPlik::Otworz(const QByteArray &nazwa)
{
    struct stat wpis = {};
    if (::lstat(nazwa.constData(), &wpis) != 0)
        return Nieudany(errno);
    // Until its target is let in, what is known is the link itself.
    FStan = wpis;
    QByteArray plik = nazwa;
    if (S_ISLNK(wpis.st_mode)) {
        plik = CelLinku(nazwa);
        if (plik.isEmpty())
            return;
        if (::lstat(plik.constData(), &wpis) != 0)
            return Nieudany(errno);
    }
    if (S_ISDIR(wpis.st_mode)) {
        FStan = {};
        FWynik = woBrak;
        return;
    }
    // Looked at before opening: opening a device may already do something.
    if (!S_ISREG(wpis.st_mode)) {
        FStan = wpis;
        FWynik = woNieczytelny;
        FBlad = QStringLiteral("not a regular file");
        return;
    }
    FFd = ::open(plik.constData(), Flagi);
    if (FFd < 0) {
        // Replaced by a link since it was looked at: that link is not followed.
        if (errno == ELOOP)
            FWynik = woOdrzucony;
        else
            Nieudany(errno);
        return;
    }
    struct stat otwarty = {};
    if (::fstat(FFd, &otwarty) != 0 || !S_ISREG(otwarty.st_mode)) {
        FWynik = woNieczytelny;
        FBlad = QStringLiteral("not a regular file");
    } else if (!naDysku(FFd)) {
        FWynik = woOdrzucony;
    } else {
        FStan = otwarty;
        FWynik = woOdczytany;
        return;
    }
    ::close(FFd);
    FFd = -1;
}
