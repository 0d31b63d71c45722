/*
 * Reads a folder of info files, each describing one pad and naming the file with its text. The
 * default style is read first, as pads without colours of their own take theirs from it; then each
 * info file is parsed into a key table, its content file is read, and the two make one note. A pad
 * whose info or content cannot be read is skipped with a message, and the rest go on.
 */
#include "TImportXpad.h"

#include "TPlikZrodla.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {
using TWpisy = QHash<QString, QString>;

// "key value" lines; the value is the rest of the line.
TWpisy Wpisy(const QString &tekst)
{
    TWpisy wpisy;
    for (const QString &linia : tekst.split(u'\n')) {
        const QString l = linia.trimmed();
        const qsizetype spacja = l.indexOf(u' ');
        // A line with no space has no value and is left out. When a key is repeated, the last line
        // wins.
        if (spacja > 0)
            wpisy.insert(l.left(spacja), l.mid(spacja + 1).trimmed());
    }
    return wpisy;
}

// GTK writes "rgb(255,238,153)" or, with transparency, "rgba(...)"; "#ffee99" is taken too.
std::optional<quint32> Kolor(const QString &wartosc)
{
    // The end may be a comma as well as a bracket, so "rgba(" matches with its fourth value
    // unread.
    static const QRegularExpression rgb(QStringLiteral("^rgba?\\(\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*[,)]"));
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6})$"));
    if (const auto m = hex.match(wartosc); m.hasMatch())
        return m.captured(1).toUInt(nullptr, 16);
    const auto m = rgb.match(wartosc);
    if (!m.hasMatch())
        return std::nullopt;
    // Shifts the parts in from red to blue: 255, 238, 153 gives 0xFFEE99. Three digits can reach
    // 999, so each part is capped at 255 to stay out of its neighbour's bits.
    quint32 kolor = 0;
    for (int i = 1; i <= 3; ++i)
        kolor = (kolor << 8) | quint32(qMin(m.captured(i).toUInt(), 255u));
    return kolor;
}

// Whole numbers only: a missing key or "12.5" gives no value, and UstawGeometrie then leaves that
// place or size unset.
std::optional<double> Liczba(const TWpisy &wpisy, const char *klucz)
{
    bool ok = false;
    const int n = wpisy.value(QLatin1String(klucz)).toInt(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}
} // namespace

bool TImportXpad::Rozpoznaj(const QString &folder)
{
    return !TPlikZrodla::Pliki(folder, QStringLiteral("info-*")).isEmpty();
}

TWynikImportu TImportXpad::Czytaj(const QString &folder)
{
    TWynikImportu wynik;
    // A pad that follows the default colours shows those of "default-style".
    TWpisy styl;
    const QString plikStylu = folder + QStringLiteral("/default-style");
    // One buffer serves every read below, so its bytes are turned into text before the next file
    // is read.
    QByteArray bajty;
    // A missing style file is normal and gets no message; the table then stays empty and pads that
    // follow it get no colours.
    if (QFileInfo::exists(plikStylu) && TPlikZrodla::Czytaj(plikStylu, bajty, wynik))
        styl = Wpisy(TPlikZrodla::Tekst(plikStylu, bajty, wynik));

    for (const QString &plikInfo : TPlikZrodla::Pliki(folder, QStringLiteral("info-*"))) {
        if (!TPlikZrodla::Czytaj(plikInfo, bajty, wynik))
            continue;
        const TWpisy info = Wpisy(TPlikZrodla::Tekst(plikInfo, bajty, wynik));
        const QString nazwa = info.value(QStringLiteral("content"));
        // Only a file of this folder: the name comes from the file itself.
        if (nazwa.isEmpty() || nazwa.contains(u'/') || nazwa == QLatin1String("..") || nazwa == QLatin1String(".")) {
            wynik.Bledy.append(tr("Plik \"%1\" nie wskazuje pliku z treścią; pominięto tę notatkę.").arg(plikInfo));
            continue;
        }
        const QString plikTresci = folder + u'/' + nazwa;
        if (!TPlikZrodla::Czytaj(plikTresci, bajty, wynik))
            continue;
        TNotatkaImportowana n;
        n.Zrodlo = QStringLiteral("xpad");
        n.Identyfikator = QFileInfo(plikInfo).fileName();
        n.Tresc = TPlikZrodla::Tekst(plikTresci, bajty, wynik);
        n.UstawGeometrie(Liczba(info, "x"), Liczba(info, "y"), Liczba(info, "width"), Liczba(info, "height"));
        // Only an exact "0" selects the pad's own colours; a missing key counts as following the
        // defaults.
        const TWpisy &kolory = info.value(QStringLiteral("follow_color")) == QLatin1String("0") ? info : styl;
        n.KolorTla = Kolor(kolory.value(QStringLiteral("back")));
        n.KolorTekstu = Kolor(kolory.value(QStringLiteral("text")));
        if (!wynik.Dodaj(std::move(n)))
            break;
    }
    return wynik;
}
