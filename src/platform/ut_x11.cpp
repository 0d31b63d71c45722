#include "ut_x11.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>
#include <cstdlib>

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
struct xcb_translate_coordinates_cookie_t {
    unsigned int sequence;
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

} // namespace

void WyslijDoX()
{
    xcb_connection_t *c = polaczenie();
    static const auto flush = funkcja<int (*)(xcb_connection_t *)>("xcb_flush");
    if (c && flush)
        flush(c);
}

std::optional<QPoint> MiejsceWX(WId okno)
{
    xcb_connection_t *c = polaczenie();
    static const auto setup = funkcja<const xcb_setup_t *(*)(xcb_connection_t *)>("xcb_get_setup");
    static const auto ekrany = funkcja<xcb_screen_iterator_t (*)(const xcb_setup_t *)>("xcb_setup_roots_iterator");
    static const auto przelicz = funkcja<xcb_translate_coordinates_cookie_t (*)(
        xcb_connection_t *, uint32_t, uint32_t, int16_t, int16_t)>("xcb_translate_coordinates");
    static const auto odpowiedz = funkcja<xcb_translate_coordinates_reply_t *(*)(
        xcb_connection_t *, xcb_translate_coordinates_cookie_t, void **)>("xcb_translate_coordinates_reply");
    if (!c || !okno || !setup || !ekrany || !przelicz || !odpowiedz)
        return std::nullopt;
    // Qt opens its connection on the default screen, whose root is the first (Xinerama and
    // RandR join the monitors into one screen).
    const xcb_screen_iterator_t ekran = ekrany(setup(c));
    if (!ekran.data)
        return std::nullopt;
    xcb_translate_coordinates_reply_t *r =
        odpowiedz(c, przelicz(c, uint32_t(okno), ekran.data->root, 0, 0), nullptr);
    if (!r)
        return std::nullopt;
    const QPoint p(r->dst_x, r->dst_y);
    std::free(r);
    return p;
}
