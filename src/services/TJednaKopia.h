#pragma once

#include "TZdarzenie.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running copy per notes folder: two copies on one folder would each save their own
// version of every note and lose the other's edits. A later start wakes the running copy
// (OnWezwanie), or hands it a command of one line (OnPolecenie) and takes back its answer,
// and is told to leave. The folder is taken with a lock file held for the
// whole run, so two copies started at the same moment cannot both take it; the holder then
// listens for the calls of later ones.
class TJednaKopia final : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = TZdarzenie<void(QObject *Sender)>;
    using TPolecenieEvent = TZdarzenie<void(const QString &Polecenie, QString &Odpowiedz)>;

    // plikBlokady lies beside the settings file: a folder of this computer's own, never the
    // shared notes folder.
    TJednaKopia(const QString &katalog, const QString &plikBlokady, QObject *parent = nullptr);
    ~TJednaKopia() override;

    // False when another copy holds the folder (it was called) or a copy answered on the
    // folder's socket; true otherwise, also when no lock file or socket could be made (this
    // copy then runs unguarded rather than not at all).
    bool Zajmij();
    QString NazwaGniazda() const { return FNazwaGniazda; }
    // The command (one line) that Zajmij hands a running copy instead of waking it.
    void SetPolecenie(const QString &linia) { FPolecenie = linia; }
    // The running copy's answer to the command.
    QString Odpowiedz() const { return FOdpowiedz; }

    TNotifyEvent OnWezwanie;
    TPolecenieEvent OnPolecenie;

private:
    // False when a copy holds the lock and was called (or never answered in good time).
    bool WezBlokade();
    bool WezwijDzialajaca();
    void Polaczenie();
    // A line the caller sent, answered; false when none has come (yet).
    bool Wiadomosc(QLocalSocket *gniazdo);

    QString FNazwaGniazda;
    QString FPlikBlokady;
    QString FPolecenie;
    QString FOdpowiedz;
    int FBlokada = -1;
    QLocalServer *FSerwer = nullptr;
};
