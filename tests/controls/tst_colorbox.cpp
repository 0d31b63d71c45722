// The colour list: names shown whole, a drop-down as wide as its names, framed swatches, the
// custom colour picked from the current one.

#include "TColor.h"
#include "TColorBox.h"
#include "SzerokoscPozycji.h"
#include "TFont.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QScreen>
#include <QtTest>

class TstColorBox : public QObject
{
    Q_OBJECT
private slots:
    // The box shows its value whole: the field is a swatch of the colour with the entire name
    // on it, in the box's own font where that fits, else condensed until it does.
    void kolorBoxNazwa_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("sciesniona");
        QTest::newRow("custom") << QStringLiteral("Niestandardowy...") << false;
        QTest::newRow("short") << QStringLiteral("Czarny") << false;
        QTest::newRow("long-system") << QStringLiteral("Podświetlenie przycisku") << true;
    }
    void kolorBoxNazwa()
    {
        QFETCH(QString, nazwa);
        QFETCH(bool, sciesniona);
        TColorBox cb;
        cb.setFont(TFont().doQFont());
        cb.resize(129, 22);
        cb.setCurrentIndex(cb.findText(nazwa));
        const QRect pole = cb.PoleKoloru();
        QVERIFY(QFontMetricsF(cb.CzcionkaNazwy()).horizontalAdvance(nazwa) <= pole.width() - 4);
        QCOMPARE(cb.CzcionkaNazwy() != cb.font(), sciesniona);
        // Condensed no further than the name needs: a step wider would not fit.
        if (sciesniona) {
            QFont szersza = cb.CzcionkaNazwy();
            szersza.setStretch(szersza.stretch() + 3);
            QVERIFY(QFontMetricsF(szersza).horizontalAdvance(nazwa) > pole.width() - 4);
        }
        const QImage obraz = cb.grab().toImage();
        QCOMPARE(QColor(obraz.pixel(pole.right() - 2, pole.top() + 1)).rgb(), Kolor::DoRGB(cb.Selected()).rgb());
    }

    // The drop-down is as wide as its widest name, even where that is wider than the box, and
    // stays on the screen at the screen's right edge.
    void kolorBoxListaSzeroka_data()
    {
        QTest::addColumn<bool>("przyKrawedzi");
        QTest::newRow("middle") << false;
        QTest::newRow("right-edge") << true;
    }
    void kolorBoxListaSzeroka()
    {
        QFETCH(bool, przyKrawedzi);
        TColorBox cb;
        cb.setFont(TFont().doQFont());
        cb.resize(129, 22);
        const QRect ekran = cb.screen()->availableGeometry();
        cb.move(przyKrawedzi ? ekran.right() - cb.width() : ekran.center().x(), ekran.top() + 100);
        cb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cb));
        cb.showPopup();
        QWidget *lista = cb.view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(lista));
        int najszersza = 0;
        for (int i = 0; i < cb.count(); ++i)
            najszersza = qMax(najszersza, SzerokoscPozycji(&cb, i));
        QVERIFY2(najszersza > cb.width(), qPrintable(QString::number(najszersza)));
        QVERIFY2(cb.view()->viewport()->width() >= najszersza,
                 qPrintable(QStringLiteral("%1 < %2").arg(cb.view()->viewport()->width()).arg(najszersza)));
        QVERIFY(ekran.contains(lista->geometry()));
        cb.hidePopup();
    }

    // The custom entry opens the colour dialog at the colour chosen so far; cancelled, the
    // choice stays.
    void kolorBoxWlasnyOdBiezacego_data()
    {
        QTest::addColumn<int>("wlasny");
        QTest::addColumn<QString>("wybrany");
        QTest::addColumn<int>("kolor");
        QTest::newRow("listed") << -1 << QStringLiteral("Czerwony") << int(Kolor::clRed);
        QTest::newRow("custom") << 0x123456 << QString() << 0x123456;
        QTest::newRow("listed-after-custom") << 0x123456 << QStringLiteral("Niebieski") << int(Kolor::clBlue);
    }
    void kolorBoxWlasnyOdBiezacego()
    {
        QFETCH(int, wlasny);
        QFETCH(QString, wybrany);
        QFETCH(int, kolor);
        TColorBox cb;
        if (wlasny >= 0)
            cb.SetSelected(TColor(wlasny));
        if (!wybrany.isEmpty()) {
            const int i = cb.findText(wybrany);
            cb.setCurrentIndex(i);
            emit cb.activated(i);
        }
        QColor wDialogu;
        QTimer czekaj;
        czekaj.setInterval(0);
        connect(&czekaj, &QTimer::timeout, this, [&] {
            if (auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
                czekaj.stop();
                wDialogu = d->currentColor();
                d->reject();
            }
        });
        czekaj.start();
        cb.setCurrentIndex(0);
        emit cb.activated(0);
        QCOMPARE(wDialogu.rgb(), Kolor::DoRGB(TColor(kolor)).rgb());
        QCOMPARE(cb.Selected(), TColor(kolor));
    }

    // Every swatch has a dark frame, so white is seen on a white list.
    void kolorBoxProbkaZRamka()
    {
        TColorBox cb;
        for (int i = 0; i < cb.count(); ++i) {
            const QImage p = cb.itemIcon(i).pixmap(16, 12).toImage();
            QCOMPARE(p.size(), QSize(16, 12));
            for (const QPoint &rog : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 11), QPoint(15, 11)})
                QCOMPARE(QColor(p.pixel(rog)).rgb(), QColor(64, 64, 64).rgb());
            QCOMPARE(QColor(p.pixel(8, 6)).rgb(), Kolor::DoRGB(TColor(cb.itemData(i).toInt())).rgb());
        }
    }
};

QTEST_MAIN(TstColorBox)
#include "tst_colorbox.moc"
