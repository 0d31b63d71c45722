#pragma once

// What the panel tests share: a resizable panel in a shown window driven by mouse events,
// the sizing cursor each zone shows, and the check that no test leaves a cursor behind.

#include "VxPanel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

Q_DECLARE_METATYPE(TVxPanel::TPoleResize)

using Pole = TVxPanel::TPoleResize;

// A 431 x 321 panel at (50, 40) in a shown window, resizable, with margins 2 and 10.
struct Uklad
{
    QWidget Okno;
    TVxPanel *Panel = new TVxPanel(&Okno);
    Pole OstatniaStrefa = TVxPanel::prNil;
    int Wybory = 0;
    Qt::MouseButtons Wcisniete;
    QPoint Ostatni;

    Uklad()
    {
        Okno.resize(600, 500);
        Panel->setGeometry(50, 40, 431, 321);
        Panel->SetMyResize(true);
        Panel->OnMyResizeCursorSel = [this](TVxPanel *, Pole, Pole &Nowa) {
            OstatniaStrefa = Nowa;
            ++Wybory;
        };
        Okno.show();
    }

    // Sent straight to the panel: QTest would take (0, 0) for the centre and drop a move
    // to where the previous test left the mouse.
    void mysz(QEvent::Type Typ, QPoint Lokalny, Qt::MouseButton Przycisk = Qt::NoButton)
    {
        if (Typ == QEvent::MouseButtonPress)
            Wcisniete |= Przycisk;
        if (Typ == QEvent::MouseButtonRelease)
            Wcisniete &= ~Przycisk;
        QMouseEvent e(Typ, QPointF(Lokalny), QPointF(Panel->mapToGlobal(Lokalny)), Przycisk, Wcisniete,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(Panel, &e);
        Ostatni = Lokalny;
    }
    void ruch(QPoint Lokalny) { mysz(QEvent::MouseMove, Lokalny); }
    void wcisnij(Qt::MouseButton Przycisk, QPoint Lokalny) { mysz(QEvent::MouseButtonPress, Lokalny, Przycisk); }
    void pusc(Qt::MouseButton Przycisk) { mysz(QEvent::MouseButtonRelease, Ostatni, Przycisk); }
    void ruchEkranowy(QPoint Ekranowy) { ruch(Panel->mapFromGlobal(Ekranowy)); }
    void wyjscie()
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(Panel, &e);
    }
};

// The sizing cursor showing now, or ArrowCursor when the application shows none.
inline Qt::CursorShape kursor()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

inline Qt::CursorShape kursorStrefy(Pole P)
{
    switch (P) {
    case TVxPanel::prN:
    case TVxPanel::prS:
        return Qt::SizeVerCursor;
    case TVxPanel::prW:
    case TVxPanel::prE:
        return Qt::SizeHorCursor;
    case TVxPanel::prNW:
    case TVxPanel::prSE:
        return Qt::SizeFDiagCursor;
    case TVxPanel::prNE:
    case TVxPanel::prSW:
        return Qt::SizeBDiagCursor;
    case TVxPanel::prNil:
        break;
    }
    return Qt::ArrowCursor;
}

class TTestPanelu : public QObject
{
    Q_OBJECT

private slots:
    // Whatever a test left on the application's cursor stack is a fault of the panel.
    void cleanup()
    {
        int pozostale = 0;
        for (; QGuiApplication::overrideCursor(); ++pozostale)
            QGuiApplication::restoreOverrideCursor();
        QCOMPARE(pozostale, 0);
    }
};
