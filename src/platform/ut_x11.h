#pragma once

#include <QPoint>
#include <qwindowdefs.h>

#include <optional>

// Asking the X server what Qt does not tell. Without an X connection (Wayland, offscreen)
// they do nothing and know nothing.

// Sends the requests Qt has queued for the X server now, not with its next event.
void WyslijDoX();

// Whether another program's window is active now (_NET_ACTIVE_WINDOW of the window manager);
// nothing when there is no X connection or the answer cannot be read.
std::optional<bool> JestCudzeAktywneOknoWX();

// Where the X server has the window's top-left corner on the screen, in native pixels.
std::optional<QPoint> MiejsceWX(WId okno);
