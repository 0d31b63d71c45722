#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

// Where a note goes whose last save could not be written (a full or read-only disk at the
// end of the session, the display gone): a rescue copy of its two files, as the save would
// have left them, named after the note, in the user's state folder ($XDG_STATE_HOME/wiszka,
// by default ~/.local/state/wiszka), or where that cannot be written, in a folder of the
// user's own in the temporary folder. The next start brings it back as a new note.
class TKopiaRatunkowa final
{
    Q_DECLARE_TR_FUNCTIONS(TKopiaRatunkowa)
public:
    // From now on ZapiszPlik tells it the bytes of every file it could not write.
    TKopiaRatunkowa();
    ~TKopiaRatunkowa();
    TKopiaRatunkowa(const TKopiaRatunkowa &) = delete;
    TKopiaRatunkowa &operator=(const TKopiaRatunkowa &) = delete;

    // Once, when the saves are over: every note with a file that could not be written (and
    // was not written by a later save) gets a rescue copy, of the bytes that failed and of
    // the rest of the pair as it is on disk. Standard error says where each went, or that
    // it could go nowhere.
    void Zachowaj();

    // The rescue copies waiting, by their ".wk" files.
    static QStringList Znalezione();
    // The rescue copy becomes the note files plik (a name no note has) and its body file,
    // and is removed. False, the copy staying, when they could not be written.
    static bool Przywroc(const QString &kopia, const QString &plik);

    static void Zanotuj(const QString &sciezka, const QByteArray &bajty, bool zapisany);

private:
    QHash<QString, QByteArray> FNieudane;
    TKopiaRatunkowa *FPoprzedni;
};
