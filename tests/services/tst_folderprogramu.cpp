// Where the program's files live: beside the program, or the user's data folder.

#include "FolderProgramu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TstFolderProgramu : public QObject
{
    Q_OBJECT
private slots:
    void folderProgramu()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QCOMPARE(FolderProgramu::Wybierz(tmp.path()), tmp.path());
        // A folder under a plain file can never be written, not even by root.
        QFile plik(tmp.filePath(QStringLiteral("plik")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.close();
        qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("dane")).toUtf8());
        const QString wybrany = FolderProgramu::Wybierz(plik.fileName() + QStringLiteral("/bin"));
        QVERIFY2(wybrany.startsWith(tmp.filePath(QStringLiteral("dane"))), qPrintable(wybrany));
        QVERIFY(QFileInfo(wybrany).isDir());
        // An installed program uses the data folder even where it could write (root).
        const QStringList instalacja{QStringLiteral("/nonexistent"), tmp.path() + QStringLiteral("/")};
        QCOMPARE(FolderProgramu::Wybierz(tmp.path(), instalacja), wybrany);
        // So does one in the user's own ~/.local/bin, whatever the build was made for.
        const QString bin = tmp.filePath(QStringLiteral("dom/.local/bin"));
        QVERIFY(QDir().mkpath(bin));
        const QByteArray dom = qgetenv("HOME");
        qputenv("HOME", tmp.filePath(QStringLiteral("dom")).toUtf8());
        const QString wybranyZDomu = FolderProgramu::Wybierz(bin);
        qputenv("HOME", dom);
        QCOMPARE(wybranyZDomu, wybrany);
    }

    void zmienRozszerzenie_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("none") << QStringLiteral("wiszka") << QStringLiteral("wiszka.xml");
        QTest::newRow("replaced") << QStringLiteral("wiszka.exe") << QStringLiteral("wiszka.xml");
        QTest::newRow("last only") << QStringLiteral("a.b.exe") << QStringLiteral("a.b.xml");
    }
    void zmienRozszerzenie()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, wynik);
        QCOMPARE(FolderProgramu::ZmienRozszerzenie(nazwa, QStringLiteral(".xml")), wynik);
    }
};

QTEST_MAIN(TstFolderProgramu)
#include "tst_folderprogramu.moc"
