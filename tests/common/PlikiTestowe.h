#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// The bytes of stored files, for the tests of everything that reads or writes them.
namespace PlikiTestowe {

// A text as the writer stores it: UTF-16 little-endian after a byte-order mark.
inline QByteArray utf16(const QString &tekst)
{
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(tekst.utf16()), tekst.size() * 2);
}

inline QByteArray zawartosc(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool zapiszPlik(const QString &plik, const QByteArray &bajty)
{
    QFile f(plik);
    return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size();
}

// A fixture of tests/data: a file that shows its case better than code that builds it.
inline QByteArray daneTestu(const QString &nazwa)
{
    const QString plik = QStringLiteral(WISZKA_DANE_TESTOW "/") + nazwa;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(plik));
    return f.readAll();
}

} // namespace PlikiTestowe
