#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

// A StatusNotifierWatcher of the test's own, with a host said to be there, so Qt's tray
// takes this bus for a desktop with a StatusNotifier tray. Every item that registers is
// written to the file as a line "SERVICE PATH". The properties are listed in introspection,
// where Qt looks for IsStatusNotifierHostRegistered.
class TObserwatorSni final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)

public:
    explicit TObserwatorSni(const QString &plik);

    QStringList RegisteredStatusNotifierItems() const { return FElementy; }
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString &service);
    void RegisterStatusNotifierHost(const QString &service);

signals:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    QString FPlik;
    QStringList FElementy;
};
