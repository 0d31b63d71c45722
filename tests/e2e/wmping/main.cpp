// wmping: how long the windows of one program take to answer _NET_WM_PING, the window
// manager's question whether a program still responds, for the end-to-end tests.
//   wmping PID INTERVAL_MS
// Every INTERVAL_MS sends one ping to the next of PID's managed windows (round robin over the
// root window's _NET_CLIENT_LIST, read again every half second) and times its answer, which
// the program sends to the root window. Runs until SIGTERM or SIGINT, then prints one line:
//   pings SENT answered ANSWERED windows MOST longest_ms LONGEST
// LONGEST is the longest any ping waited for its answer; one still unanswered at the end
// counts up to then. A window that leaves the list takes its unanswered pings with it.
#include "TPingi.h"

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
volatile sig_atomic_t gKoniec = 0;

void naSygnal(int)
{
    gKoniec = 1;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: wmping PID INTERVAL_MS\n", stderr);
        return 2;
    }
    const auto pid = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const std::chrono::milliseconds odstep(std::max(1L, std::strtol(argv[2], nullptr, 10)));

    int ekran = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &ekran);
    if (xcb_connection_has_error(c)) {
        std::fputs("wmping: no X server\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < ekran; ++i)
        xcb_screen_next(&it);

    struct sigaction sa {};
    sa.sa_handler = naSygnal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    using Zegar = TPingi::Zegar;
    TPingi pingi(c, it.data->root, pid);
    constexpr auto cOdswiezanie = std::chrono::milliseconds(500);
    auto nastepnyPing = Zegar::now();
    auto nastepneOdswiezenie = nastepnyPing;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!gKoniec) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            pingi.Zdarzenie(e);
            std::free(e);
        }
        if (xcb_connection_has_error(c)) {
            std::fputs("wmping: the X connection broke\n", stderr);
            break;
        }
        const auto teraz = Zegar::now();
        if (teraz >= nastepneOdswiezenie) {
            pingi.Odswiez();
            nastepneOdswiezenie = teraz + cOdswiezanie;
        }
        if (teraz >= nastepnyPing) {
            pingi.Wyslij();
            nastepnyPing = teraz + odstep;
        }
        const auto czekaj = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min(nastepnyPing, nastepneOdswiezenie) - Zegar::now());
        poll(&fd, 1, static_cast<int>(std::max<long long>(0, czekaj.count())));
    }
    pingi.Wynik();
    xcb_disconnect(c);
    return 0;
}
