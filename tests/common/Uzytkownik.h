#pragma once

// What a user does with a note and sees of it, for the tests: choosing a menu item by its
// name, double-clicking the title or the body, typing, and reading what the note shows and
// what its note file holds. The one place the tests reach a note's parts.

#include "TvxXML.h"
#include "VxLabel.h"
#include "wk_NotatkaForm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

namespace Uzytkownik {

// The title label, as the storage finds it.
inline TVxLabel *EtykietaTytulu(const TNotatkaForm *nf)
{
    return qobject_cast<TVxLabel *>(nf->property("lTytul").value<QObject *>());
}

// The body label: the note's other label, below the title.
inline TVxLabel *EtykietaTresci(const TNotatkaForm *nf)
{
    for (TVxLabel *l : nf->findChildren<TVxLabel *>(Qt::FindDirectChildrenOnly))
        if (l != EtykietaTytulu(nf))
            return l;
    return nullptr;
}

// The editors, null until their editing first starts.
inline QLineEdit *EdytorTytulu(const TNotatkaForm *nf)
{
    return nf->findChild<QLineEdit *>(QStringLiteral("eTytul"), Qt::FindDirectChildrenOnly);
}

inline QPlainTextEdit *EdytorTresci(const TNotatkaForm *nf)
{
    return nf->findChild<QPlainTextEdit *>(QStringLiteral("mTresc"), Qt::FindDirectChildrenOnly);
}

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
    QTest::mouseDClick(EtykietaTytulu(nf), Qt::LeftButton);
}

inline void DwuklikTresci(TNotatkaForm *nf)
{
    QTest::mouseDClick(EtykietaTresci(nf), Qt::LeftButton);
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
    return EtykietaTytulu(nf)->Caption();
}

inline QString TrescPokazana(const TNotatkaForm *nf)
{
    return EtykietaTresci(nf)->Caption();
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

} // namespace Uzytkownik
