// What a note does when its files changed on disk, decided from the note's and the disk's
// states alone: every way through the decision, and the files read only when it needs them.
#include "TUzgadnianie.h"

#include <QtTest>

using U = TUzgadnianie;
// The test table keeps its cells as meta-type values, so these enums are declared to Qt here, at
// namespace scope and ahead of the addColumn and QFETCH calls that use them.
Q_DECLARE_METATYPE(U::TOkazja)
Q_DECLARE_METATYPE(U::TDysk)
Q_DECLARE_METATYPE(U::TKoniec)
Q_DECLARE_METATYPE(U::TRuch)

class TstUzgadnianie final : public QObject
{
    Q_OBJECT

private slots:
    void decyzja_data()
    {
        QTest::addColumn<U::TOkazja>("okazja");
        QTest::addColumn<U::TDysk>("dysk");
        QTest::addColumn<bool>("zmiany");
        QTest::addColumn<bool>("edycja");
        QTest::addColumn<U::TKoniec>("koniec");
        // The answer the callback gives when asked. In rows where czytane is false it is never
        // asked, so the value there has no effect.
        QTest::addColumn<bool>("gotowe");
        QTest::addColumn<U::TRuch>("ruch");
        QTest::addColumn<bool>("czytane"); // whether the files were looked at
        // An unchanged disk settles the matter before typing or editing is considered, and without
        // reading the files.
        QTest::newRow("unchanged") << U::ozZapis << U::dkBezZmian << true << true << U::knNie << true << U::ruBezZmian << false;
        QTest::newRow("no-display-nothing-typed") << U::ozZapis << U::dkZmieniony << false << false << U::knBezEkranu << true << U::ruBezZapisu << false;
        // Typed text turns the same situation from not saving into splitting, and only then are
        // the files read.
        QTest::newRow("no-display-typed") << U::ozZapis << U::dkZmieniony << true << false << U::knBezEkranu << true << U::ruRozdziel << true;
        QTest::newRow("edited-folder-change") << U::ozFolder << U::dkZmieniony << true << true << U::knNie << true << U::ruBezZapisu << false;
        QTest::newRow("edited-save-nothing-typed") << U::ozZapis << U::dkZmieniony << false << true << U::knNie << true << U::ruBezZapisu << false;
        QTest::newRow("edited-save-typed") << U::ozZapis << U::dkZmieniony << true << true << U::knNie << true << U::ruRozdziel << true;
        // Closing does not wait for editing to end: with nothing typed the disk's version is read,
        // where a plain save or a folder change would leave the note as it is.
        QTest::newRow("edited-close-nothing-typed") << U::ozZamkniecie << U::dkZmieniony << false << true << U::knZamkniecie << true << U::ruCzytaj << true;
        // With the files gone there is nothing to read, so typed text alone decides between
        // writing them anew and treating the note as deleted.
        QTest::newRow("deleted-typed") << U::ozFolder << U::dkUsuniety << true << false << U::knNie << true << U::ruZapiszOdNowa << false;
        QTest::newRow("deleted") << U::ozFolder << U::dkUsuniety << false << false << U::knNie << true << U::ruUsunieta << false;
        QTest::newRow("changed-typed") << U::ozFolder << U::dkZmieniony << true << false << U::knNie << true << U::ruRozdziel << true;
        // The same half-written files lead to three results by occasion: closing cannot wait and
        // splits, a folder change waits, and a save holds back from writing.
        QTest::newRow("changed-not-whole-at-close") << U::ozZamkniecie << U::dkZmieniony << false << false << U::knZamkniecie << false << U::ruRozdziel << true;
        QTest::newRow("changed-not-whole-folder") << U::ozFolder << U::dkZmieniony << false << false << U::knNie << false << U::ruCzekaj << true;
        QTest::newRow("changed-not-whole-save") << U::ozZapis << U::dkZmieniony << false << false << U::knNie << false << U::ruBezZapisu << true;
        QTest::newRow("changed-whole") << U::ozFolder << U::dkZmieniony << false << false << U::knNie << true << U::ruCzytaj << true;
    }
    void decyzja()
    {
        QFETCH(U::TOkazja, okazja);
        QFETCH(U::TDysk, dysk);
        QFETCH(bool, zmiany);
        QFETCH(bool, edycja);
        QFETCH(U::TKoniec, koniec);
        QFETCH(bool, gotowe);
        QFETCH(U::TRuch, ruch);
        QFETCH(bool, czytane);
        int spojrzenia = 0;
        QCOMPARE(U::Decyduj(okazja, dysk, zmiany, edycja, koniec,
                            [&] {
                                ++spojrzenia;
                                return gotowe;
                            }),
                 ruch);
        // Checked after the decision has returned. Exactly one look is allowed, so asking twice
        // fails a row just as not asking does.
        QCOMPARE(spojrzenia, czytane ? 1 : 0);
    }
};

// The decision works on plain values, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TstUzgadnianie)
#include "tst_uzgadnianie.moc"
