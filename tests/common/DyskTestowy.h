#pragma once

// A disk of the test's own, for the file-system states a user meets: a small tmpfs that can
// be filled to the brim, folders on it mounted read-only, the machine's disk beside it as a
// second file system. It lives in a mount namespace of the process's own, so the machine
// never sees any of it and all of it goes with the process.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class TDyskTestowy final
{
public:
    // Enters the namespace: root's own mount namespace, or one inside a user namespace in
    // which the user keeps their uid. A user namespace is made only while the process has
    // one thread: call it before the application object exists.
    static bool WlasnaPrzestrzen()
    {
        const QByteArray uid = QByteArray::number(::getuid());
        const QByteArray gid = QByteArray::number(::getgid());
        if (::unshare(CLONE_NEWNS) != 0
            && (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !zapisz("/proc/self/setgroups", "deny")
                || !zapisz("/proc/self/uid_map", uid + ' ' + uid + " 1")
                || !zapisz("/proc/self/gid_map", gid + ' ' + gid + " 1")))
            return false;
        // Nothing mounted from here on may reach the machine's namespace.
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    // A tmpfs of kb kilobytes at Sciezka(), in a temporary folder on the machine's disk.
    explicit TDyskTestowy(int kb = 256)
    {
        const QByteArray opcje = "size=" + QByteArray::number(kb) + "k,mode=0755";
        if (FDir.isValid() && QDir().mkdir(Obok(QStringLiteral("dysk")))
            && ::mount("wiszka-test", QFile::encodeName(Sciezka()).constData(), "tmpfs", 0, opcje.constData()) == 0)
            FMontowania.append(Sciezka());
    }
    ~TDyskTestowy()
    {
        for (auto m = FMontowania.crbegin(); m != FMontowania.crend(); ++m)
            ::umount2(QFile::encodeName(*m).constData(), MNT_DETACH);
    }
    TDyskTestowy(const TDyskTestowy &) = delete;
    TDyskTestowy &operator=(const TDyskTestowy &) = delete;

    bool Gotowy() const { return !FMontowania.isEmpty(); }
    // The tmpfs, or a path on it.
    QString Sciezka(const QString &wzgledna = {}) const
    {
        return Obok(QStringLiteral("dysk")) + (wzgledna.isEmpty() ? QString() : u'/' + wzgledna);
    }
    // A path beside the tmpfs, on the machine's disk.
    QString Obok(const QString &wzgledna) const { return FDir.filePath(wzgledna); }

    // The folder becomes a read-only mount of its own.
    bool TylkoDoOdczytu(const QString &folder)
    {
        const QByteArray f = QFile::encodeName(folder);
        if (::mount(f.constData(), f.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        FMontowania.append(folder);
        return ::mount(nullptr, f.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    // Not one byte more fits on the tmpfs; a new folder or an empty file still does.
    bool Zapelnij() const
    {
        QFile f(Sciezka(QStringLiteral("wypelnienie")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray blok(4096, 'x');
        while (f.write(blok) > 0) {
        }
        while (f.write("x", 1) == 1) {
        }
        return true;
    }

    // Every file matching the mask, on the tmpfs and beside it, sorted.
    QStringList Znajdz(const QString &maska) const
    {
        QStringList pliki;
        QDirIterator it(FDir.path(), {maska}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            pliki.append(it.next());
        pliki.sort();
        return pliki;
    }

private:
    static bool zapisz(const char *plik, const QByteArray &tresc)
    {
        const int fd = ::open(plik, O_WRONLY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::write(fd, tresc.constData(), size_t(tresc.size())) == tresc.size();
        if (fd >= 0)
            ::close(fd);
        return ok;
    }

    QTemporaryDir FDir;
    QStringList FMontowania;
};
