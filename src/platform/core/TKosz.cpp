#include "TKosz.h"

#include "TBladSystemu.h"
#include "Zegar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the folder (0700) unless it is there; true when a folder is there now. A trash on
// another file system must be no link and the user's own, or anyone could read what goes in.
bool folder(const QByteArray &sciezka, bool wlasny, int &kod)
{
    if (::mkdir(sciezka.constData(), 0700) == 0)
        return true;
    kod = errno;
    struct stat st = {};
    if (kod != EEXIST)
        return false;
    if ((wlasny ? ::lstat(sciezka.constData(), &st) : ::stat(sciezka.constData(), &st)) != 0) {
        kod = errno;
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        kod = ENOTDIR;
        return false;
    }
    if (wlasny && st.st_uid != ::getuid()) {
        kod = EPERM;
        return false;
    }
    return true;
}

// The trash of the file system mounted at top: $top/.Trash/$uid when an administrator made
// $top/.Trash (a sticky folder, no link), else $top/.Trash-$uid. Empty when the file system
// holds none: the folder cannot be made there, or what is in its place is no trash of ours.
// kod is set when it failed for another cause (a full disk).
QByteArray koszSystemuPlikow(const QByteArray &top, int &kod)
{
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray wspolny = top + "/.Trash";
    struct stat st = {};
    int pominiety = 0;
    if (::lstat(wspolny.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)
        && folder(wspolny + '/' + uid, true, pominiety))
        return wspolny + '/' + uid;
    const QByteArray wlasny = top + "/.Trash-" + uid;
    if (folder(wlasny, true, kod))
        return wlasny;
    if (kod == EACCES || kod == EPERM || kod == EROFS || kod == ENOTDIR)
        kod = 0;
    return {};
}

// The nearest folder of the path that is there, to tell the file system it will be on.
QString naDysku(QString sciezka)
{
    while (!QFileInfo::exists(sciezka) && QFileInfo(sciezka).path() != sciezka)
        sciezka = QFileInfo(sciezka).path();
    return sciezka;
}

// The n-th name of a file in the trash: "0003.wk", then "0003.2.wk", "0003.3.wk", ...
QString nazwaWKoszu(const QString &nazwa, int n)
{
    if (n == 1)
        return nazwa;
    const qsizetype kropka = nazwa.lastIndexOf(u'.');
    const qsizetype przed = kropka > 0 ? kropka : nazwa.size();
    return nazwa.left(przed) + QStringLiteral(".%1").arg(n) + nazwa.mid(przed);
}

// All of the bytes, flushed to the disk; false with errno set.
bool zapiszCaly(int fd, const QByteArray &bajty)
{
    for (qsizetype zapisane = 0; zapisane < bajty.size();) {
        const ssize_t n = ::write(fd, bajty.constData() + zapisane, size_t(bajty.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        zapisane += n;
    }
    return ::fsync(fd) == 0;
}

} // namespace

TKosz::TWynik TKosz::Wyrzuc(const QString &sciezka, QString &blad)
{
    const QFileInfo plikInfo(sciezka);
    const QString katalog = QFileInfo(plikInfo.absolutePath()).canonicalFilePath();
    if (katalog.isEmpty()) {
        blad = TBladSystemu::Opis(ENOENT);
        return kzBlad;
    }
    const QString plik = (katalog == QLatin1String("/") ? QString() : katalog) + u'/' + plikInfo.fileName();
    const QString top = QStorageInfo(katalog).rootPath();
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString domowy = dane + QStringLiteral("/Trash");

    int kod = 0;
    QByteArray kosz;
    QString sciezkaWInfo;
    if (QStorageInfo(naDysku(domowy)).rootPath() == top) {
        // A trash link to a folder elsewhere is the user's own choice.
        QDir().mkpath(dane);
        if (folder(QFile::encodeName(domowy), false, kod))
            kosz = QFile::encodeName(domowy);
        sciezkaWInfo = plik;
    } else {
        kosz = koszSystemuPlikow(QFile::encodeName(top), kod);
        if (kosz.isEmpty() && kod == 0)
            return kzBrakKosza;
        // Relative to the top folder, so the trash still restores when mounted elsewhere.
        sciezkaWInfo = top == QLatin1String("/") ? plik.mid(1) : plik.mid(top.size() + 1);
    }
    const QByteArray pliki = kosz + "/files";
    const QByteArray informacje = kosz + "/info";
    if (kosz.isEmpty() || !folder(pliki, false, kod) || !folder(informacje, false, kod)) {
        blad = TBladSystemu::Opis(kod);
        return kzBlad;
    }

    const QByteArray tresc = "[Trash Info]\nPath=" + QFile::encodeName(sciezkaWInfo).toPercentEncoding("/")
                             + "\nDeletionDate="
                             + Zegar::DoDateTime(Zegar::Teraz())
                                   .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
                                   .toLatin1()
                             + '\n';
    const QByteArray zrodlo = QFile::encodeName(plik);
    for (int n = 1;; ++n) {
        const QByteArray nazwa = QFile::encodeName(nazwaWKoszu(plikInfo.fileName(), n));
        const QByteArray info = informacje + '/' + nazwa + ".trashinfo";
        const QByteArray cel = pliki + '/' + nazwa;
        // The info file made new claims the name, as every program using the trash does.
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            blad = TBladSystemu::Opis(errno);
            return kzBlad;
        }
        struct stat st = {};
        const bool zajety = ::lstat(cel.constData(), &st) == 0;
        bool zapisany = !zajety && zapiszCaly(fd, tresc);
        kod = errno;
        if (::close(fd) != 0 && zapisany) {
            zapisany = false;
            kod = errno;
        }
        // A file manager shows an info without its file as a broken entry: none is left.
        if (zapisany && ::rename(zrodlo.constData(), cel.constData()) == 0) {
            FWyrzucone.append({zrodlo, cel, info});
            return kzWKoszu;
        }
        if (zapisany)
            kod = errno;
        ::unlink(info.constData());
        if (zajety)
            continue;
        blad = TBladSystemu::Opis(kod);
        return kzBlad;
    }
}

void TKosz::Cofnij()
{
    while (!FWyrzucone.isEmpty()) {
        const TWpis w = FWyrzucone.takeLast();
        struct stat st = {};
        if (::lstat(w.Plik.constData(), &st) != 0 && errno == ENOENT
            && ::rename(w.WKoszu.constData(), w.Plik.constData()) == 0)
            ::unlink(w.Info.constData());
    }
}
