/*
 * Takes real note windows through their life: creation, reading, showing, editing, saving, closing
 * and deletion. A note is a pair of files, the XML with its place, title and flags and a text file
 * with its body, so most tests write or read these files directly and compare them with the
 * window. Notes opened by otworz go on a list that cleanup frees, and cleanup also restores the
 * shared settings, the clock and the trash folder. Timers are manual and move only through
 * ZegarTimerow::Uplyw, so waits are exact and take no real time.
 */
#include "TvxXML.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "DyskTestowy.h"
#include "PlikiTestowe.h"
#include "TSlownik.h"
#include "Uzytkownik.h"
#include "dwaWiersze.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"
#include "ut_pliki.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty. Tests that must tell a missing file from an empty
// one ask QFileInfo::exists as well.
QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. A failed QVERIFY leaves only this helper: the failure is recorded,
// and the calling test runs on.
void zapiszPlik(const QString &nazwa, const QByteArray &bajty)
{
    QFile f(nazwa);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bajty);
}

// A note file as the program stores it: UTF-16 little-endian with a byte-order mark.
void zapiszNotatke(const QString &nazwa, const QString &xml)
{
    // The size is doubled because each UTF-16 unit takes two bytes. The units are written in the
    // machine's own order, which agrees with this mark on a little-endian machine.
    QByteArray b("\xFF\xFE");
    b.append(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    zapiszPlik(nazwa, b);
}

// Wraps the given elements in a note file with a known place. Top is 120 and Left is 140, so tests
// look for such a note at QPoint(140, 120).
QString userData(const QString &dzieci)
{
    return QStringLiteral("<Wiszka><FormPos><Top>120</Top><Left>140</Left></FormPos>"
                          "<UserData>%1</UserData></Wiszka>")
        .arg(dzieci);
}

// The UTF-8 byte-order mark, which the program's body files start with; the exact bytes are
// compared, so it is part of the expected contents.
const QByteArray bom("\xEF\xBB\xBF");

// Before main, while the process has one thread: "Usuń" meets full and read-only disks of
// the test's own.
const bool przestrzenMontowan = TDyskTestowy::WlasnaPrzestrzen();

// Types text into a widget key by key; LF is the Enter key. Polish letters go one by one.
void pisz(QWidget *w, const QString &tekst)
{
    // Each character is a keystroke of its own, so the editor's change handling runs once per
    // letter as with real typing. Letters go as the text of the event, with no key code, which
    // lets "ż" through without a keyboard layout that has it.
    for (const QChar c : tekst) {
        if (c == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Comparing two images also compares their formats; converting both to one format leaves only the
// pixels to differ.
QImage obraz(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// One object serves the whole run, so the folder and the file counter are shared by the tests,
// while the notes live for a single test or data row.
class TstNote : public QObject
{
    Q_OBJECT
    QTemporaryDir FDir;
    // Some tests let a note free itself by closing or deleting it. Its pointer then turns null,
    // and deleting null in cleanup does nothing, so no note is freed twice.
    QList<QPointer<TNotatkaForm>> FNotatki;
    // Not reset between tests: a later test never meets a file an earlier one left in the shared
    // folder.
    int FNumer = 0;

    // Gives a path only, such as 0000.wk and then 0001.wk; the file does not exist until a test or
    // a note writes it.
    QString nowyPlik() { return FDir.filePath(QStringLiteral("%1.wk").arg(FNumer++, 4, 10, QLatin1Char('0'))); }

    // Opens a note as the main form does: create, read, first save of a new file, show.
    TNotatkaForm *otworz(const QString &plik)
    {
        // The note goes on the list before it is shown, so it is freed even when a later check
        // ends the test.
        TNotatkaForm *nf = TNotatkaForm::Otworz(plik);
        FNotatki << nf;
        nf->show();
        return nf;
    }

    // Makes the editors exist, as a first editing of title and body does, and ends it.
    static void utworzEdytory(TNotatkaForm *nf)
    {
        // Choosing the body ends the title's editing, and the deactivation ends the body's. What
        // is left is two hidden editors, the state in which a note is after its first use.
        Uzytkownik::WybierzZMenu(nf, u"Edytuj tytuł"_s);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        nf->MyOnDeactivate();
        QVERIFY(nf->eTytul && nf->mTresc);
        QVERIFY(!nf->EdycjaTytulu() && !nf->EdycjaTresci());
    }

    // A menu item; the menu is built when it is first asked for.
    // Answers the next modal message box, keeping its text.
    void odpowiedzKomunikatowi(QString &tekst)
    {
        // Must be called before the step that shows the box: a modal box blocks its caller, and
        // the timer fires inside the box's own event loop. It answers once. If no box is up when
        // it fires, the text stays as it was, which tests use to show that there was no message.
        // The string has to live until then.
        QTimer::singleShot(0, this, [&tekst] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                tekst = m->text();
                m->accept();
            }
        });
    }

private slots:
    // Sets up what notes rely on: the settings must exist before the first note is made, and the
    // timers are switched to manual before any of them can start.
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        // Deleted notes go to a trash of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath(QStringLiteral("dane"))));
        Konfig = new TKonfig;
        ZegarTimerow::UstawReczny(true);
        // The system's dictionaries would underline words in the editors, which are compared
        // with the labels here; spelling has tests of its own.
        TSlownik::Program().Ustaw(false, QString());
    }
    void cleanupTestCase()
    {
        delete Konfig;
        Konfig = nullptr;
    }
    // Runs after each test and each data row, also after a failed one. The notes go first, and
    // then the settings are copied from fresh defaults into the same object, so that the global
    // pointer stays valid. The clock is released, and the trash folder is put back for the rows
    // that moved it.
    void cleanup()
    {
        for (const QPointer<TNotatkaForm> &nf : std::as_const(FNotatki))
            delete nf.data();
        FNotatki.clear();
        Konfig->KopiujZ(TKonfig());
        Zegar::UstawTeraz(std::nullopt);
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath(QStringLiteral("dane"))));
    }

    // Goes by hand through the steps of opening a new note, checking the form before it has a
    // file, then the files of its first save, then its size on screen.
    void nowaNotatka()
    {
        // Moments are days with a fraction: 0.75 of a day is 18:00, which gives the title
        // "2026.12.15 18:00" below. With the clock pinned, title and alarm moment can be compared
        // exactly.
        Zegar::UstawTeraz(46371.75);
        const QString plik = nowyPlik();
        TNotatkaForm *nf = new TNotatkaForm;
        FNotatki << nf;
        const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(nf->pos(), QPoint((obszar.width() - 431) / 2, (obszar.height() - 321) / 2));
        QCOMPARE(nf->size(), QSize(431, 321));
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("2026.12.15 18:00"));
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("Treść"));
        QCOMPARE(nf->Alarm_DateTime(), 46371.75);
        QVERIFY(nf->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint));
        for (const TTimer *t : std::initializer_list<const TTimer *>{&nf->Zanikanie().TimerAlphaPlus(), &nf->Zanikanie().TimerAlphaMinus(), &nf->Zanikanie().TimerAlphaPokaz(),
                                &nf->Zanikanie().TimerAlphaUkryj(), &nf->Zanikanie().TimerZloz(), &nf->TimerAlarm})
            QVERIFY(!t->Enabled());
        QVERIFY(!nf->TimerAlarmLicz.Enabled());

        // Nothing exists at this path yet, so the reading finds no file and the defaults stay. The
        // save then creates both files.
        nf->Plik = plik;
        nf->Czytaj();
        nf->Zapisz();
        nf->show();
        // The caption has no line break at its end, but the file ends with one: the save closes
        // the last line.
        QCOMPARE(czytajPlik(PlikTresci(plik)), bom + "Treść\r\n");
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(plik));
        const TvxXMLNode *w = xml.NodeByName(QStringLiteral("Wiszka"));
        QVERIFY(w);
        QCOMPARE(w->NodeByName(QStringLiteral("Comp"))->NodeByName(QStringLiteral("lTytul"))
                     ->NodeValueDf(QStringLiteral("Caption"), QString()),
                 QStringLiteral("2026.12.15 18:00"));
        const TvxXMLNode *ud = w->NodeByName(QStringLiteral("UserData"));
        QVERIFY(ud);
        QStringList nazwy;
        for (int i = 0; i < ud->Count(); ++i)
            nazwy << ud->NodeByIndex(i)->Name();
        // The order counts as well as the names, since the elements are listed as they stand in
        // the file.
        QCOMPARE(nazwy, QStringList({"Zlozona", "StayOnTop", "AutoRozmiar", "Zablokowana", "PanelMain",
                                     "Alarm_Dziala", "Alarm_DateTime"}));
        QCOMPARE(ud->NodeValueDf(QStringLiteral("AutoRozmiar"), false), true);
        QCOMPARE(ud->NodeValueDf(QStringLiteral("Alarm_DateTime"), 0.0), 46371.75);
        // Shown, the note shrinks to its content from where it was centred.
        QVERIFY(nf->width() < 431);
    }

    // The file asks for two things that exclude each other, a collapsed note and a fixed size. The
    // fixed size wins, both when the file is read and when a collapse is asked for later.
    void zlozonaBezAutoRozmiaruOtwieraSieRozwinieta()
    {
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QStringLiteral("<Zlozona>T</Zlozona><AutoRozmiar>F</AutoRozmiar>"
                                                    "<PanelMain><Width>300</Width><Height>120</Height></PanelMain>")));
        TNotatkaForm *nf = otworz(plik);
        QVERIFY(!nf->Zlozona());
        QVERIFY(!nf->AutoRozmiar());
        // MyResize is true while the size is fixed; the next test sees it false while the note is
        // collapsed with automatic size, and true once that is turned off.
        QVERIFY(nf->MyResize());
        QCOMPARE(nf->size(), QSize(300, 120));
        QCOMPARE(nf->pos(), QPoint(140, 120));
        QVERIFY(!nf->lTresc->isHidden());

        nf->SetZlozona(true); // no collapse without automatic size
        QVERIFY(!nf->Zlozona());
        QVERIFY(!nf->lTresc->isHidden());
    }
    // Turning automatic size off has to expand the note by itself, because a collapsed note with a
    // fixed size is a state the note does not allow.
    void autoRozmiarWylaczonyRozwijaZlozona()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->SetZlozona(true);
        QVERIFY(nf->Zlozona());
        QVERIFY(nf->lTresc->isHidden());
        QVERIFY(!nf->MyResize());
        nf->SetAutoRozmiar(false);
        QVERIFY(!nf->Zlozona());
        QVERIFY(!nf->lTresc->isHidden());
        QVERIFY(nf->MyResize());
    }
    // A note file asking for more than the screens can show, up to the integer limits: the
    // note opens no larger than the desktop, and where a monitor shows it.
    void rozmiarIMiejsceWGranicach_data()
    {
        QTest::addColumn<QString>("szerokosc");
        QTest::addColumn<QString>("wysokosc");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("100000-square") << "100000" << "100000" << "140" << "120";
        // At 2147483647 any addition to the size or place leaves the range of int, so frames and
        // offsets must not be added before the value is limited.
        QTest::newRow("size-INT_MAX") << "2147483647" << "2147483647" << "0" << "0";
        QTest::newRow("size-INT_MIN") << "-2147483648" << "-2147483648" << "140" << "120";
        QTest::newRow("place-INT_MAX") << "300" << "120" << "2147483647" << "2147483647";
        QTest::newRow("place-INT_MIN") << "300" << "120" << "-2147483648" << "-2147483648";
        QTest::newRow("huge-negatives") << "300" << "120" << "-1000000000" << "-999999999";
        QTest::newRow("all-at-the-limits") << "2147483647" << "2147483647" << "-2147483648" << "2147483647";
    }
    // Limits are checked against the desktop over all monitors. The size must fit in it whole, but
    // for the place it is enough that some part of the note lies on it.
    void rozmiarIMiejsceWGranicach()
    {
        QFETCH(QString, szerokosc);
        QFETCH(QString, wysokosc);
        QFETCH(QString, left);
        QFETCH(QString, top);
        const QString plik = nowyPlik();
        // The file wants Top before Left, so the arguments are not in the order of the columns: %1
        // is top, %2 left, %3 the width and %4 the height.
        zapiszNotatke(plik, QStringLiteral("<Wiszka><FormPos><Top>%1</Top><Left>%2</Left></FormPos><UserData>"
                                           "<AutoRozmiar>F</AutoRozmiar><PanelMain><Width>%3</Width>"
                                           "<Height>%4</Height></PanelMain></UserData></Wiszka>")
                                .arg(top, left, szerokosc, wysokosc));
        TNotatkaForm *nf = otworz(plik);
        const QRect pulpit = QGuiApplication::primaryScreen()->virtualGeometry();
        QVERIFY2(nf->width() <= pulpit.width() && nf->height() <= pulpit.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(nf->width()).arg(nf->height())));
        QVERIFY2(pulpit.intersects(nf->geometry()), qPrintable(QStringLiteral("%1,%2").arg(nf->x()).arg(nf->y())));
        // Its next save stores what it shows.
        QVERIFY(nf->Zapisz());
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(plik));
        const TvxXMLNode *panel = xml.NodeByName(QStringLiteral("Wiszka"))->NodeByName(QStringLiteral("UserData"))
                                      ->NodeByName(QStringLiteral("PanelMain"));
        // The huge number from the file must not survive the save; the width actually shown
        // replaces it.
        QCOMPARE(panel->NodeValueDf(QStringLiteral("Width"), -1), nf->width());
    }
    // The counterpart of the tests with automatic size off: when it is on, the stored 300 by 120
    // is not used and the content decides.
    void zapisanyRozmiarTylkoBezAutoRozmiaru()
    {
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QStringLiteral("<AutoRozmiar>T</AutoRozmiar>"
                                                    "<PanelMain><Width>300</Width><Height>120</Height></PanelMain>")));
        TNotatkaForm *nf = otworz(plik);
        QVERIFY(nf->size() != QSize(300, 120));
    }

    // In Qt, changing the flags of a shown widget hides it, and it has to be shown again. For a
    // note that would mean reading its files again, so the flag has to reach the existing window
    // in another way.
    void naWierzchuBezPonownegoPokazania()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        int pokazania = 0;
        // The note's own handler is wrapped and still called, so that counting does not change
        // what showing does.
        const auto pokaz = nf->OnShow;
        nf->OnShow = [&](QObject *s) { ++pokazania; pokaz(s); };
        nf->move(210, 220); // unsaved: showing the note again would undo it
        for (bool on : {true, false}) {
            nf->SetStayOnTop(on);
            // Both places are checked: the native window, which the window manager sees, and the
            // widget's own flags, which would be used if the window were made again.
            QCOMPARE(nf->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
            QCOMPARE(nf->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
            // The two buttons share one place, and the visible one offers the opposite of the
            // present state.
            QCOMPARE(nf->Przyciski().sbStayOnTop_Wylacz.isHidden(), !on);
            QCOMPARE(nf->Przyciski().sbStayOnTop_Wlacz.isHidden(), on);
        }
        QVERIFY(nf->isVisible());
        QCOMPARE(pokazania, 0);
        QCOMPARE(nf->pos(), QPoint(210, 220));
    }

    // The wish can come from the setter or from the note file, and in both ways it comes before
    // there is a window to carry it.
    void naWierzchuPrzedPokazaniem_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("zPliku");
        QTest::newRow("on") << true << false;
        QTest::newRow("off") << false << false;
        QTest::newRow("on, from the file") << true << true;
        QTest::newRow("off, from the file") << false << true;
    }
    void naWierzchuPrzedPokazaniem()
    {
        QFETCH(bool, on);
        QFETCH(bool, zPliku);
        auto *nf = new TNotatkaForm;
        FNotatki << nf;
        if (zPliku) {
            nf->Plik = nowyPlik();
            zapiszNotatke(nf->Plik, userData(on ? QStringLiteral("<StayOnTop>T</StayOnTop>")
                                                : QStringLiteral("<StayOnTop>F</StayOnTop>")));
            nf->Czytaj();
        } else {
            // The opposite is set first, so that the last call before showing has to win, and the
            // "off" row is a real change rather than the default.
            nf->SetStayOnTop(!on);
            nf->SetStayOnTop(on);
        }
        QCOMPARE(nf->StayOnTop(), on);
        // The wish waits for the window: none is made just to take it.
        QVERIFY(!nf->testAttribute(Qt::WA_WState_Created));
        // Shows a note that has already been read, without reading its files again; the window is
        // made here and takes the waiting flag.
        nf->PokazPrzeczytana();
        QVERIFY(nf->testAttribute(Qt::WA_WState_Created));
        QCOMPARE(nf->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        QCOMPARE(nf->Przyciski().sbStayOnTop_Wylacz.isHidden(), !on);
        // Later changes reach the window in place.
        nf->SetStayOnTop(!on);
        QCOMPARE(nf->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), !on);
    }
    // Counts the readings through the storage's after-read handler, which is wrapped and still
    // called. One explicit reading followed by PokazPrzeczytana must count 1, and a hide and a
    // show must add exactly one more.
    void pokazaniePoCzytaniuNieCzytaPonownie()
    {
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QString()));
        auto *nf = new TNotatkaForm;
        FNotatki << nf;
        int odczyty = 0;
        const auto poOdczycie = nf->VxStorageXml1->AfterCzytajWsz;
        nf->VxStorageXml1->AfterCzytajWsz = [&](QObject *s) { ++odczyty; poOdczycie(s); };
        nf->Plik = plik;
        nf->Czytaj();
        nf->PokazPrzeczytana();
        QCOMPARE(odczyty, 1);
        QCOMPARE(nf->pos(), QPoint(140, 120));
        QCOMPARE(nf->windowTitle(), Uzytkownik::TytulPokazany(nf));
        // Showing it again reads the files again: unsaved moves are undone.
        nf->move(300, 310);
        nf->hide();
        nf->show();
        QCOMPARE(odczyty, 2);
        QCOMPARE(nf->pos(), QPoint(140, 120));
    }

    // Gives the caption, the exact bytes of the body file and the caption after it is read back.
    // LF, CR and CR LF all become CR LF, and a text without a final break gets one. The empty text
    // stays empty, with just the mark in the file.
    void trescPlik_data()
    {
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("poOdczycie");
        QTest::newRow("abc") << "abc" << bom + "abc\r\n" << "abc\r\n";
        QTest::newRow("empty") << "" << bom << "";
        QTest::newRow("mixed-breaks") << "a\nb\rc\r\n" << bom + "a\r\nb\r\nc\r\n" << "a\r\nb\r\nc\r\n";
        QTest::newRow("empty-lines") << "\r\n\r\nx" << bom + "\r\n\r\nx\r\n" << "\r\n\r\nx\r\n";
        QTest::newRow("polish") << "Zażółć gęślą jaźń" << bom + QString("Zażółć gęślą jaźń\r\n").toUtf8()
                                << "Zażółć gęślą jaźń\r\n";
    }
    void trescPlik()
    {
        QFETCH(QString, tresc);
        QFETCH(QByteArray, plik);
        QFETCH(QString, poOdczycie);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        nf->lTresc->SetCaption(tresc);
        QVERIFY(nf->Zapisz());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), plik);

        // A second note reads what the first one wrote and saves it in turn. The bytes must be the
        // same: a break added at each save would make the body grow by one line per round.
        TNotatkaForm *drugi = otworz(nazwa);
        QCOMPARE(Uzytkownik::TrescPokazana(drugi), poOdczycie);
        QVERIFY(drugi->Zapisz());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), plik);
    }
    // Bodies not written by the present save: another encoding, the mark present or absent, other
    // breaks. They all lack the final break, and the caption has it after reading.
    void trescZPliku_data()
    {
        const QString tekst = QStringLiteral("Zażółć gęślą\r\njaźń");
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("tresc");
        // A body an older version wrote in the ANSI code page.
        QTest::newRow("windows-1250") << PlikiTestowe::daneTestu(QStringLiteral("ansi-1250.wkt")) << tekst + "\r\n";
        QTest::newRow("utf-8-bom") << bom + tekst.toUtf8() << tekst + "\r\n";
        QByteArray utf16("\xFF\xFE");
        // The bytes are taken straight from the string's UTF-16 units, two per unit, after the
        // little-endian mark.
        utf16.append(reinterpret_cast<const char *>(tekst.utf16()), tekst.size() * 2);
        QTest::newRow("utf-16-bom") << utf16 << tekst + "\r\n";
        QTest::newRow("lf-only") << QByteArray("a\nb\n\nc") << "a\r\nb\r\n\r\nc\r\n";
    }
    void trescZPliku()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, tresc);
        const QString nazwa = nowyPlik();
        zapiszNotatke(nazwa, userData(QString()));
        zapiszPlik(PlikTresci(nazwa), plik);
        QCOMPARE(otworz(nazwa)->lTresc->Caption(), tresc);
    }
    // The note file is there and the body file is not, so there is nothing to take the text from
    // and the default caption stays, without a closing break.
    void brakPlikuTresciZostawiaTresc()
    {
        const QString nazwa = nowyPlik();
        zapiszNotatke(nazwa, userData(QString()));
        QCOMPARE(otworz(nazwa)->lTresc->Caption(), QStringLiteral("Treść"));
    }

    // Showing a hidden note reads it again, so its place, flag and title go back to the last save
    // and what was changed since is dropped.
    void pokazaniePrzywracaZapisanyStan()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->move(100, 110);
        nf->lTytul->SetCaption(QStringLiteral("Zakupy"));
        QVERIFY(nf->Zapisz());
        nf->move(300, 310);
        nf->SetStayOnTop(true);
        nf->lTytul->SetCaption(QStringLiteral("Nie zapisane"));
        nf->hide();
        nf->show();
        QCOMPARE(nf->pos(), QPoint(100, 110));
        QVERIFY(!nf->StayOnTop());
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("Zakupy"));
    }
    // The sample has an element the program does not know at each level: beside Wiszka, inside it,
    // in UserData and in PanelMain. A save has to update the known values in the stored tree;
    // writing a new tree would lose these.
    void zapisZachowujeNieznaneElementy()
    {
        const QString nazwa = nowyPlik();
        zapiszPlik(nazwa, PlikiTestowe::daneTestu(QStringLiteral("nieznane-elementy.wk")));
        TNotatkaForm *nf = otworz(nazwa);
        QVERIFY(nf->Zapisz());
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(nazwa));
        QCOMPARE(xml.MainNode().NodeValueDf(QStringLiteral("Inne"), QString()), QStringLiteral("x"));
        const TvxXMLNode *w = xml.NodeByName(QStringLiteral("Wiszka"));
        QCOMPARE(w->NodeValueDf(QStringLiteral("Obcy"), 0), 1);
        const TvxXMLNode *ud = w->NodeByName(QStringLiteral("UserData"));
        QCOMPARE(ud->NodeValueDf(QStringLiteral("Kolor"), 0), 2);
        QCOMPARE(ud->NodeByName(QStringLiteral("PanelMain"))->NodeValueDf(QStringLiteral("Glebia"), 0), 3);
        // The known neighbour of the kept element is still refreshed with the width the note has
        // now.
        QCOMPARE(ud->NodeByName(QStringLiteral("PanelMain"))->NodeValueDf(QStringLiteral("Width"), 0),
                 nf->width());
    }
    // The clock is moved between the two openings, so the title tells which window it was made by:
    // 40600.5 is noon of 2011.02.26, the creation of the second one.
    void pustyTytulNieJestZapisany()
    {
        Zegar::UstawTeraz(40569.8625);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        nf->lTytul->SetCaption(QString());
        QVERIFY(nf->Zapisz());
        Zegar::UstawTeraz(40600.5);
        // Nothing stored: the title of the reading window, made at its creation, stays.
        QCOMPARE(otworz(nazwa)->lTytul->Caption(), QStringLiteral("2011.02.26 12:00"));
    }
    // An alarm moment that cannot be read leaves the creation moment.
    void bezAlarmuWPlikuZostajeChwilaUtworzenia_data()
    {
        // The limits are those of the years 1 to 9999. Day 2958465 is the last of 9999, so
        // 2958465.5 is taken and 2958466 is not; day -693593 is the first of year 1. Values such
        // as 1e308 are ordinary finite numbers, so a check for NAN and INF alone would let them
        // in.
        QTest::addColumn<QString>("zapisany");
        QTest::addColumn<double>("chwila");
        QTest::newRow("absent") << QString() << 40000.25;
        QTest::newRow("not-a-number") << "<Alarm_DateTime>NAN</Alarm_DateTime>" << 40000.25;
        QTest::newRow("infinite") << "<Alarm_DateTime>INF</Alarm_DateTime>" << 40000.25;
        QTest::newRow("minus-infinite") << "<Alarm_DateTime>-INF</Alarm_DateTime>" << 40000.25;
        QTest::newRow("far-future") << "<Alarm_DateTime>1e308</Alarm_DateTime>" << 40000.25;
        QTest::newRow("far-past") << "<Alarm_DateTime>-1e308</Alarm_DateTime>" << 40000.25;
        QTest::newRow("after-year-9999") << "<Alarm_DateTime>2958466</Alarm_DateTime>" << 40000.25;
        QTest::newRow("last-day-of-9999") << "<Alarm_DateTime>2958465.5</Alarm_DateTime>" << 2958465.5;
        QTest::newRow("before-1900") << "<Alarm_DateTime>-1.25</Alarm_DateTime>" << -1.25;
        QTest::newRow("first-day-of-year-1") << "<Alarm_DateTime>-693593</Alarm_DateTime>" << -693593.0;
    }
    void bezAlarmuWPlikuZostajeChwilaUtworzenia()
    {
        QFETCH(QString, zapisany);
        QFETCH(double, chwila);
        Zegar::UstawTeraz(40000.25);
        const QString nazwa = nowyPlik();
        // The flag stands beside the moment and must still be read when the moment is refused: the
        // note keeps its alarm on, at the moment it was created.
        zapiszNotatke(nazwa, userData(QStringLiteral("<Alarm_Dziala>T</Alarm_Dziala>") + zapisany));
        TNotatkaForm *nf = otworz(nazwa);
        QVERIFY(nf->Alarm_Dziala());
        QCOMPARE(nf->Alarm_DateTime(), chwila);
    }
    // A damaged note file must still give a usable window: automatic size on, expanded and
    // visible.
    void uszkodzonyPlikDajeDomyslne()
    {
        const QString nazwa = nowyPlik();
        zapiszPlik(nazwa, PlikiTestowe::daneTestu(QStringLiteral("uszkodzona.wk")));
        TNotatkaForm *nf = otworz(nazwa);
        QVERIFY(nf->AutoRozmiar());
        QVERIFY(!nf->Zlozona());
        QVERIFY(nf->isVisible());
    }

    // Closing saves the note and only marks it for freeing; the object lives until the deferred
    // delete is delivered. In between a second close can arrive, and it has to be accepted without
    // freeing the note again or changing the file.
    void drugieZamkniecieTolerowane()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        nf->lTresc->SetCaption(QStringLiteral("koniec"));
        QVERIFY(nf->close());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "koniec\r\n");
        QVERIFY(nf);
        QVERIFY(nf->Zwalniany());
        // A second close before the deferred free: granted, and the note is freed once.
        QVERIFY(nf->Close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nf);
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "koniec\r\n");
    }
    void usunUsuwaObaPlikiINicNieZapisuje()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        QVERIFY(QFileInfo::exists(nazwa));
        QVERIFY(QFileInfo::exists(PlikTresci(nazwa)));
        // Whether a file may be removed depends on its folder, so a read-only note file must not
        // stop the deletion.
        QFile(nazwa).setPermissions(QFile::ReadOwner);
        nf->Usun();
        // The emptied path is what keeps the later close from saving: without it, closing would
        // bring the deleted files back.
        QVERIFY(nf->Plik.isEmpty());
        QVERIFY(!QFileInfo::exists(nazwa));
        QVERIFY(!QFileInfo::exists(PlikTresci(nazwa)));
        QVERIFY(nf->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nf);
        QVERIFY(!QFileInfo::exists(nazwa));
        QVERIFY(!QFileInfo::exists(PlikTresci(nazwa)));
    }
    // "Usuń" where the files cannot go to the trash tells the user, and the note stays open
    // with its files as they were. Only a disk that holds no trash at all (another file system
    // than the home trash's, with no trash of the user's there) deletes them, as before.
    void usunNaDysku_data()
    {
        // The outcomes are "kosz", where both files are found in the trash; "odmowa", where
        // nothing changed and the user was told; and "usuniete", where the files are gone for
        // good.
        QTest::addColumn<QString>("stan");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("home-trash") << "" << "kosz";
        QTest::newRow("read-only-folder") << "tylko-do-odczytu" << "odmowa";
        QTest::newRow("full-disk") << "pelny" << "odmowa";
        QTest::newRow("trash-is-a-file") << "kosz-plikiem" << "odmowa";
        QTest::newRow("no-trash-on-its-disk") << "bez-kosza" << "usuniete";
    }
    void usunNaDysku()
    {
        QFETCH(QString, stan);
        QFETCH(QString, wynik);
        TDyskTestowy dysk;
        // Mounting needs a namespace of its own, which the system may not grant. The test is then
        // skipped, not failed.
        if (!przestrzenMontowan || !dysk.Gotowy())
            QSKIP("no mount namespace here for a disk of the test's own");
        // The home trash normally lies on the same disk as the note. For "bez-kosza" it is put
        // beside the disk, on another file system, so that the note's files cannot simply be moved
        // there.
        const QString dane = stan == QLatin1String("bez-kosza") ? dysk.Obok(QStringLiteral("dane"))
                                                                : dysk.Sciezka(QStringLiteral("dane"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dane));
        const QString wiszki = dysk.Sciezka(QStringLiteral("Wiszki"));
        QVERIFY(QDir().mkpath(wiszki));
        const QString nazwa = wiszki + QStringLiteral("/0000.wk");
        // The note is opened before the disk is spoilt, because opening a new note writes both its
        // files, which a full or read-only disk would prevent. Their bytes are kept for the
        // comparisons below.
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        const QByteArray wk = czytajPlik(nazwa);
        const QByteArray wkt = czytajPlik(PlikTresci(nazwa));
        QVERIFY(!wk.isEmpty() && !wkt.isEmpty());
        if (stan == QLatin1String("tylko-do-odczytu")) {
            QVERIFY(dysk.TylkoDoOdczytu(wiszki));
        } else if (stan == QLatin1String("pelny")) {
            QVERIFY(dysk.Zapelnij());
        } else if (stan == QLatin1String("kosz-plikiem")) {
            QVERIFY(QDir().mkpath(dane));
            // A plain file stands where the trash folder should be, so no folder can be made
            // there.
            zapiszPlik(dane + QStringLiteral("/Trash"), "x");
        } else if (stan == QLatin1String("bez-kosza")) {
            // The trash of a disk other than the home one is a folder named after the user's
            // number. A plain file under that name leaves this disk without one.
            zapiszPlik(dysk.Sciezka(QStringLiteral(".Trash-%1").arg(::getuid())), "x");
        }
        // Pins the clock, so that the deletion date written to the trash can be compared exactly.
        Zegar::UstawTeraz(Zegar::ZDateTime(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7))));

        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        nf->Usun();
        // Lets the answering timer fire even if no box came, and before the string it writes to
        // goes out of scope.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString kosz = dane + QStringLiteral("/Trash/");
        if (wynik == QLatin1String("odmowa")) {
            QVERIFY2(komunikat.contains(nazwa), qPrintable(komunikat));
            QVERIFY(nf && nf->isVisible() && !nf->Zwalniany());
            QCOMPARE(nf->Plik, nazwa);
            QCOMPARE(czytajPlik(nazwa), wk);
            QCOMPARE(czytajPlik(PlikTresci(nazwa)), wkt);
            // A move to the trash starts with its info file. When the move is refused, none may be
            // left behind.
            QCOMPARE(dysk.Znajdz(QStringLiteral("*.trashinfo")), QStringList());
            return;
        }
        QVERIFY2(komunikat.isEmpty(), qPrintable(komunikat));
        QVERIFY(!nf);
        QVERIFY(!QFileInfo::exists(nazwa));
        QVERIFY(!QFileInfo::exists(PlikTresci(nazwa)));
        if (wynik == QLatin1String("usuniete")) {
            // Searches the whole disk for both names, so a file moved aside and not deleted would
            // also be found.
            QCOMPARE(dysk.Znajdz(QStringLiteral("0000.wk*")), QStringList());
            return;
        }
        QCOMPARE(czytajPlik(kosz + QStringLiteral("files/0000.wk")), wk);
        QCOMPARE(czytajPlik(kosz + QStringLiteral("files/0000.wkt")), wkt);
        // The info file follows the trash format of the desktop standard: the original path in
        // percent-encoding with the slashes left as they are, and the pinned moment without a time
        // zone. Each of the two files has one of its own.
        for (const QString &plik : {nazwa, PlikTresci(nazwa)})
            QCOMPARE(czytajPlik(kosz + QStringLiteral("info/") + QFileInfo(plik).fileName() + QStringLiteral(".trashinfo")),
                     "[Trash Info]\nPath=" + QFile::encodeName(plik).toPercentEncoding("/")
                         + "\nDeletionDate=2025-03-04T05:06:07\n");
    }

    // A failed save must refuse the close, since the window is then the only place holding the
    // text. The deferred deletes are sent to prove that the note was not marked for freeing before
    // the save was tried.
    void bladZapisuTresciZostawiaOknoOtwarte()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        nf->lTresc->SetCaption(QStringLiteral("ważne"));
        // A folder where the body file should be: the file cannot be replaced.
        QVERIFY(QFile::remove(PlikTresci(nazwa)));
        QVERIFY(QDir().mkdir(PlikTresci(nazwa)));
        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        QVERIFY(!nf->close());
        QVERIFY(komunikat.contains(PlikTresci(nazwa)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(nf);
        QVERIFY(nf->isVisible());
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("ważne"));

        // Once the file can be written, the close goes through and the text is kept.
        QVERIFY(QDir().rmdir(PlikTresci(nazwa)));
        QVERIFY(nf->close());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + QByteArray("ważne\r\n"));
    }

    // Both editors are tried against the same obstacle at the body file: saving a note writes both
    // files, so ending a title edit fails on it too.
    void bladZapisuZostawiaEdycje_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("title") << true;
        QTest::newRow("body") << false;
    }
    void bladZapisuZostawiaEdycje()
    {
        QFETCH(bool, tytul);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        QTest::mouseDClick(tytul ? nf->lTytul : nf->lTresc, Qt::LeftButton);
        // The cast gives both branches of the condition a common type, since a line edit and a
        // text edit are different classes.
        QWidget *edytor = tytul ? static_cast<QWidget *>(nf->eTytul) : nf->mTresc;
        const auto edycja = [nf, tytul] { return tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci(); };
        QVERIFY(edycja());
        QVERIFY(QFile::remove(PlikTresci(nazwa)));
        QVERIFY(QDir().mkdir(PlikTresci(nazwa)));
        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        nf->MyOnDeactivate();
        QVERIFY(komunikat.contains(PlikTresci(nazwa)));
        // The save failed: the edit stays open, with its editor.
        QVERIFY(edycja());
        QVERIFY(!edytor->isHidden());

        QVERIFY(QDir().rmdir(PlikTresci(nazwa)));
        // The same call as before the folder was removed: a failed ending leaves the edit in a
        // state where it can simply be ended again.
        nf->MyOnDeactivate();
        QVERIFY(!edycja());
        QVERIFY(edytor->isHidden());
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "Treść\r\n");
    }

    // A file that did not read whole is kept beside the note before the first save
    // replaces it; one that read whole is replaced without a copy.
    void uszkodzonyPlikZachowany_data()
    {
        // The column kopia says whether the bytes must be kept under the added ending .uszkodzony.
        // Bytes in the ANSI code page without a mark count as read whole, and so do NUL bytes in
        // marked UTF-8. Unmarked UTF-8, broken UTF-8 and a broken note file do not.
        QTest::addColumn<QString>("rozszerzenie");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("kopia");
        QTest::newRow("body-utf8") << ".wkt" << bom + "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n" << false;
        QTest::newRow("body-ansi") << ".wkt" << QByteArray("za\xBF\xF3\xB3\xE6\r\n") << false;
        QTest::newRow("body-nul-bytes") << ".wkt" << bom + QByteArray("a\0b\r\n", 5) << false;
        QTest::newRow("body-utf8-without-mark") << ".wkt" << QByteArray("za\xC5\xBC\xC3\xB3\r\n") << true;
        // The literal is split before "b" because b is also a hexadecimal digit and would
        // otherwise join the escape before it.
        QTest::newRow("body-invalid-utf8") << ".wkt" << bom + "a\xFF\xFE\xC5" "b\r\n" << true;
        // The length is given because the text contains NUL bytes, where the usual constructor
        // would stop: 2 bytes of mark and 10 characters of 2 bytes make 22.
        QTest::newRow("note-cut-short") << ".wk" << QByteArray("\xFF\xFE<\0W\0i\0s\0z\0k\0a\0>\0<\0C\0", 22) << true;
        QTest::newRow("note-random-bytes") << ".wk" << QByteArray("\x01\x02<<>>\x7F&&;") << true;
    }
    void uszkodzonyPlikZachowany()
    {
        QFETCH(QString, rozszerzenie);
        QFETCH(QByteArray, bajty);
        QFETCH(bool, kopia);
        const QString nazwa = nowyPlik();
        // Only the file under test is written beforehand; its partner is missing, so nothing else
        // can cause the copy.
        const QString plik = rozszerzenie == u".wk" ? nazwa : PlikTresci(nazwa);
        zapiszPlik(plik, bajty);
        TNotatkaForm *nf = otworz(nazwa);
        const QString caption = Uzytkownik::TrescPokazana(nf);
        QVERIFY(nf->Zapisz());
        // A missing copy reads as empty bytes, so one comparison covers both cases: the copy holds
        // the original bytes exactly, or there is none.
        QCOMPARE(czytajPlik(plik + QStringLiteral(".uszkodzony")), kopia ? bajty : QByteArray());
        if (kopia)
            QVERIFY(czytajPlik(plik) != bajty);
        else if (rozszerzenie == u".wkt" && bajty.startsWith(bom)) // NUL bytes too come back whole
            QCOMPARE(czytajPlik(plik), bajty);
        QCOMPARE(Uzytkownik::TrescPokazana(nf), caption);
        // The copy is made once: the next save finds a whole file.
        QVERIFY(nf->Zapisz());
        // A second copy would not overwrite the first but get a number, so its absence shows that
        // the second save made none.
        QVERIFY(!QFileInfo::exists(plik + QStringLiteral(".uszkodzony-2")));
    }
    void trescNieDoCzytania()
    {
        // A fifo in the body's place never blocks the read; a body past the cap is not read
        // into memory and is kept before the save.
        const QString a = nowyPlik();
        // Opening a fifo for reading normally waits until someone writes to it, and nobody does
        // here: a plain open would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(PlikTresci(a)).constData(), 0600), 0);
        const QString b = nowyPlik();
        {
            QFile f(PlikTresci(b));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One byte over the limit is enough. The size is set without writing the contents, so
            // the test itself needs no such block of memory.
            QVERIFY(f.resize(NajwiekszyPlik + 1));
        }
        for (const QString &nazwa : {a, b}) {
            TNotatkaForm *nf = otworz(nazwa);
            QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("Treść\r\n"));
            QVERIFY(nf->Zapisz());
            QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + "Treść\r\n");
        }
        // The copy must have the full size although its contents were not loaded. For the fifo
        // there is nothing to keep, so no copy is made.
        QCOMPARE(QFileInfo(PlikTresci(b) + QStringLiteral(".uszkodzony")).size(), NajwiekszyPlik + 1);
        QVERIFY(!QFileInfo::exists(PlikTresci(a) + QStringLiteral(".uszkodzony")));
    }

    // ---- display and editing ----

    void rozmiar_data()
    {
        // In the rows the width limits bound, the note is 10 pixels wider than the limit: a
        // maximum of 200 gives 210, a minimum of 120 gives 130. Where the two cross, the maximum
        // wins, so 100 and 40 give 50. A maximum of 5 is held at a floor and gives 30. The height
        // is 38 expanded and 22 collapsed, that is 18 of title and 4 of frame.
        const QString dluga(300, u'x');
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<int>("minSzer");
        QTest::addColumn<int>("maxSzer");
        QTest::addColumn<bool>("minimZlozonego");
        QTest::addColumn<bool>("zlozona");
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<bool>("edytoryPrzed");
        dwaWiersze("empty", ", editors made before", "", "", 50, 200, false, false, QSize(70, 38));
        dwaWiersze("narrow", ", editors made before", "i", ".", 50, 200, false, false, QSize(70, 38));
        dwaWiersze("long-body", ", editors made before", "", dluga, 50, 200, false, false, QSize(210, 38));
        dwaWiersze("long-title", ", editors made before", dluga, "", 50, 200, false, false, QSize(210, 38));
        dwaWiersze("min-wins", ", editors made before", "", "", 120, 200, false, false, QSize(130, 38));
        dwaWiersze("max-below-min", ", editors made before", "", "", 100, 40, false, false, QSize(50, 38));
        dwaWiersze("max-below-floor", ", editors made before", "", "", 100, 5, false, false, QSize(30, 38));
        // With the minimal setting a collapsed note ignores the width of its hidden body, so 300
        // letters leave it at 70. Without it, in the next row, the body still counts and gives
        // 210.
        dwaWiersze("collapsed-minimal", ", editors made before", "", dluga, 50, 200, true, true, QSize(70, 22));
        dwaWiersze("collapsed-full", ", editors made before", "", dluga, 50, 200, false, true, QSize(210, 22));
    }
    void rozmiar()
    {
        QFETCH(QString, tytul);
        QFETCH(QString, tresc);
        QFETCH(int, minSzer);
        QFETCH(int, maxSzer);
        QFETCH(bool, minimZlozonego);
        QFETCH(bool, zlozona);
        QFETCH(QSize, rozmiar);
        QFETCH(bool, edytoryPrzed);
        // The limits are set before the note is opened, so it is laid out under them from the
        // start and needs no notice of a change.
        Konfig->SetMinSzerokosc(minSzer);
        Konfig->SetMaxSzerokosc(maxSzer);
        Konfig->SetMinimSzerZlozonego(minimZlozonego);
        TNotatkaForm *nf = otworz(nowyPlik());
        if (edytoryPrzed)
            utworzEdytory(nf);
        nf->lTytul->SetCaption(tytul);
        nf->lTresc->SetCaption(tresc);
        // Setting the captions does not by itself lay the note out for them; this call does, also
        // when the state stays the same.
        nf->SetZlozona(zlozona);
        QCOMPARE(nf->size(), rozmiar);
        QCOMPARE(nf->contentsRect(), QRect(QPoint(2, 2), rozmiar - QSize(4, 4)));
        QCOMPARE(nf->lTytul->geometry(), QRect(2, 2, rozmiar.width() - 4, 18));
        QCOMPARE(nf->lTresc->isHidden(), zlozona);
        // From the right: one pixel, the lock button, one pixel, the stay-on-top button,
        // one pixel, the title editor.
        const int zablokuj = rozmiar.width() - 4 - 18 - 1;
        // At a width of 70 the lock button starts at 70 - 4 - 18 - 1 = 47 and the stay-on-top
        // button at 28. These places are within the title label, which itself starts 2 pixels into
        // the note.
        QCOMPARE(nf->Przyciski().sbZablokuj_Wlacz.geometry(), QRect(zablokuj, 0, 18, 18));
        QCOMPARE(nf->Przyciski().sbZablokuj_Wylacz.geometry(), QRect(zablokuj, 0, 18, 18));
        QCOMPARE(nf->Przyciski().sbStayOnTop_Wlacz.geometry(), QRect(zablokuj - 19, 0, 18, 18));
        QCOMPARE(nf->Przyciski().sbStayOnTop_Wylacz.geometry(), QRect(zablokuj - 19, 0, 18, 18));
        QCOMPARE(nf->eTytul != nullptr, edytoryPrzed);
        // Editors made only now must land in the same places as those made before the captions
        // were set, and making them must not change the note's size.
        if (!edytoryPrzed)
            utworzEdytory(nf);
        QCOMPARE(nf->size(), rozmiar);
        // In a very narrow note the buttons leave no room: at 30 wide the lock button starts at 7,
        // and 7 - 20 is negative, so the editor's width stops at 0.
        QCOMPARE(nf->eTytul->geometry(), QRect(2, 2, qMax(0, zablokuj - 20), 18));
        QCOMPARE(nf->mTresc->geometry(), nf->lTresc->geometry());
    }
    void zawinietaTrescMiesciSieWNotatce()
    {
        // A body line wider than the width limit wraps on screen; every wrapped line must
        // still be inside the note, not cut off at its bottom.
        TNotatkaForm *nf = otworz(nowyPlik());
        const QString tresc = QStringLiteral("zakupy mleko chleb masło ser ").repeated(8)
                              + QStringLiteral("\r\nostatnia linia");
        nf->lTresc->SetCaption(tresc);
        nf->SetZlozona(false); // refreshes the layout
        QCOMPARE(nf->width(), 210);
        // Measures independently what the wrapped text needs, with the label's own font and its
        // width less the inset of the text. The check after it makes sure that the sample really
        // wraps; otherwise the test would prove nothing.
        const QRect potrzebny = QFontMetrics(nf->lTresc->FontQt()).boundingRect(
            QRect(0, 0, nf->lTresc->width() - nf->lTresc->PrzesTekstuX(), 0),
            Qt::TextWordWrap | Qt::TextExpandTabs, QString(tresc).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY2(potrzebny.height() > 3 * QFontMetrics(nf->lTresc->FontQt()).lineSpacing(), "the body should wrap");
        QVERIFY(nf->lTresc->height() >= potrzebny.height());
        QCOMPARE(nf->height(), 2 + 18 + nf->lTresc->height() + 2);
    }
    void bezAutoRozmiaruPasekTytuluZostaje()
    {
        // A large font is set so that a title bar following the font would show at once. With a
        // fixed size the bar keeps its 17 pixels.
        Konfig->TytulFont().Size = 20; // lines taller than the designed 17 pixels
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QStringLiteral("<AutoRozmiar>F</AutoRozmiar>"
                                                    "<PanelMain><Width>150</Width><Height>90</Height></PanelMain>")));
        TNotatkaForm *nf = otworz(plik);
        QCOMPARE(nf->lTytul->height(), 17);
        QCOMPARE(nf->Przyciski().sbZablokuj_Wlacz.size(), QSize(17, 17));
        QCOMPARE(nf->size(), QSize(150, 90));
        QCOMPARE(nf->Przyciski().sbZablokuj_Wlacz.x(), 150 - 4 - 17 - 1);
        // The body takes what the frame and the title leave: 90 - 4 - 17 = 69 pixels, starting at
        // 2 + 17 = 19.
        QCOMPARE(nf->lTresc->geometry(), QRect(2, 19, 146, 90 - 4 - 17));

        // With automatic size back on, the bar follows the large font, and the buttons follow the
        // bar.
        nf->SetAutoRozmiar(true);
        QVERIFY(nf->lTytul->height() > 18);
        QCOMPARE(nf->Przyciski().sbZablokuj_Wlacz.height(), nf->lTytul->height());
    }
    // The settings are changed on the shared object, and the note takes them over when it is told
    // of the change. It must lay itself out again and stay collapsed.
    void konfigZmianaPonownieUklada()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->SetZlozona(true);
        const int przed = nf->lTytul->height();
        Konfig->TytulFont().Size = 20;
        Konfig->SetTytulKolorTla_1(Kolor::clNavy);
        Konfig->SetTrescKolorTla(Kolor::clYellow);
        Konfig->AlphaBlend.MaxWart = 200;
        nf->MyOnKonfigZmiana();
        QVERIFY(nf->lTytul->height() > przed);
        QVERIFY(nf->Zlozona());
        QCOMPARE(nf->lTytul->Font(), Konfig->TytulFont());
        QCOMPARE(nf->lTytul->KolorTla1(), Kolor::clNavy);
        QCOMPARE(nf->lTresc->KolorTla1(), Kolor::clYellow);
        QCOMPARE(nf->AlphaBlendValue(), 200);
        // Qt wants the opacity as a fraction from 0 to 1, while the setting runs to 255. With
        // fading switched off the window is fully opaque again, whatever the maximum says.
        QCOMPARE(nf->windowOpacity(), 200 / 255.0);
        Konfig->AlphaBlend.Aktywne = false;
        nf->MyOnKonfigZmiana();
        QVERIFY(!nf->AlphaBlend());
        QCOMPARE(nf->windowOpacity(), 1.0);
    }
    void konfigZmianaTimery_data()
    {
        // A delay of 0 becomes an interval of 1 ms, while the blinking interval keeps the 0.
        QTest::addColumn<quint32>("ms");
        QTest::addColumn<int>("opoznienia");
        QTest::addColumn<int>("miganie");
        QTest::newRow("zero") << 0u << 1 << 0;
        QTest::newRow("set") << 700u << 700 << 700;
    }
    void konfigZmianaTimery()
    {
        QFETCH(quint32, ms);
        QFETCH(int, opoznienia);
        QFETCH(int, miganie);
        Konfig->AlphaBlend.OpoznPlus = ms;
        Konfig->AlphaBlend.OpoznMinus = ms;
        Konfig->SetZlozAutoCzas(ms);
        Konfig->SetAlarmMig(qint32(ms));
        // A collapse armed by the mouse's going, before the settings change.
        Konfig->SetZlozAuto(true);
        TNotatkaForm *nf = otworz(nowyPlik());
        // Checked first, because the later check that the timer is off means something only if it
        // was running before the change.
        QVERIFY(nf->Zanikanie().TimerZloz().Enabled());
        Konfig->SetZlozAuto(false);
        nf->MyOnKonfigZmiana();
        QCOMPARE(nf->Zanikanie().TimerAlphaPokaz().Interval(), opoznienia);
        QCOMPARE(nf->Zanikanie().TimerAlphaUkryj().Interval(), opoznienia);
        QCOMPARE(nf->Zanikanie().TimerZloz().Interval(), opoznienia);
        QVERIFY(!nf->Zanikanie().TimerZloz().Enabled());
        QCOMPARE(nf->TimerAlarm.Interval(), miganie);
        // These intervals do not come from the settings changed here and must stay the same in
        // both rows: 50 ms for a fading step and 10 s for the alarm's check.
        QCOMPARE(nf->Zanikanie().TimerAlphaPlus().Interval(), 50);
        QCOMPARE(nf->Zanikanie().TimerAlphaMinus().Interval(), 50);
        QCOMPARE(nf->TimerAlarmLicz.Interval(), 10000);
    }

    // Lists the ways an edit can end: keys, loss of focus, a click on the other label, the menu,
    // the window's deactivation and a direct call. The body has no "enter" row, since Enter there
    // is a line break.
    void koniecEdycji_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("edytoryPrzed");
        dwaWiersze("title-enter", ", editors made before", true, "enter");
        dwaWiersze("title-escape", ", editors made before", true, "escape");
        dwaWiersze("title-focus", ", editors made before", true, "focus");
        dwaWiersze("title-body-click", ", editors made before", true, "click-body");
        dwaWiersze("title-body-menu", ", editors made before", true, "menu-body");
        dwaWiersze("title-form", ", editors made before", true, "form");
        dwaWiersze("title-program", ", editors made before", true, "program");
        dwaWiersze("body-escape", ", editors made before", false, "escape");
        dwaWiersze("body-focus", ", editors made before", false, "focus");
        dwaWiersze("body-title-click", ", editors made before", false, "click-title");
        dwaWiersze("body-form", ", editors made before", false, "form");
        dwaWiersze("body-program", ", editors made before", false, "program");
    }
    // Types into an editor, ends the edit in the row's way and expects the same result each time:
    // the editor hidden, the text on the label and in the file, and one save.
    void koniecEdycji()
    {
        QFETCH(bool, tytul);
        QFETCH(QString, jak);
        QFETCH(bool, edytoryPrzed);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        nf->UtworzMenu();
        if (edytoryPrzed)
            utworzEdytory(nf);
        nf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nf));
        // Saves are counted through the storage's after-save handler, which still does its own
        // work.
        int zapisy = 0;
        const auto poZapisie = nf->VxStorageXml1->AfterZapiszWsz;
        nf->VxStorageXml1->AfterZapiszWsz = [&](QObject *s) { ++zapisy; poZapisie(s); };

        QCOMPARE(nf->eTytul != nullptr, edytoryPrzed);
        if (tytul)
            Uzytkownik::DwuklikTytulu(nf);
        else
            Uzytkownik::DwuklikTresci(nf);
        QWidget *edytor = tytul ? static_cast<QWidget *>(nf->eTytul) : nf->mTresc;
        QVERIFY(tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci());
        QVERIFY(edytor->isVisible());
        QVERIFY(edytor->hasFocus());
        QCOMPARE(zapisy, 0);
        Uzytkownik::Klawisz(Qt::Key_End, Qt::ControlModifier);
        Uzytkownik::Pisz(u"Domż"_s);
        // The expected text is read from the editor, because a new note's title is its moment of
        // creation and is not known in advance.
        const QString oczekiwany = tytul ? nf->eTytul->text() : nf->mTresc->toPlainText();
        QVERIFY(oczekiwany.endsWith(QStringLiteral("Domż")));

        if (jak == "enter")
            Uzytkownik::Klawisz(Qt::Key_Return);
        else if (jak == "escape")
            Uzytkownik::Klawisz(Qt::Key_Escape);
        else if (jak == "focus")
            edytor->clearFocus();
        else if (jak == "click-body")
            QTest::mouseClick(nf->lTresc, Qt::LeftButton);
        else if (jak == "click-title")
            QTest::mouseClick(nf->lTytul, Qt::LeftButton);
        else if (jak == "menu-body")
            Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        else if (jak == "form") {
            // The event is sent directly, so the ending does not depend on how a window manager
            // moves the activation.
            QEvent e(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(nf, &e);
        } else if (jak == "program")
            nf->MyOnDeactivate();

        QVERIFY(!(tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci()));
        QVERIFY(edytor->isHidden());
        // One way of ending can set off another, as when hiding an editor takes its focus; the
        // note must still be saved only once.
        QCOMPARE(zapisy, 1);
        if (tytul) {
            QCOMPARE(Uzytkownik::TytulPokazany(nf), oczekiwany);
            QCOMPARE(Uzytkownik::TytulWPliku(nazwa), oczekiwany);
        } else {
            // The editor separates lines with LF, while the label and the file use CR LF. The file
            // also gets the closing break that the typed text does not have.
            const QString zCRLF = QString(oczekiwany).replace(u'\n', QStringLiteral("\r\n"));
            QCOMPARE(Uzytkownik::TrescPokazana(nf), zCRLF);
            QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + zCRLF.toUtf8() + "\r\n");
        }
        // The menu item ended one edit and began another; the body's editor must be open and have
        // the focus after the title was saved.
        if (jak == "menu-body") {
            QVERIFY(nf->EdycjaTresci());
            QVERIFY(nf->mTresc->hasFocus());
        }
    }
    // The label follows the editor at each keystroke, and the note with it. The title widens the
    // note from 70 to at most 210 pixels, and it must not shrink on the way.
    void pisanieOdswiezaRozmiar()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->lTytul->SetCaption(QString());
        nf->lTresc->SetCaption(QString());
        nf->MyOnKonfigZmiana();
        nf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nf));
        nf->UtworzMenu();
        Uzytkownik::WybierzZMenu(nf, u"Edytuj tytuł"_s);
        QCOMPARE(nf->width(), 70);
        int poprzednia = nf->width();
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(nf->eTytul, Qt::Key_W);
            QCOMPARE(Uzytkownik::TytulPokazany(nf), nf->eTytul->text());
            QVERIFY(nf->width() >= poprzednia);
            poprzednia = nf->width();
        }
        QCOMPARE(nf->width(), 210);
        QVERIFY(nf->EdycjaTytulu());

        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s); // the focus moves into the body: the title's editing ends
        QVERIFY(!nf->EdycjaTytulu());
        const int wysokosc = nf->height();
        QTest::keyClick(nf->mTresc, Qt::Key_Return);
        // The body was empty, so one Enter leaves a single break in it, which the note shows as
        // one more line.
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("\r\n"));
        QVERIFY(nf->height() > wysokosc);
        QVERIFY(nf->EdycjaTresci()); // Enter in the body is a line break
    }
    // The second column is the text after "!" is typed at its start. The bodies end with a line
    // break already, so the saves add none and the files can be compared directly.
    void edycjaBezPisaniaZachowujeTresc_data()
    {
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<QString>("poPisaniu");
        QTest::newRow("no-break-spaces") << "5\u00a0kg w\u00a0domu\r\n" << "!5\u00a0kg w\u00a0domu\r\n";
        QTest::newRow("line-separator") << "jeden\u2028dwa\r\n" << "!jeden\u2028dwa\r\n";
        // The editor's paragraphs are its lines: a typed-in body keeps a paragraph separator
        // as a line break.
        QTest::newRow("paragraph-separator") << "jeden\u2029dwa\r\n" << "!jeden\r\ndwa\r\n";
        QTest::newRow("mixed") << "a\tb\u00a0c\r\n\r\nd\u2028\u2029e\r\n" << "!a\tb\u00a0c\r\n\r\nd\u2028\r\ne\r\n";
    }
    void edycjaBezPisaniaZachowujeTresc()
    {
        QFETCH(QString, tresc);
        QFETCH(QString, poPisaniu);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        nf->lTresc->SetCaption(tresc);
        QVERIFY(nf->Zapisz());
        const QByteArray plik = czytajPlik(PlikTresci(nazwa));
        QCOMPARE(plik, bom + tresc.toUtf8());

        // The edit is opened and ended with no typing. Neither the label nor the file may change,
        // not even a paragraph separator, which the editor itself cannot tell from its own line
        // ends.
        QTest::mouseDClick(nf->lTresc, Qt::LeftButton);
        QVERIFY(nf->EdycjaTresci());
        QCOMPARE(Uzytkownik::TrescPokazana(nf), tresc);
        QTest::keyClick(nf->mTresc, Qt::Key_Escape);
        QVERIFY(!nf->EdycjaTresci());
        QCOMPARE(Uzytkownik::TrescPokazana(nf), tresc);
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), plik);

        // Typing keeps every character but the one typed in as it was.
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        QTest::keyClick(nf->mTresc, Qt::Key_Home, Qt::ControlModifier);
        pisz(nf->mTresc, QStringLiteral("!"));
        QTest::keyClick(nf->mTresc, Qt::Key_Escape);
        QCOMPARE(Uzytkownik::TrescPokazana(nf), poPisaniu);
        QCOMPARE(czytajPlik(PlikTresci(nazwa)), bom + poPisaniu.toUtf8());
    }

    // The editors lie over the labels: entering editing must not move, resize or reflow the text.
    // The body file ends every line with a line break, the last one too: read back, the note
    // must not grow an empty line.
    void trescPoOdczycieTejSamejWysokosci()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->lTresc->SetCaption(QStringLiteral("pierwsza\r\ndruga"));
        nf->SetZlozona(false); // lays the note out for its text
        const int wysokosc = nf->height();
        QVERIFY(nf->Zapisz());
        // The reading adds the closing break to the caption, and the height must stay as it was
        // with the caption that had none.
        nf->Czytaj();
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("pierwsza\r\ndruga\r\n"));
        QCOMPARE(nf->height(), wysokosc);
        // The editor shows the empty line after the last break, where the cursor can go.
        QTest::mouseDClick(nf->lTresc, Qt::LeftButton);
        QVERIFY(nf->EdycjaTresci());
        QVERIFY(nf->height() > wysokosc);
    }

    // The rows marked as typed start from an empty label and bring the text in by keys, with LF
    // for Enter; the others set the caption and then open the editor over it.
    void edytorNaMiejscuEtykiety_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("pisany");
        QTest::newRow("title") << true << "Zakupy Hj żółć" << false;
        QTest::newRow("title-typed") << true << "Zakupy Hj żółć" << true;
        QTest::newRow("body-line") << false << "mleko i chleb" << false;
        QTest::newRow("body-three-lines") << false << "pierwsza\r\ndruga Hj\r\ntrzecia żółć" << false;
        QTest::newRow("body-three-lines-typed") << false << "pierwsza\ndruga Hj\ntrzecia żółć" << true;
        QTest::newRow("body-wrapped") << false << QString("zakupy mleko chleb masło ser ").repeated(6) << false;
    }
    void edytorNaMiejscuEtykiety()
    {
        QFETCH(bool, tytul);
        QFETCH(QString, tekst);
        QFETCH(bool, pisany);
        // One ground for labels and editors, so that only the text can differ.
        Konfig->SetTytulKolorTla_1(Kolor::clWhite);
        Konfig->SetTytulKolorTla_2(Kolor::clWhite);
        Konfig->SetTrescKolorTla(Kolor::clWhite);
        TNotatkaForm *nf = otworz(nowyPlik());
        TVxLabel *etykieta = tytul ? nf->lTytul : nf->lTresc;
        // The layout is made after this, so the picture of the label taken next shows the text in
        // its final place.
        etykieta->SetCaption(pisany ? QString() : tekst);
        nf->SetZlozona(false); // lays the note out for its text
        QImage przed = obraz(etykieta);

        Uzytkownik::WybierzZMenu(nf, tytul ? u"Edytuj tytuł"_s : u"Edytuj treść"_s);
        QWidget *edytor = tytul ? static_cast<QWidget *>(nf->eTytul) : nf->mTresc;
        if (pisany)
            pisz(edytor, tekst);
        QVERIFY(edytor->isVisible());
        QCOMPARE(edytor->y(), etykieta->y());
        QCOMPARE(edytor->height(), etykieta->height());
        if (!tytul) {
            QCOMPARE(edytor->geometry(), etykieta->geometry());
            // A scroll bar, or a text scrolled by even one pixel, would shift or re-wrap the lines
            // against those of the label.
            QVERIFY(!nf->mTresc->verticalScrollBar()->isVisible());
            QCOMPARE(nf->mTresc->verticalScrollBar()->value(), 0);
            nf->mTresc->setCursorWidth(0); // the text alone is compared
        }
        QImage w = obraz(edytor);
        // With typed text the label has nothing to show before the edit is ended, so its picture
        // is taken again after Escape and replaces the first one.
        if (pisany) {
            QTest::keyClick(edytor, Qt::Key_Escape);
            QVERIFY(!etykieta->isHidden());
            przed = obraz(etykieta);
        }
        // The title editor is narrower than the label and shows its cursor after the text.
        const int szer = tytul ? nf->lTytul->PrzesTekstuX()
                                     + QFontMetrics(nf->eTytul->font()).horizontalAdvance(tekst) - 1
                               : w.width();
        // Compares the pixels of editor and label. The title is compared only up to just before
        // the end of its text, because its cursor stands after it; the body is compared over its
        // full width.
        QCOMPARE(w.copy(0, 0, szer, w.height()), przed.copy(0, 0, szer, przed.height()));
    }
    void paskiPrzewijaniaTresci_data()
    {
        QTest::addColumn<bool>("autoRozmiar");
        QTest::addColumn<int>("linie");
        QTest::addColumn<bool>("pasek");
        // 150 x 90 without automatic size: 69 pixels of body, five lines of 13.
        QTest::newRow("sized-fits") << false << 5 << false;
        // Six lines of 13 pixels need 78 and there are 69, so this is the first count that
        // scrolls. With automatic size the note grows instead, and twelve lines need no bar.
        QTest::newRow("sized-overflows") << false << 6 << true;
        QTest::newRow("auto-size") << true << 12 << false;
    }
    void paskiPrzewijaniaTresci()
    {
        QFETCH(bool, autoRozmiar);
        QFETCH(int, linie);
        QFETCH(bool, pasek);
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QStringLiteral("<AutoRozmiar>%1</AutoRozmiar>"
                                                    "<PanelMain><Width>150</Width><Height>90</Height></PanelMain>")
                                         .arg(autoRozmiar ? QStringLiteral("T") : QStringLiteral("F"))));
        TNotatkaForm *nf = otworz(plik);
        QStringList l;
        for (int i = 0; i < linie; ++i)
            l << QStringLiteral("linia %1").arg(i + 1);
        nf->lTresc->SetCaption(l.join(QStringLiteral("\r\n")));
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        // The scroll bar appears only after the pending layout events have been handled.
        QCoreApplication::processEvents();
        QCOMPARE(nf->mTresc->verticalScrollBar()->isVisible(), pasek);
        QCOMPARE(nf->mTresc->horizontalScrollBar()->isVisible(), false);
        QCOMPARE(nf->mTresc->verticalScrollBar()->value(), 0);
        // The wheel scrolls only text that does not fit.
        QWidget *v = nf->mTresc->viewport();
        // The wheel's angle is counted in eighths of a degree, 120 to a notch, so -360 is three
        // notches down.
        QWheelEvent kolko(QPointF(5, 5), v->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -360), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(v, &kolko);
        QCOMPARE(nf->mTresc->verticalScrollBar()->value() > 0, pasek);
    }

    // ---- saving while typing ----

    void zapisPodczasPisania_data()
    {
        QTest::addColumn<bool>("tytul");
        QTest::newRow("title") << true;
        QTest::newRow("body") << false;
    }
    void zapisPodczasPisania()
    {
        QFETCH(bool, tytul);
        const QString nazwa = nowyPlik();
        TNotatkaForm *nf = otworz(nazwa);
        nf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nf));
        int zapisy = 0;
        const auto poZapisie = nf->VxStorageXml1->AfterZapiszWsz;
        nf->VxStorageXml1->AfterZapiszWsz = [&](QObject *s) { ++zapisy; poZapisie(s); };
        // Reads the text back from where it is stored: the body from its own file after the mark,
        // the title from the note's XML. If the XML cannot be read the result is empty, and the
        // checks for the typed text fail.
        const auto zapisanyTekst = [&] {
            if (!tytul)
                return QString::fromUtf8(czytajPlik(PlikTresci(nazwa)).mid(bom.size()));
            TvxXML xml;
            return xml.LoadFromFile(nazwa) ? xml.NodeByName(QStringLiteral("Wiszka"))->NodeByName(QStringLiteral("Comp"))
                                                 ->NodeByName(QStringLiteral("lTytul"))
                                                 ->NodeValueDf(QStringLiteral("Caption"), QString())
                                           : QString();
        };
        QTest::mouseDClick(tytul ? nf->lTytul : nf->lTresc, Qt::LeftButton);
        QWidget *edytor = tytul ? static_cast<QWidget *>(nf->eTytul) : nf->mTresc;
        ZegarTimerow::Uplyw(10000);
        QCOMPARE(zapisy, 0); // entering editing is no typing

        QTest::keyClick(edytor, Qt::Key_End, Qt::ControlModifier);
        pisz(edytor, QStringLiteral("Do"));
        // The steps add up to 1500 + 1999 = 3499 ms from the first letters, but only 1999 from the
        // last ones. A wait counted from the first keystroke would have saved by now; one
        // restarted at each keystroke has 1 ms left.
        ZegarTimerow::Uplyw(1500);
        pisz(edytor, QStringLiteral("mż"));
        ZegarTimerow::Uplyw(1999);
        QCOMPARE(zapisy, 0); // every keystroke starts the wait afresh
        QVERIFY(!zapisanyTekst().contains(QStringLiteral("Domż")));
        // A selection made after typing is no change and must survive the save.
        QTest::keyClick(edytor, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(edytor, Qt::Key_Left, Qt::ShiftModifier);
        // Position and selection are taken together before and after the save. Setting the
        // editor's text again during the save would lose both.
        const auto kursor = [&] {
            if (tytul)
                return QPair<int, QString>(nf->eTytul->cursorPosition(), nf->eTytul->selectedText());
            return QPair<int, QString>(nf->mTresc->textCursor().position(), nf->mTresc->textCursor().selectedText());
        };
        const auto przed = kursor();
        QCOMPARE(przed.second, QStringLiteral("mż"));
        // The editor's own mark of a change must also come through the save as it was.
        const bool zmieniony = tytul ? nf->eTytul->isModified() : nf->mTresc->document()->isModified();

        // The last of the 2000 ms without typing: the save happens now, and the edit goes on with
        // its editor and focus.
        ZegarTimerow::Uplyw(1);
        QCOMPARE(zapisy, 1);
        QVERIFY(zapisanyTekst().contains(QStringLiteral("Domż")));
        QVERIFY(tytul ? nf->EdycjaTytulu() : nf->EdycjaTresci());
        QVERIFY(edytor->isVisible());
        QVERIFY(edytor->hasFocus());
        QCOMPARE(kursor(), przed);
        QCOMPARE(tytul ? nf->eTytul->isModified() : nf->mTresc->document()->isModified(), zmieniony);
        ZegarTimerow::Uplyw(10000);
        QCOMPARE(zapisy, 1); // once per pause in typing

        // Ending the edit saves at once; nothing is left pending after it.
        pisz(edytor, QStringLiteral("!"));
        // The "!" replaced the selected "mż", which is why "Do!" is expected at the end. Escape
        // saves at once, and the wait begun by "!" must not lead to a third save.
        QTest::keyClick(edytor, Qt::Key_Escape);
        QCOMPARE(zapisy, 2);
        ZegarTimerow::Uplyw(10000);
        QCOMPARE(zapisy, 2);
        QVERIFY(zapisanyTekst().contains(QStringLiteral("Do!")));
    }
    void zapisPodczasPisaniaBezKomunikatu()
    {
        const QString nazwa = nowyPlik();
        QPointer<TNotatkaForm> nf = otworz(nazwa);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        // A folder where the body file should be: the file cannot be replaced.
        QVERIFY(QFile::remove(PlikTresci(nazwa)));
        QVERIFY(QDir().mkdir(PlikTresci(nazwa)));
        pisz(nf->mTresc, QStringLiteral("ważne"));
        QString komunikat;
        odpowiedzKomunikatowi(komunikat);
        // The pause runs out and the save fails silently. The events are then processed, so that a
        // box, had there been one, would have been answered and its text noticed.
        ZegarTimerow::Uplyw(2000);
        QCoreApplication::processEvents();
        QCOMPARE(komunikat, QString()); // no box every pause in typing on a full disk
        QVERIFY(nf->EdycjaTresci());

        // The next save point tells the user.
        odpowiedzKomunikatowi(komunikat);
        // The first answerer has already fired, so another one was set just before this key.
        // Ending the edit tries the save again, and this time the failure is told to the user.
        QTest::keyClick(nf->mTresc, Qt::Key_Escape);
        QVERIFY(komunikat.contains(PlikTresci(nazwa)));
        QVERIFY(Uzytkownik::TrescPokazana(nf).contains(QStringLiteral("ważne")));

        // Once the file can be written, typing is saved again.
        QVERIFY(QDir().rmdir(PlikTresci(nazwa)));
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        // The silent failure must not have switched the saving off: new typing starts the wait
        // again, and the earlier text reaches the file with it.
        pisz(nf->mTresc, QStringLiteral("!"));
        ZegarTimerow::Uplyw(2000);
        QVERIFY(czytajPlik(PlikTresci(nazwa)).contains(QStringLiteral("ważne").toUtf8()));
    }

    // The same double-click either expands the note or edits its title, according to the setting,
    // and never both.
    void dwuklikZwinietegoTytulu_data()
    {
        QTest::addColumn<bool>("klikniecieRozwija");
        QTest::newRow("expands") << true;
        QTest::newRow("edits") << false;
    }
    void dwuklikZwinietegoTytulu()
    {
        QFETCH(bool, klikniecieRozwija);
        Konfig->SetKlikniecieRozwija(klikniecieRozwija);
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->SetZlozona(true);
        QTest::mouseDClick(nf->lTytul, Qt::LeftButton);
        QCOMPARE(nf->Zlozona(), !klikniecieRozwija);
        QCOMPARE(nf->EdycjaTytulu(), !klikniecieRozwija);
        // Expanding makes no editor.
        QCOMPARE(nf->eTytul == nullptr, klikniecieRozwija);
        // When there is an editor it has to be visible; one made and left hidden would pass the
        // checks above.
        QVERIFY(!nf->eTytul || !nf->eTytul->isHidden());
        QVERIFY(nf->lTresc->isHidden() == !klikniecieRozwija);
    }
    // The window of a note read at start is made at the note's final size, not at the
    // designed size and resized before it is seen.
    void oknoOdRazuWRozmiarzeKoncowym()
    {
        // The note is read but not shown, so it has no window yet and the filter can be in place
        // before one is made.
        TNotatkaForm *nf = TNotatkaForm::Otworz(nowyPlik());
        FNotatki << nf;
        struct Utworzenie final : QObject {
            QSize rozmiar;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                // Qt sends this event when the native window gets its number. The size is noted
                // the first time only, so that a later resize cannot hide a window made at the
                // wrong size.
                if (e->type() == QEvent::WinIdChange && rozmiar.isEmpty())
                    rozmiar = static_cast<QWidget *>(o)->size();
                // False lets the event go on to the note, so watching changes nothing.
                return false;
            }
        } utworzenie;
        nf->installEventFilter(&utworzenie);
        nf->PokazPrzeczytana();
        nf->removeEventFilter(&utworzenie);
        // Makes the next comparison count: if the final size were the designed one, a window made
        // too early would not be noticed.
        QVERIFY(nf->size() != QSize(431, 321));
        QCOMPARE(utworzenie.rozmiar, nf->size());
    }
    void przyciskiPaskaTytulu()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        QCOMPARE(nf->Przyciski().sbStayOnTop_Wlacz.toolTip(), QStringLiteral("Zawsze na wierzchu"));
        QCOMPARE(nf->Przyciski().sbStayOnTop_Wylacz.toolTip(), QStringLiteral("Wyłącz Zawsze na wierzchu"));
        QCOMPARE(nf->Przyciski().sbZablokuj_Wlacz.toolTip(), QStringLiteral("Zablokuj wiszkę"));
        QCOMPARE(nf->Przyciski().sbZablokuj_Wylacz.toolTip(), QStringLiteral("Odblokuj wiszkę"));
        for (const TPrzyciskTytulu *b : {&nf->Przyciski().sbStayOnTop_Wlacz, &nf->Przyciski().sbStayOnTop_Wylacz, &nf->Przyciski().sbZablokuj_Wlacz,
                                         &nf->Przyciski().sbZablokuj_Wylacz})
            QVERIFY(!b->icon().pixmap(16, 16).isNull());
        // The buttons have no windows of their own: the title bar takes their clicks.
        QCOMPARE(nf->findChildren<QWidget *>(), (QList<QWidget *>{nf->lTytul, nf->lTresc}));

        // The clicks go to the title label at the button's place, since a button is only a drawn
        // area of it. Each click swaps which button of a pair is shown, so the next click at the
        // same place hits the other one.
        const auto kliknij = [nf](const TPrzyciskTytulu &b) {
            QTest::mouseClick(nf->lTytul, Qt::LeftButton, Qt::NoModifier, b.geometry().center());
        };
        kliknij(nf->Przyciski().sbStayOnTop_Wlacz);
        QVERIFY(nf->StayOnTop());
        QVERIFY(nf->Przyciski().sbStayOnTop_Wlacz.isHidden());
        kliknij(nf->Przyciski().sbStayOnTop_Wylacz);
        QVERIFY(!nf->StayOnTop());
        kliknij(nf->Przyciski().sbZablokuj_Wlacz);
        QVERIFY(nf->Zablokowana());
        QVERIFY(!nf->Przyciski().sbZablokuj_Wylacz.isHidden());
        kliknij(nf->Przyciski().sbZablokuj_Wylacz);
        QVERIFY(!nf->Zablokowana());
        // A double-click on a button is two clicks; it does not edit the title.
        QTest::mouseDClick(nf->lTytul, Qt::LeftButton, Qt::NoModifier, nf->Przyciski().sbZablokuj_Wlacz.geometry().center());
        QVERIFY(!nf->EdycjaTytulu());
        // The two clicks lock the note and unlock it again, which leaves it as it was.
        QVERIFY(!nf->Zablokowana());
    }

    // A press taken off the button before the release clicks nothing; a press elsewhere
    // released on the button clicks nothing either.
    void przyciskKlikTylkoNaNim()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        const QPoint na = nf->Przyciski().sbZablokuj_Wlacz.geometry().center();
        // A point near the left end of the title bar, at the button's height but off the buttons.
        const QPoint obok(5, na.y());
        QTest::mousePress(nf->lTytul, Qt::LeftButton, Qt::NoModifier, na);
        QTest::mouseMove(nf->lTytul, obok);
        QTest::mouseRelease(nf->lTytul, Qt::LeftButton, Qt::NoModifier, obok);
        QVERIFY(!nf->Zablokowana());
        QTest::mousePress(nf->lTytul, Qt::LeftButton, Qt::NoModifier, obok);
        QTest::mouseRelease(nf->lTytul, Qt::LeftButton, Qt::NoModifier, na);
        QVERIFY(!nf->Zablokowana());
    }

    // The flat look: the picture alone, a frame under the mouse, sunk while pressed; the
    // hint of the button under the mouse.
    void przyciskWyglad()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        const QRect r = nf->Przyciski().sbZablokuj_Wlacz.geometry();
        // Takes a picture of the button's area alone, so that changes elsewhere on the title bar
        // do not count.
        const auto obraz = [nf, r] { return nf->lTytul->grab(r).toImage(); };
        // The moves are sent as events that carry the held buttons, so the look does not depend on
        // where the real pointer is.
        const auto ruch = [nf](const QPoint &p, Qt::MouseButtons przyciski) {
            QMouseEvent e(QEvent::MouseMove, p, nf->lTytul->mapToGlobal(p), Qt::NoButton, przyciski, Qt::NoModifier);
            QApplication::sendEvent(nf->lTytul, &e);
        };
        const QImage zwykly = obraz();
        ruch(r.center(), Qt::NoButton);
        const QImage podMysza = obraz();
        QVERIFY(podMysza != zwykly);
        QTest::mousePress(nf->lTytul, Qt::LeftButton, Qt::NoModifier, r.center());
        const QImage wcisniety = obraz();
        QVERIFY(wcisniety != podMysza);
        // Moved off while held, the button must look as at rest at once, not only after the
        // release.
        ruch(QPoint(5, r.center().y()), Qt::LeftButton); // off the button, still held
        QCOMPARE(obraz(), zwykly);
        QTest::mouseRelease(nf->lTytul, Qt::LeftButton, Qt::NoModifier, QPoint(5, r.center().y()));
        QEvent wyjscie(QEvent::Leave);
        QApplication::sendEvent(nf->lTytul, &wyjscie);
        QCOMPARE(obraz(), zwykly);

        // The event is sent directly, without waiting for the mouse to rest; the text may still
        // take a moment to appear, so the check is repeated until it does.
        QHelpEvent podpowiedz(QEvent::ToolTip, r.center(), nf->lTytul->mapToGlobal(r.center()));
        QApplication::sendEvent(nf->lTytul, &podpowiedz);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Zablokuj wiszkę"));
    }
};

// Notes are widgets, so this main makes a full application before it runs the tests; settings and
// notes are therefore made in the slots and not as globals.
QTEST_MAIN(TstNote)
#include "tst_note.moc"
