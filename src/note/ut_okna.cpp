#include "ut_okna.h"

#include "ut_x11.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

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
    // Qt on X queues a window's property changes and sends them only when it next handles an
    // X event; a fade runs on timers alone, so its opacity would wait for the next mouse move.
    WyslijDoX();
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

void UstawCzcionkeEdytora(QWidget &edytor, const QFont &font)
{
    edytor.setFont(font);
    QPalette p = edytor.palette();
    p.setColor(QPalette::Text, Qt::black);
    edytor.setPalette(p);
}

bool KopiujSrodkowym(QEvent *event, const std::function<QString()> &Tekst)
{
    if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton)
        return false;
    if (event->type() != QEvent::MouseButtonRelease)
        TekstDoSchowka(Tekst());
    return true;
}
