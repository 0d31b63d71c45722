#pragma once

#include "TTimer.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class TObserwatorFolderu;

// What others (a sync engine, another computer) change in the notes folder while the
// program runs: the folder's watcher; the note files to look at, opened a slice at a time so
// the event loop has its turns; those that do not read whole yet, looked at again later.
class TZmianyFolderu final
{
public:
    // Otworz opens a note file that no note holds.
    TZmianyFolderu(const QString &katalogProgramu, std::function<void(const QString &)> Otworz);

    // The watcher is wlasciciel's child.
    void Obserwuj(QObject *wlasciciel);
    // A note file that appears opens, a changed one is read again or kept beside the local
    // version, a deleted one closes; wszystko: every file of the folder and every note's.
    void Zmiany(const QSet<QString> &nazwy, bool wszystko);
    // Looks at a note file as when it appears in the folder: opens it unless a note holds it.
    void Zobacz(const QString &APlik);
    // No note opens while the notes close; Wznow goes on with those still to open.
    void Wstrzymaj();
    void Wznow();

private:
    void otworzKolejne();

    QString FKatalogProgramu;
    std::function<void(const QString &)> FOtworz;
    TObserwatorFolderu *FObserwator = nullptr;
    // Note files that did not read whole yet: how they looked last, and since when so.
    struct TOczekujacy {
        QByteArray Wyglad;
        qint64 OdZmiany = 0;
    };
    QHash<QString, TOczekujacy> FOczekujace;
    TTimer FPonownie;
    QStringList FDoOtwarcia;
    TTimer FKolejne;
};
