/*
 * Checks the about window against program files built on the spot: a version block is wrapped in a
 * small ELF file, written to a temporary folder and given to the form by path. Other tests build
 * the form without a path and look at its links, colours, text layout and keys. Opened links are
 * caught by a URL handler that is set before the first test and collects them in FOtwarte, a list
 * the tests share.
 */
#include "PlikElf.h"
#include "TBlokWersji.h"
#include "ZasobWersji.h"
#include "wk_AboutForm.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TstAboutForm : public QObject
{
    Q_OBJECT

    QTemporaryDir FKatalog;
    QList<QUrl> FOtwarte;

    // Every call writes the same file name, so a later call replaces the earlier program. A
    // failure ends the run through qFatal, as QVERIFY returns no value and cannot stand in a
    // function that gives a QString.
    QString program(const QByteArray &tresc)
    {
        const QString p = FKatalog.filePath(QStringLiteral("wiszka"));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size())
            qFatal("cannot write %s", qPrintable(p));
        return p;
    }

public slots:
    // Kept out of the private slots, which QtTest would run as tests; the URL handlers call it by
    // its name.
    void otworz(const QUrl &url) { FOtwarte.append(url); }

private slots:
    void cleanupTestCase()
    {
        // The handlers are process-wide and point at this object, so they go before it does.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    void initTestCase()
    {
        // Links land here instead of in a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "otworz");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "otworz");
    }

    void wersja()
    {
        TBlokWersji b;
        // The high half-pair carries 3 and 1, the low one 0 and 12, which the label shows as
        // v3.1.0.12.
        b.Stale.FileVersionMS = TBlokWersji::Polowa(3, 1);
        b.Stale.FileVersionLS = TBlokWersji::Polowa(0, 12);
        TAboutForm f(QIcon(), program(PlikElf::zSekcja(ZasobWersji::NazwaSekcji, b.Zbuduj())));
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("O programie"));
        QCOMPARE(f.size(), QSize(221, 193));
        QCOMPARE(f.LabelNazwa->text(), QStringLiteral("Wiszka"));
        QCOMPARE(f.LabelWersja->text(), QStringLiteral("v3.1.0.12"));
        QVERIFY(!f.Label4->text().isEmpty());
    }

    void bezWersji()
    {
        // A file with no version block leaves the version label empty, while the window still
        // opens and keeps its name.
        TAboutForm f(QIcon(), program("not a program"));
        f.show();
        QVERIFY(f.isVisible());
        QCOMPARE(f.LabelWersja->text(), QString());
        QCOMPARE(f.LabelNazwa->text(), QStringLiteral("Wiszka"));
    }

    void escape_data()
    {
        QTest::addColumn<QString>("kontrolka");
        QTest::newRow("form") << QString();
        QTest::newRow("panel") << QStringLiteral("Panel1");
        QTest::newRow("web link") << QStringLiteral("Label2");
    }
    void escape()
    {
        QFETCH(QString, kontrolka);
        TAboutForm f{QIcon()};
        // findChild looks widgets up by object name, so the names used in the data rows are set
        // here.
        f.Panel1->setObjectName(QStringLiteral("Panel1"));
        f.Label2->setObjectName(QStringLiteral("Label2"));
        f.show();
        QWidget *cel = kontrolka.isEmpty() ? static_cast<QWidget *>(&f) : f.findChild<QWidget *>(kontrolka);
        QVERIFY(cel);
        // An ordinary key must leave the window open; otherwise the Escape check would also pass
        // for a form that any key closes.
        QTest::keyClick(cel, Qt::Key_A);
        QVERIFY(f.isVisible());
        QTest::keyClick(cel, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    // Built with the default settings: the author is the team, the web link opens the
    // program's own description from disk, and there is no mail link.
    void linki()
    {
        TAboutForm f{QIcon()};
        f.show();
        QVERIFY(f.Label2->isVisible());
        QVERIFY(f.AdresStrony().isLocalFile());
        QVERIFY(QFileInfo(f.AdresStrony().toLocalFile()).isFile());
        QVERIFY(!f.Label3->isVisible());
        QVERIFY(f.AdresPoczty().isEmpty());
        // Clears what earlier tests opened, so the comparison proves that one click opens exactly
        // one address.
        FOtwarte.clear();
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        QCOMPARE(FOtwarte, QList<QUrl>{f.AdresStrony()});
    }

    // The link is navy and underlined: a whole row of navy pixels, and nothing bluer.
    void linkGranatowy()
    {
        TAboutForm f{QIcon()};
        f.show();
        const QImage obraz = f.Label2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int najdluzszy = 0;
        int niebieskie = 0;
        for (int y = 0; y < obraz.height(); ++y) {
            // Counts navy pixels across the row, adjacent or not; the underline is what brings one
            // row to 20 or more.
            int wRzedzie = 0;
            for (int x = 0; x < obraz.width(); ++x) {
                const QColor c = obraz.pixelColor(x, y);
                if (c == QColor(0, 0, 128))
                    ++wRzedzie;
                // Blue blended into the grey keeps its blue near 255; navy keeps it below 160.
                if (c.blue() > 200 && c.red() < 64 && c.green() < 64)
                    ++niebieskie;
            }
            najdluzszy = qMax(najdluzszy, wRzedzie);
        }
        QCOMPARE(niebieskie, 0);
        QVERIFY2(najdluzszy >= 20, qPrintable(QString::number(najdluzszy)));
    }

    // The lower part carries the licence notice, whole within its place.
    void licencja()
    {
        TAboutForm f{QIcon()};
        f.show();
        QVERIFY(f.Label1->text().contains(QStringLiteral("MIT")));
        QVERIFY(f.Label1->isVisible());
        // Lays the text out again in the label's own area; text that needs more room gives a
        // larger rectangle and fails the check below.
        const QRect tekst = f.Label1->fontMetrics().boundingRect(f.Label1->contentsRect(),
                                                                 Qt::TextWordWrap | Qt::AlignCenter, f.Label1->text());
        QVERIFY(f.Label1->contentsRect().contains(tekst));
    }
};

QTEST_MAIN(TstAboutForm)
#include "tst_aboutform.moc"
