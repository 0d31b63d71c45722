#pragma once

#include "TZdarzenie.h"

#include <QObject>
#include <QString>

class QLocalServer;

// One running copy per notes folder: two copies on one folder would each save their own
// version of every note and lose the other's edits. A later start wakes the running copy
// (OnWezwanie) and is told to leave. The folder is taken with a lock file held for the
// whole run, so two copies started at the same moment cannot both take it; the holder then
// listens for the calls of later ones.
class TJednaKopia final : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = TZdarzenie<void(QObject *Sender)>;

    // plikBlokady lies beside the settings file: a folder of this computer's own, never the
    // shared notes folder.
    TJednaKopia(const QString &katalog, const QString &plikBlokady, QObject *parent = nullptr);
    ~TJednaKopia() override;

    // False when another copy holds the folder (it was called) or a copy answered on the
    // folder's socket; true otherwise, also when no lock file or socket could be made (this
    // copy then runs unguarded rather than not at all).
    bool Zajmij();
    QString NazwaGniazda() const { return FNazwaGniazda; }

    TNotifyEvent OnWezwanie;

private:
    // False when a copy holds the lock and was called (or never answered in good time).
    bool WezBlokade();
    bool WezwijDzialajaca() const;
    void Polaczenie();

    QString FNazwaGniazda;
    QString FPlikBlokady;
    int FBlokada = -1;
    QLocalServer *FSerwer = nullptr;
};
