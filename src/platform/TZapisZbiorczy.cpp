#include "TZapisZbiorczy.h"

#include "ut_pliki.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
TZapisZbiorczy *biezacy = nullptr;
} // namespace

struct TZapisZbiorczy::TPlik {
    QString sciezka;
    QByteArray bajty;
    mode_t tryb = 0;
    dev_t urzadzenie = 0;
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
    SynchronizujSystemy();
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
    p->sciezka = sciezka;
    p->bajty = bajty;
    // As ZapiszPlik gives it: an existing file keeps its permissions, a link gives way to a
    // file of the user's own.
    p->tryb = jest && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : TrybNowegoPliku();
    p->tymczasowy = std::make_unique<QTemporaryFile>(sciezka + QStringLiteral(".zapis-XXXXXX"));
    struct stat nowy = {};
    if (!p->tymczasowy->open() || p->tymczasowy->write(bajty) != bajty.size() || !p->tymczasowy->flush()
        || ::fchmod(p->tymczasowy->handle(), p->tryb) != 0 || ::fstat(p->tymczasowy->handle(), &nowy) != 0)
        return;
    // Named now (Qt makes it unnamed, gone once closed), then closed, so that a thousand notes
    // hold no thousand descriptors; reopened when taken.
    if (p->tymczasowy->fileName().isEmpty())
        return;
    p->tymczasowy->close();
    p->urzadzenie = nowy.st_dev;
    Zanotuj(QFileInfo(sciezka).path());
    for (qsizetype i = 0; i < FPliki.size(); ++i)
        if (FPliki.at(i)->sciezka == sciezka)
            FPliki.removeAt(i--);
    FPliki.append(std::move(p));
}

QList<dev_t> TZapisZbiorczy::SynchronizujSystemy() const
{
    QList<dev_t> nieudane;
    for (const TSystem &s : FSystemy) {
        const int fd = ::open(QFile::encodeName(s.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0)
            nieudane.append(s.urzadzenie);
        if (fd >= 0)
            ::close(fd);
    }
    return nieudane;
}

void TZapisZbiorczy::Synchronizuj()
{
    const QList<dev_t> nieudane = SynchronizujSystemy();
    // Files whose data may not be down are never put in place: their saves write their own.
    for (qsizetype i = 0; i < FPliki.size(); ++i)
        if (nieudane.contains(FPliki.at(i)->urzadzenie))
            FPliki.removeAt(i--);
    FZsynchronizowane = true;
}

std::unique_ptr<QTemporaryFile> TZapisZbiorczy::Wez(const QString &sciezka, const QByteArray &bajty, mode_t tryb)
{
    if (!FZsynchronizowane)
        return nullptr;
    for (qsizetype i = 0; i < FPliki.size(); ++i) {
        TPlik &p = *FPliki.at(i);
        if (p.sciezka != sciezka)
            continue;
        std::unique_ptr<QTemporaryFile> wynik;
        if (p.bajty == bajty && p.tryb == tryb && p.tymczasowy->open())
            wynik = std::move(p.tymczasowy);
        FPliki.removeAt(i);
        return wynik;
    }
    return nullptr;
}

void TZapisZbiorczy::Zanotuj(const QString &folder)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return;
    for (const TSystem &s : std::as_const(FSystemy))
        if (s.urzadzenie == st.st_dev)
            return;
    FSystemy.append({st.st_dev, folder});
}
