#include "TCoolTrayIcon.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

TCoolTrayIcon::TCoolTrayIcon(QObject *owner)
    : QObject(owner)
    , FIkona(new QSystemTrayIcon(this))
{
    connect(FIkona, &QSystemTrayIcon::activated, this, &TCoolTrayIcon::Aktywowana);
    // The icon's XEmbed window is Qt's own, made and remade as the tray comes and goes.
    qApp->installEventFilter(this);
}

bool TCoolTrayIcon::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() != QEvent::MouseButtonDblClick || !obiekt->inherits("QSystemTrayIconSys"))
        return false;
    const auto *mysz = static_cast<QMouseEvent *>(zdarzenie);
    const Qt::MouseButton przycisk = mysz->button();
    if ((przycisk != Qt::LeftButton && przycisk != Qt::MiddleButton)
        || !FIkona->geometry().contains(mysz->globalPosition().toPoint()))
        return false;
    if (OnMouseDown)
        OnMouseDown(this, przycisk);
    // Taken here, so Qt reports no double-click of its own.
    return true;
}

void TCoolTrayIcon::SetIconList(const QList<QIcon> &ikony)
{
    FIconList = ikony;
    SetIconIndex(FIconIndex);
}

void TCoolTrayIcon::SetIconIndex(int indeks)
{
    FIconIndex = indeks;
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
        // Double-clicks have no handler; their second press is reported above.
        return;
    }
    if (OnMouseDown)
        OnMouseDown(this, przycisk);
}
