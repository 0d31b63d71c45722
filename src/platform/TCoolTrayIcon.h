#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

class QMenu;

// The tray icon: a picture chosen from a list by index, the popup menu on the right
// button, and a mouse-down event naming the button. The XEmbed tray reports every press
// at once (left Trigger, middle MiddleClick, right Context), so a press is a mouse-down.
class TCoolTrayIcon final : public QObject
{
    Q_OBJECT
public:
    using TMouseEvent = std::function<void(QObject *Sender, Qt::MouseButton Button)>;

    explicit TCoolTrayIcon(QObject *owner);

    void SetIconList(const QList<QIcon> &ikony);
    int IconIndex() const { return FIconIndex; }
    void SetIconIndex(int indeks);
    bool IconVisible() const { return FIkona->isVisible(); }
    void SetIconVisible(bool widoczna);
    QMenu *PopupMenu() const { return FIkona->contextMenu(); }
    void SetPopupMenu(QMenu *menu) { FIkona->setContextMenu(menu); }

    TMouseEvent OnMouseDown;

private:
    void Aktywowana(QSystemTrayIcon::ActivationReason powod);

    QSystemTrayIcon *FIkona;
    QList<QIcon> FIconList;
    int FIconIndex = 0;
};
