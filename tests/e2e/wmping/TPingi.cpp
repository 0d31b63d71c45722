/*
 * Finds the windows of one process, pings them in turn and keeps the longest wait for an answer.
 * Odswiez has to run first, since Wyslij picks from the list it builds. Wyslij files each ping
 * under its number in FCzekajace, and Zdarzenie takes it out again when the answer comes. What is
 * left there at the end Wynik counts as waiting until that moment.
 */
#include "TPingi.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

namespace {
// xcb allocates replies with malloc, so they are released with free and not delete.
template<typename T>
using Odpowiedz = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *nazwa)
{
    Odpowiedz<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nazwa), nazwa), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}
} // namespace

TPingi::TPingi(xcb_connection_t *c, xcb_window_t root, uint32_t pid)
    : FC(c), FRoot(root), FPid(pid), FProtokoly(atom(c, "WM_PROTOCOLS")), FPing(atom(c, "_NET_WM_PING")),
      FKlienci(atom(c, "_NET_CLIENT_LIST")), FPidOkna(atom(c, "_NET_WM_PID"))
{
    // The answers go to the root window, to those who listen for its own changes (as Qt
    // sends them) or for its children's (as EWMH asks and GTK does).
    const uint32_t maska = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(FC, FRoot, XCB_CW_EVENT_MASK, &maska);
}

void TPingi::Odswiez()
{
    Odpowiedz<xcb_get_property_reply_t> lista(
        xcb_get_property_reply(FC, xcb_get_property(FC, 0, FRoot, FKlienci, XCB_ATOM_WINDOW, 0, 1 << 20), nullptr),
        &std::free);
    // Without a reply the windows known so far stay in use.
    if (!lista)
        return;
    const auto *okna = static_cast<const xcb_window_t *>(xcb_get_property_value(lista.get()));
    // The length is in bytes and a window takes 4, so 12 bytes are 3 windows. A missing property
    // has length 0 and empties the list.
    const std::set<xcb_window_t> teraz(okna, okna + xcb_get_property_value_length(lista.get()) / 4);
    std::vector<std::pair<xcb_window_t, xcb_get_property_cookie_t>> pytania;
    for (xcb_window_t w : teraz)
        if (!FZnane.contains(w))
            pytania.emplace_back(w, xcb_get_property(FC, 0, w, FPidOkna, XCB_ATOM_CARDINAL, 0, 1));
    // All requests went out before the first reply is read, so many new windows cost about one
    // round trip.
    for (auto &[w, pytanie] : pytania) {
        Odpowiedz<xcb_get_property_reply_t> r(xcb_get_property_reply(FC, pytanie, nullptr), &std::free);
        // A window without a readable PID is stored as false, so it isn't asked again while it
        // stays listed.
        FZnane[w] = r && xcb_get_property_value_length(r.get()) == 4
                    && *static_cast<const uint32_t *>(xcb_get_property_value(r.get())) == FPid;
    }
    // Forgetting windows that are gone also means that a reused id is asked afresh.
    std::erase_if(FZnane, [&](const auto &z) { return !teraz.contains(z.first); });
    std::erase_if(FCzekajace, [&](const auto &p) { return !teraz.contains(p.second.okno); });
    FOkna.clear();
    for (const auto &[w, nasze] : FZnane)
        if (nasze)
            FOkna.push_back(w);
    FNajwiecejOkien = std::max(FNajwiecejOkien, FOkna.size());
}

void TPingi::Wyslij()
{
    if (FOkna.empty())
        return;
    const xcb_window_t w = FOkna[FKolejne++ % FOkna.size()];
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = FProtokoly;
    ev.data.data32[0] = FPing;
    // In the place of the timestamp: the number that tells our answers apart.
    ev.data.data32[1] = ++FNumer;
    ev.data.data32[2] = w;
    xcb_send_event(FC, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
    xcb_flush(FC);
    FCzekajace[FNumer] = {w, Zegar::now()};
    ++FWyslane;
}

void TPingi::Zdarzenie(const xcb_generic_event_t *e)
{
    // The top bit marks events sent with SendEvent, as these answers are, and has to be masked
    // off.
    if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return;
    const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(e);
    if (m->window != FRoot || m->type != FProtokoly || m->data.data32[0] != FPing)
        return;
    const auto p = FCzekajace.find(m->data.data32[1]);
    // Both the number and the window must match, so a stray or repeated answer is not counted.
    if (p == FCzekajace.end() || p->second.okno != m->data.data32[2])
        return;
    Zapisz(Zegar::now() - p->second.wyslany);
    FCzekajace.erase(p);
    ++FOdpowiedzi;
}

void TPingi::Wynik()
{
    const auto teraz = Zegar::now();
    for (const auto &[numer, p] : FCzekajace)
        Zapisz(teraz - p.wyslany);
    std::printf("pings %" PRIu64 " answered %" PRIu64 " windows %zu longest_ms %lld\n", FWyslane, FOdpowiedzi,
                FNajwiecejOkien,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(FNajdluzej).count()));
}

void TPingi::Zapisz(Zegar::duration czas)
{
    FNajdluzej = std::max(FNajdluzej, czas);
}
