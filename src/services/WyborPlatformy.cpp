/*
 * Chooses Qt's platform list from four environment variables and puts it back into the
 * environment, where Qt reads it when the application object is made.
 */
#include "WyborPlatformy.h"

#include <QtGlobal>

QByteArray WyborPlatformy::Platformy(const QByteArray &typSesji, const QByteArray &display,
                                     const QByteArray &waylandDisplay, const QByteArray &qpa)
{
    // Either sign of Wayland is enough: WAYLAND_DISPLAY set, with DISPLAY ":0", gives
    // "xcb;wayland".
    if (!qpa.isEmpty() || (typSesji != "wayland" && waylandDisplay.isEmpty()))
        return {};
    // A display named but not answering (Xwayland gone or never started) falls through.
    return display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb;wayland");
}

void WyborPlatformy::Zastosuj()
{
    const QByteArray p = Platformy(qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                   qgetenv("QT_QPA_PLATFORM"));
    if (!p.isEmpty())
        qputenv("QT_QPA_PLATFORM", p);
}
