/*
 * Drives imports of sample sources through a running program and checks what reaches the notes'
 * windows and files. The main test reads a source with TImport::Czytaj, hands the same path to
 * TImportWiszek::Importuj and compares note by note, then imports twice more, the second time
 * after a restart, expecting everything to be skipped. The other tests cover an unreadable path
 * and the button in the notes list. Forms outlive a test function, so cleanup() deletes them
 * before the next one counts notes.
 */
#include "PlikiTestowe.h"
#include "ProgramTestowy.h"
#include "TColor.h"
#include "TImport.h"
#include "TTekstTresci.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "wk_Import.h"
#include "wk_def.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileDialog>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

namespace {
const QString cDane = QStringLiteral(WISZKA_DANE_TESTOW "/import/");

// Every file of the source with its bytes, to show that an import leaves it as it was.
QByteArray Odcisk(const QString &zrodlo)
{
    // QDirIterator sorts nothing, so two results are comparable only while the directory lists its
    // files in the same order.
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (QDirIterator it(zrodlo, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString plik = it.next();
        h.addData(plik.toUtf8());
        h.addData(PlikiTestowe::zawartosc(plik));
        // The modification time makes even a rewrite with identical bytes change the result.
        h.addData(QByteArray::number(QFileInfo(plik).lastModified().toMSecsSinceEpoch()));
    }
    return h.result();
}

// A value of the note's UserData in its file, by the path of elements to it.
QString WPliku(const TNotatkaForm *nf, std::initializer_list<const char *> sciezka)
{
    // Loads the file anew, so the value is the saved one, not what the form holds in memory. An
    // unreadable file, a missing element and an empty one all give an empty string.
    TvxXML xml;
    if (!xml.LoadFromFile(nf->Plik))
        return {};
    const TvxXMLNode *n = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
    n = n ? n->NodeByName(QStringLiteral("UserData")) : nullptr;
    // Once a step of the path is missing, n stays null through the remaining names.
    for (const char *nazwa : sciezka)
        n = n ? n->NodeByName(QLatin1String(nazwa)) : nullptr;
    return n ? n->Value() : QString();
}

// The stored form of a source's colour (0xRRGGBB), none when it gives none.
QString Zapisany(const std::optional<quint32> &kolor)
{
    // The empty string equals what WPliku() gives for a missing element, so a source without a
    // colour also checks that none was stored.
    return kolor ? QString::number(Kolor::ZRGB(QColor(QRgb(*kolor)))) : QString();
}

// Takes off one line end at most: "a\n" becomes "a", but "a\n\n" keeps one and still differs from
// "a".
QString BezOstatniejLinii(QString t)
{
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t;
}
} // namespace

class TestImportuj final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void dwaRazyDodajeRaz_data();
    void dwaRazyDodajeRaz();
    void nieczytelneZrodlo();
    void zListyWiszek();

private:
    QTemporaryDir FDane;
};

void TestImportuj::initTestCase()
{
    Konfig = new TKonfig();
    QVERIFY(FDane.isValid());
    // Set before a program starts, so data kept under XDG_DATA_HOME goes to the temporary folder
    // instead of the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDane.path()));
}

void TestImportuj::cleanup()
{
    // Forms already queued by deleteLater() go first, so the list taken next holds just those
    // still to be deleted by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TForm *> formy = TEkran::Forms();
    qDeleteAll(formy);
}

void TestImportuj::dwaRazyDodajeRaz_data()
{
    QTest::addColumn<QString>("zrodlo");
    QTest::newRow("xpad") << QStringLiteral("xpad");
    QTest::newRow("knotes") << QStringLiteral("knotes");
    QTest::newRow("sticky") << QStringLiteral("sticky/notes.json");
}

void TestImportuj::dwaRazyDodajeRaz()
{
    QFETCH(QString, zrodlo);
    const QString sciezka = cDane + zrodlo;
    // For a single file the print covers its whole folder, so sticky/notes.json also shows a file
    // added or changed beside it.
    const QByteArray przed = Odcisk(QFileInfo(sciezka).isDir() ? sciezka : QFileInfo(sciezka).path());
    const TWynikImportu zrodla = TImport::Czytaj(sciezka);
    // Without this an empty source would pass, as the loop over its notes would check nothing.
    QVERIFY(!zrodla.Notatki.isEmpty());

    auto program = std::make_unique<Program>();
    TMainForm &mf = program->Start();
    const auto p = TImportWiszek::Importuj(mf, sciezka);
    QCOMPARE(p.Dodane, int(zrodla.Notatki.size()));
    QCOMPARE(p.Pominiete, 0);
    QCOMPARE(p.Bledy, zrodla.Bledy);
    QCOMPARE(Notatki().size(), zrodla.Notatki.size());
    QCOMPARE(Widoczne(), int(zrodla.Notatki.size()));
    const QList<TNotatkaForm *> notatki = Notatki();
    for (const TNotatkaImportowana &n : zrodla.Notatki) {
        // Matched by the identifier saved in the note's file, so the order in which notes were
        // made does not matter.
        const auto nf = std::find_if(notatki.cbegin(), notatki.cend(),
                                     [&](const TNotatkaForm *f) { return WPliku(f, {"Import", "Identyfikator"}) == n.Identyfikator; });
        QVERIFY2(nf != notatki.cend(), qPrintable(n.Identyfikator));
        QCOMPARE(BezOstatniejLinii(TTekstTresci::ZLiniami(Uzytkownik::TrescPokazana(*nf))), BezOstatniejLinii(n.Tresc));
        if (!n.Tytul.isEmpty())
            QCOMPARE(Uzytkownik::TytulPokazany(*nf), n.Tytul);
        if (n.Rozmiar)
            QCOMPARE((*nf)->size(), *n.Rozmiar);
        if (n.Pozycja)
            QCOMPARE((*nf)->pos(), *n.Pozycja);
        QCOMPARE(WPliku(*nf, {"Import", "Zrodlo"}), n.Zrodlo);
        QCOMPARE(WPliku(*nf, {"Kolory", "TrescKolorTla"}), Zapisany(n.KolorTla));
        QCOMPARE(WPliku(*nf, {"Kolory", "TytulKolorTla_1"}), Zapisany(n.KolorTla));
        QCOMPARE(WPliku(*nf, {"Kolory", "KolorTekstu"}), Zapisany(n.KolorTekstu));
        // The body shows the source's background below its text.
        if (n.KolorTla) {
            // Samples the middle column five rows above the bottom edge: (100, 95) in an image of
            // 200 by 100. A text reaching that low would spoil the check.
            const QImage tresc = Uzytkownik::ObrazTresci(*nf);
            QCOMPARE(tresc.pixelColor(tresc.width() / 2, tresc.height() - 5), QColor(QRgb(*n.KolorTla)));
        }
    }

    // Again, and again after a restart: what came over once is found in the notes' files.
    TMainForm *biezacy = &mf;
    // Round 0 imports into the same running program, round 1 into one started again on the same
    // folder.
    for (int runda = 0; runda < 2; ++runda) {
        if (runda == 1) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            qDeleteAll(Notatki());
            // The pointer moves to the main form of the new start; the notes counted next were
            // read back from their files.
            biezacy = &program->Start();
            QCOMPARE(Notatki().size(), zrodla.Notatki.size());
        }
        const auto znowu = TImportWiszek::Importuj(*biezacy, sciezka);
        QCOMPARE(znowu.Dodane, 0);
        QCOMPARE(znowu.Pominiete, int(zrodla.Notatki.size()));
        QCOMPARE(Notatki().size(), zrodla.Notatki.size());
        // startsWith() leaves room for further text after the counts.
        QVERIFY(znowu.Tekst().startsWith(TImportWiszek::tr("Przeniesiono wiszek: %1, pominięto (już są): %2, nieudane: %3.")
                                             .arg(0).arg(zrodla.Notatki.size()).arg(0)));
    }
    QCOMPARE(Odcisk(QFileInfo(sciezka).isDir() ? sciezka : QFileInfo(sciezka).path()), przed);
}

void TestImportuj::nieczytelneZrodlo()
{
    Program program;
    TMainForm &mf = program.Start();
    // The one error must carry the path, so that the user can tell which source failed.
    const auto p = TImportWiszek::Importuj(mf, program.folder.Sciezka() + QStringLiteral("/brak"));
    QCOMPARE(p.Dodane, 0);
    QCOMPARE(p.Bledy.size(), 1);
    QVERIFY(p.Tekst().contains(QStringLiteral("/brak")));
    QVERIFY(Notatki().isEmpty());
}

// The list's button: a folder chosen in its dialog comes over, and its notes join the list.
void TestImportuj::zListyWiszek()
{
    const QString sciezka = cDane + QStringLiteral("xpad");
    const qsizetype ile = TImport::Czytaj(sciezka).Notatki.size();
    Program program;
    TMainForm &mf = program.Start();
    mf.PokazListe();
    QWidget *lista = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("ListaForm") && w->isVisible())
            lista = w;
    QVERIFY(lista);
    auto *przycisk = lista->findChild<QPushButton *>(QStringLiteral("bImportuj"));
    QVERIFY(przycisk && przycisk->isVisible());
    QTest::mouseClick(przycisk, Qt::LeftButton);
    QFileDialog *dialog = nullptr;
    // The assignment sits inside the condition, so the search is repeated on each try until the
    // dialog is shown.
    QTRY_VERIFY((dialog = lista->findChild<QFileDialog *>(QStringLiteral("dImportuj"))) && dialog->isVisible());
    QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
    dialog->selectFile(sciezka);
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call through
    // the base still runs the file dialog's own version.
    static_cast<QDialog *>(dialog)->accept();

    // Checked without waiting: the import is done by the time accept() returns, while the rows
    // below may follow later.
    QCOMPARE(Notatki().size(), ile);
    const QAbstractItemModel *wiersze = lista->findChild<QTreeView *>(QStringLiteral("tvWiszki"))->model();
    QTRY_COMPARE(wiersze->rowCount(), int(ile));
    // Chosen again: nothing comes twice.
    QTest::mouseClick(przycisk, Qt::LeftButton);
    // Looked up again, as the pointer from the first round may no longer be the dialog on screen.
    QTRY_VERIFY((dialog = lista->findChild<QFileDialog *>(QStringLiteral("dImportuj"))) && dialog->isVisible());
    dialog->selectFile(sciezka);
    static_cast<QDialog *>(dialog)->accept();
    QCOMPARE(Notatki().size(), ile);
}

QTEST_MAIN(TestImportuj)
#include "tst_importuj.moc"
