#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <sys/types.h>

class QTemporaryFile;

// Many files saved at once (the quit) reach the disk together: their bytes go to temporary
// files first, all of them written before any is synced, so that the file system commits
// them in one go rather than one a file; each save that writes exactly those bytes then
// takes its temporary file instead of writing and syncing its own, the rest of the save
// (the last look, the guarded swap) being ZapiszPlik's as ever. When it ends, what no save
// took is removed and the folders the saves renamed into are synced. One at a time.
class TZapisZbiorczy final
{
public:
    TZapisZbiorczy();
    ~TZapisZbiorczy();
    TZapisZbiorczy(const TZapisZbiorczy &) = delete;
    TZapisZbiorczy &operator=(const TZapisZbiorczy &) = delete;

    // The bytes a save of sciezka is about to write; nothing is prepared where they cannot
    // be written (the save then goes its own way).
    void Przygotuj(const QString &sciezka, const QByteArray &bajty);
    // All that was prepared is on the disk; a file that could not be synced is dropped.
    void Synchronizuj();

    // The one living now, or null.
    static TZapisZbiorczy *Biezacy();
    // The temporary file for sciezka, synced, holding bajty with mode tryb; null if none.
    std::unique_ptr<QTemporaryFile> Wez(const QString &sciezka, const QByteArray &bajty, mode_t tryb);
    // A file renamed into folder meanwhile: the folder is synced at the end.
    void Zanotuj(const QString &folder);

private:
    struct TPlik;

    // By the files' paths: a quit of thousands of notes looks one up per save.
    QHash<QString, std::shared_ptr<TPlik>> FPliki;
    QList<QString> FFoldery;
    bool FZsynchronizowane = false;
};
