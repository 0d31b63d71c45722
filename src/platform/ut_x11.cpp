#include "ut_x11.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// libxcb is already loaded by Qt's X platform; its few calls are resolved here, with the
// replies' layout from the X protocol, so the build needs no X headers.
struct xcb_setup_t;
struct xcb_screen_t {
    uint32_t root;
};
struct xcb_screen_iterator_t {
    xcb_screen_t *data;
    int rem;
    int index;
};
struct xcb_cookie_t {
    unsigned int sequence;
};
struct xcb_intern_atom_reply_t {
    uint8_t response_type;
    uint8_t pad0;
    uint16_t sequence;
    uint32_t length;
    uint32_t atom;
};
struct xcb_get_property_reply_t {
    uint8_t response_type;
    uint8_t format;
    uint16_t sequence;
    uint32_t length;
    uint32_t type;
    uint32_t bytes_after;
    uint32_t value_len;
    uint8_t pad0[12];
};
struct xcb_translate_coordinates_reply_t {
    uint8_t response_type;
    uint8_t same_screen;
    uint16_t sequence;
    uint32_t length;
    uint32_t child;
    int16_t dst_x;
    int16_t dst_y;
};
struct xcb_get_window_attributes_reply_t {
    uint8_t response_type;
    uint8_t backing_store;
    uint16_t sequence;
    uint32_t length;
    uint32_t visual;
    uint16_t klasa;
    uint8_t bit_gravity;
    uint8_t win_gravity;
    uint32_t backing_planes;
    uint32_t backing_pixel;
    uint8_t save_under;
    uint8_t map_is_installed;
    uint8_t map_state;
    uint8_t override_redirect;
    uint32_t colormap;
    uint32_t all_event_masks;
    uint32_t your_event_mask;
    uint16_t do_not_propagate_mask;
    uint8_t pad0[2];
};
constexpr uint32_t atomWindow = 33; // XCB_ATOM_WINDOW, predefined by the protocol
constexpr uint8_t widoczne = 2;     // XCB_MAP_STATE_VIEWABLE

xcb_connection_t *polaczenie()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 too, without a connection.
    return x11 ? x11->connection() : nullptr;
}

template <typename F>
F funkcja(const char *nazwa)
{
    return reinterpret_cast<F>(QLibrary::resolve(QStringLiteral("xcb"), 1, nazwa));
}

struct Zwolnij {
    void operator()(void *p) const { std::free(p); }
};

// Qt opens its connection on the default screen, whose root is the first (Xinerama and RandR
// join the monitors into one screen).
uint32_t korzen(xcb_connection_t *c)
{
    static const auto setup = funkcja<const xcb_setup_t *(*)(xcb_connection_t *)>("xcb_get_setup");
    static const auto ekrany = funkcja<xcb_screen_iterator_t (*)(const xcb_setup_t *)>("xcb_setup_roots_iterator");
    if (!setup || !ekrany)
        return 0;
    const xcb_screen_iterator_t ekran = ekrany(setup(c));
    return ekran.data ? ekran.data->root : 0;
}

// One X call resolved from libxcb, typed by the call's own signature.
#define XCB_FUNKCJA(nazwa, ...) static const auto nazwa = funkcja<__VA_ARGS__>(#nazwa)

xcb_intern_atom_reply_t *atomOdpowiedz(xcb_connection_t *c, const char *nazwa)
{
    XCB_FUNKCJA(xcb_intern_atom, xcb_cookie_t (*)(xcb_connection_t *, uint8_t, uint16_t, const char *));
    XCB_FUNKCJA(xcb_intern_atom_reply, xcb_intern_atom_reply_t *(*)(xcb_connection_t *, xcb_cookie_t, void **));
    if (!xcb_intern_atom || !xcb_intern_atom_reply)
        return nullptr;
    return xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(nazwa)), nazwa), nullptr);
}

// An existing atom's number, 0 when the server has none of that name.
uint32_t atomX(xcb_connection_t *c, const char *nazwa)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, Zwolnij> r(atomOdpowiedz(c, nazwa));
    return r ? r->atom : 0;
}

// A property of 32-bit values of the type given (up to dlugosc of them); nothing when it
// cannot be read, empty when it is not set.
std::optional<QList<uint32_t>> wartosci32(xcb_connection_t *c, uint32_t okno, uint32_t nazwa, uint32_t typ,
                                          uint32_t dlugosc)
{
    XCB_FUNKCJA(xcb_get_property,
                xcb_cookie_t (*)(xcb_connection_t *, uint8_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t));
    XCB_FUNKCJA(xcb_get_property_reply, xcb_get_property_reply_t *(*)(xcb_connection_t *, xcb_cookie_t, void **));
    if (!xcb_get_property || !xcb_get_property_reply || !nazwa)
        return std::nullopt;
    void *blad = nullptr;
    const std::unique_ptr<xcb_get_property_reply_t, Zwolnij> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, okno, nazwa, typ, 0, dlugosc), &blad));
    std::free(blad);
    if (!r)
        return std::nullopt;
    QList<uint32_t> wynik;
    if (r->type == 0)
        return wynik;
    if (r->type != typ || r->format != 32)
        return std::nullopt;
    wynik.resize(r->value_len);
    std::memcpy(wynik.data(), r.get() + 1, sizeof(uint32_t) * r->value_len);
    return wynik;
}

constexpr uint32_t atomAtom = 4; // XCB_ATOM_ATOM

} // namespace

namespace {
int wyslania = 0;
} // namespace

void WyslijDoX()
{
    ++wyslania;
    xcb_connection_t *c = polaczenie();
    static const auto flush = funkcja<int (*)(xcb_connection_t *)>("xcb_flush");
    if (c && flush)
        flush(c);
}

int WyslaniaDoX()
{
    return wyslania;
}

std::optional<bool> JestCudzeAktywneOknoWX()
{
    xcb_connection_t *c = polaczenie();
    static const auto atom =
        funkcja<xcb_cookie_t (*)(xcb_connection_t *, uint8_t, uint16_t, const char *)>("xcb_intern_atom");
    static const auto atomOdp = funkcja<xcb_intern_atom_reply_t *(*)(xcb_connection_t *, xcb_cookie_t, void **)>(
        "xcb_intern_atom_reply");
    static const auto wlasciwosc = funkcja<xcb_cookie_t (*)(xcb_connection_t *, uint8_t, uint32_t, uint32_t,
                                                             uint32_t, uint32_t, uint32_t)>("xcb_get_property");
    static const auto wlasciwoscOdp = funkcja<xcb_get_property_reply_t *(*)(xcb_connection_t *, xcb_cookie_t, void **)>(
        "xcb_get_property_reply");
    static const auto atrybuty = funkcja<xcb_cookie_t (*)(xcb_connection_t *, uint32_t)>("xcb_get_window_attributes");
    static const auto atrybutyOdp = funkcja<xcb_get_window_attributes_reply_t *(*)(xcb_connection_t *, xcb_cookie_t,
                                                                                    void **)>("xcb_get_window_attributes_reply");
    if (!c || !atom || !atomOdp || !wlasciwosc || !wlasciwoscOdp || !atrybuty || !atrybutyOdp)
        return std::nullopt;
    const uint32_t root = korzen(c);
    if (!root)
        return std::nullopt;
    static const char nazwa[] = "_NET_ACTIVE_WINDOW";
    const std::unique_ptr<xcb_intern_atom_reply_t, Zwolnij> aktywne(
        atomOdp(c, atom(c, 1, uint16_t(sizeof nazwa - 1), nazwa), nullptr));
    if (!aktywne || !aktywne->atom)
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, Zwolnij> w(
        wlasciwoscOdp(c, wlasciwosc(c, 0, root, aktywne->atom, atomWindow, 0, 1), nullptr));
    if (!w)
        return std::nullopt;
    // Absent until some window first takes the focus, and where no window manager runs.
    if (w->type == 0)
        return false;
    if (w->type != atomWindow || w->format != 32 || w->value_len < 1)
        return std::nullopt;
    uint32_t okno = 0;
    std::memcpy(&okno, w.get() + 1, sizeof okno);
    if (!okno)
        return false;
    // openbox still names a window after its program has ended, and a window of this program
    // may have taken its number since: only another program's window on the screen counts.
    const QWindowList nasze = QGuiApplication::allWindows();
    if (std::any_of(nasze.cbegin(), nasze.cend(), [okno](const QWindow *n) { return n->handle() && n->winId() == okno; }))
        return false;
    // The error of a window that is gone comes here, not to Qt's event queue as a warning.
    void *blad = nullptr;
    const std::unique_ptr<xcb_get_window_attributes_reply_t, Zwolnij> stan(atrybutyOdp(c, atrybuty(c, okno), &blad));
    std::free(blad);
    return stan && stan->map_state == widoczne;
}

std::optional<QPoint> MiejsceWX(WId okno)
{
    xcb_connection_t *c = polaczenie();
    static const auto przelicz =
        funkcja<xcb_cookie_t (*)(xcb_connection_t *, uint32_t, uint32_t, int16_t, int16_t)>("xcb_translate_coordinates");
    static const auto przeliczOdp = funkcja<xcb_translate_coordinates_reply_t *(*)(xcb_connection_t *, xcb_cookie_t,
                                                                                    void **)>("xcb_translate_coordinates_reply");
    if (!c || !okno || !przelicz || !przeliczOdp)
        return std::nullopt;
    const uint32_t root = korzen(c);
    if (!root)
        return std::nullopt;
    void *blad = nullptr;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, Zwolnij> r(
        przeliczOdp(c, przelicz(c, uint32_t(okno), root, 0, 0), &blad));
    std::free(blad);
    if (!r)
        return std::nullopt;
    return QPoint(r->dst_x, r->dst_y);
}

std::optional<QList<WId>> StosOkienWX()
{
    xcb_connection_t *c = polaczenie();
    const uint32_t root = c ? korzen(c) : 0;
    if (!root)
        return std::nullopt;
    const std::optional<QList<uint32_t>> stos =
        wartosci32(c, root, atomX(c, "_NET_CLIENT_LIST_STACKING"), atomWindow, 1u << 24);
    // A window manager that keeps no such list lists no window at all.
    if (!stos || stos->isEmpty())
        return std::nullopt;
    return QList<WId>(stos->cbegin(), stos->cend());
}

int WarstwaWX(WId okno)
{
    xcb_connection_t *c = polaczenie();
    if (!c || !okno)
        return 0;
    const auto ma = [c, okno](const char *wlasciwosc, std::initializer_list<const char *> nazwy) {
        const std::optional<QList<uint32_t>> wartosci = wartosci32(c, uint32_t(okno), atomX(c, wlasciwosc), atomAtom, 64);
        if (!wartosci)
            return false;
        for (const char *nazwa : nazwy)
            if (const uint32_t a = atomX(c, nazwa); a && wartosci->contains(a))
                return true;
        return false;
    };
    if (ma("_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DOCK"}) || ma("_NET_WM_STATE", {"_NET_WM_STATE_ABOVE"}))
        return 1;
    if (ma("_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DESKTOP"}) || ma("_NET_WM_STATE", {"_NET_WM_STATE_BELOW"}))
        return -1;
    return 0;
}
