/*
 * Parses the command line, prints the help and version, and carries commands to the main form.
 * Obsluz answers the options that end the program at once, and Reszta turns the other arguments
 * into at most one TPolecenie. DoLinii and ZLinii convert that to and from a line of text, and
 * Wykonaj runs it. The parser, the help and the execution share one table, so a new row there
 * reaches all of them.
 */
#include "WierszPolecen.h"

#include "ut_pliki.h"
#include "wk_Jezyk.h"
#include "wk_MainForm.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {
void wypisz(std::FILE *strumien, const QString &tekst)
{
    std::fputs(tekst.toLocal8Bit().constData(), strumien);
}

// This and the next five functions give the form's methods the one signature that the table's
// pointer needs. Each returns an empty string on success or a message for the user.
QString Importuj(TMainForm &mf, const QString &zrodlo)
{
    return mf.Importuj(zrodlo);
}

QString Nowa(TMainForm &mf, const QString &tekst)
{
    // A refused note is reported as a text that is too long.
    return mf.Wiszka_NowaZTekstem(tekst) ? QString() : WierszPolecen::ZaDlugiTekst();
}

QString Pokaz(TMainForm &mf, const QString &)
{
    mf.UstawWidocznosc(true);
    return {};
}

QString Ukryj(TMainForm &mf, const QString &)
{
    mf.UstawWidocznosc(false);
    return {};
}

QString Przelacz(TMainForm &mf, const QString &)
{
    mf.PrzelaczWidocznosc();
    return {};
}

QString Lista(TMainForm &mf, const QString &szukane)
{
    mf.PokazListe(szukane);
    return {};
}

// Wymagany takes the next argument whatever it looks like, while Opcjonalny leaves one that starts
// with "-" to be read as an option.
enum class TArgument { Brak, Wymagany, Opcjonalny };

// The commands on the notes: the Polish name, the English one, the argument's name in the
// help, whether it must be given, what the help says of it, what it does, and the method
// of the D-Bus service that does the same (none: only the socket carries it).
struct TWierszTabeli {
    // The Polish name also identifies the command inside the program: Reszta stores it even when
    // the English one was typed.
    const char *Nazwa;
    const char *NazwaAngielska;
    const char *Argument;
    TArgument RodzajArgumentu;
    const char *Opis;
    // Called through WierszPolecen::Wykonaj with the argument, which is empty when none was given.
    QString (*Wykonaj)(TMainForm &mf, const QString &argument);
    // A file or folder, made absolute for the running copy, whose folder may be another.
    bool Sciezka;
    const char *Metoda;
};

// The help's texts go through tr() as it prints them.
constexpr TWierszTabeli Tabela[] = {
    {"nowa", "new", QT_TRANSLATE_NOOP("WierszPolecen", "[TEKST]"), TArgument::Opcjonalny,
     QT_TRANSLATE_NOOP("WierszPolecen", "dodaje wiszkę z TEKSTEM jako treścią; z --ze-schowka\n"
                                        "(--from-clipboard) z tekstem ze schowka"),
     Nowa, false, "NewNote"},
    {"pokaz", "show", "", TArgument::Brak, QT_TRANSLATE_NOOP("WierszPolecen", "pokazuje wszystkie wiszki"), Pokaz,
     false, "ShowAll"},
    {"ukryj", "hide", "", TArgument::Brak, QT_TRANSLATE_NOOP("WierszPolecen", "ukrywa wszystkie wiszki"), Ukryj,
     false, "HideAll"},
    {"przelacz", "toggle", "", TArgument::Brak,
     QT_TRANSLATE_NOOP("WierszPolecen", "pokazuje wszystkie wiszki, gdy są ukryte, a inaczej je ukrywa"), Przelacz,
     false, "Toggle"},
    {"lista", "list", QT_TRANSLATE_NOOP("WierszPolecen", "[TEKST]"), TArgument::Opcjonalny,
     QT_TRANSLATE_NOOP("WierszPolecen", "otwiera listę wiszek i szuka w niej tekstu TEKST"), Lista, false,
     "ShowList"},
    {"importuj", "import", QT_TRANSLATE_NOOP("WierszPolecen", "ŹRÓDŁO"), TArgument::Wymagany,
     QT_TRANSLATE_NOOP("WierszPolecen", "przenosi wiszki z xpad (~/.config/xpad), KNotes\n"
                                        "(~/.local/share/notes) lub Sticky (~/.config/sticky/notes.json);\n"
                                        "wiszki przeniesione wcześniej nie są dodawane ponownie"),
     Importuj, true, nullptr},
};

// Turns --nowa into a note of the clipboard's text.
constexpr const char *cZeSchowka[] = {"ze-schowka", "from-clipboard"};

// Finds a row by either name, without the leading dashes and with case counting. The pointer leads
// into the constant table, so it stays valid and is not to be freed.
const TWierszTabeli *Wiersz(const QString &nazwa)
{
    for (const TWierszTabeli &w : Tabela)
        if (nazwa == QLatin1String(w.Nazwa) || nazwa == QLatin1String(w.NazwaAngielska))
            return &w;
    return nullptr;
}

// Prints the message with a pointer to the help and returns 2, so that a caller can report and
// leave in one statement.
int Blad(const QString &tekst)
{
    wypisz(stderr, QStringLiteral("wiszka: %1\n%2\n").arg(tekst, WierszPolecen::tr("Więcej w „wiszka --help”.")));
    return 2;
}
} // namespace

QString WierszPolecen::ZaDlugiTekst()
{
    // The shift by 20 bits turns bytes into units of 1,048,576.
    return tr("Tekst jest za długi na wiszkę (więcej niż %1 MB); nie dodano wiszki.").arg(NajwiekszyPlik >> 20);
}

QString WierszPolecen::Pomoc()
{
    QString polecenia;
    for (const TWierszTabeli &w : Tabela) {
        //: %1 is a command's Polish name, %2 its English one: the language's own comes first.
        QString naglowek = tr("  --%1, --%2").arg(QLatin1String(w.Nazwa), QLatin1String(w.NazwaAngielska));
        if (w.RodzajArgumentu != TArgument::Brak)
            naglowek += u' ' + tr(w.Argument);
        polecenia += naglowek + u'\n';
        // The description is split after translation, so a translated text may break its lines
        // elsewhere and each is still indented.
        for (const QString &linia : tr(w.Opis).split(u'\n'))
            polecenia += QStringLiteral("        ") + linia + u'\n';
    }
    return tr("Użycie: wiszka [OPCJA | POLECENIE]\n"
              "Karteczki na pulpicie. Wiszka startuje ukryta w zasobniku; uruchomiona ponownie, gdy już\n"
              "działa, pokazuje wszystkie wiszki działającej kopii.\n"
              "\n"
              "  -h, --help     pokazuje tę pomoc i kończy działanie\n"
              "  -v, --version  pokazuje wersję i kończy działanie\n"
              "\n"
              "Polecenia, które wykonuje działająca kopia (uruchamiana najpierw, gdy żadna nie działa):\n")
           + polecenia
           + tr("\n"
                "Przyjmowane są też opcje Qt (-platform, -display i inne).\n"
                "\n"
                "Wiszki są w folderze Wiszki, ustawienia w pliku wiszka.xml: obok programu, gdy w jego\n"
                "folderze można pisać, a inaczej (w zainstalowanej Wiszce) w folderze danych użytkownika,\n"
                "~/.local/share/Wiszka.\n");
}

QString WierszPolecen::BezSerweraX()
{
    return tr("wiszka: nie ma połączenia z serwerem X; pod Waylandem wiszki nie mogą zachować swoich miejsc");
}

QString WierszPolecen::PolecenieNieprzyjete()
{
    return tr("wiszka: działająca kopia nie przyjęła polecenia");
}

QString WierszPolecen::Wersja()
{
    return QStringLiteral("wiszka " WISZKA_WERSJA "\n");
}

// Returns the exit code when the program should end, or none when it should go on. All arguments
// are scanned before any is judged, so --help works even after an unknown one; of --help and
// --version, the first given wins.
std::optional<int> WierszPolecen::Obsluz(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // The translations need an application object; no display is opened for one.
            int n = argc;
            // QCoreApplication keeps a reference to its argument count, so n is declared first and
            // outlives it. The language is applied after the object exists and before Pomoc asks
            // for its texts. An application that already exists is used as it is.
            std::optional<QCoreApplication> aplikacja;
            if (!QCoreApplication::instance()) {
                aplikacja.emplace(n, const_cast<char **>(argv));
                Jezyk::Zastosuj();
            }
            wypisz(stdout, Pomoc());
            return 0;
        }
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            wypisz(stdout, Wersja());
            return 0;
        }
    }
    return std::nullopt;
}

// Reads the arguments after the program's name. None means that all were understood, and 2 that an
// error was printed; a command read before the error may already be stored, so the result must be
// checked first. A null polecenie means that no command is accepted.
std::optional<int> WierszPolecen::Reszta(const QStringList &argumenty, std::optional<TPolecenie> *polecenie)
{
    bool zeSchowka = false;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString &a = argumenty.at(i);
        if (std::any_of(std::begin(cZeSchowka), std::end(cZeSchowka),
                        [&a](const char *n) { return a == QLatin1String("--") + QLatin1String(n); })) {
            // Only noted here and settled after the loop, so it may stand before or after --nowa.
            zeSchowka = true;
            continue;
        }
        const qsizetype rowna = a.indexOf(u'=');
        // The name lies between the dashes and the first "=": in "--nowa=a=b" that sign is at 6,
        // so mid(2, 4) gives "nowa". Without one, the length -1 takes the rest.
        const TWierszTabeli *w = a.startsWith(QLatin1String("--")) ? Wiersz(a.mid(2, rowna < 0 ? -1 : rowna - 2)) : nullptr;
        // Refuses an unknown name, a command where none is accepted, a second command, and a value
        // given to a command that takes none.
        if (!w || !polecenie || *polecenie || (rowna >= 0 && w->RodzajArgumentu == TArgument::Brak))
            return Blad(tr("nieznany argument „%1”").arg(a));
        TPolecenie p{QString::fromLatin1(w->Nazwa), {}};
        // An optional argument is the next one unless that is an option: --nowa=--x for such a text.
        const bool nastepny = i + 1 < argumenty.size()
                              && (w->RodzajArgumentu == TArgument::Wymagany || !argumenty.at(i + 1).startsWith(u'-'));
        // A value after "=" wins and is taken as it stands, so "--nowa=a=b" gives "a=b", and
        // "--nowa=" an empty text.
        if (rowna >= 0)
            p.Argument = a.mid(rowna + 1);
        else if (w->RodzajArgumentu != TArgument::Brak && nastepny)
            p.Argument = argumenty.at(++i);
        else if (w->RodzajArgumentu == TArgument::Wymagany)
            return Blad(tr("„%1” wymaga argumentu %2").arg(a, tr(w->Argument)));
        if (w->Sciezka) {
            // Checked and resolved here, while the path is still relative to the folder this
            // process was started in. An empty path fails too.
            if (!QFileInfo::exists(p.Argument))
                return Blad(tr("nie ma pliku ani folderu „%1”").arg(p.Argument));
            p.Argument = QFileInfo(p.Argument).absoluteFilePath();
        }
        *polecenie = p;
    }
    if (zeSchowka) {
        // The option may stand alone or beside a "nowa" without text. Either way the command is
        // replaced by a "nowa" with the clipboard flag set.
        if (!polecenie || (*polecenie && ((*polecenie)->Nazwa != QLatin1String("nowa") || !(*polecenie)->Argument.isEmpty())))
            return Blad(tr("„--ze-schowka” nie przyjmuje TEKSTU i nie łączy się z innym poleceniem"));
        *polecenie = TPolecenie{QStringLiteral("nowa"), {}, true};
    }
    return std::nullopt;
}

// Writes the name, a space and the percent-encoded argument: "nowa" with "a b" becomes "nowa
// a%20b". The encoding leaves no space or line break, so the command stays on one line. Only these
// two fields travel; the clipboard flag does not.
QString WierszPolecen::DoLinii(const TPolecenie &p)
{
    // The argument may hold any character, a line break too.
    return p.Nazwa + u' ' + QString::fromLatin1(QUrl::toPercentEncoding(p.Argument));
}

// The reverse of DoLinii: the first space ends the name, and the rest is decoded. An unknown name
// gives none, and nothing after the space gives an empty argument.
std::optional<WierszPolecen::TPolecenie> WierszPolecen::ZLinii(const QString &linia)
{
    const QString nazwa = linia.section(u' ', 0, 0);
    const TWierszTabeli *w = Wiersz(nazwa);
    if (!w)
        return std::nullopt;
    return TPolecenie{nazwa, QUrl::fromPercentEncoding(linia.section(u' ', 1).toLatin1())};
}

// An empty result means success, so nothing is printed for it.
void WierszPolecen::Zglos(const QString &wynik)
{
    if (!wynik.isEmpty())
        wypisz(stderr, wynik + u'\n');
}

// zArgumentem is set on every path, and is true for an optional argument as well. The null result
// covers both an unknown command and one without a D-Bus method.
const char *WierszPolecen::Metoda(const TPolecenie &p, bool &zArgumentem)
{
    const TWierszTabeli *w = Wiersz(p.Nazwa);
    zArgumentem = w && w->RodzajArgumentu != TArgument::Brak;
    return w ? w->Metoda : nullptr;
}

// An unknown name does nothing and returns an empty string, which looks the same as success;
// ZLinii has refused such names earlier for commands that came as a line.
QString WierszPolecen::Wykonaj(TMainForm &mf, const TPolecenie &p)
{
    const TWierszTabeli *w = Wiersz(p.Nazwa);
    return w ? w->Wykonaj(mf, p.Argument) : QString();
}
