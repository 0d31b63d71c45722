#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of stored files, for the storage and settings tests.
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

} // namespace PlikiTestowe
