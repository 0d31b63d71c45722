#pragma once

#include "TTimer.h"
#include "TZdarzenie.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QSocketNotifier;

// Watches one folder (inotify) and reports what changed in it once it has been quiet for
// Cisza milliseconds, so that a burst of writes (a sync engine's temporary file, its rename
// and times) comes as one change. Idle, it costs no wake-up. Where inotify cannot watch
// (the user's watches or descriptors are used up) it says so once and looks at the folder's
// listing every Odpytanie milliseconds instead.
class TObserwatorFolderu final : public QObject
{
    Q_OBJECT
public:
    static constexpr int Cisza = 300;
    static constexpr int Odpytanie = 2000;

    explicit TObserwatorFolderu(QObject *parent = nullptr);
    ~TObserwatorFolderu() override;

    // Starts watching a folder; false when inotify cannot and the listing is polled, or the
    // folder is not there: then the folder it would be in is watched, and the folder from
    // the moment it comes back (reported as Wszystko).
    bool Obserwuj(const QString &folder);
    QString Folder() const { return FFolder; }

    // The names created, written, renamed or removed in the folder; Wszystko: the system lost
    // track of some (too many at once, or the folder itself went away), so look at every file.
    TZdarzenie<void(const QSet<QString> &Nazwy, bool Wszystko)> OnZmiany;

private:
    // Watches the folder itself, with the inotify descriptor open; false and errno when it cannot.
    bool DodajObserwacje();
    void CzytajZdarzenia();
    void Zglos();
    void Odpytaj();
    // Each entry's name with its identity, size and times, as polling compares them.
    QHash<QString, QByteArray> Spis() const;

    QString FFolder;
    int FFd = -1;
    // The folder's watch, and its parent's while the folder is gone.
    int FWd = -1;
    int FWdRodzica = -1;
    QSocketNotifier *FPowiadamiacz = nullptr;
    TTimer FCisza;
    QSet<QString> FNazwy;
    bool FWszystko = false;
    TTimer FOdpytanie;
    QHash<QString, QByteArray> FSpis;
};
