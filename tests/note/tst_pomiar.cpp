#include "TPomiarTresci.h"

#include <QFontMetrics>
#include <QtTest>

// The body measured line by line, keeping what a keystroke did not change, must give what
// measuring the whole text gives: the widest line, and the height wrapped at a width.
class TstPomiar : public QObject
{
    Q_OBJECT

    static constexpr int flagi = Qt::TextShowMnemonic | Qt::TextExpandTabs;

private slots:
    void jakCalyTekst_data()
    {
        const QString dluga = QStringLiteral("zakupy mleko chleb masło ser ").repeated(6);
        QTest::addColumn<QFont>("czcionka");
        QTest::addColumn<QStringList>("kolejne"); // the texts in turn, as typing leaves them
        const QStringList pisanie{"", "a", "ab", "ab\n", "ab\n\n", "ab\n\nc", "ab\nx\nc", "ab\nx y z\nc",
                                  "ab\nx y z " + dluga + "\nc", "ab\nc", "c", "\n\n", ""};
        const QStringList znaki{"&", "&&x", "x&\ny", "\tkolumna\t2\n\t\tdalej", "a\tb\n" + dluga + "\t&c",
                                dluga + "\n" + dluga, dluga + "\n" + dluga + "!", "!" + dluga + "\n" + dluga};
        // Fonts missing on a machine fall back to one that is there; the rows still hold.
        const QList<std::pair<const char *, QFont>> czcionki{
            {"dejavu 8", QFont(QStringLiteral("DejaVu Sans"), 8)},
            {"liberation 9, negative leading", QFont(QStringLiteral("Liberation Sans"), 9)},
            {"noto 7, fractional height", QFont(QStringLiteral("Noto Sans"), 7)},
            {"serif 13 bold", QFont(QStringLiteral("DejaVu Serif"), 13, QFont::Bold)},
        };
        for (const auto &[nazwa, f] : czcionki) {
            QTest::addRow("typing, %s", nazwa) << f << pisanie;
            QTest::addRow("marks, tabs, long lines, %s", nazwa) << f << znaki;
        }
    }
    void jakCalyTekst()
    {
        QFETCH(QFont, czcionka);
        QFETCH(QStringList, kolejne);
        const QFontMetrics fm(czcionka);
        TPomiarTresci pomiar;
        for (const QString &tekst : kolejne) {
            QCOMPARE(pomiar.Szerokosc(czcionka, tekst), fm.boundingRect(QRect(), flagi, tekst).width());
            for (int zawijanie : {40, 123, 2000, 40})
                QVERIFY2(pomiar.Wysokosc(zawijanie)
                             == fm.boundingRect(QRect(0, 0, zawijanie, 0), flagi | Qt::TextWordWrap, tekst).height(),
                         qPrintable(QStringLiteral("%1 at %2").arg(tekst.left(20)).arg(zawijanie)));
        }
    }
    void zmianaCzcionkiMierzyOdNowa()
    {
        const QString tekst = QStringLiteral("pierwsza linia\ndruga, dłuższa linia\ntrzecia");
        const QFont mala(QStringLiteral("DejaVu Sans"), 8);
        const QFont duza(QStringLiteral("DejaVu Sans"), 16);
        TPomiarTresci pomiar;
        pomiar.Szerokosc(mala, tekst);
        pomiar.Wysokosc(60);
        QCOMPARE(pomiar.Szerokosc(duza, tekst), QFontMetrics(duza).boundingRect(QRect(), flagi, tekst).width());
        QCOMPARE(pomiar.Wysokosc(60),
                 QFontMetrics(duza).boundingRect(QRect(0, 0, 60, 0), flagi | Qt::TextWordWrap, tekst).height());
    }
};

QTEST_MAIN(TstPomiar)
#include "tst_pomiar.moc"
