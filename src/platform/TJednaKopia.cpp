#include "TJednaKopia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr int CzasPolaczeniaMs = 2000;
}

TJednaKopia::TJednaKopia(const QString &katalog, QObject *parent)
    : QObject(parent)
{
    QString klucz = QFileInfo(katalog).canonicalFilePath();
    if (klucz.isEmpty())
        klucz = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    const QByteArray skrot =
        QCryptographicHash::hash(klucz.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The per-user runtime folder keeps other users from reaching the socket.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    FNazwaGniazda = folder + QStringLiteral("/wiszka-") + QString::fromLatin1(skrot);
}

bool TJednaKopia::Zajmij()
{
    if (WezwijDzialajaca())
        return false;
    FSerwer = new QLocalServer(this);
    FSerwer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FSerwer, &QLocalServer::newConnection, this, &TJednaKopia::Polaczenie);
    if (FSerwer->listen(FNazwaGniazda))
        return true;
    // Another copy may have started since we asked; otherwise the socket is a crashed
    // copy's leftover. A copy that gets no socket at all still runs, only unguarded.
    if (WezwijDzialajaca())
        return false;
    QLocalServer::removeServer(FNazwaGniazda);
    FSerwer->listen(FNazwaGniazda);
    return true;
}

bool TJednaKopia::WezwijDzialajaca() const
{
    QLocalSocket gniazdo;
    gniazdo.connectToServer(FNazwaGniazda);
    if (!gniazdo.waitForConnected(CzasPolaczeniaMs))
        return false;
    gniazdo.disconnectFromServer();
    return true;
}

void TJednaKopia::Polaczenie()
{
    while (QLocalSocket *gniazdo = FSerwer->nextPendingConnection()) {
        // Any connection is a call: the socket is reachable by this user alone.
        gniazdo->deleteLater();
        if (OnWezwanie)
            OnWezwanie(this);
    }
}
