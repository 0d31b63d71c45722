#pragma once

#include <QList>
#include <QPoint>
#include <qwindowdefs.h>

#include <optional>

// Asking the X server what Qt does not tell. Without an X connection (Wayland, offscreen)
// they do nothing and know nothing.

// Sends the requests Qt has queued for the X server now, not with its next event.
void WyslijDoX();
// How often WyslijDoX was called, with an X connection or without: each is a write to the server.
int WyslaniaDoX();

// Takes away the window's WM_TRANSIENT_FOR, which Qt gives every tool window as soon as it is
// shown: KWin hides a tool window transient for its program's other windows whenever another
// program is active, and a note is transient for none of them.
void BezNadrzednegoWX(WId okno);

// Whether another program's window is active now (_NET_ACTIVE_WINDOW of the window manager);
// nothing when there is no X connection or the answer cannot be read.
std::optional<bool> JestCudzeAktywneOknoWX();

// Where the X server has the window's top-left corner on the screen, in native pixels.
std::optional<QPoint> MiejsceWX(WId okno);

// The window manager's client windows from the bottom of the stack to its top
// (_NET_CLIENT_LIST_STACKING); nothing without an X connection or such a window manager.
std::optional<QList<WId>> StosOkienWX();

// The window manager's layer of another program's window as far as notes care: 1 above
// normal windows (a dock, _NET_WM_STATE_ABOVE), -1 below them (the desktop,
// _NET_WM_STATE_BELOW), 0 among them.
int WarstwaWX(WId okno);
