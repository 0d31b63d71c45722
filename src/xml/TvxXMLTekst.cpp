/*
 * Converts Booleans, integers and floating-point numbers to and from text, and compares names
 * without regard to case. The reading functions do not raise: text they cannot take in full gives
 * the caller's default. Integers are parsed here digit by digit, independent of locale. Floats are
 * turned into digits and an exponent first and then laid out with the locale's decimal separator,
 * and reading accepts a comma or a point where the locale uses either.
 */
#include "TvxXMLTekst.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Changes only a to z, leaving other characters as they are, so it needs no locale or table.
char16_t duzaAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

int cyfraSzesnastkowa(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    c = duzaAscii(c);
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Digits up to FFFFFFFF, the top half wrapping to negative; nothing may follow them.
std::optional<quint32> szesnastkowa(QStringView cyfry)
{
    if (cyfry.isEmpty())
        return std::nullopt;
    quint64 v = 0;
    for (const QChar c : cyfry) {
        const int d = cyfraSzesnastkowa(c.unicode());
        if (d < 0)
            return std::nullopt;
        v = v * 16 + quint64(d);
        // Tested after each digit, so v cannot outgrow 64 bits however long the text is. FFFFFFFF
        // passes, 100000000 fails, and leading zeros do no harm.
        if (v > std::numeric_limits<quint32>::max())
            return std::nullopt;
    }
    return quint32(v);
}

std::optional<quint32> dziesietna(QStringView cyfry, bool ujemna)
{
    if (cyfry.isEmpty())
        return std::nullopt;
    // The negative range reaches one further: 2147483648 is accepted after a minus sign only. The
    // result is the magnitude; the caller applies the sign.
    const quint64 granica = ujemna ? quint64(std::numeric_limits<qint32>::max()) + 1
                                   : quint64(std::numeric_limits<qint32>::max());
    quint64 v = 0;
    for (const QChar c : cyfry) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + quint64(c.unicode() - u'0');
        if (v > granica)
            return std::nullopt;
    }
    return quint32(v);
}

} // namespace

QString TvxXMLTekst::ZBool(bool v)
{
    return v ? QStringLiteral("T") : QStringLiteral("F");
}

bool TvxXMLTekst::DoBool(const QString &tekst, bool df)
{
    // The whole text must be one of the four words in any letter case; a space around it, or a
    // digit such as 1, gives df.
    const QString d = tekst.toUpper();
    if (d == u"T" || d == u"TRUE")
        return true;
    if (d == u"F" || d == u"FALSE")
        return false;
    return df;
}

QString TvxXMLTekst::ZInt(qint32 v)
{
    return QString::number(v);
}

qint32 TvxXMLTekst::DoInt(QStringView tekst, qint32 df)
{
    // Only leading spaces are skipped. A trailing one reaches the digit parsers, which refuse it,
    // so the result is df.
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == u' ')
        ++i;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == u'-' || tekst[i] == u'+'))
        ujemna = tekst[i++] == u'-';
    const QStringView reszta = tekst.mid(i);
    std::optional<quint32> v;
    // The sign comes before the prefix: -$10 gives -16, and $FFFFFFFF gives -1. A prefix with no
    // digits after it gives df.
    if (reszta.startsWith(u'$') || reszta.startsWith(u'x', Qt::CaseInsensitive))
        v = szesnastkowa(reszta.mid(1));
    else if (reszta.startsWith(u"0x", Qt::CaseInsensitive))
        v = szesnastkowa(reszta.mid(2));
    else
        v = dziesietna(reszta, ujemna);
    if (!v)
        return df;
    // Unsigned arithmetic: the wrap of hexadecimal values and -2147483648 stay defined.
    return qint32(ujemna ? 0u - *v : *v);
}

QString TvxXMLTekst::ZExt(double v, int cyfrZnaczacych)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Handles negative zero as well, which compares equal to 0 and so loses its sign.
    if (v == 0)
        return QStringLiteral("0");

    // "d.ddde±x" with the given significant digits, correctly rounded; where that does not
    // read back to v (the largest double would overflow), the shortest form that does.
    char bufor[64];
    // The precision counts digits after the point, one fewer than the significant digits: 15 asks
    // for 14.
    auto r = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(v), std::chars_format::scientific,
                           cyfrZnaczacych - 1);
    double zpowrotem = 0;
    const auto odczyt = std::from_chars(bufor, r.ptr, zpowrotem);
    // The sum 0.1 + 0.2 comes out as 3.00000000000000e-01, which reads back as 0.3, a different
    // double; the shortest form then gives 0.30000000000000004.
    if (odczyt.ec != std::errc() || zpowrotem != std::fabs(v))
        r = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(v), std::chars_format::scientific);
    const std::string_view s(bufor, r.ptr);
    const std::size_t e = s.find('e');
    // Gathers the digits without the point, which is present only when e lies beyond index 1. For
    // 1250 the text 1.25000000000000e+03 gives 125 once the zeros are cut.
    std::string cyfry{s.substr(0, 1)};
    if (e > 1)
        cyfry += s.substr(2, e - 2);
    while (cyfry.size() > 1 && cyfry.back() == '0')
        cyfry.pop_back();
    int wykladnik = 0;
    const std::string_view w = s.substr(e + 1);
    // from_chars accepts a minus but no plus, so the plus is stepped over.
    std::from_chars(w.data() + (w.front() == '+' ? 1 : 0), w.data() + w.size(), wykladnik);

    const QString sep = QLocale().decimalPoint();
    QString wynik = v < 0 ? QStringLiteral("-") : QString();
    const auto dopisz = [&wynik](std::string_view c) { wynik += QLatin1StringView(c.data(), c.size()); };
    // With 15 digits, 1e14 is still written out in full and 1e15 becomes 1E15; at the small end
    // 0.00001 stays fixed and 0.000001 becomes 1E-6.
    if (wykladnik >= cyfrZnaczacych || wykladnik < -5) {
        dopisz(std::string_view(cyfry).substr(0, 1));
        if (cyfry.size() > 1) {
            wynik += sep;
            dopisz(std::string_view(cyfry).substr(1));
        }
        wynik += u'E';
        wynik += QString::number(wykladnik);
    } else if (wykladnik >= 0) {
        const std::size_t calkowite = std::size_t(wykladnik) + 1;
        // Digits 125 with exponent 3 need four integer places, so one zero is added: 1250. With
        // exponent 1 the separator falls after two digits, as in 12.5.
        if (cyfry.size() <= calkowite) {
            dopisz(cyfry);
            wynik += QString(qsizetype(calkowite - cyfry.size()), u'0');
        } else {
            dopisz(std::string_view(cyfry).substr(0, calkowite));
            wynik += sep;
            dopisz(std::string_view(cyfry).substr(calkowite));
        }
    } else {
        wynik += u'0';
        wynik += sep;
        // The first digit stands at place -wykladnik after the separator: exponent -2 puts one
        // zero before it, as in 0.05.
        wynik += QString(-wykladnik - 1, u'0');
        dopisz(cyfry);
    }
    return wynik;
}

double TvxXMLTekst::DoExt(const QString &tekst, double df)
{
    QLocale locale;
    // Without this a grouped number could be read; now a group separator that survives the
    // replacement below makes the text fail.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    const QString sep = locale.decimalPoint();
    // With a point as separator, 1,234 reads as 1.234, not as a thousand, and 1,234.5 ends up with
    // two points and gives df.
    QString t = tekst;
    // Files travel between systems: either separator reads.
    if (sep == u",")
        t.replace(u'.', u',');
    else if (sep == u".")
        t.replace(u',', u'.');
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    return ok ? v : df;
}

bool TvxXMLTekst::RowneNazwy(QStringView a, QStringView b)
{
    // ASCII needs no tables; any other character takes the full Unicode mapping.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        // Lengths are not compared first because upper-casing can lengthen a text: Straße and
        // STRASSE match here, though they have 6 and 7 characters.
        if (ca >= 0x80 || cb >= 0x80)
            return a.toString().toUpper() == b.toString().toUpper();
        if (duzaAscii(ca) != duzaAscii(cb))
            return false;
    }
    // The shorter one is ASCII, so its upper case is no longer than itself, while no
    // character upper-cases to nothing: different lengths never match.
    return a.size() == b.size();
}
