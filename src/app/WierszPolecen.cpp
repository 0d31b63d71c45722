/*
 * Answers the command line in two passes that share one convention: a returned number is the exit
 * status, and nullopt means the start goes on. Obsluz scans the raw arguments and prints help or
 * version to standard output; Reszta takes the list left over later and reports an unknown
 * argument on standard error.
 */
#include "WierszPolecen.h"

#include <QString>

#include <cstdio>

namespace {
void wypisz(std::FILE *strumien, const QString &tekst)
{
    std::fputs(tekst.toLocal8Bit().constData(), strumien);
}
} // namespace

QString WierszPolecen::Pomoc()
{
    return QStringLiteral(
        "Usage: wiszka [OPTION]\n"
        "Sticky notes on the desktop. Wiszka starts hidden in the tray; starting it again\n"
        "while it runs shows all the running copy's notes.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Qt's own options (-platform, -display, ...) are taken as well.\n"
        "\n"
        "Notes are kept in the folder Wiszki, settings in wiszka.xml: beside the program\n"
        "when its folder can be written, else (an installed Wiszka) in the user's data\n"
        "folder, ~/.local/share/Wiszka.\n");
}

QString WierszPolecen::Wersja()
{
    // Joined by the preprocessor's literal concatenation, so WISZKA_WERSJA must be a string
    // literal.
    return QStringLiteral("wiszka " WISZKA_WERSJA "\n");
}

std::optional<int> WierszPolecen::Obsluz(int argc, const char *const *argv)
{
    // Starts past the program's name. The first match decides: "-v -h" prints only the version.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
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

std::optional<int> WierszPolecen::Reszta(const QStringList &argumenty)
{
    // One entry is the program's name alone. With more, the first extra one is reported.
    if (argumenty.size() <= 1)
        return std::nullopt;
    wypisz(stderr, QStringLiteral("wiszka: unrecognised argument '%1'\nTry 'wiszka --help'.\n")
                       .arg(argumenty.at(1)));
    return 2;
}
