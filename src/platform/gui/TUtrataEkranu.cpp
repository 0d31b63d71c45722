#include "TUtrataEkranu.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

TUtrataEkranu::TUtrataEkranu()
{
    FAktywny = this;
    FPoprzedni = qInstallMessageHandler(&TUtrataEkranu::Komunikat);
}

TUtrataEkranu::~TUtrataEkranu()
{
    qInstallMessageHandler(FPoprzedni);
    FAktywny = nullptr;
}

void TUtrataEkranu::Komunikat(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
{
    // Qt's own line first, so standard error tells what happened before what was saved.
    FPoprzedni(typ, kontekst, tekst);
    // Qt's xcb and Wayland platforms say this and call exit() next: there is no other hook
    // between the broken connection and the end.
    const bool utrata = typ == QtWarningMsg && (tekst.startsWith(QLatin1String("The X11 connection broke")) ||
                                                tekst.startsWith(QLatin1String("The Wayland connection broke")));
    const QCoreApplication *app = QCoreApplication::instance();
    if (!utrata || FTrwa || !FAktywny || !app || QThread::currentThread() != app->thread())
        return;
    FTrwa = true;
    if (FAktywny->OnUtrata)
        FAktywny->OnUtrata();
}
