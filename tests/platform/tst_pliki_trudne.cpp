// Reading and writing files whatever stands in the notes folder: fifos, sockets, devices,
// folders, links out of the folder, huge files; and what a kill or a damaged file leaves.
#include "WpisyTrudne.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// The entry called "cel" in d; a file "obok" beside d stands for everything outside it.
void utworz(const QString &d, const QString &rodzaj)
{
    // The folder d must exist directly inside the shared one, as the ".." then leads to a single
    // "obok" used by all the rows.
    utworzWpis(d + QStringLiteral("/cel"), rodzaj, d + QStringLiteral("/../obok"));
}
} // namespace

class TstPlikiTrudne : public QObject
{
    Q_OBJECT

    // Each test and row works in a folder of its own, inside one that also holds "obok".
    QTemporaryDir FGora;
    QString FKatalog;

private slots:
    // Runs before each row. The folder's name joins the test and the row's tag, as in
    // "czytaj-regular", so a tag must hold no slash: a deeper folder would make "/../obok" point
    // elsewhere. A test without rows has an empty tag.
    void init()
    {
        FKatalog = FGora.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'-'
                                  + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(FKatalog));
    }

    void czytaj_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<int>("rozmiar");
        QTest::newRow("regular") << "plik" << int(woOdczytany) << 9;
        QTest::newRow("missing") << "brak" << int(woBrak) << 0;
        QTest::newRow("folder") << "folder" << int(woBrak) << 0;
        QTest::newRow("fifo-never-waits") << "fifo" << int(woNieczytelny) << 0;
        QTest::newRow("socket") << "gniazdo" << int(woNieczytelny) << 0;
        QTest::newRow("link-to-dev-zero") << "link-zero" << int(woOdrzucony) << 0;
        QTest::newRow("link-to-device") << "link-null" << int(woOdrzucony) << 0;
        QTest::newRow("link-outside-refused") << "link-na-zewnatrz" << int(woOdrzucony) << 0;
        QTest::newRow("relative-link-outside-refused") << "link-wzgledny-na-zewnatrz" << int(woOdrzucony) << 0;
        QTest::newRow("link-to-proc-refused") << "link-proc" << int(woOdrzucony) << 0;
        QTest::newRow("link-to-folder-outside-refused") << "link-do-folderu" << int(woOdrzucony) << 0;
        QTest::newRow("link-loop-refused") << "link-petla" << int(woOdrzucony) << 0;
        QTest::newRow("link-chain-out-refused") << "link-lancuch" << int(woOdrzucony) << 0;
        QTest::newRow("link-inside-read") << "link-wewnatrz" << int(woOdczytany) << 10;
        QTest::newRow("link-out-and-back-in-read") << "link-wewnatrz-przez-gore" << int(woOdczytany) << 10;
        QTest::newRow("dangling-link") << "link-wiszacy" << int(woBrak) << 0;
        QTest::newRow("at-the-cap") << "limit" << int(woOdczytany) << int(NajwiekszyPlik);
        QTest::newRow("100-MB") << "za-duzy" << int(woZaDuzy) << 0;
    }
    void czytaj()
    {
        QFETCH(QString, rodzaj);
        QFETCH(int, wynik);
        QFETCH(int, rozmiar);
        utworz(FKatalog, rodzaj);
        const QString cel = FKatalog + QStringLiteral("/cel");
        QByteArray bajty("stale");
        QString blad;
        std::optional<TStanPliku> widziany;
        QCOMPARE(int(CzytajPlik(cel, bajty, &blad, &widziany)), wynik);
        QCOMPARE(bajty.size(), rozmiar);
        QCOMPARE(blad.isEmpty(), wynik != woNieczytelny);
        // Nothing changed since: what was noted of it says so, without following a refused link.
        if (auto stan = widziany)
            QVERIFY(stan->Aktualny(cel));
        // Listed exactly when it is read; a file too large to read whole is a note's all the same.
        const bool plikNotatki = wynik == woOdczytany || wynik == woZaDuzy;
        QStringList lista;
        ListaPlikow(FKatalog, QStringLiteral("cel"), lista, false, false);
        QCOMPARE(lista, plikNotatki ? QStringList{cel} : QStringList{});
        QCOMPARE(PlikDoCzytania(cel), plikNotatki);
    }

    // What the kernel makes up as it is read is never read, link or not.
    void plikiJadra_data()
    {
        QTest::addColumn<QString>("sciezka");
        QTest::newRow("proc-environ") << "/proc/self/environ";
        QTest::newRow("proc-status") << "/proc/self/status";
        QTest::newRow("sysfs") << "/sys/kernel/mm/transparent_hugepage/enabled";
        QTest::newRow("cgroup") << "/sys/fs/cgroup/cgroup.controllers";
    }
    void plikiJadra()
    {
        QFETCH(QString, sciezka);
        if (!QFileInfo(sciezka).isFile())
            QSKIP("not on this machine");
        QByteArray bajty;
        QCOMPARE(int(CzytajPlik(sciezka, bajty)), int(woOdrzucony));
        QVERIFY(bajty.isEmpty());
        QVERIFY(!PlikDoCzytania(sciezka));
    }

    // The notes folder reached through a link of the user's own: its links are judged by
    // where the folder really is.
    void folderPrzezLink_data()
    {
        QTest::addColumn<QString>("cel");
        QTest::addColumn<int>("wynik");
        QTest::newRow("file-beside") << "wewnatrz" << int(woOdczytany);
        QTest::newRow("up-from-the-real-folder") << "../obok" << int(woOdrzucony);
        QTest::newRow("through-the-folder-link") << "../przez-link/wewnatrz" << int(woOdczytany);
    }
    void folderPrzezLink()
    {
        QFETCH(QString, cel);
        QFETCH(int, wynik);
        const QString prawdziwy = FKatalog + QStringLiteral("/prawdziwy");
        QVERIFY(QDir().mkdir(prawdziwy));
        zapiszBajty(prawdziwy + QStringLiteral("/wewnatrz"), "w folderze");
        zapiszBajty(FKatalog + QStringLiteral("/obok"), "poza folderem");
        QVERIFY(QFile::link(QStringLiteral("prawdziwy"), FKatalog + QStringLiteral("/przez-link")));
        QVERIFY(QFile::link(cel, prawdziwy + QStringLiteral("/0001.wk")));
        QByteArray bajty;
        QCOMPARE(int(CzytajPlik(FKatalog + QStringLiteral("/przez-link/0001.wk"), bajty)), wynik);
        QCOMPARE(bajty, wynik == woOdczytany ? QByteArray("w folderze") : QByteArray());
    }

    // Writing over whatever stands there: the result, what is then at the path, and that
    // nothing outside the folder changed and no temporary file is left.
    void zapisz_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("udany");
        QTest::newRow("regular") << "plik" << true;
        QTest::newRow("new") << "brak" << true;
        QTest::newRow("fifo") << "fifo" << true;
        QTest::newRow("socket") << "gniazdo" << true;
        QTest::newRow("link-to-dev-zero") << "link-zero" << true;
        QTest::newRow("link-outside") << "link-na-zewnatrz" << true;
        QTest::newRow("dangling-link") << "link-wiszacy" << true;
        // A folder is the one entry here that a save cannot replace; it must fail with a message
        // and leave the folder standing.
        QTest::newRow("folder") << "folder" << false;
    }
    void zapisz()
    {
        QFETCH(QString, rodzaj);
        QFETCH(bool, udany);
        utworz(FKatalog, rodzaj);
        const QString cel = FKatalog + QStringLiteral("/cel");
        const QString obok = FKatalog + QStringLiteral("/../obok");
        // Taken before the save, because writing through a link would show up as a change in
        // "obok".
        const QByteArray przedObok = zawartosc(obok);
        QString blad;
        QCOMPARE(ZapiszPlik(cel, "nowe", blad), udany);
        QCOMPARE(blad.isEmpty(), udany);
        QCOMPARE(zawartosc(obok), przedObok);
        if (udany) {
            // The link itself gives way to a regular file, so the new bytes land in the folder and
            // not at the link's target.
            QVERIFY(!QFileInfo(cel).isSymLink());
            QCOMPARE(zawartosc(cel), QByteArray("nowe"));
        }
        // System and Hidden are needed to list sockets, fifos, broken links and dot files; without
        // them a leftover temporary file could go unnoticed.
        QCOMPARE(QDir(FKatalog).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("cel")});
    }
    void zapiszZachowujeUprawnienia()
    {
        const QString cel = FKatalog + QStringLiteral("/0001.wk");
        zapiszBajty(cel, "stare");
        QVERIFY(QFile::setPermissions(cel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QString blad;
        QVERIFY(ZapiszPlik(cel, "nowe", blad));
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(cel).constData(), &st), 0);
        // The mask drops the file type bits. 0640 is read and write for the owner plus read for
        // the group, exactly what was set before the save.
        QCOMPARE(st.st_mode & 0777, 0640u);
        // A save does not create the missing folder; it fails and says why.
        QVERIFY(!ZapiszPlik(FKatalog + QStringLiteral("/brak/0001.wk"), "x", blad));
        QVERIFY(!blad.isEmpty());
    }

    void usunPozostalosci()
    {
        const QString d = FKatalog;
        // A leftover is a name matching one of the masks in either case, then ".zapis-" and
        // exactly six letters or digits.
        const QStringList nasze{QStringLiteral("0001.wk.zapis-Ab12Cd"), QStringLiteral("0001.wkt.zapis-000000"),
                                QStringLiteral("10000.WK.zapis-zzzzzz")};
        // Near misses that must survive: five or seven characters at the end, another suffix, no
        // "zapis-", or a base name outside the masks.
        const QStringList obce{QStringLiteral("0001.wk"), QStringLiteral("0001.wk.zapis-Ab12C"),
                               QStringLiteral("0001.wk.zapis-Ab12Cde"), QStringLiteral("0001.wk.backup"),
                               QStringLiteral("0001.wk.Ab12Cd"), QStringLiteral("lista.txt.zapis-Ab12Cd"),
                               QStringLiteral("0001.wk.uszkodzony")};
        for (const QString &n : nasze + obce)
            zapiszBajty(d + u'/' + n, "x");
        // A link and a folder named like ours are not files of ours.
        QVERIFY(QFile::link(d + QStringLiteral("/0001.wk"), d + QStringLiteral("/0002.wk.zapis-Ab12Cd")));
        QVERIFY(QDir(d).mkdir(QStringLiteral("0003.wk.zapis-Ab12Cd")));

        UsunPozostalosciZapisu(d, {QStringLiteral("*.wk"), QStringLiteral("*.wkt")});
        QStringList zostaly = obce + QStringList{QStringLiteral("0002.wk.zapis-Ab12Cd"), QStringLiteral("0003.wk.zapis-Ab12Cd")};
        // The two added names belong between the others, and the folder listing comes sorted by
        // name.
        zostaly.sort();
        QCOMPARE(QDir(d).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name), zostaly);
    }

    // The first copy takes the suffix ".uszkodzony" and the next one "-2" after it, so an earlier
    // copy is not overwritten.
    void zachowajKopie()
    {
        const QString plik = FKatalog + QStringLiteral("/0003.wk");
        zapiszBajty(plik, "uszkodzony 1");
        QString blad;
        QVERIFY(ZachowajKopie(plik));
        QVERIFY(ZapiszPlik(plik, "uszkodzony 2", blad));
        QVERIFY(ZachowajKopie(plik));
        QCOMPARE(zawartosc(plik + QStringLiteral(".uszkodzony")), QByteArray("uszkodzony 1"));
        QCOMPARE(zawartosc(plik + QStringLiteral(".uszkodzony-2")), QByteArray("uszkodzony 2"));
        // Replacing the file afterwards leaves the copies as they were.
        QVERIFY(ZapiszPlik(plik, "naprawiony", blad));
        QCOMPARE(zawartosc(plik + QStringLiteral(".uszkodzony-2")), QByteArray("uszkodzony 2"));

        // Nothing to keep: no file, an empty one, a link.
        const QString pusty = FKatalog + QStringLiteral("/0004.wk");
        zapiszBajty(pusty, QByteArray());
        QVERIFY(QFile::link(plik, FKatalog + QStringLiteral("/0005.wk")));
        // Having nothing to keep counts as success. The link is skipped although its target has
        // content, so the count below stays at the two copies made above.
        for (const char *n : {"/0004.wk", "/0005.wk", "/0006.wk"})
            QVERIFY(ZachowajKopie(FKatalog + QLatin1String(n)));
        QCOMPARE(QDir(FKatalog).entryList({QStringLiteral("*.uszkodzony*")}, QDir::Files).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TstPlikiTrudne)
#include "tst_pliki_trudne.moc"
