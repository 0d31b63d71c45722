#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QObject;

// The desktop as its monitors make it up, for windows restored at a stored position.
class TPulpit final
{
public:
    static QList<QRect> Monitory();
    // The primary monitor's work area; empty while the toolkit reports no screen.
    static QRect ObszarRoboczy();
    // Where a window stored at okno is shown: a top or left at or past the desktop's bottom
    // or right edge goes back to its top or left edge; a window that no monitor shows then
    // moves onto the nearest monitor. Partly visible windows stay where they are.
    static QPoint NaPulpicie(const QRect &okno, const QList<QRect> &monitory);
    // A stored window size no larger than the desktop the monitors make up, and no less
    // than nothing: a file asking for 100000 x 100000 must not make a window of gigabytes.
    static QSize OgraniczRozmiar(const QSize &rozmiar, const QList<QRect> &monitory);
    // A stored place brought to within the window's size of the desktop: farther off, a
    // window is no more off screen, and no sum with its size nears the integer limits.
    static QPoint OgraniczMiejsce(const QPoint &miejsce, const QSize &rozmiar, const QList<QRect> &monitory);
    // False where the compositor places every window itself (Wayland): a window's position
    // there is not the one the program gave it.
    static bool OknaNaMiejscach();
    // Calls zmiana, on the UI thread and after the toolkit has taken in the new layout,
    // whenever a monitor comes, goes or changes its place or size, while kontekst lives.
    static void PoZmianieMonitorow(QObject *kontekst, const std::function<void()> &zmiana);
};
