#include "TJednaKopia.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int CzasPolaczeniaMs = 2000;
// How long the copy holding the folder may take from its lock to its socket.
constexpr int CzasNaGniazdoMs = 10000;
constexpr int OdstepProbMs = 20;
// How long a command may take in the running copy (an import of many notes) before the
// caller leaves without its answer.
constexpr int CzasOdpowiedziMs = 120000;
const char *const cObsluzone = "wiszkaObsluzone";
} // namespace

TJednaKopia::TJednaKopia(const QString &katalog, const QString &plikBlokady, QObject *parent)
    : QObject(parent), FPlikBlokady(plikBlokady)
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

TJednaKopia::~TJednaKopia()
{
    if (FBlokada >= 0)
        ::close(FBlokada);
}

bool TJednaKopia::Zajmij()
{
    if (!WezBlokade())
        return false;
    // A copy of another program folder whose notes folder is this one answers here.
    if (WezwijDzialajaca())
        return false;
    FSerwer = new QLocalServer(this);
    FSerwer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FSerwer, &QLocalServer::newConnection, this, &TJednaKopia::Polaczenie);
    // Nobody answered: a socket file there is a crashed copy's leftover.
    if (!FSerwer->listen(FNazwaGniazda)) {
        QLocalServer::removeServer(FNazwaGniazda);
        FSerwer->listen(FNazwaGniazda);
    }
    return true;
}

bool TJednaKopia::WezBlokade()
{
    // The lock is the process's own until it ends, however it ends: a crashed copy's lock
    // file holds nothing.
    FBlokada = ::open(QFile::encodeName(FPlikBlokady).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    const QDeadlineTimer termin(CzasNaGniazdoMs);
    while (FBlokada >= 0 && ::flock(FBlokada, LOCK_EX | LOCK_NB) != 0) {
        // A file system without locks guards nothing: the socket alone is left.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(FBlokada);
            FBlokada = -1;
            break;
        }
        // The copy holding it may not listen yet, or be on its way out and let go of it.
        if (WezwijDzialajaca() || termin.hasExpired()) {
            ::close(FBlokada);
            FBlokada = -1;
            return false;
        }
        QThread::msleep(OdstepProbMs);
    }
    return true;
}

bool TJednaKopia::WezwijDzialajaca()
{
    QLocalSocket gniazdo;
    gniazdo.connectToServer(FNazwaGniazda);
    if (!gniazdo.waitForConnected(CzasPolaczeniaMs))
        return false;
    if (FPolecenie.isEmpty()) {
        gniazdo.disconnectFromServer();
        return true;
    }
    gniazdo.write(FPolecenie.toUtf8() + '\n');
    gniazdo.waitForBytesWritten(CzasPolaczeniaMs);
    // The running copy answers and hangs up.
    QByteArray odpowiedz;
    const QDeadlineTimer termin(CzasOdpowiedziMs);
    while (gniazdo.state() == QLocalSocket::ConnectedState && !termin.hasExpired()) {
        gniazdo.waitForReadyRead(int(qMax<qint64>(1, termin.remainingTime())));
        odpowiedz += gniazdo.readAll();
    }
    odpowiedz += gniazdo.readAll();
    FOdpowiedz = QString::fromUtf8(odpowiedz);
    return true;
}

void TJednaKopia::Polaczenie()
{
    while (QLocalSocket *gniazdo = FSerwer->nextPendingConnection()) {
        // A call that sends nothing only wakes: the socket is reachable by this user alone.
        const auto koniec = [this, gniazdo] {
            gniazdo->deleteLater();
            if (!gniazdo->property(cObsluzone).toBool() && !Wiadomosc(gniazdo) && OnWezwanie)
                OnWezwanie(this);
        };
        connect(gniazdo, &QLocalSocket::readyRead, this, [this, gniazdo] { Wiadomosc(gniazdo); });
        connect(gniazdo, &QLocalSocket::disconnected, this, koniec);
        // A caller gone before it was taken from the queue sends no signal any more.
        Wiadomosc(gniazdo);
        if (gniazdo->state() == QLocalSocket::UnconnectedState)
            koniec();
    }
}

bool TJednaKopia::Wiadomosc(QLocalSocket *gniazdo)
{
    if (gniazdo->property(cObsluzone).toBool() || !gniazdo->canReadLine())
        return false;
    gniazdo->setProperty(cObsluzone, true);
    const QString linia = QString::fromUtf8(gniazdo->readLine()).chopped(1);
    QString odpowiedz;
    if (OnPolecenie)
        OnPolecenie(linia, odpowiedz);
    gniazdo->write(odpowiedz.toUtf8());
    gniazdo->disconnectFromServer();
    return true;
}
