// The colour list: names cut only before an ellipsis, framed swatches.

#include "TColor.h"
#include "TColorBox.h"
#include "TFont.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

class TstColorBox : public QObject
{
    Q_OBJECT
private slots:
    // A colour's name is shown whole where it fits, else cut before an ellipsis; no letter is
    // cut through at the box's edge.
    void kolorBoxNazwa_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("custom") << QStringLiteral("Niestandardowy...");
        QTest::newRow("short") << QStringLiteral("Czarny");
        QTest::newRow("long-system") << QStringLiteral("Podświetlenie przycisku");
    }
    void kolorBoxNazwa()
    {
        QFETCH(QString, nazwa);
        TColorBox cb;
        cb.setFont(TFont().doQFont());
        cb.resize(129, 22);
        cb.setCurrentIndex(cb.findText(nazwa));
        const QString widoczny = cb.TekstPola();
        QVERIFY(widoczny == nazwa
                || (widoczny.endsWith(QChar(0x2026)) && nazwa.startsWith(widoczny.chopped(1))));
        QStyleOptionComboBox opt;
        opt.initFrom(&cb);
        opt.currentIcon = cb.itemIcon(cb.currentIndex());
        opt.iconSize = cb.iconSize();
        const QRect pole = cb.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &cb);
        QVERIFY(cb.fontMetrics().horizontalAdvance(widoczny) <= pole.width() - cb.iconSize().width() - 6);
        // On screen: no ink in the field's last column, where a cut letter would end.
        const QImage obraz = cb.grab().toImage();
        const int x = pole.right();
        for (int y = pole.top(); y <= pole.bottom(); ++y)
            QVERIFY2(qGray(obraz.pixel(x, y)) > 128, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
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
