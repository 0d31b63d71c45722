/*
 * Parses a JSON file of note groups into imported notes. Czytaj fetches the bytes and ZBajtow does
 * the rest, so parsing can also be run on bytes alone. When the JSON is damaged, DoOstatniejCalej
 * trims the part before the error to its last whole note and closes it, and that shorter text is
 * parsed instead. Groups and entries of the wrong type are skipped with a message each.
 */
#include "TImportSticky.h"

#include "TPlikZrodla.h"
#include "TZnacznikiSticky.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Sticky's colour names, as its notes show them.
std::optional<quint32> KolorNazwy(const QString &nazwa)
{
    // The keys are lower case to match the lowered name; a name not listed gives no colour, so the
    // note keeps its default.
    static const QHash<QString, quint32> kolory{
        {QStringLiteral("yellow"), 0xFFF59D}, {QStringLiteral("green"), 0xC5E1A5},
        {QStringLiteral("blue"), 0x90CAF9},   {QStringLiteral("red"), 0xEF9A9A},
        {QStringLiteral("purple"), 0xCE93D8}, {QStringLiteral("teal"), 0x80CBC4},
        {QStringLiteral("orange"), 0xFFCC80}, {QStringLiteral("magenta"), 0xF48FB1},
        {QStringLiteral("grey"), 0xE0E0E0},   {QStringLiteral("gray"), 0xE0E0E0},
    };
    const auto it = kolory.constFind(nazwa.toLower());
    return it != kolory.cend() ? std::optional<quint32>(*it) : std::nullopt;
}

// Empty for a missing key and also for a number written as a string, such as "10".
std::optional<double> Liczba(const QJsonObject &o, const char *klucz)
{
    const QJsonValue v = o.value(QLatin1String(klucz));
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}
} // namespace

bool TImportSticky::Rozpoznaj(const QString &plik)
{
    QFile f(plik);
    // A peek at the first bytes only; the file is read whole, with its bounds, by Czytaj.
    if (!QFileInfo(plik).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    // White space may come before the brace, as long as the brace is within these 64 bytes.
    return f.read(64).trimmed().startsWith('{');
}

// Scans once, keeping the open brackets in stos, and remembers the end of the last note closed at
// the right depth. For {"a":[{"t":1},{"t" the first note closes with "{[" still open, so the text
// is cut there and "]}" added: {"a":[{"t":1}]}.
QByteArray TImportSticky::DoOstatniejCalej(const QByteArray &json)
{
    QByteArray stos;
    bool napis = false;
    bool ucieczka = false;
    qsizetype koniec = -1;
    QByteArray stosNaKoncu;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        // Brackets inside a string are text and must not touch the stack. The character after a
        // backslash is passed over, so \" does not end the string.
        if (napis) {
            if (ucieczka)
                ucieczka = false;
            else if (c == '\\')
                ucieczka = true;
            else if (c == '"')
                napis = false;
            continue;
        }
        if (c == '"') {
            napis = true;
        } else if (c == '{' || c == '[') {
            stos += c;
        } else if (c == '}' || c == ']') {
            // A bracket that closes nothing ends the scan; the notes found before it still count.
            if (stos.isEmpty())
                break;
            stos.chop(1);
            // A note closes inside its group's list inside the file's object.
            if (c == '}' && stos == "{[") {
                koniec = i + 1;
                // The stack is saved with the position, because brackets opened after this note
                // must not be closed in the result.
                stosNaKoncu = stos;
            }
        }
    }
    if (koniec < 0)
        return {};
    QByteArray wynik = json.left(koniec);
    // The innermost bracket is last on the stack and has to be closed first.
    for (qsizetype i = stosNaKoncu.size() - 1; i >= 0; --i)
        wynik += stosNaKoncu.at(i) == '{' ? '}' : ']';
    return wynik;
}

TWynikImportu TImportSticky::Czytaj(const QString &plik)
{
    TWynikImportu wynik;
    QByteArray bajty;
    if (!TPlikZrodla::Czytaj(plik, bajty, wynik))
        return wynik;
    // A successful read adds no message, so nothing is lost by returning ZBajtow's own result.
    return ZBajtow(bajty, plik);
}

TWynikImportu TImportSticky::ZBajtow(const QByteArray &bajty, const QString &plik)
{
    TWynikImportu wynik;
    QJsonParseError blad;
    QJsonDocument dokument = QJsonDocument::fromJson(bajty, &blad);
    if (blad.error != QJsonParseError::NoError) {
        wynik.Bledy.append(tr("Plik \"%1\" jest uszkodzony od bajtu %2 (%3); przeniesiono notatki sprzed tego miejsca.")
                               .arg(plik).arg(blad.offset).arg(blad.errorString()));
        // blad keeps the first parse's error, as this second parse does not report into it. The
        // test below relies on that: only an undamaged file is called the wrong kind. If no whole
        // note was found, the document is empty and the loop does not run.
        dokument = QJsonDocument::fromJson(DoOstatniejCalej(bajty.left(blad.offset)));
    }
    if (!dokument.isObject() && blad.error == QJsonParseError::NoError) {
        wynik.Bledy.append(tr("Plik \"%1\" nie jest plikiem notatek Sticky.").arg(plik));
        return wynik;
    }
    const QJsonObject grupy = dokument.object();
    // Counts how often each identity has come up in this file.
    QHash<QString, int> powtorzenia;
    for (auto g = grupy.begin(); g != grupy.end(); ++g) {
        if (!g.value().isArray()) {
            wynik.Bledy.append(tr("Grupa \"%1\" w pliku \"%2\" nie jest listą notatek; pominięto ją.").arg(g.key(), plik));
            continue;
        }
        const QJsonArray notatki = g.value().toArray();
        for (qsizetype i = 0; i < notatki.size(); ++i) {
            if (!notatki.at(i).isObject()) {
                wynik.Bledy.append(tr("Pozycja %1 grupy \"%2\" w pliku \"%3\" nie jest notatką; pominięto ją.")
                                       .arg(i + 1).arg(g.key(), plik));
                continue;
            }
            const QJsonObject o = notatki.at(i).toObject();
            TNotatkaImportowana n;
            n.Zrodlo = QStringLiteral("sticky");
            n.Tytul = o.value(QStringLiteral("title")).toString();
            const QString tekst = o.value(QStringLiteral("text")).toString();
            n.Tresc = TZnacznikiSticky::NaTekst(tekst);
            // The zero character keeps title and text apart: "ab" with "c" and "a" with "bc" would
            // otherwise share a digest. The text is hashed with its markup, so a change in how
            // NaTekst converts it leaves identities as they were.
            const QByteArray skrot = QCryptographicHash::hash((n.Tytul + QChar(0) + tekst).toUtf8(), QCryptographicHash::Sha1)
                                         .toHex()
                                         .left(16);
            n.Identyfikator = g.key() + u'/' + QString::fromLatin1(skrot);
            // Two notes alike in one group are two notes.
            if (const int ktora = ++powtorzenia[n.Identyfikator]; ktora > 1)
                n.Identyfikator += u'#' + QString::number(ktora);
            n.UstawGeometrie(Liczba(o, "x"), Liczba(o, "y"), Liczba(o, "width"), Liczba(o, "height"));
            n.KolorTla = KolorNazwy(o.value(QStringLiteral("color")).toString());
            if (!wynik.Dodaj(std::move(n)))
                return wynik;
        }
    }
    return wynik;
}
