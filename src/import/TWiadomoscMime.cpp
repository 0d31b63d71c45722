/*
 * Splits a message into headers and body once, in the constructor, and decodes on request. Temat
 * decodes the subject's encoded words; Tresc undoes the transfer encoding but still returns bytes,
 * which the caller decodes with the set from Zestaw and, if Html says so, passes to TekstZHtml.
 * Poprawna should be asked first, since a message that did not parse may hold some headers and has
 * no body.
 */
#include "TWiadomoscMime.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cctype>

namespace {
struct TEncja {
    const char *Nazwa;
    char32_t Kod;
};
// Names are compared with case, so "&AMP;" is left as written.
constexpr TEncja Encje[] = {{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}};
} // namespace

// FPoprawna turns true only at the empty line after at least one header; the other ways out leave
// it false.
TWiadomoscMime::TWiadomoscMime(const QByteArray &bajty)
{
    qsizetype poz = 0;
    while (poz < bajty.size()) {
        qsizetype koniec = bajty.indexOf('\n', poz);
        // The last line has no line break, so no empty line can follow and the headers never
        // ended.
        if (koniec < 0)
            return;
        QByteArray linia = bajty.mid(poz, koniec - poz);
        if (linia.endsWith('\r'))
            linia.chop(1);
        poz = koniec + 1;
        if (linia.isEmpty()) {
            // The body is kept byte for byte, line endings included, and may be empty.
            FTresc = bajty.mid(poz);
            FPoprawna = !FNaglowki.isEmpty();
            return;
        }
        // A line starting with white space continues the header before it: "Subject: a" followed
        // by " b" is stored as "a b". With no header yet, it has to pass as a header itself.
        if ((linia.startsWith(' ') || linia.startsWith('\t')) && !FNaglowki.isEmpty()) {
            FNaglowki.last().second += ' ' + linia.trimmed();
            continue;
        }
        const qsizetype dwukropek = linia.indexOf(':');
        // Rejects a line with no colon or with nothing before it.
        if (dwukropek <= 0)
            return;
        FNaglowki.append({linia.left(dwukropek).trimmed().toLower(), linia.mid(dwukropek + 1).trimmed()});
    }
}

// Names are stored in lower case, so the search ignores case. Of repeated headers the first one
// counts.
QByteArray TWiadomoscMime::Naglowek(const QByteArray &nazwa) const
{
    const QByteArray szukana = nazwa.toLower();
    for (const auto &[n, wartosc] : FNaglowki)
        if (n == szukana)
            return wartosc;
    return {};
}

QString TWiadomoscMime::Temat() const
{
    // Captures character set, encoding letter and data. The last group swallows the white space
    // between two encoded words, so "=?utf-8?Q?a?= =?utf-8?Q?b?=" gives "ab", while a space before
    // ordinary text stays.
    static const QRegularExpression slowo(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?=(\\s+(?==\\?))?"));
    const QString surowy = QString::fromUtf8(Naglowek("Subject"));
    QString wynik;
    qsizetype poz = 0;
    for (auto it = slowo.globalMatch(surowy); it.hasNext();) {
        const auto m = it.next();
        wynik += surowy.mid(poz, m.capturedStart() - poz);
        const QByteArray dane = m.captured(3).toLatin1();
        const QByteArray bajty = m.captured(2).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0
                                     ? QByteArray::fromBase64(dane)
                                     : ZQuotedPrintable(dane, true);
        // Each word names its own character set, hence a new decoder each time; an unknown set is
        // read as UTF-8.
        QStringDecoder dekoder(m.captured(1).toLatin1().constData());
        wynik += dekoder.isValid() ? dekoder.decode(bajty) : QString::fromUtf8(bajty);
        poz = m.capturedEnd();
    }
    return wynik + surowy.mid(poz);
}

QByteArray TWiadomoscMime::Tresc() const
{
    const QByteArray kodowanie = Naglowek("Content-Transfer-Encoding").toLower();
    if (kodowanie == "quoted-printable")
        return ZQuotedPrintable(FTresc, false);
    if (kodowanie == "base64")
        return QByteArray::fromBase64(FTresc);
    // Any other encoding, or none, leaves the body as it stands.
    return FTresc;
}

// nazwa must be given in lower case, as only the header's side is lowered for the comparison. The
// value keeps its case and loses its quotes: charset="UTF-8" gives UTF-8.
QByteArray TWiadomoscMime::Parametr(const QByteArray &naglowek, const QByteArray &nazwa) const
{
    for (const QByteArray &czesc : Naglowek(naglowek).split(';')) {
        const QByteArray c = czesc.trimmed();
        if (c.toLower().startsWith(nazwa + '='))
            return c.mid(nazwa.size() + 1).replace('"', "").trimmed();
    }
    return {};
}

QByteArray TWiadomoscMime::Zestaw() const
{
    const QByteArray zestaw = Parametr("Content-Type", "charset");
    return zestaw.isEmpty() ? QByteArray("utf-8") : zestaw;
}

bool TWiadomoscMime::Html() const
{
    return Naglowek("Content-Type").toLower().startsWith("text/html");
}

// The flag is for headers, where an underscore stands for a space; in a body it is an ordinary
// character. "a=3Db" gives "a=b", and an equals sign with no two hex digits or line break after it
// is kept.
QByteArray TWiadomoscMime::ZQuotedPrintable(const QByteArray &bajty, bool podkreslenieToSpacja)
{
    QByteArray wynik;
    wynik.reserve(bajty.size());
    for (qsizetype i = 0; i < bajty.size(); ++i) {
        const char c = bajty.at(i);
        if (c == '_' && podkreslenieToSpacja) {
            wynik += ' ';
        } else if (c == '=' && i + 1 < bajty.size() && (bajty.at(i + 1) == '\n' || bajty.at(i + 1) == '\r')) {
            // A soft line break.
            i += bajty.at(i + 1) == '\r' && i + 2 < bajty.size() && bajty.at(i + 2) == '\n' ? 2 : 1;
        } else if (c == '=' && i + 2 < bajty.size() && std::isxdigit(uchar(bajty.at(i + 1))) && std::isxdigit(uchar(bajty.at(i + 2)))) {
            wynik += char(bajty.mid(i + 1, 2).toUInt(nullptr, 16));
            // Skips the two digits; the loop's own step passes the equals sign.
            i += 2;
        } else {
            wynik += c;
        }
    }
    return wynik;
}

// The order of the steps matters. Entities are resolved after the tags are gone, so "&lt;b&gt;"
// ends up as the visible text "<b>" instead of being removed as a tag.
QString TWiadomoscMime::TekstZHtml(const QString &html)
{
    static const QRegularExpression glowa(QStringLiteral("<(head|style|script)\\b.*?</\\1\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression przerwa(QStringLiteral("<br\\s*/?>|</(p|div|li|h\\d)\\s*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression znacznik(QStringLiteral("<[^>]*>"));
    static const QRegularExpression odstep(QStringLiteral("\\s*\\n\\s*"));
    static const QRegularExpression encja(QStringLiteral("&(#x[0-9a-fA-F]+|#\\d+|[a-zA-Z]+);"));
    QString t = html;
    // These go with their contents, before the general tag removal, which would leave style rules
    // and scripts behind as text.
    t.remove(glowa);
    // The source's own line breaks are layout; only the tags break lines.
    t.replace(odstep, QStringLiteral(" "));
    // Has to follow the folding above, which would turn these new line breaks into spaces.
    t.replace(przerwa, QStringLiteral("\n"));
    t.remove(znacznik);
    QString wynik;
    qsizetype poz = 0;
    // A single pass over t, so resolved text is not read again: "&amp;lt;" gives "&lt;", not "<".
    for (auto it = encja.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        wynik += t.mid(poz, m.capturedStart() - poz);
        const QString e = m.captured(1);
        // Zero means unresolved, which is also what an unknown name or a number too large for
        // toUInt leaves here.
        char32_t kod = 0;
        if (e.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            kod = e.mid(2).toUInt(nullptr, 16);
        else if (e.startsWith(u'#'))
            kod = e.mid(1).toUInt();
        else
            for (const TEncja &n : Encje)
                if (e == QLatin1String(n.Nazwa))
                    kod = n.Kod;
        // Zero, surrogates and values past the end of Unicode are no characters; such an entity
        // stays as it was written.
        if (kod > 0 && kod <= 0x10FFFF && !(kod >= 0xD800 && kod <= 0xDFFF))
            wynik += QString::fromUcs4(&kod, 1);
        else
            wynik += m.captured(0);
        poz = m.capturedEnd();
    }
    wynik += t.mid(poz);
    // Trims spaces around each line break but keeps the breaks, so empty lines between paragraphs
    // survive.
    static const QRegularExpression brzegLinii(QStringLiteral("[ \\t]*\\n[ \\t]*"));
    wynik.replace(brzegLinii, QStringLiteral("\n"));
    return wynik.trimmed();
}
