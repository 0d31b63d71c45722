// TTekstTresci: a note's body between its line-break forms, its editor and its side file.
#include "TTekstTresci.h"

#include "KodowanieAnsi.h"

#include <QPlainTextEdit>
#include <QStringConverter>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>

namespace {
// The body file's lines: split at CR LF, a lone CR or a lone LF; a break at the very end
// starts no further line.
QStringList liniePliku(const QString &t)
{
    QStringList linie = TTekstTresci::ZLiniami(t).split(u'\n');
    if (linie.constLast().isEmpty())
        linie.removeLast();
    return linie;
}

bool jestUtf8PozaAscii(const QByteArray &bajty)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString t = utf8.decode(bajty);
    return !utf8.hasError() && std::any_of(bajty.cbegin(), bajty.cend(), [](char c) { return uchar(c) >= 0x80; });
}

bool dekoduj(const QByteArray &bajty, QString &tekst)
{
    if (auto kod = QStringConverter::encodingForData(bajty)) {
        // Stateless: a file cut inside a character is an error, not a character held back
        // for more input (the mark is skipped all the same).
        QStringDecoder d(*kod, QStringDecoder::Flag::Stateless);
        tekst = d.decode(bajty);
        // A 16- or 32-bit text cut inside a unit loses its last bytes without a word.
        const int jednostka = *kod == QStringConverter::Utf16LE || *kod == QStringConverter::Utf16BE ? 2
                              : *kod == QStringConverter::Utf32LE || *kod == QStringConverter::Utf32BE ? 4
                                                                                                          : 1;
        return !d.hasError() && bajty.size() % jednostka == 0;
    }
    tekst = KodowanieAnsi::Dekoduj(bajty);
    return KodowanieAnsi::Koduj(tekst) == bajty && !jestUtf8PozaAscii(bajty);
}
} // namespace

QString TTekstTresci::ZLiniami(const QString &t)
{
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(u'\r', u'\n');
    return w;
}

QString TTekstTresci::ZCRLF(const QString &t)
{
    return ZLiniami(t).replace(u'\n', QStringLiteral("\r\n"));
}

QString TTekstTresci::ZEdytora(const QPlainTextEdit &m)
{
    return m.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QByteArray TTekstTresci::DoPliku(const QString &Tresc)
{
    QByteArray bajty("\xEF\xBB\xBF");
    for (const QString &l : liniePliku(Tresc))
        bajty += l.toUtf8() + "\r\n";
    return bajty;
}

bool TTekstTresci::ZPliku(const QByteArray &Bajty, QString &Tresc)
{
    QString tekst;
    const bool caly = dekoduj(Bajty, tekst);
    Tresc.clear();
    for (const QString &l : liniePliku(tekst))
        Tresc += l + QStringLiteral("\r\n");
    return caly;
}
