#pragma once

// The mouse entering or leaving a widget, and other plain events, sent straight to it: the
// fading tests and the soak drive the notes this way.

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

inline void wyslij(QWidget *w, QEvent::Type typ)
{
    if (typ == QEvent::Enter) {
        const QPointF p = w->rect().center();
        QEnterEvent e(p, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(typ);
        QApplication::sendEvent(w, &e);
    }
}
