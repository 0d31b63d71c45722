// The plural forms of each language, as the tray icon's hint counts the notes.
#include "Tlumaczenie.h"
#include "wk_MainForm.h"

#include <QtTest>

class TestLiczebniki final : public QObject
{
    Q_OBJECT
private slots:
    void podpowiedzZasobnika_data();
    void podpowiedzZasobnika();
};

void TestLiczebniki::podpowiedzZasobnika_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<int>("wiszek");
    QTest::addColumn<int>("ukrytych");
    QTest::addColumn<QString>("druga");
    // The numbers cover the Polish rule: 1 has its own form, 2 and 22 share another, and 0, 5, 12,
    // 21 and 25 take the third. So 12 does not follow 2, nor 21 follow 1. English sets only 1
    // apart.
    const struct {
        int n;
        const char *pl;
        const char *en;
    } liczby[] = {{0, "0 wiszek", "0 notes"},      {1, "1 wiszka", "1 note"},       {2, "2 wiszki", "2 notes"},
                  {5, "5 wiszek", "5 notes"},      {12, "12 wiszek", "12 notes"},   {21, "21 wiszek", "21 notes"},
                  {22, "22 wiszki", "22 notes"},   {25, "25 wiszek", "25 notes"}};
    // With nothing hidden the expected text ends after the first count, without a "0 hidden" part.
    for (const auto &l : liczby) {
        QTest::addRow("pl-%d", l.n) << "pl" << l.n << 0 << QString::fromUtf8(l.pl);
        QTest::addRow("en-%d", l.n) << "en" << l.n << 0 << QString::fromUtf8(l.en);
    }
    // The total stays at 25, so only the second count changes the wording: ukryta, ukryte or
    // ukrytych in Polish, always "hidden" in English.
    const struct {
        int n;
        const char *pl;
        const char *en;
    } ukryte[] = {{1, "25 wiszek, 1 ukryta", "25 notes, 1 hidden"},    {2, "25 wiszek, 2 ukryte", "25 notes, 2 hidden"},
                  {5, "25 wiszek, 5 ukrytych", "25 notes, 5 hidden"},  {12, "25 wiszek, 12 ukrytych", "25 notes, 12 hidden"},
                  {21, "25 wiszek, 21 ukrytych", "25 notes, 21 hidden"}, {22, "25 wiszek, 22 ukryte", "25 notes, 22 hidden"},
                  {25, "25 wiszek, 25 ukrytych", "25 notes, 25 hidden"}};
    for (const auto &u : ukryte) {
        QTest::addRow("pl-25-hidden-%d", u.n) << "pl" << 25 << u.n << QString::fromUtf8(u.pl);
        QTest::addRow("en-25-hidden-%d", u.n) << "en" << 25 << u.n << QString::fromUtf8(u.en);
    }
}

// The tray icon's hint counts in each language's plural forms.
void TestLiczebniki::podpowiedzZasobnika()
{
    QFETCH(QString, jezyk);
    QFETCH(int, wiszek);
    QFETCH(int, ukrytych);
    QFETCH(QString, druga);
    // Must be a named object: the translation holds for its lifetime, and the hint is built while
    // it lives.
    Tlumaczenie t(jezyk);
    QCOMPARE(TMainForm::PodpowiedzZasobnika(wiszek, ukrytych), QStringLiteral("Wiszka\n") + druga);
}

QTEST_MAIN(TestLiczebniki)
#include "tst_liczebniki.moc"
