#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A message in the Internet message format, as a maildir keeps one per file: its header
// lines and its body, decoded as far as a note needs (one text part).
class TWiadomoscMime final
{
public:
    explicit TWiadomoscMime(const QByteArray &bajty);

    // A header and a body stood there, parted by an empty line.
    bool Poprawna() const { return FPoprawna; }
    // The header's value, its folded lines joined; empty when there is none.
    QByteArray Naglowek(const QByteArray &nazwa) const;
    // The subject, its encoded words (=?UTF-8?B?...?=) decoded.
    QString Temat() const;
    // The body, its transfer encoding (quoted-printable, base64) undone.
    QByteArray Tresc() const;
    // The body's character set ("utf-8" when it names none).
    QByteArray Zestaw() const;
    bool Html() const;

    // The text a simple HTML body shows: tags dropped, breaks and paragraphs as lines, the
    // common entities resolved.
    static QString TekstZHtml(const QString &html);
    static QByteArray ZQuotedPrintable(const QByteArray &bajty, bool podkreslenieToSpacja);

private:
    QByteArray Parametr(const QByteArray &naglowek, const QByteArray &nazwa) const;

    bool FPoprawna = false;
    QList<QPair<QByteArray, QByteArray>> FNaglowki;
    QByteArray FTresc;
};
