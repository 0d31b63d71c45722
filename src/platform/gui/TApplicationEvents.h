#pragma once

#include "TZdarzenie.h"

#include <QObject>

// Events of the whole program: OnDeactivate fires when the program loses activation to
// another program (no window of ours is active any more).
class TApplicationEvents final : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = TZdarzenie<void(QObject *Sender)>;

    explicit TApplicationEvents(QObject *owner);

    TNotifyEvent OnDeactivate;
};
