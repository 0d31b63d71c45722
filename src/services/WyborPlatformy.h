#pragma once

#include <QByteArray>

// Notes place themselves and keep themselves on top, which Wayland lets no client do;
// under Xwayland both work. Runs before the application object exists.
namespace WyborPlatformy {
// The platforms for Qt to try, in order, unless the user chose one: in a Wayland session
// X11 first, then Wayland itself for a session with no X server to reach; empty where
// Qt's own choice stands.
QByteArray Platformy(const QByteArray &typSesji, const QByteArray &display, const QByteArray &waylandDisplay,
                     const QByteArray &qpa);
// Sets QT_QPA_PLATFORM from the environment as Platformy says.
void Zastosuj();
} // namespace WyborPlatformy
