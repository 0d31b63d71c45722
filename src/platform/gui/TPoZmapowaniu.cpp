#include "TPoZmapowaniu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

TPoZmapowaniu::TPoZmapowaniu(const QList<QWidget *> &Okna, std::function<void()> Potem)
    : FPotem(std::move(Potem))
{
    for (QWidget *w : Okna) {
        QWindow *okno = w->windowHandle();
        if (!w->isVisible() || !okno || okno->isExposed())
            continue;
        FCzekajace.insert(okno);
        connect(okno, &QObject::destroyed, this, [this, okno] { Odhacz(okno); });
    }
    FCierpliwosc.SetInterval(Cierpliwosc);
    FCierpliwosc.OnTimer = [this] { Koniec(); };
    if (FCzekajace.isEmpty()) {
        Koniec();
        return;
    }
    QCoreApplication::instance()->installEventFilter(this);
    FCierpliwosc.SetEnabled(true);
}

TPoZmapowaniu::~TPoZmapowaniu()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TPoZmapowaniu::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the program passes here while it waits: the cheap tests first.
    if (event->type() == QEvent::Expose) {
        if (FCzekajace.contains(watched) && static_cast<QWindow *>(watched)->isExposed())
            Odhacz(watched);
    } else if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        if (const auto *w = static_cast<QWidget *>(watched); w->isWindow())
            Odhacz(w->windowHandle());
    }
    return false;
}

void TPoZmapowaniu::Odhacz(const QObject *Okno)
{
    if (!FCzekajace.remove(Okno))
        return;
    if (!FCzekajace.isEmpty()) {
        // Counted afresh from this window.
        FCierpliwosc.SetEnabled(false);
        FCierpliwosc.SetEnabled(true);
        return;
    }
    Koniec();
}

void TPoZmapowaniu::Koniec()
{
    FCzekajace.clear();
    QCoreApplication::instance()->removeEventFilter(this);
    FCierpliwosc.SetEnabled(false);
    FPotem();
    deleteLater();
}
