#pragma once

// What the tests of notes on the screen share: the main form over them, the mouse as the
// platform reports it, the menu as the right button opens it.

#include "TEkran.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "ut_pliki.h"
#include "wk_MainForm.h"
#include "dwaWiersze.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>



inline QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QRect Prostokat(const QWidget *w)
{
    return {w->pos(), w->size()};
}

// Mouse input as the platform reports it: the cursor goes where the hand is, and each event
// carries the keys held. The event's own position is a fixed point, so only a handler that
// reads the cursor follows the hand.
inline void Wcisnij(QWidget *w, QPoint ekran, Qt::KeyboardModifiers klawisze = {})
{
    QCursor::setPos(ekran);
    QTest::mousePress(w, Qt::LeftButton, klawisze, QPoint(1, 1));
}

inline void Przesun(QWidget *w, QPoint ekran, Qt::KeyboardModifiers klawisze = {})
{
    QCursor::setPos(ekran);
    QTest::mouseEvent(QTest::MouseMove, w, Qt::NoButton, klawisze, QPoint(1, 1));
}

inline void Pusc(QWidget *w, Qt::KeyboardModifiers klawisze = {})
{
    QTest::mouseRelease(w, Qt::LeftButton, klawisze, QPoint(1, 1));
}


// Notes on the screen with a main form of their own over them, in a program folder of the
// test's own; each test program derives its tests from it.
class TTestNaEkranie : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TMainForm> FMainForm;
    QWidget FKlawiatura; // takes the key release that lets go of Ctrl, Alt and Shift

    // A note with the given outer rectangle: fixed size, so the rectangle stays.
    TNotatkaForm *Notatka(const QRect &r)
    {
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        nf->SetAutoRozmiar(false);
        nf->resize(r.size());
        nf->move(r.topLeft());
        return nf;
    }

    // A, B, C stacked (C reached only through B) and D beside A, tops level.
    QList<TNotatkaForm *> StosIObok()
    {
        return {Notatka(QRect(100, 100, 200, 80)), Notatka(QRect(100, 180, 200, 50)),
                Notatka(QRect(105, 230, 150, 60)), Notatka(QRect(300, 100, 150, 80))};
    }

    // A title press at a point of the title bar, then the cursor's path, then the release.
    void Przeciagnij(TNotatkaForm *nf, const QList<QPoint> &kroki, Qt::KeyboardModifiers klawisze)
    {
        const QPoint start = nf->pos() + QPoint(20, 8);
        Wcisnij(Uzytkownik::EtykietaTytulu(nf), start);
        for (const QPoint &k : kroki)
            Przesun(Uzytkownik::EtykietaTytulu(nf), start + k, klawisze);
        Pusc(Uzytkownik::EtykietaTytulu(nf), klawisze);
    }

    // The menu as the right button opens it on the label.
    void OtworzMenu(TNotatkaForm *nf)
    {
        const QMenu *m = Uzytkownik::OtworzMenu(nf);
        QVERIFY(m && m->isVisible());
    }

    int LiczbaNotatek() const
    {
        int n = 0;
        for (TForm *f : TEkran::Forms())
            if (auto *nf = qobject_cast<TNotatkaForm *>(f); nf && !nf->Zwalniany())
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        Konfig = new TKonfig;
        QCursor::setPos(500, 500);
        QCOMPARE(QCursor::pos(), QPoint(500, 500)); // the platform keeps what tests set
    }
    void cleanupTestCase()
    {
        delete Konfig;
        Konfig = nullptr;
    }
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // Deleted notes go to a trash of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir->filePath(QStringLiteral("dane"))));
        // A settings file, so the start adds no help note.
        QFile ustawienia(FDir->filePath(QCoreApplication::applicationName() + QStringLiteral(".xml")));
        QVERIFY(ustawienia.open(QIODevice::WriteOnly));
        FMainForm = std::make_unique<TMainForm>(FDir->path());
    }
    void cleanup()
    {
        QTest::keyRelease(&FKlawiatura, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<TForm *> formy = TEkran::Forms();
        for (TForm *f : formy)
            if (qobject_cast<TNotatkaForm *>(f))
                delete f;
        FMainForm.reset();
        FDir.reset();
    }
};
