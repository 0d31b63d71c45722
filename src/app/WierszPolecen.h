#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TMainForm;

// The command line: --help and --version, and the commands on the notes, which the running
// copy of the program does (a later start hands them over, TJednaKopia).
class WierszPolecen final
{
public:
    // A command with its argument, as the table of commands names it.
    struct TPolecenie {
        QString Nazwa;
        QString Argument;
    };

    // Answers --help and --version before any display is opened, so both work over ssh.
    // Returns the exit status when the program has nothing more to do.
    static std::optional<int> Obsluz(int argc, const char *const *argv);
    // Takes a command from what is left once Qt has taken its own options (-platform,
    // -display, ...), refusing anything else.
    static std::optional<int> Reszta(const QStringList &argumenty, std::optional<TPolecenie> *polecenie = nullptr);

    // The command as one line for the running copy, and back; none for a line no command
    // of the table makes.
    static QString DoLinii(const TPolecenie &p);
    static std::optional<TPolecenie> ZLinii(const QString &linia);
    // Does the command in this copy; what came of it, for the user.
    static QString Wykonaj(TMainForm &mf, const TPolecenie &p);
    // What came of a command, on standard error: the user who typed it reads it there.
    static void Zglos(const QString &wynik);

    static QString Pomoc();
    static QString Wersja();
};
