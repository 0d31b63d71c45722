#include "ProgramTestowy.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "ZegarTimerow.h"
#include "wk_Stos.h"
#include "wk_def.h"

#include <QTimer>
#include <QtTest>

namespace {
// Holds the real clock for about a millisecond: an action of a command that takes time.
void Praca()
{
    const qint64 start = ZegarTimerow::Teraz();
    while (ZegarTimerow::Teraz() - start < 1) {
    }
}

// A program with n notes, each read from a file of the folder.
TMainForm &ZNotatkami(Program &p, int n)
{
    for (int i = 0; i < n; ++i)
        p.folder.Utworz(QStringLiteral("%1.wk").arg(i, 4, 10, QLatin1Char('0')));
    return p.Start();
}

using TOkna = QList<TStos::TOkno>;
} // namespace

class TestPolecenia final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void doPodniesienia_data();
    void doPodniesienia();
    void porcjeOddajaPetli();
    void polecenieCzekaNaPoprzednie();
    void enumKonczyBiezace();
    void zamkniecieKonczyBiezaceIZapisujeKazda();

private:
    QTemporaryDir FDane;
};

void TestPolecenia::initTestCase()
{
    Konfig = new TKonfig();
    // Deleted notes would go to the trash of a data folder of the test's own.
    QVERIFY(FDane.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDane.path()));
}

void TestPolecenia::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TForm *> formy = TEkran::Forms();
    qDeleteAll(formy);
}

// Windows 1..9 are notes, 10..19 other programs' normal windows, 20.. their docks, 30.. a
// desktop.
void TestPolecenia::doPodniesienia_data()
{
    QTest::addColumn<QList<WId>>("stos");
    QTest::addColumn<TOkna>("okna");
    QTest::addColumn<bool>("dopisz");
    QTest::addColumn<QList<qsizetype>>("podniesione");
    const TOkna trzy{{1, 0}, {2, 0}, {3, 0}};
    QTest::newRow("in-order-on-top") << QList<WId>{10, 1, 2, 3} << trzy << false << QList<qsizetype>{};
    QTest::newRow("window-above-all") << QList<WId>{1, 2, 3, 10} << trzy << false << QList<qsizetype>{0, 1, 2};
    QTest::newRow("window-between") << QList<WId>{1, 10, 2, 3} << trzy << false << QList<qsizetype>{0, 1, 2};
    QTest::newRow("dock-and-desktop-ignored") << QList<WId>{30, 1, 2, 3, 20} << trzy << false << QList<qsizetype>{};
    QTest::newRow("second-below-first") << QList<WId>{2, 1, 3} << trzy << false << QList<qsizetype>{1, 2};
    QTest::newRow("last-at-bottom") << QList<WId>{3, 1, 2} << trzy << false << QList<qsizetype>{2};
    QTest::newRow("reversed") << QList<WId>{3, 2, 1} << trzy << false << QList<qsizetype>{1, 2};
    QTest::newRow("shown-just-now") << QList<WId>{10, 1} << trzy << true << QList<qsizetype>{};
    QTest::newRow("shown-under-active-window") << QList<WId>{10, 1} << trzy << false << QList<qsizetype>{1, 2};
    // A note on top is in a layer of its own: the others are in order under it.
    const TOkna zWierzchnia{{1, 0}, {2, 1}, {3, 0}};
    QTest::newRow("layers-in-order") << QList<WId>{1, 3, 20, 2} << zWierzchnia << false << QList<qsizetype>{};
    QTest::newRow("dock-over-top-note") << QList<WId>{1, 3, 2, 20} << zWierzchnia << false << QList<qsizetype>{1};
    QTest::newRow("window-over-normal-notes") << QList<WId>{1, 3, 10, 2} << zWierzchnia << false
                                              << QList<qsizetype>{0, 2};
}

void TestPolecenia::doPodniesienia()
{
    QFETCH(QList<WId>, stos);
    QFETCH(TOkna, okna);
    QFETCH(bool, dopisz);
    QFETCH(QList<qsizetype>, podniesione);
    const auto warstwa = [](WId w) { return w >= 30 ? -1 : w >= 20 ? 1 : 0; };
    QCOMPARE(TStos::DoPodniesienia(stos, okna, warstwa, dopisz), podniesione);

    // What the raises leave is what raising every note in turn leaves.
    const auto podnies = [&okna, &warstwa](QList<WId> s, const QList<qsizetype> &ktore) {
        for (qsizetype i : ktore) {
            s.removeOne(okna.at(i).Id);
            const int l = okna.at(i).Warstwa;
            qsizetype k = s.size();
            while (k > 0) {
                const WId w = s.at(k - 1);
                const auto n = std::find_if(okna.cbegin(), okna.cend(), [w](const TStos::TOkno &o) { return o.Id == w; });
                if ((n != okna.cend() ? n->Warstwa : warstwa(w)) <= l)
                    break;
                --k;
            }
            s.insert(k, okna.at(i).Id);
        }
        return s;
    };
    QList<WId> przed = stos;
    if (dopisz)
        for (const TStos::TOkno &o : okna)
            if (!przed.contains(o.Id))
                przed.append(o.Id);
    QList<qsizetype> wszystkie;
    for (qsizetype i = 0; i < okna.size(); ++i)
        wszystkie.append(i);
    QCOMPARE(podnies(przed, podniesione), podnies(przed, wszystkie));
}

// With the real clock a command of many notes works in slices: what was posted meanwhile
// runs before it ends, and the notes still see it in their order.
void TestPolecenia::porcjeOddajaPetli()
{
    QVERIFY(!ZegarTimerow::Reczny());
    Program p;
    TMainForm &mf = ZNotatkami(p, 200);
    const QList<TNotatkaForm *> notatki = Notatki();
    QCOMPARE(notatki.size(), 200);
    QList<TNotatkaForm *> odwiedzone;
    qsizetype wTrakcie = -1;
    QTimer::singleShot(0, [&] { wTrakcie = odwiedzone.size(); });
    mf.Wiszki_EnumPorcjami(
        [&](TNotatkaForm *nf, int) {
            Praca();
            odwiedzone.append(nf);
        },
        0);
    // The first slice runs at once and stops after about 50 ms.
    QVERIFY(!odwiedzone.isEmpty());
    QVERIFY(odwiedzone.size() < notatki.size());
    QTRY_COMPARE_WITH_TIMEOUT(odwiedzone.size(), notatki.size(), 60000);
    QVERIFY2(wTrakcie > 0 && wTrakcie < notatki.size(), qPrintable(QString::number(wTrakcie)));
    QCOMPARE(odwiedzone, notatki);
}

void TestPolecenia::polecenieCzekaNaPoprzednie()
{
    Program p;
    TMainForm &mf = ZNotatkami(p, 150);
    QStringList slad;
    mf.Wiszki_EnumPorcjami(
        [&](TNotatkaForm *, int Data) {
            Praca();
            slad.append(QString::number(Data));
        },
        1);
    mf.Wiszki_EnumPorcjami([&](TNotatkaForm *, int Data) { slad.append(QString::number(Data)); }, 2);
    QTRY_COMPARE_WITH_TIMEOUT(slad.size(), 300, 60000);
    QCOMPARE(slad, QStringList(150, QStringLiteral("1")) + QStringList(150, QStringLiteral("2")));
}

// A walk of every note at once (a change of settings, the end) waits for no turn: the
// command running finishes first.
void TestPolecenia::enumKonczyBiezace()
{
    Program p;
    TMainForm &mf = ZNotatkami(p, 150);
    QStringList slad;
    mf.Wiszki_EnumPorcjami(
        [&](TNotatkaForm *, int) {
            Praca();
            slad.append(QStringLiteral("1"));
        },
        0);
    QVERIFY(slad.size() < 150);
    mf.Wiszki_Enum([&](TNotatkaForm *, int) { slad.append(QStringLiteral("2")); }, 0);
    QCOMPARE(slad, QStringList(150, QStringLiteral("1")) + QStringList(150, QStringLiteral("2")));
}

void TestPolecenia::zamkniecieKonczyBiezaceIZapisujeKazda()
{
    Program p;
    TMainForm &mf = ZNotatkami(p, 150);
    int zwiniete = 0;
    mf.Wiszki_EnumPorcjami(
        [&](TNotatkaForm *nf, int) {
            Praca();
            Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("zwinięta"));
            ++zwiniete;
        },
        0);
    QVERIFY(zwiniete < 150);
    mf.ZamknijProgram();
    QCOMPARE(zwiniete, 150);
    QVERIFY(Notatki().isEmpty());
    QFile f(p.folder.Plik(QStringLiteral("0149.wk")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QVERIFY(QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData()), b.size() / 2)
                .contains(QStringLiteral("zwinięta")));
}

QTEST_MAIN(TestPolecenia)
#include "tst_polecenia.moc"
