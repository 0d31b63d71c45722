#include "PlikiTestowe.h"
#include "TStanPliku.h"
#include "TZapisZbiorczy.h"
#include "ut_pliki.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Many saves reaching the disk together: each takes the temporary file written and synced
// for it beforehand, replaced under the same guard as any save; a kill at any moment leaves
// every file whole, old or new.
using namespace Qt::StringLiterals;
using PlikiTestowe::zawartosc;
using PlikiTestowe::zapiszPlik;

namespace {
quint64 wezel(const QString &plik)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(plik).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// The temporary files of saves in the folder.
QStringList tymczasowe(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList({u"*.zapis-*"_s}, QDir::Files | QDir::Hidden);
}
} // namespace

class TstZapisZbiorczy final : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { UstawPrzedPodmiana(nullptr); }

    // A save of exactly the prepared bytes takes the prepared file itself; any other save
    // writes its own, and nothing prepared is left behind.
    void przygotowanyPlik_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("wziety");
        QTest::newRow("same-bytes") << "same" << true;
        QTest::newRow("other-bytes") << "other" << false;
        QTest::newRow("mode-changed-meanwhile") << "mode" << false;
        QTest::newRow("saved-before-the-sync") << "unsynced" << false;
    }
    void przygotowanyPlik()
    {
        QFETCH(QString, jak);
        QFETCH(bool, wziety);
        QTemporaryDir dir;
        const QString plik = dir.filePath(u"0000.wk"_s);
        QVERIFY(zapiszPlik(plik, "stary"));
        {
            TZapisZbiorczy zbiorczy;
            zbiorczy.Przygotuj(plik, "nowy");
            // Nothing is replaced yet: the file is the old one, the new bytes wait beside it.
            QCOMPARE(zawartosc(plik), QByteArray("stary"));
            const QStringList czekajace = tymczasowe(dir);
            QCOMPARE(czekajace.size(), 1);
            // Held by a second name, so that no file written meanwhile gets its inode number.
            const QString trzymany = dir.filePath(u"trzymany"_s);
            QVERIFY(::link(QFile::encodeName(dir.filePath(czekajace.first())).constData(),
                           QFile::encodeName(trzymany).constData()) == 0);
            const quint64 przygotowany = wezel(trzymany);
            if (jak == "mode")
                QVERIFY(::chmod(QFile::encodeName(plik).constData(), 0600) == 0);
            if (jak != "unsynced")
                zbiorczy.Synchronizuj();
            QString blad;
            QVERIFY2(ZapiszPlik(plik, jak == "other" ? "inny" : "nowy", blad), qPrintable(blad));
            QCOMPARE(wezel(plik) == przygotowany, wziety);
        }
        QCOMPARE(zawartosc(plik), jak == "other" ? QByteArray("inny") : QByteArray("nowy"));
        QCOMPARE(tymczasowe(dir), QStringList());
    }

    // Another version renamed in right before the prepared file would replace the file:
    // it stays, and the save says so, as any guarded save does.
    void innaWersjaPrzedPodmiana()
    {
        QTemporaryDir dir;
        const QString plik = dir.filePath(u"0000.wk"_s);
        QVERIFY(zapiszPlik(plik, "stary"));
        std::optional<TStanPliku> stan;
        QByteArray bajty;
        QCOMPARE(CzytajPlik(plik, bajty, nullptr, &stan), woOdczytany);
        TZapisZbiorczy zbiorczy;
        zbiorczy.Przygotuj(plik, "nowy");
        zbiorczy.Synchronizuj();
        UstawPrzedPodmiana([&](const QString &) {
            QVERIFY(zapiszPlik(plik + u".tmp"_s, "zdalny"));
            QVERIFY(::rename(QFile::encodeName(plik + u".tmp"_s).constData(), QFile::encodeName(plik).constData()) == 0);
        });
        QString blad;
        TZapisanyPlik zapisany;
        QVERIFY(!ZapiszPlik(plik, "nowy", blad, &*stan, &zapisany));
        QVERIFY(zapisany.InnaWersja);
        QCOMPARE(zawartosc(plik), QByteArray("zdalny"));
    }

    // Killed in the middle of the batch, after one file was replaced: that one is whole and
    // new, the other whole and old, and what is left of the batch is the start's to remove.
    void zabityWTrakcie()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(u"0000.wk"_s), b = dir.filePath(u"0001.wk"_s);
        QVERIFY(zapiszPlik(a, "stary a"));
        QVERIFY(zapiszPlik(b, "stary b"));
        const pid_t dziecko = fork();
        if (dziecko == 0) {
            TZapisZbiorczy zbiorczy;
            zbiorczy.Przygotuj(a, "nowy a");
            zbiorczy.Przygotuj(b, "nowy b");
            zbiorczy.Synchronizuj();
            QString blad;
            ZapiszPlik(a, "nowy a", blad);
            _exit(0);
        }
        int stan = 0;
        QCOMPARE(waitpid(dziecko, &stan, 0), dziecko);
        QCOMPARE(zawartosc(a), QByteArray("nowy a"));
        QCOMPARE(zawartosc(b), QByteArray("stary b"));
        QCOMPARE(tymczasowe(dir).size(), 1);
        UsunPozostalosciZapisu(dir.path(), {u"*.wk"_s});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({u"0000.wk"_s, u"0001.wk"_s}));
    }
};

QTEST_GUILESS_MAIN(TstZapisZbiorczy)
#include "tst_zapis_zbiorczy.moc"
