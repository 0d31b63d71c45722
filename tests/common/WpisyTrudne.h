#pragma once

// Entries that may stand in a notes folder in place of a note: fifos, sockets, folders,
// links to devices or out of the folder, huge files.
#include "ut_pliki.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

inline void zapiszBajty(const QString &sciezka, const QByteArray &bajty)
{
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bajty), bajty.size());
}

inline QByteArray zawartosc(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// A bound socket at the path: no process need listen for it to stay in the folder.
inline int gniazdo(const QString &sciezka)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adres = {};
    adres.sun_family = AF_UNIX;
    const QByteArray nazwa = QFile::encodeName(sciezka);
    std::memcpy(adres.sun_path, nazwa.constData(), size_t(qMin<qsizetype>(nazwa.size(), sizeof adres.sun_path - 1)));
    ::bind(s, reinterpret_cast<sockaddr *>(&adres), sizeof adres);
    return s;
}

// The entry at `cel`, made as `rodzaj` says; `obok` is a file outside the folder that a
// link may point at.
inline void utworzWpis(const QString &cel, const QString &rodzaj, const QString &obok)
{
    if (rodzaj == u"plik") {
        zapiszBajty(cel, "<Wiszka/>");
    } else if (rodzaj == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(cel).constData(), 0600), 0);
    } else if (rodzaj == u"gniazdo") {
        QVERIFY(gniazdo(cel) >= 0);
    } else if (rodzaj == u"folder") {
        QVERIFY(QDir().mkdir(cel));
    } else if (rodzaj == u"link-zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), cel));
    } else if (rodzaj == u"link-null") {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), cel));
    } else if (rodzaj == u"link-na-zewnatrz") {
        zapiszBajty(obok, "poza folderem");
        QVERIFY(QFile::link(obok, cel));
    } else if (rodzaj == u"link-wiszacy") {
        QVERIFY(QFile::link(cel + QStringLiteral(".nie-ma"), cel));
    } else if (rodzaj == u"limit") {
        QFile f(cel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(NajwiekszyPlik));
    } else if (rodzaj == u"za-duzy") {
        QFile f(cel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(100 * 1024 * 1024)); // sparse: no disk space taken
    } else if (rodzaj != u"brak") {
        QFAIL(qPrintable(rodzaj));
    }
}
