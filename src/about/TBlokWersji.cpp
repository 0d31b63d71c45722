/*
 * Builds the bytes of a version block from the inside out: a node needs its children's finished
 * bytes before its own length can be written. Zbuduj makes the strings first, wraps them in the
 * table and its parent, adds the translation when asked, and puts the root around it all. The
 * helpers keep numbers little-endian and pad nodes to 4 bytes.
 */
#include "TBlokWersji.h"

#include <QtEndian>

namespace {
enum TTyp : quint16 { tBinarny = 0, tTekst = 1 };

void wyrownaj(QByteArray &b)
{
    while (b.size() % 4)
        b.append('\0');
}

void dopiszSlowo(QByteArray &b, quint16 v)
{
    char s[2];
    qToLittleEndian(v, s);
    b.append(s, 2);
}

void dopiszTekst(QByteArray &b, const QString &t)
{
    for (const QChar c : t)
        dopiszSlowo(b, c.unicode());
    dopiszSlowo(b, 0);
}

// One node: length, value length, type, key, value, children, each part 32-bit aligned.
QByteArray wezel(const QString &klucz, TTyp typ, const QByteArray &wartosc, quint16 dlugoscWartosci,
                 const QByteArray &dzieci)
{
    // The first four bytes hold the place of the two lengths, which are written at the end, when
    // the size is known.
    QByteArray b(4, '\0');
    dopiszSlowo(b, typ);
    dopiszTekst(b, klucz);
    wyrownaj(b);
    b += wartosc;
    if (!dzieci.isEmpty()) {
        // The value is padded only when children follow, so a leaf's length ends with its last
        // value byte.
        wyrownaj(b);
        b += dzieci;
    }
    qToLittleEndian(quint16(b.size()), b.data());
    qToLittleEndian(dlugoscWartosci, b.data() + 2);
    return b;
}

QByteArray slowa(std::initializer_list<quint32> v)
{
    QByteArray b;
    for (quint32 x : v) {
        char s[4];
        qToLittleEndian(x, s);
        b.append(s, 4);
    }
    return b;
}

// A child ends padded, so the next one starts aligned.
QByteArray wyrownany(QByteArray b)
{
    wyrownaj(b);
    return b;
}
} // namespace

QString TBlokWersji::NazwaTablicy(quint16 jezyk, quint16 stronaKodowa)
{
    return QStringLiteral("%1%2").arg(jezyk, 4, 16, QLatin1Char('0')).arg(stronaKodowa, 4, 16, QLatin1Char('0')).toUpper();
}

QByteArray TBlokWersji::Zbuduj() const
{
    QByteArray napisy;
    for (const auto &[klucz, wartosc] : Napisy) {
        QByteArray tekst;
        dopiszTekst(tekst, wartosc);
        // A text value's length counts UTF-16 units with the closing null, not bytes: "abc" gives
        // 4, though it takes 8 bytes.
        napisy += wyrownany(wezel(klucz, tTekst, tekst, quint16(wartosc.size() + 1), {}));
    }
    const QByteArray tablica = wezel(NazwaTablicy(Jezyk, StronaKodowa), tTekst, {}, 0, napisy);
    QByteArray dzieci = wyrownany(wezel(QStringLiteral("StringFileInfo"), tTekst, {}, 0, wyrownany(tablica)));
    if (ZTlumaczeniem) {
        // The code page is the high half, so in little-endian order the language comes first:
        // 0x04E20415 is stored as 15 04 E2 04.
        const QByteArray tlumaczenie = slowa({Polowa(StronaKodowa, Jezyk)});
        const QByteArray var = wezel(QStringLiteral("Translation"), tBinarny, tlumaczenie, 4, {});
        dzieci += wyrownany(wezel(QStringLiteral("VarFileInfo"), tTekst, {}, 0, wyrownany(var)));
    }
    QByteArray stale;
    if (ZeStalymi)
        stale = slowa({0xFEEF04BD, 0x00010000, Stale.FileVersionMS, Stale.FileVersionLS,
                       Stale.ProductVersionMS, Stale.ProductVersionLS, Stale.FileFlagsMask,
                       Stale.FileFlags, Stale.FileOS, Stale.FileType, Stale.FileSubtype,
                       Stale.FileDateMS, Stale.FileDateLS});
    // The root's value is binary, so its length is in bytes: 13 numbers make 52, and none make 0.
    return wezel(QStringLiteral("VS_VERSION_INFO"), tBinarny, stale, quint16(stale.size()), dzieci);
}
