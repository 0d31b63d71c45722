#pragma once

#include "TZdarzenie.h"

#include <QObject>

class QSocketNotifier;

// The end of the desktop session in every form Linux has: the session manager's
// commit-data request, and SIGTERM, SIGHUP and SIGINT (logout without a session manager,
// kill, Ctrl+C). Each fires OnKoniec on the UI thread, so a logout or a kill closes and
// saves every note instead of losing the edits.
class TKoniecSesji final : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = TZdarzenie<void(QObject *Sender)>;

    explicit TKoniecSesji(QObject *parent = nullptr);
    ~TKoniecSesji() override;

    TNotifyEvent OnKoniec;

    // True once the session ends: from then on nothing may wait for the user, so errors
    // go to standard error instead of a message box, and a note closes even when it could
    // not save.
    static bool Trwa() { return FTrwa; }

private:
    static inline bool FTrwa = false;

    void Sygnal();
    void Koniec();

    QSocketNotifier *FPowiadamiacz = nullptr;
};
