// The physical floor of the start-up benchmark: N windows made with raw xcb, no toolkit,
// each with a note's window-manager hints (a frameless utility window at its own place with
// its title), a background pixel and one line of core-X text drawn when it is exposed. All
// atoms are interned in one round trip, so what is left is the cost of the X server and the
// window manager.
//   startup_floor_xcb N [WIDTHxHEIGHT]
// It then also takes commands on its standard input, one letter each, done to every window
// in creation order: u unmaps, m maps, r raises.
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum Atom { WM_PROTOCOLS, WM_DELETE_WINDOW, NET_WM_NAME, UTF8_STRING, NET_WM_WINDOW_TYPE,
            NET_WM_WINDOW_TYPE_UTILITY, MOTIF_WM_HINTS, LICZBA_ATOMOW };
constexpr std::array<const char *, LICZBA_ATOMOW> nazwyAtomow = {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_NAME", "UTF8_STRING", "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_UTILITY", "_MOTIF_WM_HINTS"};

void wlasnosc(xcb_connection_t *c, xcb_window_t w, xcb_atom_t nazwa, xcb_atom_t typ, int format,
              size_t ile, const void *dane)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, nazwa, typ, format, uint32_t(ile), dane);
}

} // namespace

int main(int argc, char *argv[])
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 10;
    int szer = 130, wys = 48;
    if (argc > 2)
        std::sscanf(argv[2], "%dx%d", &szer, &wys);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_floor_xcb: no display\n");
        return 2;
    }
    const xcb_screen_t *ekran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    std::array<xcb_intern_atom_cookie_t, LICZBA_ATOMOW> ciasteczka;
    for (size_t i = 0; i < ciasteczka.size(); ++i)
        ciasteczka[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(nazwyAtomow[i])), nazwyAtomow[i]);
    std::array<xcb_atom_t, LICZBA_ATOMOW> atomy{};
    for (size_t i = 0; i < ciasteczka.size(); ++i) {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, ciasteczka[i], nullptr);
        atomy[i] = r ? r->atom : XCB_NONE;
        std::free(r);
    }

    const xcb_font_t czcionka = xcb_generate_id(c);
    xcb_open_font(c, czcionka, 5, "fixed");
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t gcWartosci[] = {ekran->black_pixel, 0xFFC080, czcionka};
    xcb_create_gc(c, gc, ekran->root, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_FONT, gcWartosci);

    // No decorations: flags = decorations given, decorations = none.
    const uint32_t motif[5] = {2, 0, 0, 0, 0};
    std::vector<xcb_window_t> okna;
    for (int i = 0; i < n; ++i) {
        const int x = 20 + (i % 10) * 120, y = 40 + (i / 10 % 20) * 45;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t wartosci[] = {0xFFC080, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, ekran->root, int16_t(x), int16_t(y), uint16_t(szer),
                          uint16_t(wys), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, ekran->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, wartosci);
        const std::string t = "Notatka " + std::to_string(i);
        wlasnosc(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, t.size(), t.data());
        wlasnosc(c, w, atomy[NET_WM_NAME], atomy[UTF8_STRING], 8, t.size(), t.data());
        wlasnosc(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, 20, "startup_floor\0Floor");
        wlasnosc(c, w, atomy[WM_PROTOCOLS], XCB_ATOM_ATOM, 32, 1, &atomy[WM_DELETE_WINDOW]);
        wlasnosc(c, w, atomy[NET_WM_WINDOW_TYPE], XCB_ATOM_ATOM, 32, 1, &atomy[NET_WM_WINDOW_TYPE_UTILITY]);
        wlasnosc(c, w, atomy[MOTIF_WM_HINTS], atomy[MOTIF_WM_HINTS], 32, 5, motif);
        // WM_NORMAL_HINTS: the program's own position and size (USPosition, USSize).
        uint32_t normal[18] = {1 | 2, uint32_t(x), uint32_t(y), uint32_t(szer), uint32_t(wys)};
        wlasnosc(c, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, normal);
        xcb_map_window(c, w);
        okna.push_back(w);
    }
    xcb_flush(c);

    pollfd zrodla[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    bool polecenia = true;
    while (!xcb_connection_has_error(c)) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7F) == XCB_EXPOSE) {
                const auto *ex = reinterpret_cast<xcb_expose_event_t *>(e);
                if (ex->count == 0) {
                    const char tekst[] = "Notatka";
                    xcb_image_text_8(c, uint8_t(sizeof tekst - 1), ex->window, gc, 4, 14, tekst);
                }
            }
            std::free(e);
        }
        xcb_flush(c);
        if (poll(zrodla, polecenia ? 2 : 1, -1) < 0)
            break;
        if (polecenia && (zrodla[1].revents & (POLLIN | POLLHUP))) {
            char k = 0;
            if (read(STDIN_FILENO, &k, 1) != 1)
                polecenia = false;
            const uint32_t nawierzch[] = {XCB_STACK_MODE_ABOVE};
            for (const xcb_window_t w : okna) {
                if (k == 'u')
                    xcb_unmap_window(c, w);
                else if (k == 'm')
                    xcb_map_window(c, w);
                else if (k == 'r')
                    xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, nawierzch);
            }
        }
    }
    xcb_disconnect(c);
    return 0;
}
