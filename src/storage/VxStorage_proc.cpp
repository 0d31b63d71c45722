/*
 * Turns Qt properties into stored text and sets them back from such text. Both directions pick
 * their branch from one classification of the property's type, so a value is parsed by the rules
 * of the kind it was written as. The look-ups go from a dotted path to two names, then to an
 * object and to a property of its class, and the property found is what the two converters take.
 * Indexes of properties by name are kept per class between calls, while names of enumeration
 * values are listed anew for each conversion.
 */
#include "VxStorage_proc.h"

#include "TvxXMLTekst.h"

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QMetaEnum>
#include <QObject>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Brak stands for a type that is not streamed: writing yields no text at all, and reading leaves
// the property alone yet still reports success.
enum class Rodzaj { Brak, Calkowita, Znak, Wyliczenie, Zmiennoprzecinkowa, Tekst, Zbior, ZnakSzeroki, Wariant };

Rodzaj rodzaj(const QMetaProperty &p)
{
    // Flags must be tested first, because Qt reports a flag property as an enum type too.
    if (p.isFlagType())
        return Rodzaj::Zbior;
    if (p.isEnumType())
        return Rodzaj::Wyliczenie;
    switch (p.metaType().id()) {
    case QMetaType::Bool:
        // A bool is handled as an enumeration with the names False and True.
        return Rodzaj::Wyliczenie;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Rodzaj::Calkowita;
    // Plain char is stored as a character, while signed char and unsigned char above are stored as
    // numbers.
    case QMetaType::Char:
        return Rodzaj::Znak;
    case QMetaType::Float:
    case QMetaType::Double:
        return Rodzaj::Zmiennoprzecinkowa;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return Rodzaj::Tekst;
    case QMetaType::QChar:
        return Rodzaj::ZnakSzeroki;
    case QMetaType::QVariant:
        return Rodzaj::Wariant;
    default:
        return Rodzaj::Brak;
    }
}

// The range of T cut to what a qint64 holds: where unsigned long has 64 bits, its upper bound
// becomes 2^63 - 1.
template <typename T>
std::pair<qint64, qint64> zakresTypu()
{
    return {qint64(std::numeric_limits<T>::min()),
            qint64(std::min<quint64>(std::numeric_limits<T>::max(), std::numeric_limits<qint64>::max()))};
}

// Bounds for a parsed integer, checked before it is narrowed to the property's type. Int takes the
// default branch; the long types follow the platform's width.
std::pair<qint64, qint64> zakres(int typ)
{
    switch (typ) {
    case QMetaType::UInt:
        return zakresTypu<quint32>();
    case QMetaType::Short:
        return zakresTypu<qint16>();
    case QMetaType::UShort:
        return zakresTypu<quint16>();
    case QMetaType::Long:
        return zakresTypu<long>();
    case QMetaType::ULong:
        return zakresTypu<unsigned long>();
    case QMetaType::SChar:
        return zakresTypu<signed char>();
    case QMetaType::UChar:
        return zakresTypu<unsigned char>();
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return zakresTypu<qint64>();
    default:
        return zakresTypu<qint32>();
    }
}

// The bytes as UTF-8, a leading byte-order mark included: QString::fromUtf8 drops it, and
// the value would not read back the same.
QString tekstZBajtow(const QByteArray &bajty)
{
    QStringDecoder dekoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return dekoder(bajty);
}

// Drops characters up to and including the space at both ends.
QString obetnij(const QString &s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s[a].unicode() <= u' ')
        ++a;
    // The b > a test stops the scan when the text is all blanks, which then gives an empty string.
    while (b > a && s[b - 1].unicode() <= u' ')
        --b;
    return s.mid(a, b - a);
}

// Folds only A to Z, so the result does not depend on the locale. Bytes of b are widened through
// uchar, so one above 0x7F is not sign-extended.
bool rowneAscii(QStringView a, const char *b)
{
    const QLatin1StringView l(b);
    if (a.size() != l.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = char16_t(uchar(l[i].toLatin1()));
        const auto mala = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (mala(x) != mala(y))
            return false;
    }
    return true;
}

// klucz is not owned: it points at a literal or into the class's meta-object data.
struct Nazwa {
    int wartosc;
    const char *klucz;
};

// Names by ascending value; for a set only its members, one name per single bit.
std::vector<Nazwa> nazwy(const QMetaProperty &p, bool zbior)
{
    std::vector<Nazwa> w;
    if (!p.isEnumType()) {
        w = {{0, "False"}, {1, "True"}};
        return w;
    }
    const QMetaEnum e = p.enumerator();
    for (int i = 0; i < e.keyCount(); ++i) {
        const auto bity = quint32(e.value(i));
        // Clearing the lowest set bit leaves zero only for a single bit: 4 & 3 is 0, so 4 stays,
        // while 6 & 5 is 4, so a combined key such as 6 is left out.
        if (zbior && (bity == 0 || (bity & (bity - 1)) != 0))
            continue;
        w.push_back({e.value(i), e.key(i)});
    }
    // The sort is stable, so of several keys with one value the first declared stays first, and
    // that is the one written for an enumeration. Sets compare unsigned, which puts bit 31 last
    // instead of first.
    std::stable_sort(w.begin(), w.end(), [zbior](const Nazwa &a, const Nazwa &b) {
        return zbior ? quint32(a.wartosc) < quint32(b.wartosc) : a.wartosc < b.wartosc;
    });
    return w;
}

const Nazwa *nazwaDla(const std::vector<Nazwa> &lista, QStringView tekst)
{
    const auto it = std::find_if(lista.begin(), lista.end(),
                                 [tekst](const Nazwa &n) { return rowneAscii(tekst, n.klucz); });
    return it == lista.end() ? nullptr : &*it;
}

QString liczbaJakoTekst(const QVariant &v, bool pojedyncza)
{
    double d = v.toDouble();
    if (pojedyncza && std::isfinite(d)) {
        // A float holds 7 significant digits: its general form has 7, so 12345678 is "1.234568E7".
        char bufor[32];
        // Precision 6 counts the digits after the leading one, making 7 in all. The float 0.1
        // widens to about 0.10000000149; passing through "1.000000e-01" makes d the double nearest
        // to 0.1 instead.
        const auto r = std::to_chars(bufor, bufor + sizeof bufor, v.toFloat(), std::chars_format::scientific, 6);
        std::from_chars(bufor, r.ptr, d);
    }
    QString t = TvxXMLTekst::ZExt(d, pojedyncza ? 7 : 15);
    // The stored form has a dot in every locale: "3,5" becomes "3.5". The read swaps the locale's
    // sign back in.
    const QString sep = QLocale().decimalPoint();
    const qsizetype i = t.indexOf(sep);
    if (i >= 0)
        t.replace(i, sep.size(), QStringLiteral("."));
    return t;
}

} // namespace

// "A.B.C" gives "A" and "B.C". Without a dot both outputs are left empty.
bool RozdzielSciezke(const QString &sciezka, QString &komponent, QString &wlasciwosc)
{
    komponent.clear();
    wlasciwosc.clear();
    const qsizetype kropka = sciezka.indexOf(u'.');
    if (kropka < 0)
        return false;
    komponent = sciezka.left(kropka);
    wlasciwosc = sciezka.mid(kropka + 1);
    return !komponent.isEmpty() && !wlasciwosc.isEmpty();
}

QObject *ZnajdzKomponent(const QObject *owner, const QString &name, QString *nazwa)
{
    if (!owner)
        return nullptr;
    const QList<QObject *> wszystkie = owner->findChildren<QObject *>();
    for (QObject *o : wszystkie)
        if (o->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            if (nazwa)
                *nazwa = o->objectName();
            return o;
        }
    const std::optional<QMetaProperty> p = ZnajdzWlasciwosc(owner, name);
    // Only a property holding a pointer to a QObject class will do. If that pointer is null the
    // result is null too, and nazwa is not touched.
    if (!p || !(p->metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    QObject *o = p->read(owner).value<QObject *>();
    if (o && nazwa)
        *nazwa = QString::fromLatin1(p->name());
    return o;
}

// komponent must not be null.
std::optional<QMetaProperty> ZnajdzWlasciwosc(const QObject *komponent, const QString &name)
{
    // A class's published properties by their names upper-cased, made at its first lookup;
    // the names are ASCII, so ASCII letters are all there is to fold.
    static QHash<const QMetaObject *, QHash<QByteArray, int>> tablice;
    const QMetaObject *mo = komponent->metaObject();
    auto tablica = tablice.find(mo);
    if (tablica == tablice.end()) {
        // Base class properties have the lower indexes. Going downwards, each insert replaces an
        // earlier one of the same name, so the lowest index remains.
        QHash<QByteArray, int> indeksy;
        // The first of a name, as a walk from the base class finds it.
        for (int i = mo->propertyCount() - 1; i >= 0; --i)
            indeksy.insert(QByteArray(mo->property(i).name()).toUpper(), i);
        tablica = tablice.insert(mo, indeksy);
    }
    // This must come before toLatin1, which cannot represent every character and could turn a
    // foreign name into a different one.
    for (const QChar c : name)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    const auto i = tablica->constFind(name.toLatin1().toUpper());
    if (i == tablica->cend())
        return std::nullopt;
    return mo->property(*i);
}

// An enumeration value without a key and a null variant also come out as empty texts, but for them
// this is false.
bool PustyTekstZapisywany(const QMetaProperty &wlasciwosc)
{
    const Rodzaj r = rodzaj(wlasciwosc);
    return r == Rodzaj::Tekst || r == Rodzaj::ZnakSzeroki;
}

std::optional<QString> WlasciwoscJakoTekst(const QObject *komponent, const QMetaProperty &wlasciwosc)
{
    const QVariant v = wlasciwosc.read(komponent);
    const int typ = wlasciwosc.metaType().id();
    switch (rodzaj(wlasciwosc)) {
    case Rodzaj::Calkowita:
        return typ == QMetaType::ULongLong ? QString::number(v.toULongLong()) : QString::number(v.toLongLong());
    case Rodzaj::Znak:
        // Through uchar, the byte 0xE9 becomes U+00E9 even where char is signed.
        return QString(QChar(uchar(v.value<char>())));
    case Rodzaj::Wyliczenie: {
        const auto lista = nazwy(wlasciwosc, false);
        const int w = v.toInt();
        const auto it = std::find_if(lista.begin(), lista.end(), [w](const Nazwa &n) { return n.wartosc == w; });
        // A value without a key gives an empty text, not std::nullopt, since the kind itself is
        // streamed.
        return it == lista.end() ? QString() : QString::fromLatin1(it->klucz);
    }
    case Rodzaj::Zmiennoprzecinkowa:
        return liczbaJakoTekst(v, typ == QMetaType::Float);
    case Rodzaj::Tekst:
        return typ == QMetaType::QByteArray ? tekstZBajtow(v.toByteArray()) : v.toString();
    case Rodzaj::Zbior: {
        // With keys a = 1 and b = 4, the value 5 gives "[a,b]" and 0 gives "[]". A bit without a
        // key of its own does not appear.
        const auto bity = quint32(v.toInt());
        QStringList czlonkowie;
        for (const Nazwa &n : nazwy(wlasciwosc, true))
            if (bity & quint32(n.wartosc))
                czlonkowie << QString::fromLatin1(n.klucz);
        return u'[' + czlonkowie.join(u',') + u']';
    }
    case Rodzaj::ZnakSzeroki:
        return QString(v.value<QChar>());
    case Rodzaj::Wariant:
        return (!v.isValid() || v.isNull()) ? QString() : v.toString();
    case Rodzaj::Brak:
        break;
    }
    return std::nullopt;
}

// A text that does not fit is treated by kind: an integer becomes 0, an unknown enumeration name
// changes nothing, unknown words of a set are passed over, and a bad floating-point text returns
// false. The result of write is not looked at, so true does not prove that the property changed.
bool UstawWlasciwoscZTekstu(QObject *komponent, const QMetaProperty &wlasciwosc, const QString &tekst)
{
    const QString t = obetnij(tekst);
    const QMetaType typ = wlasciwosc.metaType();
    switch (rodzaj(wlasciwosc)) {
    case Rodzaj::Calkowita: {
        bool ok = false;
        qint64 v = t.toLongLong(&ok);
        // Checked before the conversion so that nothing wraps: for a short, "40000" sets 0, not
        // -25536.
        const auto [od, doo] = zakres(typ.id());
        if (!ok || v < od || v > doo)
            v = 0;
        QVariant w(v);
        w.convert(typ);
        wlasciwosc.write(komponent, w);
        break;
    }
    case Rodzaj::Znak:
        if (!t.isEmpty())
            wlasciwosc.write(komponent, QVariant::fromValue(char(t.left(1).toLatin1().at(0))));
        break;
    case Rodzaj::Wyliczenie: {
        // The list outlives the look-up: the name found points into it.
        const auto lista = nazwy(wlasciwosc, false);
        if (const Nazwa *n = nazwaDla(lista, t))
            wlasciwosc.write(komponent, typ.id() == QMetaType::Bool ? QVariant(n->wartosc != 0) : QVariant(n->wartosc));
        break;
    }
    case Rodzaj::Zmiennoprzecinkowa: {
        QString z = t;
        // QLocale parses with its own decimal sign, so under a comma locale "3.5" must become
        // "3,5" first.
        const qsizetype i = z.indexOf(u'.');
        if (i >= 0)
            z.replace(i, 1, QLocale().decimalPoint());
        bool ok = false;
        const double v = QLocale().toDouble(z, &ok);
        // Returns before the write, so the property keeps its value.
        if (!ok)
            return false;
        QVariant w(v);
        w.convert(typ);
        wlasciwosc.write(komponent, w);
        break;
    }
    case Rodzaj::Tekst:
        wlasciwosc.write(komponent, typ.id() == QMetaType::QByteArray ? QVariant(t.toUtf8()) : QVariant(t));
        break;
    case Rodzaj::Zbior: {
        static const QRegularExpression separatory(QStringLiteral("[ ,\\[\\]]"));
        const auto lista = nazwy(wlasciwosc, true);
        // Starts from nothing, so the text replaces the whole set: "[]" clears it.
        quint32 bity = 0;
        for (const QString &slowo : t.split(separatory, Qt::SkipEmptyParts))
            if (const Nazwa *n = nazwaDla(lista, slowo))
                bity |= quint32(n->wartosc);
        wlasciwosc.write(komponent, QVariant(int(bity)));
        break;
    }
    case Rodzaj::ZnakSzeroki:
        if (!t.isEmpty())
            wlasciwosc.write(komponent, QVariant::fromValue(t.at(0)));
        break;
    // The variant ends up holding a string, whatever type it held when it was written out.
    case Rodzaj::Wariant:
        wlasciwosc.write(komponent, QVariant(t));
        break;
    case Rodzaj::Brak:
        break;
    }
    return true;
}
