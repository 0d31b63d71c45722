#include "TColor.h"
#include "TFont.h"
#include "Zegar.h"

#include <QtTest>

class TstPlatform : public QObject
{
    Q_OBJECT
private slots:
    void kolorDoRGB_data()
    {
        QTest::addColumn<TColor>("kolor");
        QTest::addColumn<QColor>("rgb");
        QTest::newRow("orange") << TColor(33023) << QColor(255, 128, 0);
        QTest::newRow("grey") << TColor(8421504) << QColor(128, 128, 128);
        QTest::newRow("maroon") << Kolor::clMaroon << QColor(128, 0, 0);
        QTest::newRow("navy") << Kolor::clNavy << QColor(0, 0, 128);
    }
    void kolorDoRGB()
    {
        QFETCH(TColor, kolor);
        QFETCH(QColor, rgb);
        QCOMPARE(Kolor::DoRGB(kolor), rgb);
        QCOMPARE(Kolor::ZRGB(rgb), kolor);
    }
    void kolorSystemowyZPalety()
    {
        QVERIFY(Kolor::JestSystemowy(Kolor::clBtnFace));
        QCOMPARE(Kolor::DoRGB(Kolor::clBtnFace), QGuiApplication::palette().color(QPalette::Button));
        QCOMPARE(Kolor::DoRGB(Kolor::clWindow), QGuiApplication::palette().color(QPalette::Base));
    }
    void fontOsiemPunktowToJedenasciePikseli()
    {
        TFont f;
        f.ustaw(TFont::fsBold, true);
        QCOMPARE(f.pikseli(), 11);
        const QFont q = f.doQFont();
        QCOMPARE(q.pixelSize(), 11);
        QVERIFY(q.bold());
        QVERIFY(!q.italic());
        f.ustaw(TFont::fsBold, false);
        QCOMPARE(f.Style, 0);
    }
    void zegar_data()
    {
        QTest::addColumn<QDateTime>("dt");
        QTest::addColumn<double>("dni");
        QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("noon") << QDateTime(QDate(1900, 1, 1), QTime(12, 0)) << 2.5;
        QTest::newRow("2026") << QDateTime(QDate(2026, 12, 15), QTime(18, 0)) << 46371.75;
    }
    void zegar()
    {
        QFETCH(QDateTime, dt);
        QFETCH(double, dni);
        QCOMPARE(Zegar::ZDateTime(dt), dni);
        QCOMPARE(Zegar::DoDateTime(dni), dt);
    }
    void zegarUstawionyRecznie()
    {
        Zegar::UstawTeraz(1234.5);
        QCOMPARE(Zegar::Teraz(), 1234.5);
        Zegar::UstawTeraz(std::nullopt);
        QVERIFY(Zegar::Teraz() > 40000);
    }
};

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
