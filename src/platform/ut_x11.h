#pragma once

#include <QPoint>
#include <QWindow>

#include <optional>

// Asking the X server itself where Qt keeps a copy that can go stale. Without an X connection
// (Wayland, offscreen) they do nothing and know nothing.

// Sends the requests Qt has queued for the X server now, not with its next event.
void WyslijDoX();

// Where the X server has the window's top-left corner on the screen, in native pixels.
std::optional<QPoint> MiejsceWX(WId okno);
