#pragma once

// Entries that may stand in a notes folder in place of a note: fifos, sockets, folders,
// links to devices or out of the folder, huge files.
#include "ut_pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
// link may point at. A link inside the folder leads to "wewnatrz" beside `cel`.
inline void utworzWpis(const QString &cel, const QString &rodzaj, const QString &obok)
{
    const QString folder = QFileInfo(cel).absolutePath();
    const QString wewnatrz = folder + QStringLiteral("/wewnatrz");
    if (rodzaj.startsWith(u"link-") && !QFileInfo::exists(obok))
        zapiszBajty(obok, "poza folderem");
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
        QVERIFY(QFile::link(obok, cel));
    } else if (rodzaj == u"link-wzgledny-na-zewnatrz") {
        QVERIFY(QFile::link(QDir(folder).relativeFilePath(obok), cel));
    } else if (rodzaj == u"link-proc") {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/environ"), cel));
    } else if (rodzaj == u"link-do-folderu") {
        QVERIFY(QFile::link(QFileInfo(obok).absolutePath(), cel));
    } else if (rodzaj == u"link-petla") {
        QVERIFY(QFile::link(cel + QStringLiteral(".druga"), cel));
        QVERIFY(QFile::link(cel, cel + QStringLiteral(".druga")));
    } else if (rodzaj == u"link-lancuch") {
        // Through a link inside the folder to one that leads out of it.
        QVERIFY(QFile::link(obok, folder + QStringLiteral("/posredni")));
        QVERIFY(QFile::link(QStringLiteral("posredni"), cel));
    } else if (rodzaj == u"link-wewnatrz") {
        zapiszBajty(wewnatrz, "w folderze");
        QVERIFY(QFile::link(QStringLiteral("wewnatrz"), cel));
    } else if (rodzaj == u"link-wewnatrz-przez-gore") {
        // Out of the folder and back into it: what counts is where it ends.
        zapiszBajty(wewnatrz, "w folderze");
        QVERIFY(QFile::link(QStringLiteral("../") + QFileInfo(folder).fileName() + QStringLiteral("/wewnatrz"), cel));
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
