#pragma once

// What a user does with a note and sees of it, for the tests: choosing a menu item by its
// name, double-clicking the title or the body, typing, and reading what the note shows and
// what its note file holds. The one place the tests reach a note's parts.

#include "TvxXML.h"
#include "VxLabel.h"
#include "WyslijZdarzenie.h"
#include "wk_NotatkaForm.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QtTest>

namespace Uzytkownik {

// The note's menu item of that caption, the menu built as its first opening builds it.
inline QAction *PozycjaMenu(TNotatkaForm *nf, const QString &nazwa)
{
    nf->UtworzMenu();
    for (QAction *a : nf->findChild<QMenu *>(QStringLiteral("PopupMenu1"))->actions())
        if (a->text() == nazwa)
            return a;
    qFatal("no menu item \"%s\"", qPrintable(nazwa));
}

inline void WybierzZMenu(TNotatkaForm *nf, const QString &nazwa)
{
    PozycjaMenu(nf, nazwa)->trigger();
}

inline void DwuklikTytulu(TNotatkaForm *nf)
{
    QTest::mouseDClick(nf->lTytul, Qt::LeftButton);
}

inline void DwuklikTresci(TNotatkaForm *nf)
{
    QTest::mouseDClick(nf->lTresc, Qt::LeftButton);
}

// Types into the widget that has the focus, key by key; LF is the Enter key. Polish letters go one by one.
inline void Pisz(const QString &tekst)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    for (const QChar c : tekst) {
        if (c == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void Klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, k, m);
}

inline QString TytulPokazany(const TNotatkaForm *nf)
{
    return nf->lTytul->Caption();
}

inline QString TrescPokazana(const TNotatkaForm *nf)
{
    return nf->lTresc->Caption();
}

// The title a note file holds; empty when it holds none.
inline QString TytulWPliku(const QString &plik)
{
    TvxXML xml;
    if (!xml.LoadFromFile(plik))
        return {};
    const TvxXMLNode *n = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
    for (const char *nazwa : {"Comp", "lTytul", "Caption"})
        n = n ? n->NodeByName(QLatin1String(nazwa)) : nullptr;
    return n ? n->Value() : QString();
}

// The mouse comes onto the note's title, and leaves the note for a place beside it.
inline void MyszNaTytul(TNotatkaForm *nf)
{
    auto *tytul = qobject_cast<QWidget *>(nf->property("lTytul").value<QObject *>());
    QCursor::setPos(tytul->mapToGlobal(tytul->rect().center()));
    QCoreApplication::processEvents();
    wyslij(tytul, QEvent::Enter);
}

inline void MyszObokNotatki(TNotatkaForm *nf)
{
    QCursor::setPos(nf->frameGeometry().bottomRight() + QPoint(40, 40));
    QCoreApplication::processEvents();
    wyslij(qobject_cast<QWidget *>(nf->property("lTytul").value<QObject *>()), QEvent::Leave);
    wyslij(nf, QEvent::Leave);
}

} // namespace Uzytkownik
