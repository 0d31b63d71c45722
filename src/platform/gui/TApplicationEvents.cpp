#include "TApplicationEvents.h"

#include <QGuiApplication>

TApplicationEvents::TApplicationEvents(QObject *owner)
    : QObject(owner)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState stan) {
                if (stan == Qt::ApplicationInactive && OnDeactivate)
                    OnDeactivate(this);
            });
}
