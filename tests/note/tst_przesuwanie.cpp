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

namespace {

QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QRect Prostokat(const QWidget *w)
{
    return {w->pos(), w->size()};
}

// Mouse input as the platform reports it: the cursor goes where the hand is, and each event
// carries the keys held. The event's own position is a fixed point, so only a handler that
// reads the cursor follows the hand.
void Wcisnij(QWidget *w, QPoint ekran, Qt::KeyboardModifiers klawisze = {})
{
    QCursor::setPos(ekran);
    QTest::mousePress(w, Qt::LeftButton, klawisze, QPoint(1, 1));
}

void Przesun(QWidget *w, QPoint ekran, Qt::KeyboardModifiers klawisze = {})
{
    QCursor::setPos(ekran);
    QTest::mouseEvent(QTest::MouseMove, w, Qt::NoButton, klawisze, QPoint(1, 1));
}

void Pusc(QWidget *w, Qt::KeyboardModifiers klawisze = {})
{
    QTest::mouseRelease(w, Qt::LeftButton, klawisze, QPoint(1, 1));
}

} // namespace

// Moving, snapping, edge resizing, the context menu and the clipboard of notes on the
// screen, with the main form doing the snapping over all of them.
class TstPrzesuwanie : public QObject
{
    Q_OBJECT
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
        Wcisnij(nf->lTytul, start);
        for (const QPoint &k : kroki)
            Przesun(nf->lTytul, start + k, klawisze);
        Pusc(nf->lTytul, klawisze);
    }

    // The note with its menu built, as its first opening builds it.
    static TNotatkaForm::TMenuWiszki *zMenu(TNotatkaForm *nf)
    {
        nf->UtworzMenu();
        return nf->Menu.get();
    }

    // The menu as the right button opens it on the label.
    void OtworzMenu(TNotatkaForm *nf)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), nf->lTytul->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(nf->lTytul, &e);
        QVERIFY(nf->Menu && nf->Menu->PopupMenu1->isVisible());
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

    // ---- dragging ----

    void ctrlPrzyciaga_data()
    {
        QTest::addColumn<int>("klawisze");
        QTest::addColumn<QPoint>("wynik");
        // A at 100,100 200x80; B 150x50 is dragged from 105,400 to a proposed 105,188.
        QTest::newRow("ctrl snaps below, left edges flush") << int(Qt::ControlModifier) << QPoint(100, 180);
        QTest::newRow("ctrl+shift moves freely") << int(Qt::ControlModifier | Qt::ShiftModifier) << QPoint(105, 188);
        QTest::newRow("ctrl+alt moves freely") << int(Qt::ControlModifier | Qt::AltModifier) << QPoint(105, 188);
        QTest::newRow("plain drag") << int(Qt::NoModifier) << QPoint(105, 188);
    }
    void ctrlPrzyciaga()
    {
        QFETCH(int, klawisze);
        QFETCH(QPoint, wynik);
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        TNotatkaForm *b = Notatka(QRect(105, 400, 150, 50));
        Przeciagnij(b, {QPoint(0, -100), QPoint(0, -212)}, Qt::KeyboardModifiers(klawisze));
        QCOMPARE(b->pos(), wynik);
        QCOMPARE(Prostokat(a), QRect(100, 100, 200, 80));
    }

    void ctrlTrzymaKrawedzWBok()
    {
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        TNotatkaForm *b = Notatka(QRect(105, 400, 150, 50));
        const QPoint start = b->pos() + QPoint(20, 8);
        Wcisnij(b->lTytul, start);
        Przesun(b->lTytul, start + QPoint(0, -212), Qt::ControlModifier);
        QCOMPARE(b->pos(), QPoint(100, 180));
        // Sideways and a little down: the note stays on A's left edge and bottom.
        Przesun(b->lTytul, start + QPoint(60, -210), Qt::ControlModifier);
        QCOMPARE(b->pos(), QPoint(100, 180));
        // More than 10 pixels below the touching position: it goes where the cursor is.
        Przesun(b->lTytul, start + QPoint(60, -200), Qt::ControlModifier);
        QCOMPARE(b->pos(), QPoint(165, 200));
        Pusc(b->lTytul, Qt::ControlModifier);
        QCOMPARE(Prostokat(a), QRect(100, 100, 200, 80));
    }

    void altNiesieGrupe_data()
    {
        QTest::addColumn<bool>("altPrzyWcisnieciu");
        QTest::addColumn<int>("klawisze");
        QTest::addColumn<bool>("ukrytaSrodkowa");
        QTest::addColumn<bool>("grupaJedzie");
        QTest::newRow("alt") << true << int(Qt::AltModifier) << false << true;
        QTest::newRow("alt pressed during the drag") << false << int(Qt::AltModifier) << false << true;
        QTest::newRow("through a hidden note") << true << int(Qt::AltModifier) << true << true;
        QTest::newRow("alt+shift moves one") << true << int(Qt::AltModifier | Qt::ShiftModifier) << false << false;
        QTest::newRow("plain drag moves one") << false << int(Qt::NoModifier) << false << false;
    }
    void altNiesieGrupe()
    {
        QFETCH(bool, altPrzyWcisnieciu);
        QFETCH(int, klawisze);
        QFETCH(bool, ukrytaSrodkowa);
        QFETCH(bool, grupaJedzie);
        const QList<TNotatkaForm *> stos = StosIObok();
        TNotatkaForm *a = stos[0], *b = stos[1], *c = stos[2], *d = stos[3];
        if (ukrytaSrodkowa)
            b->hide();
        const QPoint start = a->pos() + QPoint(20, 8);
        Wcisnij(a->lTytul, start, altPrzyWcisnieciu ? Qt::AltModifier : Qt::NoModifier);
        // E comes to touch A during the drag; the group was taken at the press.
        TNotatkaForm *e = Notatka(QRect(100, 50, 200, 50));
        for (const QPoint &k : {QPoint(7, 3), QPoint(30, 40)})
            Przesun(a->lTytul, start + k, Qt::KeyboardModifiers(klawisze));
        Pusc(a->lTytul, Qt::KeyboardModifiers(klawisze));

        const QPoint o = grupaJedzie ? QPoint(30, 40) : QPoint(0, 0);
        QCOMPARE(a->pos(), QPoint(130, 140));
        QCOMPARE(b->pos(), QPoint(100, 180) + o);
        QCOMPARE(c->pos(), QPoint(105, 230) + o);
        QCOMPARE(d->pos(), QPoint(300, 100));
        QCOMPARE(e->pos(), QPoint(100, 50));
    }

    void dwuklikNiePrzesuwa()
    {
        TNotatkaForm *nf = Notatka(QRect(200, 200, 150, 90));
        const QPoint start = nf->pos() + QPoint(20, 40);
        Wcisnij(nf->lTresc, start);
        Pusc(nf->lTresc);
        QCursor::setPos(start);
        QTest::mouseDClick(nf->lTresc, Qt::LeftButton, {}, QPoint(1, 1));
        Przesun(nf->lTresc, start + QPoint(40, 40));
        QCOMPARE(nf->pos(), QPoint(200, 200));
        Pusc(nf->lTresc);
    }

    void srodkowyPrzyciskZwija_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("title") << true;
        QTest::newRow("body") << false;
    }
    void srodkowyPrzyciskZwija()
    {
        QFETCH(bool, tytul);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        TVxLabel *l = tytul ? nf->lTytul : nf->lTresc;
        QTest::mousePress(l, Qt::MiddleButton);
        QTest::mouseRelease(l, Qt::MiddleButton);
        QVERIFY(nf->Zlozona());
        QTest::mousePress(nf->lTytul, Qt::MiddleButton);
        QTest::mouseRelease(nf->lTytul, Qt::MiddleButton);
        QVERIFY(!nf->Zlozona());
    }

    // ---- resizing by the edges ----

    void krawedzie_data()
    {
        QTest::addColumn<bool>("autoRozmiar");
        QTest::addColumn<QPoint>("punkt"); // the press, inside the panel
        QTest::addColumn<QPoint>("ruch");
        QTest::addColumn<QRect>("wynik");
        // The note starts at 200,200, 150 x 90: its right edge is 350, its bottom 290.
        QTest::newRow("left edge 30 out") << false << QPoint(0, 45) << QPoint(-30, 0) << QRect(170, 200, 180, 90);
        QTest::newRow("left edge 30 in") << false << QPoint(1, 45) << QPoint(30, 0) << QRect(230, 200, 120, 90);
        QTest::newRow("top edge 20 up") << false << QPoint(75, 0) << QPoint(0, -20) << QRect(200, 180, 150, 110);
        QTest::newRow("right edge") << false << QPoint(149, 45) << QPoint(25, 7) << QRect(200, 200, 175, 90);
        QTest::newRow("bottom-right corner") << false << QPoint(149, 89) << QPoint(25, 7) << QRect(200, 200, 175, 97);
        QTest::newRow("top-left corner") << false << QPoint(1, 1) << QPoint(-10, -5) << QRect(190, 195, 160, 95);
        QTest::newRow("minimum width") << false << QPoint(149, 45) << QPoint(-200, 0) << QRect(200, 200, 20, 90);
        QTest::newRow("automatic size: no edges") << true << QPoint(0, 45) << QPoint(-30, 0) << QRect();
    }
    void krawedzie()
    {
        QFETCH(bool, autoRozmiar);
        QFETCH(QPoint, punkt);
        QFETCH(QPoint, ruch);
        QFETCH(QRect, wynik);
        TNotatkaForm *nf = Notatka(QRect(200, 200, 150, 90));
        nf->SetAutoRozmiar(autoRozmiar);
        const QRect przed = Prostokat(nf);
        if (wynik.isNull())
            wynik = przed;
        TNotatkaForm *p = nf;
        const QPoint start = p->mapToGlobal(punkt);
        QCursor::setPos(start);
        QTest::mousePress(p, Qt::LeftButton, {}, punkt);
        for (const QPoint &k : {ruch / 2, ruch}) {
            QCursor::setPos(start + k);
            QTest::mouseMove(p, p->mapFromGlobal(start + k));
        }
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFromGlobal(start + ruch));
        QCOMPARE(Prostokat(nf), wynik);
        QVERIFY(p->contentsRect().contains(nf->lTresc->geometry()));

        // The new size is the one saved.
        QVERIFY(nf->Zapisz());
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nf->Plik));
        const TvxXMLNode *panel = xml.NodeByName(QStringLiteral("Wiszka"))
                                      ->NodeByName(QStringLiteral("UserData"))
                                      ->NodeByName(QStringLiteral("PanelMain"));
        QCOMPARE(panel->NodeValueDf(QStringLiteral("Width"), 0), p->width());
        QCOMPARE(panel->NodeValueDf(QStringLiteral("Height"), 0), p->height());
    }

    // ---- the context menu ----

    void menuPozycje()
    {
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        QVERIFY(!nf->Menu); // built when it first opens
        OtworzMenu(nf);
        nf->Menu->PopupMenu1->close();
        QStringList nazwy;
        QStringList teksty;
        for (const QAction *a : nf->Menu->PopupMenu1->actions()) {
            nazwy << a->objectName();
            teksty << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(nazwy, QStringList({"Dodaj1", "Dodajzeschowka1", "N4", "Edytujtytu1", "Edytujtre1", "N5",
                                     "Alarm1", "Kolor1", "N2", "Zawszenawierzchu1", "Zablokowana1",
                                     "Automatycznyrozmiar1", "Zwinita1", "Ukryj1", "N1", "ytudoschowka1",
                                     "redoschowka1", "N3", "Usu1"}));
        QCOMPARE(teksty, QStringList({"Nowa wiszka", "Nowa ze schowka", "-", "Edytuj tytuł", "Edytuj treść",
                                      "-", "Alarm", "Kolor", "-", "Zawsze na wierzchu", "Zablokowana",
                                      "Automatyczny rozmiar", "Zwinięta", "Ukryj", "-", "Tytuł -> do schowka",
                                      "Treść -> do schowka", "-", "Usuń"}));
        QCOMPARE(nf->Menu->ImageList1.size(), 2);
        QCOMPARE(nf->Menu->Usu1->icon().cacheKey(), nf->Menu->ImageList1[0].cacheKey());
        QCOMPARE(nf->Menu->Dodaj1->icon().cacheKey(), nf->Menu->ImageList1[1].cacheKey());
        for (const QIcon &i : nf->Menu->ImageList1)
            QVERIFY(!i.pixmap(16, 16).isNull());
        // One picture for all notes: another note's menu shows the same icons.
        const TNotatkaForm::TMenuWiszki *inna = zMenu(FMainForm->Wiszka_Nowa());
        QCOMPARE(inna->ImageList1[0].cacheKey(), nf->Menu->ImageList1[0].cacheKey());
        QCOMPARE(inna->ImageList1[1].cacheKey(), nf->Menu->ImageList1[1].cacheKey());
    }

    void menuStany_data()
    {
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("zaznaczone"); // the checked items, by name, in the menu's order
        QTest::addColumn<QString>("ukryte");
        QTest::addColumn<QString>("wylaczone");
        QTest::addColumn<bool>("menuPrzed");
        dwaWiersze("defaults", ", menu built before", "", "Automatycznyrozmiar1", "", "");
        dwaWiersze("collapsed", ", menu built before", "collapsed", "Automatycznyrozmiar1 Zwinita1", "Edytujtre1", "");
        dwaWiersze("fixed size", ", menu built before", "fixed", "", "", "Zwinita1");
        dwaWiersze("on top, locked, alarm", ", menu built before", "ontop locked alarm",
                   "Alarm1 Zawszenawierzchu1 Zablokowana1 Automatycznyrozmiar1", "", "");
        dwaWiersze("title edited", ", menu built before", "title", "Automatycznyrozmiar1", "Edytujtytu1", "");
        dwaWiersze("body edited", ", menu built before", "body", "Automatycznyrozmiar1", "Edytujtre1", "");
        dwaWiersze("fixed, body edited", ", menu built before", "fixed body", "", "Edytujtre1", "Zwinita1");
    }
    void menuStany()
    {
        QFETCH(QString, stan);
        QFETCH(QString, zaznaczone);
        QFETCH(QString, ukryte);
        QFETCH(QString, wylaczone);
        QFETCH(bool, menuPrzed);
        const QStringList s = stan.split(u' ', Qt::SkipEmptyParts);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        if (menuPrzed) {
            OtworzMenu(nf);
            nf->Menu->PopupMenu1->close();
        }
        if (s.contains("alarm")) {
            // The alarm's flag comes from the note file.
            const QString plik = nf->Plik;
            QVERIFY(nf->Zapisz());
            TvxXML xml;
            QVERIFY(xml.LoadFromFile(plik));
            xml.NodeByName(QStringLiteral("Wiszka"))->NodeByName(QStringLiteral("UserData"))
                ->NodeByName(QStringLiteral("Alarm_Dziala"))->SetValueBool(true);
            xml.SaveToFile(plik);
            nf->Czytaj();
            QVERIFY(nf->Alarm_Dziala());
        }
        nf->SetZlozona(s.contains("collapsed"));
        nf->SetAutoRozmiar(!s.contains("fixed"));
        nf->SetStayOnTop(s.contains("ontop"));
        nf->SetZablokowana(s.contains("locked"));
        // Double-clicks start editing without the menu.
        if (s.contains("title"))
            QTest::mouseDClick(nf->lTytul, Qt::LeftButton);
        if (s.contains("body"))
            QTest::mouseDClick(nf->lTresc, Qt::LeftButton);
        QVERIFY(nf->EdycjaTytulu() == s.contains("title") && nf->EdycjaTresci() == s.contains("body"));
        QCOMPARE(nf->Menu != nullptr, menuPrzed);
        const QStringList z = zaznaczone.split(u' ', Qt::SkipEmptyParts);
        const QStringList u = ukryte.split(u' ', Qt::SkipEmptyParts);
        const QStringList w = wylaczone.split(u' ', Qt::SkipEmptyParts);
        // The states the menu sets are set at each opening, whatever the last one left.
        for (QAction *a : menuPrzed ? nf->Menu->PopupMenu1->actions() : QList<QAction *>()) {
            const QString n = a->objectName();
            if (a->isCheckable())
                a->setChecked(!z.contains(n));
            if (n.startsWith(QStringLiteral("Edytuj")))
                a->setVisible(u.contains(n));
            if (n == QStringLiteral("Zwinita1"))
                a->setEnabled(w.contains(n));
        }
        OtworzMenu(nf);
        QStringList zaznaczoneTeraz;
        for (const QAction *a : nf->Menu->PopupMenu1->actions()) {
            const QString n = a->objectName();
            if (a->isChecked())
                zaznaczoneTeraz << n;
            if (a->isSeparator())
                continue;
            QVERIFY2(a->isVisible() != u.contains(n), qPrintable(n));
            // A hidden item is disabled with it.
            QVERIFY2(a->isEnabled() == (a->isVisible() && !w.contains(n)), qPrintable(n));
        }
        QCOMPARE(zaznaczoneTeraz, z);
        nf->Menu->PopupMenu1->close();
    }

    void menuPrzelaczaFlagi()
    {
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        const QList<std::pair<QAction *, bool (TNotatkaForm::*)() const>> pozycje{
            {zMenu(nf)->Zawszenawierzchu1, &TNotatkaForm::StayOnTop},
            {zMenu(nf)->Zablokowana1, &TNotatkaForm::Zablokowana},
            {zMenu(nf)->Zwinita1, &TNotatkaForm::Zlozona},
            {zMenu(nf)->Automatycznyrozmiar1, &TNotatkaForm::AutoRozmiar},
        };
        for (const auto &[akcja, flaga] : pozycje) {
            const bool przed = (nf->*flaga)();
            akcja->trigger();
            QVERIFY2((nf->*flaga)() != przed, qPrintable(akcja->objectName()));
            akcja->trigger();
            QVERIFY2((nf->*flaga)() == przed, qPrintable(akcja->objectName()));
        }
        // Without automatic size the collapse is greyed out and does nothing.
        zMenu(nf)->Automatycznyrozmiar1->trigger();
        OtworzMenu(nf);
        nf->Menu->Zwinita1->trigger();
        QVERIFY(!nf->Zlozona());
        nf->Menu->PopupMenu1->close();
    }

    void nowaIUsun()
    {
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        zMenu(nf)->Dodaj1->trigger();
        QCOMPARE(LiczbaNotatek(), 2);
        const QString plik = nf->Plik;
        QVERIFY(QFileInfo::exists(plik));
        QVERIFY(QFileInfo::exists(PlikTresci(plik)));
        QPointer<TNotatkaForm> usuwana = nf;
        zMenu(nf)->Usu1->trigger(); // no question asked
        QVERIFY(!QFileInfo::exists(plik));
        QVERIFY(!QFileInfo::exists(PlikTresci(plik)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!usuwana);
        QCOMPARE(LiczbaNotatek(), 1);
        QVERIFY(!QFileInfo::exists(plik));
    }

    // ---- clipboard ----

    void nowaZeSchowka_data()
    {
        QTest::addColumn<QString>("schowek");
        QTest::addColumn<QString>("tresc");
        QTest::newRow("polish") << "Zażółć gęślą jaźń" << "Zażółć gęślą jaźń";
        QTest::newRow("lines") << "pierwsza\r\ndruga\ntrzecia" << "pierwsza\r\ndruga\r\ntrzecia";
        QTest::newRow("empty") << "" << "";
        // Text from the web or a word processor: no-break spaces and Unicode separators stay.
        QTest::newRow("no-break-spaces") << "5\u00a0kg\u2028w\u00a0domu\u2029koniec"
                                         << "5\u00a0kg\u2028w\u00a0domu\u2029koniec";
    }
    void nowaZeSchowka()
    {
        QFETCH(QString, schowek);
        QFETCH(QString, tresc);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        if (schowek.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(schowek);
        zMenu(nf)->Dodajzeschowka1->trigger();
        QCOMPARE(LiczbaNotatek(), 2);
        auto *nowa = qobject_cast<TNotatkaForm *>(TEkran::Forms().constLast());
        QVERIFY(nowa && nowa != nf);
        QCOMPARE(Uzytkownik::TrescPokazana(nowa), tresc);
        QVERIFY(nowa->isVisible());
        QVERIFY(!nowa->mTresc); // the new note is no editor until it is edited
        QTest::mouseDClick(nowa->lTresc, Qt::LeftButton);
        // The editor's raw text: its plain-text export would turn no-break spaces into spaces.
        QCOMPARE(nowa->mTresc->document()->toRawText(),
                 QString(tresc).replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator)));
        // Not saved by this: the body file still holds the new note's first save.
        QCOMPARE(czytajPlik(PlikTresci(nowa->Plik)), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Treść\r\n").toUtf8());
    }

    void doSchowka_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<QString>("oczekiwany");
        QTest::addColumn<bool>("edytoryPrzed");
        dwaWiersze("title item", ", editors made before", "title-item", "Zakupy");
        dwaWiersze("body item", ", editors made before", "body-item", "mleko\nchleb\u00a0razowy");
        dwaWiersze("title editor middle", ", editors made before", "title-editor", "Zakupy i ser");
        dwaWiersze("body editor middle", ", editors made before", "body-editor", "mleko\nchleb\u00a0razowy\nser");
        dwaWiersze("title item while edited", ", editors made before", "title-edited-item", "Zakupy i ser");
    }
    void doSchowka()
    {
        QFETCH(QString, jak);
        QFETCH(QString, oczekiwany);
        QFETCH(bool, edytoryPrzed);
        TNotatkaForm *nf = FMainForm->Wiszka_Nowa();
        if (edytoryPrzed) {
            QTest::mouseDClick(nf->lTresc, Qt::LeftButton);
            QTest::mouseDClick(nf->lTytul, Qt::LeftButton);
            nf->MyOnDeactivate();
        }
        QCOMPARE(nf->mTresc != nullptr, edytoryPrzed);
        nf->lTytul->SetCaption(QStringLiteral("Zakupy"));
        nf->lTresc->SetCaption(QStringLiteral("mleko\r\nchleb\u00a0razowy"));
        QGuiApplication::clipboard()->setText(QStringLiteral("stare"));
        if (jak == "title-item") {
            zMenu(nf)->ytudoschowka1->trigger();
        } else if (jak == "body-item") {
            zMenu(nf)->redoschowka1->trigger();
        } else if (jak == "body-editor") {
            zMenu(nf)->Edytujtre1->trigger();
            nf->mTresc->moveCursor(QTextCursor::End);
            nf->mTresc->insertPlainText(QStringLiteral("\nser"));
            QTest::mousePress(nf->mTresc->viewport(), Qt::MiddleButton);
            QTest::mouseRelease(nf->mTresc->viewport(), Qt::MiddleButton);
            // Copied, nothing pasted.
            QCOMPARE(nf->mTresc->document()->toRawText(),
                     QString(oczekiwany).replace(u'\n', QChar::ParagraphSeparator));
        } else {
            zMenu(nf)->Edytujtytu1->trigger();
            nf->eTytul->setText(QStringLiteral("Zakupy i ser"));
            if (jak == "title-editor") {
                QTest::mousePress(nf->eTytul, Qt::MiddleButton);
                QTest::mouseRelease(nf->eTytul, Qt::MiddleButton);
                QCOMPARE(nf->eTytul->text(), oczekiwany);
                QVERIFY(!nf->Zlozona()); // the editor copies; only the label collapses
            } else {
                zMenu(nf)->ytudoschowka1->trigger();
            }
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), oczekiwany);
    }

    // ---- title-bar buttons ----

    void naWierzchuZAltem_data()
    {
        QTest::addColumn<bool>("wlacz");
        QTest::addColumn<bool>("alt");
        QTest::newRow("alt on") << true << true;
        QTest::newRow("plain on") << true << false;
        QTest::newRow("alt off") << false << true;
        QTest::newRow("plain off") << false << false;
    }
    void naWierzchuZAltem()
    {
        QFETCH(bool, wlacz);
        QFETCH(bool, alt);
        const QList<TNotatkaForm *> stos = StosIObok();
        for (TNotatkaForm *nf : stos)
            nf->SetStayOnTop(!wlacz);
        TNotatkaForm *a = stos[0];
        QTest::mouseClick(a->lTytul, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier,
                          (wlacz ? a->Przyciski().sbStayOnTop_Wlacz : a->Przyciski().sbStayOnTop_Wylacz).geometry().center());
        const QList<bool> oczekiwane{wlacz, alt ? wlacz : !wlacz, alt ? wlacz : !wlacz, !wlacz};
        QList<bool> stany;
        for (TNotatkaForm *nf : stos)
            stany << nf->StayOnTop();
        QCOMPARE(stany, oczekiwane);
        QCOMPARE(stos[2]->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), oczekiwane[2]);
    }

    // ---- the main form's snapping on windows ----

    void formaJestSnap()
    {
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        bool zGory = true;
        bool zLewKantu = false;
        QVERIFY(FMainForm->Wiszka_FormaJestSnap(185, 50, 105, 150, a, zGory, zLewKantu));
        QVERIFY(!zGory);
        QVERIFY(zLewKantu);
        QVERIFY(FMainForm->Wiszka_FormaJestSnap(45, 50, 145, 150, a, zGory, zLewKantu));
        QVERIFY(zGory);
        QVERIFY(!zLewKantu);
        QVERIFY(!FMainForm->Wiszka_FormaJestSnap(191, 50, 105, 150, a, zGory, zLewKantu));
    }

    void listaSnapBezZrodlaWKolejnosciFormularzy()
    {
        // Created E, A, C, B: the walk follows the forms' order, depth first from A.
        TNotatkaForm *e = Notatka(QRect(105, 290, 150, 40));
        TNotatkaForm *a = Notatka(QRect(100, 100, 200, 80));
        TNotatkaForm *c = Notatka(QRect(105, 230, 150, 60));
        TNotatkaForm *b = Notatka(QRect(100, 180, 200, 50));
        Notatka(QRect(300, 100, 150, 80));
        TListaWiszek lst{a, a};
        FMainForm->Wiszki_ListaSnap_Ustaw(a, lst);
        QCOMPARE(lst, (TListaWiszek{b, c, e}));
        QList<TNotatkaForm *> odwiedzone;
        FMainForm->Wiszki_ListaSnap_Enum(
            c, [&](TNotatkaForm *nf, int Data) { odwiedzone << (Data == 7 ? nf : nullptr); }, 7);
        QCOMPARE(odwiedzone, (QList<TNotatkaForm *>{e, b, a}));
    }
};

QTEST_MAIN(TstPrzesuwanie)
#include "tst_przesuwanie.moc"
