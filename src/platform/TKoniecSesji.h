#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The end of the desktop session in every form Linux has: the session manager's
// commit-data request, and SIGTERM, SIGHUP and SIGINT (logout without a session manager,
// kill, Ctrl+C). Each fires OnKoniec on the UI thread, so a logout or a kill closes and
// saves every note instead of losing the edits.
class TKoniecSesji final : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TKoniecSesji(QObject *parent = nullptr);
    ~TKoniecSesji() override;

    TNotifyEvent OnKoniec;

private:
    void Sygnal();
    void Koniec();

    QSocketNotifier *FPowiadamiacz = nullptr;
};
