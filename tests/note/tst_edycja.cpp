// The title's and the body's editors on their own, over a window with the two labels: what
// goes into the labels as the user types, which keys and focus changes end the editing, and
// the middle button that copies instead of pasting.
#include "TEdycjaTresci.h"
#include "TEdycjaTytulu.h"
#include "VxLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

// Every test, and every data row, gets a fresh window that init() builds and cleanup() deletes, so
// captions, focus and counts do not carry over. Both editors report through the same two
// callbacks, which do nothing but raise FZmiany and FKonce. A test sets the label captions first,
// then usually opens an editor through Edytor(), which loads the caption, and sends keys, mouse or
// focus events to the widget it returns. The outcome is read from the captions, the counters, the
// clipboard or the scroll bar.
class TstEdycja final : public QObject
{
    Q_OBJECT
    QWidget *FOkno = nullptr;
    TVxLabel *FTytul = nullptr;
    TVxLabel *FTresc = nullptr;
    TEdycjaTytulu *FEdycjaT = nullptr;
    TEdycjaTresci *FEdycjaTr = nullptr;
    // The answer of the callback given to TEdycjaTresci. The lambda reads it when called, so a
    // test can still change it after init() has built the editor.
    bool FDoTekstu = true;
    int FZmiany = 0;
    int FKonce = 0;

    // The editor that takes the keys, laid over its label and focused, as the note shows it.
    QWidget *Edytor(bool tytul)
    {
        // The two editors are different widget classes, neither convertible to the other, so one
        // branch is cast to QWidget to give the conditional a type.
        QWidget *w = tytul ? static_cast<QWidget *>(&FEdycjaT->Edytor()) : &FEdycjaTr->Edytor();
        if (tytul)
            FEdycjaT->Zacznij();
        else
            FEdycjaTr->Zacznij();
        w->setGeometry(tytul ? FTytul->geometry() : FTresc->geometry());
        // Shown before it is focused: a hidden widget does not take the keyboard focus.
        w->show();
        w->setFocus();
        return w;
    }

private slots:
    void init()
    {
        FOkno = new QWidget;
        FOkno->resize(200, 120);
        FTytul = new TVxLabel(FOkno);
        FTytul->setGeometry(0, 0, 200, 18);
        FTresc = new TVxLabel(FOkno);
        FTresc->setGeometry(0, 18, 200, 40);
        FEdycjaT = new TEdycjaTytulu(*FOkno, *FTytul);
        FEdycjaTr = new TEdycjaTresci(*FOkno, *FTresc, [this] { return FDoTekstu; });
        // QtTest uses one object for the whole run and calls init() before every data row, so the
        // members must be put back here.
        FZmiany = 0;
        FKonce = 0;
        FDoTekstu = true;
        // One lambda serves both editors, so a count says how often something fired, not which
        // editor fired it.
        FEdycjaT->OnZmiana = FEdycjaTr->OnZmiana = [this] { ++FZmiany; };
        FEdycjaT->OnKoniec = FEdycjaTr->OnKoniec = [this] { ++FKonce; };
        FOkno->show();
        // Keyboard focus needs an active window; if the wait fails, QtTest skips the test
        // function.
        QVERIFY(QTest::qWaitForWindowActive(FOkno));
    }
    void cleanup()
    {
        delete FOkno;
    }

    // Loading a caption must not count as the user's change. The body's CR LF reaches its editor
    // as LF, yet the label must still hold CR LF afterwards, so loading has written nothing back.
    void zaczecieNieJestZmiana()
    {
        FTytul->SetCaption(QStringLiteral("Zakupy"));
        FTresc->SetCaption(QStringLiteral("mleko\r\nchleb\r\n"));
        FEdycjaT->Zacznij();
        FEdycjaTr->Zacznij();
        QCOMPARE(FEdycjaT->Edytor().text(), QStringLiteral("Zakupy"));
        QCOMPARE(FEdycjaTr->Tekst(), QStringLiteral("mleko\nchleb\n"));
        QCOMPARE(FZmiany, 0);
        QCOMPARE(FTresc->Caption(), QStringLiteral("mleko\r\nchleb\r\n"));
    }

    void pisanieIdzieDoEtykiety_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<QString>("etykieta");
        QTest::newRow("title") << true << QStringLiteral("ab");
        // The body keeps CR LF breaks, as its side file is read back.
        QTest::newRow("body") << false << QStringLiteral("a\r\nb");
    }
    void pisanieIdzieDoEtykiety()
    {
        QFETCH(bool, tytul);
        QFETCH(QString, etykieta);
        QWidget *w = Edytor(tytul);
        QTest::keyClicks(w, QStringLiteral("a"));
        if (!tytul)
            QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClicks(w, QStringLiteral("b"));
        QCOMPARE((tytul ? FTytul : FTresc)->Caption(), etykieta);
        // One change for a keystroke: "a" and "b" make 2 in the title; "a", Return and "b" make 3
        // in the body.
        QCOMPARE(FZmiany, tytul ? 2 : 3);
    }

    void koniec_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("konce");
        QTest::newRow("title, Enter") << true << int(Qt::Key_Return) << 1;
        QTest::newRow("title, keypad Enter") << true << int(Qt::Key_Enter) << 1;
        QTest::newRow("title, Escape") << true << int(Qt::Key_Escape) << 1;
        QTest::newRow("title, a letter") << true << int(Qt::Key_A) << 0;
        QTest::newRow("body, Enter breaks the line") << false << int(Qt::Key_Return) << 0;
        QTest::newRow("body, Escape") << false << int(Qt::Key_Escape) << 1;
    }
    void koniec()
    {
        QFETCH(bool, tytul);
        QFETCH(int, klawisz);
        QFETCH(int, konce);
        // The callback leaves the editor open, so a count of 1 comes from the key itself, reported
        // once.
        QTest::keyClick(Edytor(tytul), Qt::Key(klawisz));
        QCOMPARE(FKonce, konce);
    }

    void utrataFokusu_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<int>("powod");
        QTest::addColumn<int>("konce");
        QTest::newRow("title, another widget") << true << int(Qt::OtherFocusReason) << 1;
        QTest::newRow("title, a pop-up menu") << true << int(Qt::PopupFocusReason) << 0;
        QTest::newRow("body, another widget") << false << int(Qt::OtherFocusReason) << 1;
        QTest::newRow("body, a pop-up menu") << false << int(Qt::PopupFocusReason) << 0;
    }
    void utrataFokusu()
    {
        QFETCH(bool, tytul);
        QFETCH(int, powod);
        QFETCH(int, konce);
        QFocusEvent e(QEvent::FocusOut, Qt::FocusReason(powod));
        // The event goes straight to the editor and no other widget takes the focus, so the reason
        // it carries is what separates the rows. Delivery is synchronous, and the count can be
        // read right after.
        QCoreApplication::sendEvent(Edytor(tytul), &e);
        QCOMPARE(FKonce, konce);
    }

    void srodkowyKopiuje_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<QString>("schowek");
        QTest::newRow("title") << true << QStringLiteral("Zakupy");
        QTest::newRow("body") << false << QStringLiteral("mleko\nchleb");
    }
    void srodkowyKopiuje()
    {
        QFETCH(bool, tytul);
        QFETCH(QString, schowek);
        FTytul->SetCaption(QStringLiteral("Zakupy"));
        FTresc->SetCaption(QStringLiteral("mleko\r\nchleb"));
        QWidget *w = Edytor(tytul);
        // A QPlainTextEdit is a scroll area and gets its mouse events through the viewport; the
        // title's editor takes them itself.
        QWidget *cel = tytul ? w : FEdycjaTr->Edytor().viewport();
        QClipboard *c = QGuiApplication::clipboard();
        // Replaces what an earlier row copied, so a click that copies nothing cannot pass.
        c->setText(QStringLiteral("stare"));
        const bool zaznaczenie = c->supportsSelection();
        if (zaznaczenie)
            c->setText(QStringLiteral("wklejone"), QClipboard::Selection);
        // Qt's text widgets paste the selection when the middle button is released, so both halves
        // of the click are needed to show that no paste follows.
        QTest::mousePress(cel, Qt::MiddleButton);
        QTest::mouseRelease(cel, Qt::MiddleButton);
        QCOMPARE(c->text(), schowek);
        // Where the platform has a selection to paste, nothing is pasted.
        if (zaznaczenie)
            QCOMPARE(tytul ? FEdycjaT->Edytor().text() : FEdycjaTr->Tekst(), schowek);
    }

    void trescDopasowanaNiePrzewija_data()
    {
        QTest::addColumn<bool>("doTekstu");
        QTest::newRow("sized to its text") << true;
        QTest::newRow("sized by hand") << false;
    }
    void trescDopasowanaNiePrzewija()
    {
        QFETCH(bool, doTekstu);
        FDoTekstu = doTekstu;
        FTresc->SetCaption(QString(QStringLiteral("wiersz\r\n")).repeated(40));
        Edytor(false);
        QScrollBar *pasek = FEdycjaTr->Edytor().verticalScrollBar();
        // Forty lines in a 40-pixel editor must leave room to scroll. With a range of 0 the value
        // would be 0 whatever the editor did, and the check below would prove nothing.
        QVERIFY(pasek->maximum() > 0);
        pasek->setValue(pasek->maximum());
        // Sized to its text, the editor must be back at the top after the scroll; sized by hand,
        // it must have moved away from 0.
        QCOMPARE(pasek->value() == 0, doTekstu);
    }
};

QTEST_MAIN(TstEdycja)
#include "tst_edycja.moc"
