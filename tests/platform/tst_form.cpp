/*
 * Drives real TForm objects through showing, closing, key presses and deletion, and checks what
 * their handlers see and in what order. The handlers are lambdas that record calls in locals,
 * which the asserts then read. Closing with caFree only schedules the deletion, so the tests
 * deliver the deferred delete themselves before they look at the pointer or at the list in TEkran.
 */
#include "TEkran.h"
#include "TForm.h"

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

class TstForm : public QObject
{
    Q_OBJECT
private slots:
    void pokazanieZaKazdymRazem()
    {
        TForm f;
        int ile = 0;
        f.OnShow = [&](QObject *s) {
            QCOMPARE(s, &f);
            ++ile;
        };
        f.show();
        f.hide();
        f.show();
        QCOMPARE(ile, 2);
    }

    void zamykanie_data()
    {
        QTest::addColumn<bool>("zgoda");
        QTest::addColumn<int>("akcja");
        QTest::addColumn<bool>("zamknieta");
        QTest::addColumn<bool>("widoczna");
        QTest::addColumn<bool>("zwolniona");
        // When the query refuses, OnClose does not run, so the action in this row is unused.
        QTest::newRow("refused") << false << int(caHide) << false << true << false;
        QTest::newRow("caNone") << true << int(caNone) << false << true << false;
        QTest::newRow("caHide") << true << int(caHide) << true << false << false;
        QTest::newRow("caMinimize") << true << int(caMinimize) << false << true << false;
        QTest::newRow("caFree") << true << int(caFree) << true << false << true;
    }
    void zamykanie()
    {
        QFETCH(bool, zgoda);
        QFETCH(int, akcja);
        QFETCH(bool, zamknieta);
        QFETCH(bool, widoczna);
        QFETCH(bool, zwolniona);
        // QPointer turns null when the form dies, which shows the deletion and makes the final
        // delete harmless in the caFree row.
        QPointer<TForm> f = new TForm;
        QStringList kolejnosc;
        f->OnCloseQuery = [&](QObject *, bool &CanClose) {
            kolejnosc << QStringLiteral("query");
            CanClose = zgoda;
        };
        f->OnClose = [&](QObject *, TCloseAction &Action) {
            kolejnosc << QStringLiteral("close");
            // The action arrives preset to caHide, so a handler that leaves it alone hides the
            // form.
            QCOMPARE(Action, caHide);
            Action = TCloseAction(akcja);
        };
        f->show();
        QCOMPARE(f->Close(), zamknieta);
        QCOMPARE(kolejnosc.join(QLatin1Char(',')), zgoda ? QStringLiteral("query,close") : QStringLiteral("query"));
        QCOMPARE(f->isVisible(), widoczna);
        // A second close while the deletion is pending neither runs the handlers nor double-frees.
        if (zwolniona)
            QVERIFY(f->Close());
        // No event loop runs here, so the pending deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.isNull(), zwolniona);
        QCOMPARE(kolejnosc.size(), zgoda ? 2 : 1);
        delete f;
    }

    void listaFormWKolejnosciTworzenia()
    {
        // Positions are counted from the forms already there: with none, a, b and c stand at 0, 1
        // and 2, and once b is gone c moves to 1 and 2 yields null.
        const int przed = TEkran::FormCount();
        auto *a = new TForm;
        auto *b = new TForm;
        auto *c = new TForm;
        QCOMPARE(TEkran::FormCount(), przed + 3);
        QCOMPARE(TEkran::Form(przed), a);
        QCOMPARE(TEkran::Form(przed + 2), c);
        // Closing is not leaving: only destruction takes a form off the list.
        b->OnClose = [](QObject *, TCloseAction &Action) { Action = caFree; };
        b->Close();
        QCOMPARE(TEkran::Form(przed + 1), b);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TEkran::FormCount(), przed + 2);
        QCOMPARE(TEkran::Form(przed + 1), c);
        QCOMPARE(TEkran::Form(przed + 2), nullptr);
        delete a;
        delete c;
        QCOMPARE(TEkran::FormCount(), przed);
    }

    void podgladKlawiszy_data()
    {
        QTest::addColumn<bool>("podglad");
        QTest::addColumn<bool>("polknij");
        QTest::addColumn<int>("formaWidzi");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("preview, swallowed") << true << true << 1 << QString();
        QTest::newRow("preview, passed on") << true << false << 1 << QStringLiteral("a");
        // The handler would swallow the key, but without preview it is not asked, so the letter
        // still reaches the edit.
        QTest::newRow("no preview") << false << true << 0 << QStringLiteral("a");
    }
    void podgladKlawiszy()
    {
        QFETCH(bool, podglad);
        QFETCH(bool, polknij);
        QFETCH(int, formaWidzi);
        QFETCH(QString, tekst);
        TForm f;
        auto *e = new QLineEdit(&f);
        f.SetKeyPreview(podglad);
        int widzi = 0;
        f.OnKeyDown = [&](QObject *, int &Key, Qt::KeyboardModifiers) {
            ++widzi;
            if (polknij)
                Key = 0;
        };
        f.show();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A);
        QCOMPARE(widzi, formaWidzi);
        QCOMPARE(e->text(), tekst);
        // A key the child ignores travels to the form, which must not see it twice.
        widzi = 0;
        QTest::keyClick(e, Qt::Key_F5);
        // One in all three rows: with preview the form sees the key before the child does, without
        // it only when the child passes the key up.
        QCOMPARE(widzi, 1);
    }

    void skladnikUsuwanyPrzedForma()
    {
        // A component's destructor may still use the form's members.
        auto *f = new TForm;
        auto *skladnik = new QObject(f);
        bool formaCala = false;
        // Left to the Qt base classes, children would be deleted after TForm's own destructor had
        // finished. Finding the form still listed when the child dies shows that its children go
        // earlier.
        QObject::connect(skladnik, &QObject::destroyed, [&] { formaCala = TEkran::Forms().contains(f); });
        delete f;
        QVERIFY(formaCala);
    }
};

QTEST_MAIN(TstForm)
#include "tst_form.moc"
