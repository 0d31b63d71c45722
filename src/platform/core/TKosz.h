#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The desktop's trash, laid out as every Linux file manager expects it: a file on the
// file system of the home trash ($XDG_DATA_HOME/Trash) goes there, any other to its own
// file system's trash ($topdir/.Trash/$uid, then $topdir/.Trash-$uid). The ".trashinfo" that
// lets a file manager put the file back is written whole and flushed before the file moves;
// a file that does not move leaves no info behind.
class TKosz final
{
public:
    enum TWynik {
        kzWKoszu,    // the file is in the trash
        kzBrakKosza, // its file system holds no trash (none there, and none can be made)
        kzBlad,      // it could not go; the file is where it was
    };

    TKosz() = default;
    TKosz(const TKosz &) = delete;
    TKosz &operator=(const TKosz &) = delete;

    // Moves one file (a link itself, not what it points at); blad names the cause of kzBlad.
    TWynik Wyrzuc(const QString &sciezka, QString &blad);
    // Puts back what Wyrzuc moved, the newest first; a place taken meanwhile keeps its file
    // and the trashed one stays in the trash.
    void Cofnij();

private:
    struct TWpis {
        QByteArray Plik;
        QByteArray WKoszu;
        QByteArray Info;
    };
    QList<TWpis> FWyrzucone;
};
