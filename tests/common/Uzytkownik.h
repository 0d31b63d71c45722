#pragma once

// What a user does with a note and sees of it, for the tests: choosing a menu item by its
// name, double-clicking the title or the body, typing, and reading what the note shows and
// what its note file holds. The one place the tests reach a note's parts.

#include "TvxXML.h"
#include "VxLabel.h"
#include "wk_NotatkaForm.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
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

// The items of a submenu of the note's menu, by caption, with the checks the menu's
// opening gives them.
inline QList<QAction *> Podmenu(TNotatkaForm *nf, const QString &podmenu)
{
    QMenu *m = PozycjaMenu(nf, podmenu)->menu();
    if (!m)
        qFatal("\"%s\" is no submenu", qPrintable(podmenu));
    emit nf->findChild<QMenu *>(QStringLiteral("PopupMenu1"))->aboutToShow();
    return m->actions();
}

inline QAction *PozycjaPodmenu(TNotatkaForm *nf, const QString &podmenu, const QString &nazwa)
{
    for (QAction *a : Podmenu(nf, podmenu))
        if (a->text() == nazwa)
            return a;
    qFatal("no menu item \"%s\" in \"%s\"", qPrintable(nazwa), qPrintable(podmenu));
}

// The captions of the submenu's checked items, as the menu shows them when it opens.
inline QStringList ZaznaczoneWPodmenu(TNotatkaForm *nf, const QString &podmenu)
{
    QStringList z;
    for (QAction *a : Podmenu(nf, podmenu))
        if (a->isChecked())
            z << a->text();
    return z;
}

inline void WybierzZMenu(TNotatkaForm *nf, const QString &podmenu, const QString &nazwa)
{
    PozycjaPodmenu(nf, podmenu, nazwa)->trigger();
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

// What the title bar and the body show, each as a picture of its own.
inline QImage ObrazTytulu(TNotatkaForm *nf)
{
    return nf->lTytul->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage ObrazTresci(TNotatkaForm *nf)
{
    return nf->lTresc->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

// The editors, while the title or the body is being edited.
inline QLineEdit *EdytorTytulu(TNotatkaForm *nf)
{
    return nf->findChild<QLineEdit *>(QStringLiteral("eTytul"));
}

inline QPlainTextEdit *EdytorTresci(TNotatkaForm *nf)
{
    return nf->findChild<QPlainTextEdit *>(QStringLiteral("mTresc"));
}

// The right button at miejsce of an editor (the body's viewport takes its mouse): the menu
// that opens, or null.
inline QMenu *MenuEdytora(QWidget *edytor, QPoint miejsce)
{
    QWidget *cel = qobject_cast<QPlainTextEdit *>(edytor) ? static_cast<QPlainTextEdit *>(edytor)->viewport() : edytor;
    QContextMenuEvent e(QContextMenuEvent::Mouse, miejsce, cel->mapToGlobal(miejsce));
    QCoreApplication::sendEvent(cel, &e);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The captions of a menu's items, a separator as "-".
inline QStringList PozycjeMenu(const QMenu *menu)
{
    QStringList p;
    for (const QAction *a : menu->actions())
        p << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return p;
}

inline void WybierzZMenuEdytora(QMenu *menu, const QString &nazwa)
{
    for (QAction *a : menu->actions())
        if (a->text() == nazwa) {
            a->trigger();
            menu->close();
            return;
        }
    qFatal("no menu item \"%s\"", qPrintable(nazwa));
}

} // namespace Uzytkownik
