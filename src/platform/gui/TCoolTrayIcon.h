#pragma once

#include "TZdarzenie.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QSystemTrayIcon>

class QMenu;

// The tray icon: a picture chosen from a list by index, the popup menu on the right
// button, and a mouse-down event naming the button. The XEmbed tray reports every press
// at once (left Trigger, middle MiddleClick, right Context), so a press is a mouse-down.
// A second press within the double-click time reaches the icon's window as a double-click
// instead, which Qt reports for the left button only; it is a mouse-down all the same.
class TCoolTrayIcon final : public QObject
{
    Q_OBJECT
public:
    using TMouseEvent = TZdarzenie<void(QObject *Sender, Qt::MouseButton Button)>;

    explicit TCoolTrayIcon(QObject *owner);

    void SetIconList(const QList<QIcon> &ikony);
    int IconIndex() const { return FIconIndex; }
    void SetIconIndex(int indeks);
    bool IconVisible() const { return FIkona->isVisible(); }
    void SetIconVisible(bool widoczna);
    QMenu *PopupMenu() const { return FIkona->contextMenu(); }
    void SetPopupMenu(QMenu *menu) { FIkona->setContextMenu(menu); }
    // The hint at the icon: XEmbed's tooltip, StatusNotifier's ToolTip.
    QString Hint() const { return FIkona->toolTip(); }
    void SetHint(const QString &hint) { FIkona->setToolTip(hint); }
    // A passing message at the icon, where the tray shows messages.
    void Komunikat(const QString &tytul, const QString &tekst) { FIkona->showMessage(tytul, tekst); }

    TMouseEvent OnMouseDown;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void Aktywowana(QSystemTrayIcon::ActivationReason powod);

    QSystemTrayIcon *FIkona;
    QList<QIcon> FIconList;
    int FIconIndex = 0;
};
