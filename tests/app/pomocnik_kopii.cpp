// One copy of the program as far as the notes folder is concerned, for tst_powloka: prints
// "gotowy" and waits for a line on its input, so that several copies try at one moment;
// then prints "dziala" when it took the folder (and "wezwana" at every call of a later
// copy, until its input ends) or "wezwala" when it called the copy that holds it.
//   pomocnik_kopii NOTES_FOLDER LOCK_FILE
#include "TJednaKopia.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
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
    TJednaKopia kopia(argumenty[1], argumenty[2]);
    powiedz("gotowy");
    char znak = 0;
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
