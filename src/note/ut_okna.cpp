#include "ut_okna.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void UstawNaWierzchu(QWidget *okno, bool on)
{
    if (!okno || !okno->windowHandle())
        return;
    // The widget keeps the same flags, so a later re-creation of the native window agrees.
    okno->overrideWindowFlags(okno->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on));
    okno->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
}

QString TekstZeSchowka()
{
    return QGuiApplication::clipboard()->text();
}

void TekstDoSchowka(const QString &tekst)
{
    QGuiApplication::clipboard()->setText(tekst);
}
