/*
 * Picks Qt's X11 plugin through the environment, which Qt reads while building the application
 * object, so a later call has no effect.
 */
#include "WyborPlatformy.h"

#include <QtGlobal>

bool WyborPlatformy::PotrzebnyXcb(const QByteArray &typSesji, const QByteArray &display,
                                  const QByteArray &qpa)
{
    return typSesji == "wayland" && !display.isEmpty() && qpa.isEmpty();
}

void WyborPlatformy::Zastosuj()
{
    if (PotrzebnyXcb(qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM")))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
