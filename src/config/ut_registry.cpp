/*
 * Keeps the program's start-at-logon entry as a .desktop file in an autostart folder. Adding and
 * removing both begin with Autostart_Znajdz, which lists the folder, reads each candidate's Exec
 * and compares the decoded command with the program's path. Autostart_ExecZeSciezki and
 * Autostart_ArgumentyExec are the two directions of one encoding and must change together, or the
 * program would no longer recognise the entries it wrote. No state is held in memory, so each call
 * sees the folder as it is then.
 */
#include "ut_registry.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QString cRozszerzenie = QStringLiteral(".desktop");

// Both sides of a comparison pass through here, so the system locale's case rules apply equally to
// both.
QString wielkie(const QString &s)
{
    return QLocale::system().toUpper(s);
}

QString plikWartosci(const QString &folder, const QString &nazwa)
{
    return folder + QLatin1Char('/') + nazwa + cRozszerzenie;
}

// A slash would lead out of the autostart folder, and a leading dot would make the entry a hidden
// file.
bool mozeBycNazwaPliku(const QString &nazwa)
{
    return !nazwa.isEmpty() && !nazwa.contains(QLatin1Char('/')) && !nazwa.contains(QChar(0))
           && !nazwa.startsWith(QLatin1Char('.'));
}

// The escapes of a string value, applied before the Exec quoting when read.
QString zeZnakamiUcieczki(const QString &v)
{
    QString w;
    for (const QChar c : v) {
        switch (c.unicode()) {
        case '\\': w += QStringLiteral("\\\\"); break;
        case '\n': w += QStringLiteral("\\n"); break;
        case '\r': w += QStringLiteral("\\r"); break;
        case '\t': w += QStringLiteral("\\t"); break;
        default: w += c;
        }
    }
    return w;
}

QString bezZnakowUcieczki(const QString &v)
{
    QString w;
    for (qsizetype i = 0; i < v.size(); ++i) {
        // A lone backslash at the very end is kept as it is, which also keeps the read of the next
        // character below within the string.
        if (v[i] != QLatin1Char('\\') || i + 1 == v.size()) {
            w += v[i];
            continue;
        }
        switch (v[++i].unicode()) {
        case 's': w += QLatin1Char(' '); break;
        case 'n': w += QLatin1Char('\n'); break;
        case 'r': w += QLatin1Char('\r'); break;
        case 't': w += QLatin1Char('\t'); break;
        case '\\': w += QLatin1Char('\\'); break;
        default: w += QLatin1Char('\\') + v[i]; // not an escape of a string value: kept
        }
    }
    return w;
}

// The raw Exec value of the "Desktop Entry" group, or none.
std::optional<QString> execZPliku(const QString &plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Other groups, such as desktop actions, may have an Exec of their own; only the main group's
    // first one counts.
    bool wGrupie = false;
    while (!f.atEnd()) {
        const QString linia = QString::fromUtf8(f.readLine()).trimmed();
        if (linia.startsWith(QLatin1Char('['))) {
            wGrupie = linia == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Split at the first "=" only, so a path that contains one survives: "Exec=/opt/a=b" gives
        // "/opt/a=b".
        const qsizetype rowne = linia.indexOf(QLatin1Char('='));
        if (wGrupie && rowne > 0 && linia.left(rowne).trimmed() == QLatin1String("Exec"))
            return linia.mid(rowne + 1).trimmed();
    }
    return std::nullopt;
}

// The data of a value: the one command of its Exec, without arguments.
std::optional<QString> daneWartosci(const QString &plik)
{
    const std::optional<QString> exec = execZPliku(plik);
    if (!exec)
        return std::nullopt;
    const std::optional<QStringList> argumenty = Autostart_ArgumentyExec(*exec);
    // An empty Exec gives no argument and a command with options gives several; neither equals a
    // bare program path.
    if (!argumenty || argumenty->size() != 1)
        return std::nullopt;
    return argumenty->first();
}

QStringList nazwyWartosci(const QString &folder)
{
    QStringList nazwy;
    // Sorted by name, so when several entries match, Autostart_Znajdz picks the same one each
    // time.
    const QStringList pliki = QDir(folder).entryList({QLatin1Char('*') + cRozszerzenie},
                                                     QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &p : pliki)
        nazwy.append(p.chopped(cRozszerzenie.size()));
    return nazwy;
}

bool zapiszWartosc(const QString &folder, const QString &nazwa, const QString &sciezka)
{
    const QByteArray tresc = (QStringLiteral("[Desktop Entry]\nType=Application\nName=")
                              + zeZnakamiUcieczki(nazwa) + QStringLiteral("\nExec=")
                              + Autostart_ExecZeSciezki(sciezka) + QLatin1Char('\n'))
                                 .toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves no half entry.
    QSaveFile f(plikWartosci(folder, nazwa));
    return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size() && f.commit();
}
} // namespace

QString Autostart_Folder(int Klucz)
{
    if (Klucz == 1) {
        const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
        // The first non-empty folder of the list is used: "/a:/b" gives "/a/autostart", an unset
        // variable "/etc/xdg/autostart".
        const QString pierwszy = dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0);
        return (pierwszy.isEmpty() ? QStringLiteral("/etc/xdg") : pierwszy) + QStringLiteral("/autostart");
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart");
}

QString Autostart_ExecZeSciezki(const QString &Sciezka)
{
    // Two layers are applied: the quoting of Exec here, then the string escapes on return. The
    // path /opt/50%/w$x becomes "/opt/50%%/w\$x" and is stored as "/opt/50%%/w\\$x".
    QString arg;
    for (const QChar c : Sciezka) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            arg += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            arg += QLatin1Char('%');
        arg += c;
    }
    return zeZnakamiUcieczki(QLatin1Char('"') + arg + QLatin1Char('"'));
}

std::optional<QStringList> Autostart_ArgumentyExec(const QString &Exec)
{
    // The layers come off in the reverse order of writing: string escapes first, then quoting.
    const QString v = bezZnakowUcieczki(Exec);
    QStringList argumenty;
    QString arg;
    // Tells an empty quoted argument from no argument at all: "" counts as one, while a run of
    // spaces adds none.
    bool jestArg = false;
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (wCudzyslowie) {
            if (c == QLatin1Char('"')) {
                wCudzyslowie = false;
            } else if (c == QLatin1Char('\\')) {
                // Inside quotes a backslash may only precede a quote, backquote, dollar or
                // backslash; with anything else, or at the end, the value is malformed.
                if (++i == v.size() || !QStringLiteral("\"`$\\").contains(v[i]))
                    return std::nullopt;
                arg += v[i];
            } else if (c == QLatin1Char('%')) {
                if (++i == v.size() || v[i] != QLatin1Char('%'))
                    return std::nullopt;
                arg += c;
            } else {
                arg += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (jestArg)
                argumenty.append(arg);
            arg.clear();
            jestArg = false;
        } else if (c == QLatin1Char('"')) {
            wCudzyslowie = true;
            jestArg = true;
        } else if (c == QLatin1Char('%')) {
            // "%%" is a plain percent sign. A field code such as %U stands for something filled in
            // at launch, so the whole value is refused.
            if (++i == v.size() || v[i] != QLatin1Char('%'))
                return std::nullopt;
            arg += c;
            jestArg = true;
        } else if (c == QLatin1Char('\\')) {
            return std::nullopt; // reserved outside quotes
        } else {
            arg += c;
            jestArg = true;
        }
    }
    // The closing quote never came.
    if (wCudzyslowie)
        return std::nullopt;
    if (jestArg)
        argumenty.append(arg);
    return argumenty;
}

QString Autostart_Znajdz(const QString &Nazwa, const QString &Sciezka, int Klucz)
{
    const QString nazwa = wielkie(Nazwa);
    const QString sciezka = wielkie(Sciezka);
    const QString folder = Autostart_Folder(Klucz);
    for (const QString &n : nazwyWartosci(folder)) {
        // A prefix is enough because Autostart_Dodaj may have stored the value as Nazwa_0; the
        // path comparison below sorts out other programs whose names begin alike.
        if (!wielkie(n).startsWith(nazwa))
            continue;
        const std::optional<QString> dane = daneWartosci(plikWartosci(folder, n));
        if (dane && wielkie(*dane) == sciezka)
            return n;
    }
    return {};
}

bool Autostart_Jest(const QString &Nazwa, const QString &Sciezka, int Klucz)
{
    return !Autostart_Znajdz(Nazwa, Sciezka, Klucz).isEmpty();
}

bool Autostart_Dodaj(const QString &Nazwa, const QString &Sciezka, int Klucz)
{
    // Checked before anything is looked up or removed, so a refused name changes nothing in the
    // folder.
    if (!mozeBycNazwaPliku(Nazwa))
        return false;
    const QString biezaca = Autostart_Znajdz(Nazwa, Sciezka, Klucz);
    const QString folder = Autostart_Folder(Klucz);
    // Many new users have no autostart folder yet; without it the choice would do nothing.
    if (!QDir().mkpath(folder))
        return true;
    // Removed before a name is chosen, so that the entry's own name is free again and repeated
    // calls do not climb from Wiszka to Wiszka_0.
    if (!biezaca.isEmpty())
        QFile::remove(plikWartosci(folder, biezaca));
    QString nazwa = Nazwa;
    // Only another entry can still hold the name here, and it is not overwritten: with Wiszka
    // taken the loop tries Wiszka_0, then Wiszka_1.
    for (int n = 0; QFile::exists(plikWartosci(folder, nazwa)); ++n)
        nazwa = QStringLiteral("%1_%2").arg(Nazwa, QString::number(n));
    zapiszWartosc(folder, nazwa, Sciezka);
    return true;
}

void Autostart_Usun(const QString &Nazwa, const QString &Sciezka, int Klucz)
{
    // Every name begins with an empty string, so without this an entry would be deleted on its
    // path alone.
    if (Nazwa.isEmpty())
        return;
    const QString biezaca = Autostart_Znajdz(Nazwa, Sciezka, Klucz);
    if (!biezaca.isEmpty())
        QFile::remove(plikWartosci(Autostart_Folder(Klucz), biezaca));
}
