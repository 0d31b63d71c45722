#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class TMainForm;

// The command line: --help and --version, and the commands on the notes, which the running
// copy of the program does (a later start hands them over on D-Bus, TUslugaDBus, or over
// TJednaKopia's socket).
class WierszPolecen final
{
    Q_DECLARE_TR_FUNCTIONS(WierszPolecen)

public:
    // A command with its argument, as the table of commands names it.
    struct TPolecenie {
        QString Nazwa;
        QString Argument;
        // The argument is to be the clipboard's text: main reads it, where the clipboard is.
        bool ZeSchowka = false;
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
    // The D-Bus method that does the command in the running copy (zArgumentem: it takes the
    // command's argument); none for one only the socket carries.
    static const char *Metoda(const TPolecenie &p, bool &zArgumentem);
    // Does the command in this copy; what came of it, for the user.
    static QString Wykonaj(TMainForm &mf, const TPolecenie &p);
    // What a new note's text too large for a note is told.
    static QString ZaDlugiTekst();
    // What came of a command, on standard error: the user who typed it reads it there.
    static void Zglos(const QString &wynik);

    // What the start itself tells on standard error: a Wayland session without X, and a
    // running copy that took no command.
    static QString BezSerweraX();
    static QString PolecenieNieprzyjete();

    static QString Pomoc();
    static QString Wersja();
};
