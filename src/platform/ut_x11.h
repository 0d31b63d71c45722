#pragma once

#include <optional>

// Asking the X server what Qt does not tell. Without an X connection (Wayland, offscreen)
// they do nothing and know nothing.

// Sends the requests Qt has queued for the X server now, not with its next event.
void WyslijDoX();

// Whether the window manager has an active window now (_NET_ACTIVE_WINDOW); nothing when
// there is no X connection or the window manager does not say.
std::optional<bool> JestAktywneOknoWX();
