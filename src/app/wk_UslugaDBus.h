#pragma once

#include "WierszPolecen.h"

#include <QDBusContext>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class QDBusArgument;
class TMainForm;

// One note as ListNotes gives it: (number, title, hidden).
struct TWiszkaDBus {
    int Numer = -1;
    QString Tytul;
    bool Ukryta = false;
};
QDBusArgument &operator<<(QDBusArgument &a, const TWiszkaDBus &w);
const QDBusArgument &operator>>(const QDBusArgument &a, TWiszkaDBus &w);
Q_DECLARE_METATYPE(TWiszkaDBus)

// The program on the session bus: the commands of the command line, the notes listed and one
// shown. Every method does what the tray or the notes list does, through the main form's
// actions, so nothing on the bus writes a note's files any other way. The session bus
// lets only its own user's processes call, so no check of the caller is needed here.
class TUslugaDBus final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "pl.wiszka.Wiszka")
public:
    static const QString Nazwa;
    static const QString Sciezka;

    explicit TUslugaDBus(TMainForm &mf, QObject *parent = nullptr);
    ~TUslugaDBus() override;

    // Takes the name on the session bus; false with no bus, or when another copy (of another
    // notes folder) holds it: this copy then runs without it.
    bool Zarejestruj();

    // A later start: the command done by the copy that holds the name; its answer (empty, or
    // the error it sent), or none when no session bus or no holder is there, or the command
    // has no method.
    static std::optional<QString> Wywolaj(const WierszPolecen::TPolecenie &p);

public Q_SLOTS:
    // An error reply for a text too large for a note.
    Q_SCRIPTABLE void NewNote(const QString &text);
    Q_SCRIPTABLE void ShowAll();
    Q_SCRIPTABLE void HideAll();
    Q_SCRIPTABLE void Toggle();
    Q_SCRIPTABLE void ShowList(const QString &search);
    Q_SCRIPTABLE QList<TWiszkaDBus> ListNotes();
    // False when no note has the number.
    Q_SCRIPTABLE bool ShowNote(int number);

private:
    TMainForm &FMainForm;
    bool FZarejestrowana = false;
};
