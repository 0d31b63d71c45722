#pragma once

// What a user does with a note and sees of it, for the tests: opening a note from its files,
// choosing a menu item by its caption, clicking the title or its buttons, typing, leaving the
// note for another window, working the alarm dialog, and reading what the note shows, what its
// timers wait for and what its files hold. The one place the tests reach a note's parts.

#include "Skrot.h"
#include "TvxXML.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "WyslijZdarzenie.h"
#include "wk_NotatkaForm.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <initializer_list>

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

// The note's pop-up menu, null until it is first opened.
inline QMenu *MenuNotatki(const TNotatkaForm *nf)
{
    return nf->findChild<QMenu *>(QStringLiteral("PopupMenu1"), Qt::FindDirectChildrenOnly);
}

// The menu, built as its first opening builds it, not shown.
inline QMenu *ZbudowaneMenu(TNotatkaForm *nf)
{
    return nf->PopupMenu1();
}

// The menu as the right button opens it on the title.
inline QMenu *OtworzMenu(TNotatkaForm *nf)
{
    TVxLabel *l = EtykietaTytulu(nf);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), l->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(l, &e);
    return MenuNotatki(nf);
}

// The note's menu item of that caption (its accelerator left out), the menu built as its
// first opening builds it.
inline QAction *PozycjaMenu(TNotatkaForm *nf, const QString &nazwa)
{
    for (QAction *a : ZbudowaneMenu(nf)->actions())
        if (BezSkrotu(a->text()) == nazwa)
            return a;
    qFatal("no menu item \"%s\"", qPrintable(nazwa));
}

// A title-bar button by its name ("sbStayOnTop_Wlacz", ...); they are drawn into the title.
inline const TPrzyciskTytulu &PrzyciskTytulu(const TNotatkaForm *nf, QStringView nazwa)
{
    const TPrzyciskiTytulu &p = nf->Przyciski();
    for (const TPrzyciskTytulu *b : {&p.sbStayOnTop_Wlacz, &p.sbStayOnTop_Wylacz, &p.sbZablokuj_Wlacz, &p.sbZablokuj_Wylacz})
        if (b->objectName() == nazwa)
            return *b;
    qFatal("no title button \"%s\"", qPrintable(nazwa.toString()));
}

// The note's timers by their names: the alarm's blinking and the save after typing, and the
// fading's delays and the collapse's.
inline const TTimer &Czasomierz(const TNotatkaForm *nf, QStringView nazwa)
{
    const TZanikanie &z = nf->Zanikanie();
    const std::pair<QStringView, const TTimer *> czasomierze[] = {
        {u"TimerAlarm", &nf->TimerAlarm},          {u"TimerZapis", &nf->TimerZapis},
        {u"TimerAlphaPokaz", &z.TimerAlphaPokaz()}, {u"TimerAlphaUkryj", &z.TimerAlphaUkryj()},
        {u"TimerZloz", &z.TimerZloz()}};
    for (const auto &[n, t] : czasomierze)
        if (n == nazwa)
            return *t;
    qFatal("no timer \"%s\"", qPrintable(nazwa.toString()));
}

// The alarm waits for its moment on the program's alarm clock.
// The fade steps run, in or out: on the program's one step timer, not on one of the note's.
inline bool KrokiPlus(const TNotatkaForm *nf)
{
    return nf->Zanikanie().KrokiPlus();
}

inline bool KrokiMinus(const TNotatkaForm *nf)
{
    return nf->Zanikanie().KrokiMinus();
}

inline bool AlarmCzeka(const TNotatkaForm *nf)
{
    return nf->TimerAlarmLicz.Enabled();
}

// The event counts its firings from now on, then does what it did.
inline void Licz(TZdarzenie<void(QObject *)> &zdarzenie, int &licznik)
{
    zdarzenie = [&licznik, dalej = zdarzenie](QObject *s) {
        ++licznik;
        dalej(s);
    };
}

// Counts the note's reads, saves or showings from now on.
inline void LiczOdczyty(TNotatkaForm *nf, int &licznik)
{
    Licz(nf->VxStorageXml1->AfterCzytajWsz, licznik);
}

inline void LiczZapisy(TNotatkaForm *nf, int &licznik)
{
    Licz(nf->VxStorageXml1->AfterZapiszWsz, licznik);
}

inline void LiczPokazania(TNotatkaForm *nf, int &licznik)
{
    Licz(nf->OnShow, licznik);
}

// Shows a note just read, as the program does after opening it.
inline void PokazPoOtwarciu(TNotatkaForm *nf)
{
    nf->PokazPrzeczytana();
}

// Another program's window takes the focus.
inline void Opusc(TNotatkaForm *nf)
{
    nf->MyOnDeactivate();
}

// A note opened from its files and shown, as the program opens one (a new file is written).
inline TNotatkaForm *Otworz(const QString &plik)
{
    TNotatkaForm *nf = TNotatkaForm::Otworz(plik);
    PokazPoOtwarciu(nf);
    return nf;
}

// The note reads its files, as each showing does.
inline void CzytajPliki(TNotatkaForm *nf)
{
    nf->Czytaj();
}

// The note's edges size it (its size is not automatic).
inline bool KrawedzieZmieniajaRozmiar(const TNotatkaForm *nf)
{
    return nf->MyResize();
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
        if (BezSkrotu(a->text()) == nazwa)
            return a;
    qFatal("no menu item \"%s\" in \"%s\"", qPrintable(nazwa), qPrintable(podmenu));
}

// The captions of the submenu's checked items, as the menu shows them when it opens.
inline QStringList ZaznaczoneWPodmenu(TNotatkaForm *nf, const QString &podmenu)
{
    QStringList z;
    for (QAction *a : Podmenu(nf, podmenu))
        if (a->isChecked())
            z << BezSkrotu(a->text());
    return z;
}

inline void WybierzZMenu(TNotatkaForm *nf, const QString &podmenu, const QString &nazwa)
{
    PozycjaPodmenu(nf, podmenu, nazwa)->trigger();
}

// A left click on the body at a point of its own.
inline void KliknijTresc(TNotatkaForm *nf, QPoint gdzie)
{
    QTest::mouseClick(EtykietaTresci(nf), Qt::LeftButton, {}, gdzie);
}

// Where the body draws its characters Od..Od+Ile, in the body's own pixels.
inline QRect ZnakiTresci(TNotatkaForm *nf, qsizetype od, qsizetype ile)
{
    return EtykietaTresci(nf)->ProstokatZnakow(od, ile);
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

// What the title bar and the body show, each as a picture of its own.
inline QImage ObrazTytulu(TNotatkaForm *nf)
{
    return EtykietaTytulu(nf)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage ObrazTresci(TNotatkaForm *nf)
{
    return EtykietaTresci(nf)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The text a note file holds at that path of elements below the note's own; empty when it
// holds none.
inline QString WPliku(const QString &plik, std::initializer_list<const char *> droga)
{
    TvxXML xml;
    if (!xml.LoadFromFile(plik))
        return {};
    const TvxXMLNode *n = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
    for (const char *nazwa : droga)
        n = n ? n->NodeByName(QLatin1String(nazwa)) : nullptr;
    return n ? n->Value() : QString();
}

// The mouse comes onto the note's title, and leaves the note for a place beside it.
inline void MyszNaTytul(TNotatkaForm *nf)
{
    TVxLabel *tytul = EtykietaTytulu(nf);
    QCursor::setPos(tytul->mapToGlobal(tytul->rect().center()));
    QCoreApplication::processEvents();
    wyslij(tytul, QEvent::Enter);
}

inline void MyszObokNotatki(TNotatkaForm *nf)
{
    QCursor::setPos(nf->frameGeometry().bottomRight() + QPoint(40, 40));
    QCoreApplication::processEvents();
    wyslij(EtykietaTytulu(nf), QEvent::Leave);
    wyslij(nf, QEvent::Leave);
}

// The title a note file holds; empty when it holds none.
inline QString TytulWPliku(const QString &plik)
{
    return WPliku(plik, {"Comp", "lTytul", "Caption"});
}

// A part of a window by its object name; a test without it cannot go on.
template <typename T>
T *Czesc(const QWidget *okno, const char *nazwa)
{
    T *c = okno->findChild<T *>(QLatin1String(nazwa));
    if (!c)
        qFatal("no part \"%s\"", nazwa);
    return c;
}

// "Alarm" from the note's menu; once its dialog shows, akcja does there what the user does
// and closes it.
inline void WDialoguAlarmu(TNotatkaForm *nf, const std::function<void(QWidget *)> &akcja)
{
    QTimer::singleShot(0, qApp, [akcja] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"AlarmSetForm" && w->isVisible())
                return akcja(w);
        QFAIL("no alarm dialog is shown");
    });
    WybierzZMenu(nf, QStringLiteral("Alarm"));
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

// The captions of a menu's items as read (no accelerators), a separator as "-".
inline QStringList PozycjeMenu(const QMenu *menu)
{
    QStringList p;
    for (const QAction *a : menu->actions())
        p << (a->isSeparator() ? QStringLiteral("-") : BezSkrotu(a->text()));
    return p;
}

inline void WybierzZMenuEdytora(QMenu *menu, const QString &nazwa)
{
    for (QAction *a : menu->actions())
        if (BezSkrotu(a->text()) == nazwa) {
            a->trigger();
            menu->close();
            return;
        }
    qFatal("no menu item \"%s\"", qPrintable(nazwa));
}

} // namespace Uzytkownik
