// Launches a program and reports, as "<milliseconds> <resident KiB> <anonymous KiB>", the
// time until the window manager lists N more clients (_NET_CLIENT_LIST) and the program's
// resident and anonymous (heap) memory once it has gone idle. It then ends the program (SIGTERM) and waits until its windows are
// gone. Watching the root window's property costs nothing per window, unlike polling
// xdotool, which takes about a second per call with hundreds of windows open.
//
//   startup_watch [--xpid PID] [--wmpid PID] [--idle SECONDS] [--signal NUMBER] N program [args...]
// With --xpid it first waits until that process (the X server) has gone idle. With --idle
// it then waits until the program, the X server and the window manager (--wmpid) have all
// been quiet for 10 s (the start-up worked off, fading over) and adds, over SECONDS more, the
// program's context switches per second (all threads: each wake-up is one) and its CPU
// milliseconds per second.
// --signal ends the program with that signal instead of SIGTERM (9: no clean-up, so that a
// heap profiler sees what was in use).
#include "cisza.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using cisza::CzasCpu;
using Zegar = std::chrono::steady_clock;

// A "Name:   value kB" line of /proc/PID/status.
long StatusKib(pid_t pid, const std::string &nazwa)
{
    std::ifstream plik("/proc/" + std::to_string(pid) + "/status");
    std::string linia;
    while (std::getline(plik, linia))
        if (linia.rfind(nazwa, 0) == 0)
            return std::atol(linia.c_str() + nazwa.size());
    return -1;
}

// Context switches of all the process's threads so far.
long PrzelaczeniaKontekstu(pid_t pid)
{
    const std::string zadania = "/proc/" + std::to_string(pid) + "/task";
    DIR *d = opendir(zadania.c_str());
    if (!d)
        return -1;
    long suma = 0;
    while (const dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream plik(zadania + "/" + e->d_name + "/status");
        std::string linia;
        while (std::getline(plik, linia))
            for (const char *nazwa : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"})
                if (linia.rfind(nazwa, 0) == 0)
                    suma += std::atol(linia.c_str() + std::strlen(nazwa));
    }
    closedir(d);
    return suma;
}

// Idle: no CPU time used over three checks in a row, at most 30 s.
void CzekajNaBezczynnosc(pid_t pid)
{
    const auto koniec = Zegar::now() + std::chrono::seconds(30);
    long poprzedni = CzasCpu(pid);
    int spokojne = 0;
    while (spokojne < 3 && Zegar::now() < koniec) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long teraz = CzasCpu(pid);
        spokojne = teraz == poprzedni ? spokojne + 1 : 0;
        poprzedni = teraz;
    }
}

int LiczbaKlientow(Display *d, Window root, Atom lista)
{
    Atom typ;
    int format;
    unsigned long n = 0, zostalo;
    unsigned char *dane = nullptr;
    if (XGetWindowProperty(d, root, lista, 0, 1 << 20, False, XA_WINDOW, &typ, &format, &n, &zostalo,
                           &dane) != Success)
        return -1;
    if (dane)
        XFree(dane);
    return int(n);
}

// Waits for the client count to satisfy `warunek`, while `pid` lives (0: no such check).
template <typename Warunek>
bool CzekajNaKlientow(Display *d, Window root, Atom lista, pid_t pid, Warunek warunek, int sekundy)
{
    const auto koniec = Zegar::now() + std::chrono::seconds(sekundy);
    while (!warunek(LiczbaKlientow(d, root, lista))) {
        if (Zegar::now() >= koniec)
            return false;
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(d), &fds);
        timeval tv{0, 100000};
        if (XPending(d) == 0)
            select(ConnectionNumber(d) + 1, &fds, nullptr, nullptr, &tv);
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
        }
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    int arg = 1;
    pid_t serwer = 0;
    pid_t wm = 0;
    int bezczynnosc = 0;
    int sygnal = SIGTERM;
    for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
        if (std::strcmp(argv[arg], "--xpid") == 0)
            serwer = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--wmpid") == 0)
            wm = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--idle") == 0)
            bezczynnosc = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--signal") == 0)
            sygnal = std::atoi(argv[arg + 1]);
    }
    if (argc - arg < 2) {
        std::fprintf(stderr, "usage: startup_watch [--xpid PID] [--wmpid PID] [--idle SECONDS] [--signal NUMBER] N program [args...]\n");
        return 2;
    }
    const int n = std::atoi(argv[arg]);
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_watch: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    const Atom lista = XInternAtom(d, "_NET_CLIENT_LIST", False);
    XSelectInput(d, root, PropertyChangeMask);
    if (serwer > 0)
        CzekajNaBezczynnosc(serwer);
    const int bazowa = LiczbaKlientow(d, root, lista);

    const auto start = Zegar::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[arg + 1], argv + arg + 1);
        std::perror("startup_watch: exec");
        _exit(127);
    }
    const bool sa = CzekajNaKlientow(
        d, root, lista, pid, [&](int ile) { return ile >= bazowa + n; }, 600);
    const double ms = std::chrono::duration<double, std::milli>(Zegar::now() - start).count();
    long rss = -1, anon = -1;
    if (sa) {
        CzekajNaBezczynnosc(pid);
        rss = StatusKib(pid, "VmRSS:");
        anon = StatusKib(pid, "RssAnon:");
    }
    double przelaczenia = -1, cpu = -1;
    if (sa && bezczynnosc > 0) {
        // Notes fade out a few seconds after start-up and the window manager works off the
        // start for a while: neither is idling.
        std::vector<pid_t> sesja{pid};
        for (const pid_t p : {serwer, wm})
            if (p > 0)
                sesja.push_back(p);
        cisza::CzekajNaCisze(sesja, std::chrono::seconds(10), std::chrono::seconds(1200), std::chrono::milliseconds(100));
        const long p0 = PrzelaczeniaKontekstu(pid), c0 = CzasCpu(pid);
        std::this_thread::sleep_for(std::chrono::seconds(bezczynnosc));
        przelaczenia = double(PrzelaczeniaKontekstu(pid) - p0) / bezczynnosc;
        cpu = double(CzasCpu(pid) - c0) * 1000.0 / double(sysconf(_SC_CLK_TCK)) / bezczynnosc;
    }

    kill(pid, sygnal);
    const auto koniec = Zegar::now() + std::chrono::seconds(60);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Zegar::now() >= koniec) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    CzekajNaKlientow(d, root, lista, 0, [&](int ile) { return ile <= bazowa; }, 60);
    XCloseDisplay(d);
    if (!sa) {
        std::fprintf(stderr, "startup_watch: %s did not map %d windows\n", argv[arg + 1], n);
        return 1;
    }
    if (bezczynnosc > 0)
        std::printf("%.0f %ld %ld %.2f %.2f\n", ms, rss, anon, przelaczenia, cpu);
    else
        std::printf("%.0f %ld %ld\n", ms, rss, anon);
    return 0;
}
