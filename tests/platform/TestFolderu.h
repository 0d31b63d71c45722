#pragma once

// What the folder tests share: files written, replaced and touched as another program
// would, on the manual clock.

#include "TObserwatorFolderu.h"
#include "TStanPliku.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

inline void zapisz(const QString &plik, const QByteArray &bajty)
{
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bajty), bajty.size());
}

// As a sync engine writes: a temporary file beside it, renamed over it.
inline void podmien(const QString &plik, const QByteArray &bajty)
{
    zapisz(plik + QStringLiteral(".tmp"), bajty);
    QVERIFY(::rename(QFile::encodeName(plik + QStringLiteral(".tmp")).constData(),
                     QFile::encodeName(plik).constData()) == 0);
}

// Rewritten in place, as a client that keeps times does: the same file, its size and its
// modification time as they were. Only the inode change time, which no one can set, moves;
// the rewrite is repeated until it has (the kernel's clock ticks every few milliseconds).
inline void przepiszZCzasem(const QString &plik, const QByteArray &bajty)
{
    const QByteArray nazwa = QFile::encodeName(plik);
    struct stat przed = {}, po = {};
    QVERIFY(::stat(nazwa.constData(), &przed) == 0);
    const struct timespec czasy[2] = {przed.st_atim, przed.st_mtim};
    QDeadlineTimer termin(10000);
    do {
        zapisz(plik, bajty);
        QVERIFY(::utimensat(AT_FDCWD, nazwa.constData(), czasy, 0) == 0);
        QVERIFY(::stat(nazwa.constData(), &po) == 0);
    } while (po.st_ctim.tv_sec == przed.st_ctim.tv_sec && po.st_ctim.tv_nsec == przed.st_ctim.tv_nsec
             && !termin.hasExpired());
    QCOMPARE(po.st_ino, przed.st_ino);
    QCOMPARE(po.st_mtim.tv_nsec, przed.st_mtim.tv_nsec);
}

// The modification time a second later, bytes untouched.
inline void dotknij(const QString &plik)
{
    struct stat st = {};
    QVERIFY(::stat(QFile::encodeName(plik).constData(), &st) == 0);
    const struct utimbuf czasy{st.st_atime, st.st_mtime + 1};
    QVERIFY(::utime(QFile::encodeName(plik).constData(), &czasy) == 0);
}

// What someone else does to a file that held bajty, as a row names it; inne are other bytes.
inline void zmien(const QString &plik, const QString &potem, const QByteArray &bajty, const QByteArray &inne)
{
    if (potem == QLatin1String("dotkniety"))
        dotknij(plik);
    else if (potem == QLatin1String("te-same"))
        podmien(plik, bajty);
    else if (potem == QLatin1String("inne-bajty"))
        podmien(plik, inne);
    else if (potem == QLatin1String("w-miejscu"))
        przepiszZCzasem(plik, inne);
    else if (potem == QLatin1String("w-miejscu-te-same"))
        przepiszZCzasem(plik, bajty);
    else if (potem == QLatin1String("dluzszy"))
        zapisz(plik, bajty + "!");
    else if (potem == QLatin1String("usuniety"))
        QVERIFY(QFile::remove(plik));
}

class TTestFolderu : public QObject
{
    Q_OBJECT

private slots:
    void init() { ZegarTimerow::UstawReczny(true); }
    void cleanup() { ZegarTimerow::UstawReczny(false); }
};
