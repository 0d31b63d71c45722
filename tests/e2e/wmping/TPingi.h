#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

// The pings of one program's windows and the longest wait for an answer.
class TPingi final {
public:
    using Zegar = std::chrono::steady_clock;

    TPingi(xcb_connection_t *c, xcb_window_t root, uint32_t pid);

    // The program's managed windows now; only windows new to the list are asked whose they are.
    void Odswiez();
    // One ping to the next of the program's windows.
    void Wyslij();
    // An event of the connection: an answer is timed, anything else passes.
    void Zdarzenie(const xcb_generic_event_t *e);
    // Prints the closing line.
    void Wynik();

private:
    struct TPing {
        xcb_window_t okno;
        Zegar::time_point wyslany;
    };

    void Zapisz(Zegar::duration czas);

    xcb_connection_t *FC;
    xcb_window_t FRoot;
    uint32_t FPid;
    xcb_atom_t FProtokoly, FPing, FKlienci, FPidOkna;
    std::map<xcb_window_t, bool> FZnane;
    std::vector<xcb_window_t> FOkna;
    std::map<uint32_t, TPing> FCzekajace;
    size_t FKolejne = 0;
    size_t FNajwiecejOkien = 0;
    uint32_t FNumer = 0;
    uint64_t FWyslane = 0;
    uint64_t FOdpowiedzi = 0;
    Zegar::duration FNajdluzej{};
};
