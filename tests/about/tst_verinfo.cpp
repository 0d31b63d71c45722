/*
 * Checks the reading of version information at two levels. TVerInfoRes takes a block's bytes
 * directly, or a file's path, and throws when something is lacking; CzytajWersjePliku and
 * WersjaProgramu take a path and report failure by false or an empty text. The tests build a block
 * with TBlokWersji, change the fields in question, and either pass its bytes on or wrap them in an
 * ELF file in a temporary folder. The last test damages blocks and files byte by byte to see that
 * reading still ends in an orderly way.
 */
#include "PlikElf.h"
#include "TBlokWersji.h"
#include "VerInfo.h"
#include "ZasobWersji.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The first two parts go into the high field and the last two into the low one: 3, 1, 0, 12 reads
// back as 3.1.0.12. The strings hold Polish letters, so a wrong text encoding shows in the
// comparisons.
TBlokWersji blok(quint16 a, quint16 b, quint16 c, quint16 d)
{
    TBlokWersji w;
    w.Stale.FileVersionMS = TBlokWersji::Polowa(a, b);
    w.Stale.FileVersionLS = TBlokWersji::Polowa(c, d);
    w.Napisy = {{QStringLiteral("CompanyName"), QStringLiteral("Zespół")},
                {QStringLiteral("ProductName"), QStringLiteral("Wiszka")},
                {QStringLiteral("Comments"), QStringLiteral("zażółć")}};
    return w;
}
} // namespace

class TstVerInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir FKatalog;
    // An ELF file holding the block in the program's section.
    QString plik(const QByteArray &b, const char *nazwa = "program")
    {
        // With the default name each call overwrites the previous file, so a path returned earlier
        // then leads to the new contents.
        const QString p = FKatalog.filePath(QString::fromLatin1(nazwa));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
            qFatal("cannot write %s", qPrintable(p));
        return p;
    }
    QString elf(const TBlokWersji &w, const char *nazwa = "program")
    {
        return plik(PlikElf::zSekcja(ZasobWersji::NazwaSekcji, w.Zbuduj()), nazwa);
    }

private slots:
    void wersja_data()
    {
        QTest::addColumn<QList<int>>("czesci");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("3.1.0.12") << QList<int>{3, 1, 0, 12} << QStringLiteral("3.1.0.12");
        // 65535 is the largest value a 16-bit part can hold, placed at both ends to show that no
        // part spills into its neighbour.
        QTest::newRow("largest parts") << QList<int>{65535, 0, 1, 65535} << QStringLiteral("65535.0.1.65535");
        QTest::newRow("zero") << QList<int>{0, 0, 0, 0} << QStringLiteral("0.0.0.0");
    }
    void wersja()
    {
        QFETCH(QList<int>, czesci);
        QFETCH(QString, tekst);
        TBlokWersji w = blok(quint16(czesci[0]), quint16(czesci[1]), quint16(czesci[2]), quint16(czesci[3]));
        // The product version differs from the file version in all four parts, so a reader that
        // mixed up the two would be caught.
        w.Stale.ProductVersionMS = TBlokWersji::Polowa(9, 8);
        w.Stale.ProductVersionLS = TBlokWersji::Polowa(7, 6);
        const QString p = elf(w);
        TUT_WersjaPliku r;
        QVERIFY(CzytajWersjePliku(p, r));
        QCOMPARE(r.FileVersion, tekst);
        QCOMPARE(r.ProductVersion, QStringLiteral("9.8.7.6"));
        QCOMPARE(r.Ver.Major, quint16(czesci[0]));
        QCOMPARE(r.Ver.Minor, quint16(czesci[1]));
        QCOMPARE(r.Ver.Release, quint16(czesci[2]));
        QCOMPARE(r.Ver.Build, quint16(czesci[3]));
        // The first argument adds the leading v; the digits are the same either way.
        QCOMPARE(WersjaProgramu(true, p), QLatin1Char('v') + tekst);
        QCOMPARE(WersjaProgramu(false, p), tekst);
    }

    void znaczniki_data()
    {
        QTest::addColumn<quint32>("maska");
        QTest::addColumn<quint32>("flagi");
        QTest::addColumn<QString>("znaczniki");
        // A flag counts when its bit is also in the mask: 0x3F with 0x03 leaves 0x03, which gives
        // two names.
        QTest::newRow("pre-release and debug") << 0x3Fu << 0x03u << QStringLiteral("Pre-release, Wersja testowa");
        QTest::newRow("patched only") << 0x3Fu << 0x04u << QString();
        // The bit 0x08 is set but the mask is zero, so nothing is left to name.
        QTest::newRow("masked out") << 0x00u << 0x08u << QString();
        // Six bits are set but four names come out: 0x03 and 0x28 give two each, while 0x04 and
        // 0x10 have no text. The names from 0x28 stand between the two from 0x03, so the order is
        // fixed by the reader and does not follow the bits' values.
        QTest::newRow("all, in their order") << 0x3Fu << 0x3Fu
                                             << QStringLiteral("Pre-release, Wersja prywatna, Wersja specjalna, Wersja testowa");
        // Here the mask does the choosing: 0x28 and 0x3F leave 0x28, that is the bits 0x08 and
        // 0x20.
        QTest::newRow("mask picks") << 0x28u << 0x3Fu << QStringLiteral("Wersja prywatna, Wersja specjalna");
    }
    void znaczniki()
    {
        QFETCH(quint32, maska);
        QFETCH(quint32, flagi);
        QFETCH(QString, znaczniki);
        TBlokWersji w = blok(1, 0, 0, 0);
        w.Stale.FileFlagsMask = maska;
        w.Stale.FileFlags = flagi;
        TUT_WersjaPliku r;
        QVERIFY(CzytajWersjePliku(elf(w), r));
        QCOMPARE(r.Znaczniki, znaczniki);
    }

    void system_data()
    {
        QTest::addColumn<quint32>("os");
        QTest::addColumn<QString>("tekst");
        // The value is matched whole, not by its halves: 0x00040000 and 0x00000001 are both known,
        // yet 0x00040001 is an unknown platform.
        const std::pair<quint32, const char *> tabela[] = {
            {0x00000001, "Przeznaczony dla 16-bitowych Windows"},
            {0x00000002, "Przeznaczony dla 16-bit Protected Mode"},
            {0x00000003, "Przeznaczony dla 32-bit Protected Mode"},
            {0x00000004, "Przeznaczony dla 32-bitowych Windows"},
            {0x00010000, "Przeznaczony dla MS-DOS"},
            {0x00010001, "Aplikacja DOSowa 16-bitowych Windows"},
            {0x00010004, "Aplikacja DOSowa Win32 API"},
            {0x00020000, "Przeznaczony dla 16-bitowego OS/2"},
            {0x00020002, "Przeznaczona dla 16-bit Protected Mode na 16-bitowym OS/2"},
            {0x00030000, "Przeznaczony dla 32-bitowego OS/2"},
            {0x00030003, "Przeznaczona dla 32-bit Protected Mode na 32-bitowym OS/2"},
            {0x00040000, "Przeznaczony dla Windows NT"},
            {0x00040004, "Przeznaczona dla Win32 API w Windows NT"},
            {0x00000000, "Nieznana platforma systemowa"},
            {0x00040001, "Nieznana platforma systemowa"},
        };
        // The rows are named by the value in eight hexadecimal digits, so a failure shows which
        // one it was.
        for (const auto &[os, tekst] : tabela)
            QTest::addRow("%08x", os) << os << QString::fromUtf8(tekst);
    }
    void system()
    {
        QFETCH(quint32, os);
        QFETCH(QString, tekst);
        TBlokWersji w = blok(1, 0, 0, 0);
        w.Stale.FileOS = os;
        // The block's bytes go straight to the reader, so no file is written for this test.
        QCOMPARE(TVerInfoRes(QStringLiteral("x"), w.Zbuduj()).FileOS(), tekst);
    }

    void klucze_data()
    {
        QTest::addColumn<quint16>("jezyk");
        QTest::addColumn<quint16>("strona");
        // The code page is a plain number: 0x04E2 is 1250. The strings must be found under
        // whichever language and code page the block declares, so both rows expect the same texts.
        QTest::newRow("Polish, 1250") << quint16(0x0415) << quint16(0x04E2);
        QTest::newRow("English, Unicode") << quint16(0x0409) << quint16(0x04B0);
    }
    void klucze()
    {
        QFETCH(quint16, jezyk);
        QFETCH(quint16, strona);
        TBlokWersji w = blok(1, 2, 3, 4);
        w.Jezyk = jezyk;
        w.StronaKodowa = strona;
        w.Napisy.append({QStringLiteral("Wlasny"), QStringLiteral("tekst")});
        const TVerInfoRes v(QStringLiteral("x"), w.Zbuduj());
        QCOMPARE(v.GetPreDefKeyString(viCompanyName), QStringLiteral("Zespół"));
        QCOMPARE(v.GetPreDefKeyString(viProductName), QStringLiteral("Wiszka"));
        QCOMPARE(v.GetPreDefKeyString(viComments), QStringLiteral("zażółć"));
        // A key the block lacks gives an empty text and no exception.
        QCOMPARE(v.GetPreDefKeyString(viLegalTrademarks), QString());
        // Stored as "Wlasny" and asked for in capitals: the look-up ignores letter case.
        QCOMPARE(v.GetUserDefKeyString(QStringLiteral("WLASNY")), QStringLiteral("tekst"));
        QCOMPARE(v.GetUserDefKeyString(QStringLiteral("Brak")), QString());
    }

    // The string table's FileVersion is not what the version fields show.
    void wersjaZeStalych()
    {
        TBlokWersji w = blok(2, 0, 0, 1);
        w.Napisy.append({QStringLiteral("FileVersion"), QStringLiteral("9.9")});
        TUT_WersjaPliku r;
        QVERIFY(CzytajWersjePliku(elf(w), r));
        QCOMPARE(r.FileVersion, QStringLiteral("2.0.0.1"));
        // The company name does come from the string table, so the table was read and its
        // FileVersion was passed over.
        QCOMPARE(r.CompanyName, QStringLiteral("Zespół"));
    }

    void bledy_data()
    {
        QTest::addColumn<bool>("tlumaczenie");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<QString>("komunikat");
        // Each row leaves out exactly one part, so the expected exception type follows from the
        // row.
        QTest::newRow("no translation") << false << true << QStringLiteral("Brak informacji o wersji językowej.");
        QTest::newRow("no fixed info") << true << false << QStringLiteral("Brak informacji \"Fixed File Info\"");
    }
    void bledy()
    {
        QFETCH(bool, tlumaczenie);
        QFETCH(bool, stale);
        QFETCH(QString, komunikat);
        TBlokWersji w = blok(1, 0, 0, 0);
        w.ZTlumaczeniem = tlumaczenie;
        w.ZeStalymi = stale;
        // The type of the exception is checked along with its text. If the error for missing fixed
        // information came as an EVerInfoError, the first handler would take it and fail, because
        // tlumaczenie is true in that row.
        try {
            TVerInfoRes(QStringLiteral("x"), w.Zbuduj());
            QFAIL("no error");
        } catch (const EVerInfoError &e) {
            QVERIFY(!tlumaczenie);
            QCOMPARE(QString::fromStdString(e.what()), komunikat);
        } catch (const eNoFixeVerInfo &e) {
            QVERIFY(!stale);
            QCOMPARE(QString::fromStdString(e.what()), komunikat);
        }
        TUT_WersjaPliku r;
        // The old text must be gone after the failed read: the file exists, so the record is
        // cleared even though nothing replaces it. Compare brakPliku, where the record stays as it
        // was.
        r.Comments = QStringLiteral("stare");
        QVERIFY(!CzytajWersjePliku(elf(w), r));
        QCOMPARE(r.Comments, QString());
        QCOMPARE(WersjaProgramu(true, elf(w)), QString());
    }

    void bezBloku_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::newRow("text file") << QByteArray("no ELF here\n");
        QTest::newRow("empty file") << QByteArray();
        // A whole valid block under another section name must not be found, which shows that the
        // section is chosen by name and not by its contents.
        QTest::newRow("ELF without the section") << PlikElf::zSekcja(".data", TBlokWersji().Zbuduj());
        QTest::newRow("empty section") << PlikElf::zSekcja(ZasobWersji::NazwaSekcji, QByteArray());
    }
    void bezBloku()
    {
        QFETCH(QByteArray, tresc);
        const QString p = plik(tresc);
        // All four contents raise the same exception type, whether the file is no ELF at all,
        // lacks the section or has it empty.
        QVERIFY_THROWS_EXCEPTION(ENoVerInfoError, TVerInfoRes{p});
        TUT_WersjaPliku r;
        r.ProductName = QStringLiteral("stare");
        // A text and a number are both filled beforehand, to show that the clearing covers the
        // numeric parts too.
        r.Ver.Major = 7;
        QVERIFY(!CzytajWersjePliku(p, r));
        QCOMPARE(r.ProductName, QString());
        QCOMPARE(r.Ver.Major, quint16(0));
        QCOMPARE(WersjaProgramu(true, p), QString());
    }

    void brakPliku()
    {
        TUT_WersjaPliku r;
        r.ProductName = QStringLiteral("stare");
        QVERIFY(!CzytajWersjePliku(FKatalog.filePath(QStringLiteral("nie-ma")), r));
        // A file that does not exist leaves the caller's record untouched, unlike a file that
        // exists but holds no block.
        QCOMPARE(r.ProductName, QStringLiteral("stare"));
        QCOMPARE(WersjaProgramu(true, FKatalog.filePath(QStringLiteral("nie-ma"))), QString());
    }

    // This test program carries the build's block, as every program of the project does.
    void wlasnaWersja()
    {
        // Without a path the running program's own file is read. WISZKA_WERSJA has to be a string
        // literal, since it is joined to the "v" at compile time.
        QCOMPARE(WersjaProgramu(true), QStringLiteral("v" WISZKA_WERSJA));
        TUT_WersjaPliku r;
        QVERIFY(CzytajWersjePliku(QCoreApplication::applicationFilePath(), r));
        QCOMPARE(r.ProductName, QStringLiteral("Wiszka"));
        QCOMPARE(r.ProductVersion, QStringLiteral(WISZKA_WERSJA));
        QVERIFY(!r.CompanyName.isEmpty());
    }

    // Every cut of a block or of its file, and every byte changed, reads as a result.
    void uszkodzone()
    {
        const QByteArray b = blok(3, 1, 0, 12).Zbuduj();
        int dobre = 0;
        // The loop includes n equal to the full size, and that is the one length counted in dobre.
        // Any shorter block has to raise something derived from std::exception; another type would
        // escape and fail the test.
        for (qsizetype n = 0; n <= b.size(); ++n) {
            try {
                const TVerInfoRes v(QStringLiteral("x"), b.left(n));
                v.GetPreDefKeyString(viComments);
                ++dobre;
            } catch (const std::exception &) {
            }
        }
        QCOMPARE(dobre, 1); // only the whole block
        for (qsizetype i = 0; i < b.size(); ++i) {
            QByteArray z = b;
            // Turns over all eight bits of one byte. The outcome is left open, a text or an
            // exception, since many bytes can change without making the block unreadable.
            z[i] = char(z[i] ^ 0xFF);
            try {
                TVerInfoRes(QStringLiteral("x"), z).GetUserDefKeyString(QStringLiteral("ProductName"));
            } catch (const std::exception &) {
            }
        }
        const QByteArray f = PlikElf::zSekcja(ZasobWersji::NazwaSekcji, b);
        // Steps of 5 keep the number of files written low. A cut file may fail to read, but if it
        // reads, the version must be the right one. The last section header is 64 bytes long and
        // zSekcja fills its first 40, so the final 24 bytes are zeros and losing them must not
        // make the reading fail.
        for (qsizetype n = 0; n < f.size(); n += 5) {
            TUT_WersjaPliku r;
            if (CzytajWersjePliku(plik(f.left(n), "ucięty"), r))
                QCOMPARE(r.FileVersion, QStringLiteral("3.1.0.12"));
            else
                QVERIFY(n < f.size() - 24); // the section table's unused tail may go
        }
        // The first 64 bytes are the ELF header. No exception is caught here, so CzytajWersjePliku
        // has to deal with a damaged header itself; its answer may be either.
        for (qsizetype i = 0; i < 64; ++i) {
            QByteArray z = f;
            z[i] = char(z[i] ^ 0xFF);
            TUT_WersjaPliku r;
            CzytajWersjePliku(plik(z, "zmieniony"), r);
        }
    }
};

// Reading versions needs no windows, so the test runs on a QCoreApplication and without a display;
// the application object must exist for applicationFilePath.
QTEST_GUILESS_MAIN(TstVerInfo)
#include "tst_verinfo.moc"
