// One copy of the program as far as the notes folder is concerned, for tst_powloka: prints
// "gotowy" and waits for a line on its input, so that several copies try at one moment;
// then prints "dziala" when it took the folder (and "wezwana" at every call of a later
// copy, until its input ends) or "wezwala" when it called the copy that holds it.
// With --trzymaj it only holds the lock, as a copy between its lock and its socket does,
// prints "trzyma" and lets go when its input ends.
//   pomocnik_kopii NOTES_FOLDER LOCK_FILE
//   pomocnik_kopii --trzymaj LOCK_FILE
#include "TJednaKopia.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
void powiedz(const char *slowo)
{
    std::printf("%s\n", slowo);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() != 3)
        return 2;
    char znak = 0;
    if (argumenty[1] == QLatin1String("--trzymaj")) {
        const int fd = ::open(QFile::encodeName(argumenty[2]).constData(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            return 1;
        powiedz("trzyma");
        while (::read(STDIN_FILENO, &znak, 1) == 1) {
        }
        return 0;
    }
    TJednaKopia kopia(argumenty[1], argumenty[2]);
    powiedz("gotowy");
    while (::read(STDIN_FILENO, &znak, 1) == 1 && znak != '\n') {
    }
    if (!kopia.Zajmij()) {
        powiedz("wezwala");
        return 0;
    }
    kopia.OnWezwanie = [](QObject *) { powiedz("wezwana"); };
    powiedz("dziala");
    QSocketNotifier wejscie(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&wejscie, &QSocketNotifier::activated, [&wejscie] {
        char bufor[64];
        if (::read(STDIN_FILENO, bufor, sizeof bufor) <= 0) {
            wejscie.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}
