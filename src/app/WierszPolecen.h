#pragma once

#include <QStringList>

#include <optional>

// The command line: Wiszka takes no arguments of its own beyond --help and --version.
class WierszPolecen final
{
public:
    // Answers --help and --version before any display is opened, so both work over ssh.
    // Returns the exit status when the program has nothing more to do.
    static std::optional<int> Obsluz(int argc, const char *const *argv);
    // Refuses what is left once Qt has taken its own options (-platform, -display, ...).
    static std::optional<int> Reszta(const QStringList &argumenty);

    static QString Pomoc();
    static QString Wersja();
};
