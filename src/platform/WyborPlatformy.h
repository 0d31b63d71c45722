#pragma once

#include <QByteArray>

// Notes place themselves and keep themselves on top, which Wayland lets no client do;
// under Xwayland both work. Runs before the application object exists.
namespace WyborPlatformy {
// True for a Wayland session with an X display at hand, unless the user chose a platform.
bool PotrzebnyXcb(const QByteArray &typSesji, const QByteArray &display, const QByteArray &qpa);
// Sets QT_QPA_PLATFORM=xcb from the environment when PotrzebnyXcb says so.
void Zastosuj();
} // namespace WyborPlatformy
