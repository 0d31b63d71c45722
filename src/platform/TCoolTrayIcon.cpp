/*
 * Wraps a QSystemTrayIcon, showing one picture from a list by index and turning its activations
 * into OnMouseDown calls with the matching mouse button.
 */
#include "TCoolTrayIcon.h"

#include <QMenu>

TCoolTrayIcon::TCoolTrayIcon(QObject *owner)
    : QObject(owner)
    , FIkona(new QSystemTrayIcon(this))
{
    connect(FIkona, &QSystemTrayIcon::activated, this, &TCoolTrayIcon::Aktywowana);
}

void TCoolTrayIcon::SetIconList(const QList<QIcon> &ikony)
{
    FIconList = ikony;
    // Applies the remembered index to the new list, so the list and the index may be set in either
    // order.
    SetIconIndex(FIconIndex);
}

void TCoolTrayIcon::SetIconIndex(int indeks)
{
    FIconIndex = indeks;
    // An index outside the list is remembered but leaves the current picture in place.
    if (indeks >= 0 && indeks < FIconList.size())
        FIkona->setIcon(FIconList.at(indeks));
}

void TCoolTrayIcon::SetIconVisible(bool widoczna)
{
    FIkona->setVisible(widoczna);
}

void TCoolTrayIcon::Aktywowana(QSystemTrayIcon::ActivationReason powod)
{
    Qt::MouseButton przycisk = Qt::NoButton;
    switch (powod) {
    case QSystemTrayIcon::Trigger:
        przycisk = Qt::LeftButton;
        break;
    case QSystemTrayIcon::MiddleClick:
        przycisk = Qt::MiddleButton;
        break;
    case QSystemTrayIcon::Context:
        przycisk = Qt::RightButton;
        break;
    default:
        // Double-clicks have no handler.
        return;
    }
    if (OnMouseDown)
        OnMouseDown(this, przycisk);
}
