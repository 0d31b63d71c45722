/*
 * Turns SIGTERM, SIGHUP, SIGINT and the session manager's commit request into one path that ends
 * in OnKoniec. The handler writes a byte into a socket pair, the notifier wakes the event loop,
 * and Sygnal takes the byte out before calling Koniec. The descriptors belong to the whole
 * process, so the code counts on one instance at a time.
 */
#include "TKoniecSesji.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A signal handler may only write to a descriptor; the notifier reads it on the UI thread.
int PotokSygnalow[2] = {-1, -1};
constexpr int Sygnaly[] = {SIGTERM, SIGHUP, SIGINT};

void ObsluzSygnal(int sygnal)
{
    // write may change errno, which the interrupted code may be about to read.
    const int zachowane = errno;
    const char bajt = char(sygnal);
    [[maybe_unused]] const ssize_t n = ::write(PotokSygnalow[0], &bajt, 1);
    errno = zachowane;
}
} // namespace

TKoniecSesji::TKoniecSesji(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, PotokSygnalow) == 0) {
        FPowiadamiacz = new QSocketNotifier(PotokSygnalow[1], QSocketNotifier::Read, this);
        connect(FPowiadamiacz, &QSocketNotifier::activated, this, &TKoniecSesji::Sygnal);
        struct sigaction akcja = {};
        akcja.sa_handler = ObsluzSygnal;
        sigemptyset(&akcja.sa_mask);
        akcja.sa_flags = SA_RESTART;
        for (int s : Sygnaly)
            sigaction(s, &akcja, nullptr);
    }
#ifndef QT_NO_SESSIONMANAGER
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { Koniec(); });
#endif
}

TKoniecSesji::~TKoniecSesji()
{
    if (!FPowiadamiacz)
        return;
    // Signals go back to their defaults before the descriptors close, so no later one writes to a
    // closed descriptor.
    for (int s : Sygnaly)
        std::signal(s, SIG_DFL);
    ::close(PotokSygnalow[0]);
    ::close(PotokSygnalow[1]);
    PotokSygnalow[0] = PotokSygnalow[1] = -1;
}

void TKoniecSesji::Sygnal()
{
    char bajt;
    [[maybe_unused]] const ssize_t n = ::read(PotokSygnalow[1], &bajt, 1);
    Koniec();
}

void TKoniecSesji::Koniec()
{
    FTrwa = true;
    if (OnKoniec)
        OnKoniec(this);
}
