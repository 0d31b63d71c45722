#include "ut_x11.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t *polaczenie()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 too, without a connection.
    return x11 ? x11->connection() : nullptr;
}

struct Zwolnij {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using TOdpowiedz = std::unique_ptr<T, Zwolnij>;

// Qt opens its connection on the default screen, whose root is the first (Xinerama and RandR
// join the monitors into one screen).
xcb_window_t korzen(xcb_connection_t *c)
{
    const xcb_screen_iterator_t ekran = xcb_setup_roots_iterator(xcb_get_setup(c));
    return ekran.data ? ekran.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// An existing atom's number, XCB_ATOM_NONE when the server has none of that name.
xcb_atom_t atomX(xcb_connection_t *c, const char *nazwa)
{
    const TOdpowiedz<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(nazwa)), nazwa), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values of the type given (up to dlugosc of them); nothing when it
// cannot be read, empty when it is not set.
std::optional<QList<uint32_t>> wartosci32(xcb_connection_t *c, xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ,
                                          uint32_t dlugosc)
{
    if (nazwa == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_generic_error_t *blad = nullptr;
    const TOdpowiedz<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, okno, nazwa, typ, 0, dlugosc), &blad));
    std::free(blad);
    if (!r)
        return std::nullopt;
    QList<uint32_t> wynik;
    if (r->type == XCB_ATOM_NONE)
        return wynik;
    if (r->type != typ || r->format != 32)
        return std::nullopt;
    wynik.resize(r->value_len);
    std::memcpy(wynik.data(), xcb_get_property_value(r.get()), sizeof(uint32_t) * r->value_len);
    return wynik;
}

} // namespace

namespace {
int wyslania = 0;
} // namespace

void WyslijDoX()
{
    ++wyslania;
    if (xcb_connection_t *c = polaczenie())
        xcb_flush(c);
}

int WyslaniaDoX()
{
    return wyslania;
}

void BezNadrzednegoWX(WId okno)
{
    xcb_connection_t *c = polaczenie();
    if (!c || !okno)
        return;
    // Straight after the map Qt has just sent, before the window manager reads the window.
    xcb_delete_property(c, xcb_window_t(okno), XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_flush(c);
}

std::optional<bool> JestCudzeAktywneOknoWX()
{
    xcb_connection_t *c = polaczenie();
    const xcb_window_t root = c ? korzen(c) : xcb_window_t(XCB_WINDOW_NONE);
    if (!root)
        return std::nullopt;
    const xcb_atom_t aktywne = atomX(c, "_NET_ACTIVE_WINDOW");
    if (aktywne == XCB_ATOM_NONE)
        return std::nullopt;
    const TOdpowiedz<xcb_get_property_reply_t> w(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, aktywne, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!w)
        return std::nullopt;
    // Absent until some window first takes the focus, and where no window manager runs.
    if (w->type == XCB_ATOM_NONE)
        return false;
    if (w->type != XCB_ATOM_WINDOW || w->format != 32 || w->value_len < 1)
        return std::nullopt;
    xcb_window_t okno = XCB_WINDOW_NONE;
    std::memcpy(&okno, xcb_get_property_value(w.get()), sizeof okno);
    if (!okno)
        return false;
    // openbox still names a window after its program has ended, and a window of this program
    // may have taken its number since: only another program's window on the screen counts.
    const QWindowList nasze = QGuiApplication::allWindows();
    if (std::any_of(nasze.cbegin(), nasze.cend(), [okno](const QWindow *n) { return n->handle() && n->winId() == okno; }))
        return false;
    // The error of a window that is gone comes here, not to Qt's event queue as a warning.
    xcb_generic_error_t *blad = nullptr;
    const TOdpowiedz<xcb_get_window_attributes_reply_t> stan(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, okno), &blad));
    std::free(blad);
    return stan && stan->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QPoint> MiejsceWX(WId okno)
{
    xcb_connection_t *c = polaczenie();
    const xcb_window_t root = c && okno ? korzen(c) : xcb_window_t(XCB_WINDOW_NONE);
    if (!root)
        return std::nullopt;
    xcb_generic_error_t *blad = nullptr;
    const TOdpowiedz<xcb_translate_coordinates_reply_t> r(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, xcb_window_t(okno), root, 0, 0), &blad));
    std::free(blad);
    if (!r)
        return std::nullopt;
    return QPoint(r->dst_x, r->dst_y);
}

std::optional<QList<WId>> StosOkienWX()
{
    xcb_connection_t *c = polaczenie();
    const xcb_window_t root = c ? korzen(c) : xcb_window_t(XCB_WINDOW_NONE);
    if (!root)
        return std::nullopt;
    const std::optional<QList<uint32_t>> stos =
        wartosci32(c, root, atomX(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 1u << 24);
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
        const std::optional<QList<uint32_t>> wartosci = wartosci32(c, xcb_window_t(okno), atomX(c, wlasciwosc), XCB_ATOM_ATOM, 64);
        if (!wartosci)
            return false;
        for (const char *nazwa : nazwy)
            if (const xcb_atom_t a = atomX(c, nazwa); a != XCB_ATOM_NONE && wartosci->contains(a))
                return true;
        return false;
    };
    if (ma("_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DOCK"}) || ma("_NET_WM_STATE", {"_NET_WM_STATE_ABOVE"}))
        return 1;
    if (ma("_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DESKTOP"}) || ma("_NET_WM_STATE", {"_NET_WM_STATE_BELOW"}))
        return -1;
    return 0;
}
