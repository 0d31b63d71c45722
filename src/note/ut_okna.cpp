#include "ut_okna.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace {

// Qt on X queues a window's property changes and sends them only when it next handles an X
// event; a fade runs on timers alone, so its opacity would wait for the next mouse move.
// libxcb is already loaded by Qt's X platform; resolved here so the build needs no X headers.
void wyslijDoX()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 too, without a connection.
    xcb_connection_t *polaczenie = x11 ? x11->connection() : nullptr;
    if (!polaczenie)
        return;
    using Flush = int (*)(xcb_connection_t *);
    static const auto flush = reinterpret_cast<Flush>(QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_flush"));
    if (flush)
        flush(polaczenie);
}

} // namespace

void UstawNaWierzchu(QWidget *okno, bool on)
{
    if (!okno)
        return;
    // The widget keeps the same flags, so a later (re-)creation of the native window agrees:
    // before the window exists the wish waits there, and no window is made just to take it.
    okno->overrideWindowFlags(okno->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on));
    if (QWindow *w = okno->windowHandle())
        w->setFlag(Qt::WindowStaysOnTopHint, on);
}

void UstawNieprzezroczystosc(QWidget *okno, qreal wartosc)
{
    // Qt's Wayland platform has no window opacity, and says so on every step of a fade.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    okno->setWindowOpacity(wartosc);
    wyslijDoX();
}

TShiftState StanKlawiszy(bool Dwuklik)
{
    const Qt::KeyboardModifiers k = QGuiApplication::queryKeyboardModifiers();
    const Qt::MouseButtons m = QGuiApplication::mouseButtons();
    TShiftState s;
    s.setFlag(ssShift, k.testFlag(Qt::ShiftModifier));
    s.setFlag(ssAlt, k.testFlag(Qt::AltModifier));
    s.setFlag(ssCtrl, k.testFlag(Qt::ControlModifier));
    s.setFlag(ssLeft, m.testFlag(Qt::LeftButton));
    s.setFlag(ssRight, m.testFlag(Qt::RightButton));
    s.setFlag(ssMiddle, m.testFlag(Qt::MiddleButton));
    s.setFlag(ssDouble, Dwuklik);
    return s;
}

QString TekstZeSchowka()
{
    return QGuiApplication::clipboard()->text();
}

void TekstDoSchowka(const QString &tekst)
{
    QGuiApplication::clipboard()->setText(tekst);
}
