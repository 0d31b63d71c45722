#pragma once

#include "TZdarzenie.h"

#include <QObject>
#include <QString>

class QLocalServer;

// One running copy per notes folder: two copies on one folder would each save their own
// version of every note and lose the other's edits. A later start wakes the running copy
// (OnWezwanie) and is told to leave.
class TJednaKopia final : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = TZdarzenie<void(QObject *Sender)>;

    explicit TJednaKopia(const QString &katalog, QObject *parent = nullptr);

    // False when a running copy took the call; true otherwise, also when no socket could be
    // made (this copy then runs unguarded rather than not at all).
    bool Zajmij();
    QString NazwaGniazda() const { return FNazwaGniazda; }

    TNotifyEvent OnWezwanie;

private:
    bool WezwijDzialajaca() const;
    void Polaczenie();

    QString FNazwaGniazda;
    QLocalServer *FSerwer = nullptr;
};
