#pragma once

#include "TTimer.h"
#include "TZdarzenie.h"

#include <QObject>
#include <QSet>
#include <QString>

class QSocketNotifier;

// Watches one folder (inotify) and reports what changed in it once it has been quiet for
// Cisza milliseconds, so that a burst of writes (a sync engine's temporary file, its rename
// and times) comes as one change. Idle, it costs no wake-up.
class TObserwatorFolderu final : public QObject
{
    Q_OBJECT
public:
    static constexpr int Cisza = 300;

    explicit TObserwatorFolderu(QObject *parent = nullptr);
    ~TObserwatorFolderu() override;

    // Starts watching an existing folder; false when the system cannot watch it.
    bool Obserwuj(const QString &folder);
    QString Folder() const { return FFolder; }

    // The names created, written, renamed or removed in the folder; Wszystko: the system lost
    // track of some (too many at once, or the folder itself went away), so look at every file.
    TZdarzenie<void(const QSet<QString> &Nazwy, bool Wszystko)> OnZmiany;

private:
    void CzytajZdarzenia();
    void Zglos();

    QString FFolder;
    int FFd = -1;
    QSocketNotifier *FPowiadamiacz = nullptr;
    TTimer FCisza;
    QSet<QString> FNazwy;
    bool FWszystko = false;
};
