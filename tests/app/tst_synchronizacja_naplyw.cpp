// Files a sync engine brings into the notes folder while the program runs or before it
// starts: new notes, bodies after their notes, files still being written, copies, links,
// and notes sent to the trash.

#include "TestSynchronizacji.h"

class TstSynchronizacjaNaplyw final : public TTestSynchronizacji
{
    Q_OBJECT

private slots:
    // What the folder takes as a note when it appears, as the start would.
    void nowyPlikWFolderze_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("otwarta");
        QTest::newRow("note") << "0005.wk" << true;
        QTest::newRow("syncthing-conflict") << "0003.sync-conflict-20261215-101500-ABCDEFG.wk" << true;
        QTest::newRow("dropbox-conflict") << "0003 (conflicted copy).wk" << true;
        QTest::newRow("syncthing-temporary") << ".syncthing.0004.wk.tmp" << false;
        QTest::newRow("syncthing-windows-temporary") << "~syncthing~0004.wk.tmp" << false;
        QTest::newRow("partial-download") << "0004.wk.part" << false;
        QTest::newRow("own-damaged-copy") << "0004.wk.uszkodzony" << false;
    }
    void nowyPlikWFolderze()
    {
        QFETCH(QString, nazwa);
        QFETCH(bool, otwarta);
        Program zrodlo;
        const TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Program p;
        p.Start();
        QDir().mkpath(p.folder.Wiszki());
        podmien(p.folder.Plik(nazwa), zawartosc(wzor->Plik));
        cisza();
        QCOMPARE(Notatki().size(), otwarta ? 2 : 1);
        QCOMPARE(notatkaPliku(p.folder.Plik(nazwa)) != nullptr, otwarta);
    }

    // A body file that arrives after its note file is read into that note.
    void trescPoNotatce()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Program p;
        p.Start();
        QDir().mkpath(p.folder.Wiszki());
        podmien(p.folder.Plik("0007.wk"), zawartosc(wzor->Plik));
        cisza();
        QCOMPARE(Notatki().size(), 2);
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0007.wk"));
        QVERIFY(nf);
        QCOMPARE(cialo(nf), QStringLiteral("Treść"));
        podmien(p.folder.Plik("0007.wkt"), tresc(QStringLiteral("dotarła")));
        cisza();
        QCOMPARE(cialo(nf), QStringLiteral("dotarła"));
        QCOMPARE(Notatki().size(), 2);
    }

    // A note file still being written (it does not parse yet) is neither opened nor read nor
    // kept as damaged; once whole it is.
    void niepelnyPlikCzeka()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Uzytkownik::EtykietaTytulu(wzor)->SetCaption(QStringLiteral("cała"));
        wzor->Zapisz();
        const QByteArray caly = zawartosc(wzor->Plik);
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        const QString tytul = Uzytkownik::TytulPokazany(nf);
        for (const QString &plik : {p.folder.Plik("0008.wk"), nf->Plik})
            podmien(plik, caly.left(caly.size() / 2));
        cisza();
        QCOMPARE(Notatki().size(), 2); // the new note has not opened yet (the other is the folder's own)
        QCOMPARE(Uzytkownik::TytulPokazany(nf), tytul);
        ZegarTimerow::Uplyw(3000); // looked at again while it is still cut short
        QCOMPARE(Notatki().size(), 2);
        for (const QString &plik : {p.folder.Plik("0008.wk"), nf->Plik})
            podmien(plik, caly);
        cisza();
        QCOMPARE(Notatki().size(), 3);
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("cała"));
        QVERIFY(QDir(p.folder.Wiszki()).entryList({QStringLiteral("*.uszkodzony*")}).isEmpty());
    }

    // A folder copied in: every note opens after one quiet moment, none twice.
    void dwiescieNaRaz()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        const QByteArray wk = zawartosc(wzor->Plik), wkt = zawartosc(PlikTresci(wzor->Plik));
        Program p;
        p.Start();
        QDir().mkpath(p.folder.Wiszki());
        for (int n = 0; n < 200; ++n) {
            const QString plik = p.folder.Plik(QStringLiteral("%1.wk").arg(n + 100, 4, 10, QLatin1Char('0')));
            podmien(plik, wk);
            podmien(PlikTresci(plik), wkt);
        }
        cisza();
        QSet<QString> pliki;
        for (TNotatkaForm *nf : Notatki())
            if (nf->Plik.startsWith(p.folder.Wiszki()))
                pliki.insert(nf->Plik);
        QCOMPARE(pliki.size(), 200);
        QCOMPARE(Notatki().size(), 201); // and the source's one
    }

    // "Usuń" puts both files in the trash; restoring them brings the note back.
    void koszIPrzywrocenie()
    {
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("do kosza\r\n"));
        nf->Zapisz();
        Uzytkownik::WybierzZMenu(nf, u"Usuń"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cisza();
        QVERIFY(Notatki().isEmpty());
        const QString kosz = FDane.filePath(QStringLiteral("Trash/"));
        for (const char *nazwa : {"0000.wk", "0000.wkt"}) {
            QVERIFY(QFile::rename(kosz + QStringLiteral("files/") + QLatin1String(nazwa), p.folder.Plik(nazwa)));
            QVERIFY(QFile::remove(kosz + QStringLiteral("info/") + QLatin1String(nazwa) + QStringLiteral(".trashinfo")));
        }
        cisza();
        QCOMPARE(ciala(), QStringList{"do kosza"});
    }

    // A note arriving while all are hidden stays hidden until they are shown.
    void ukryteZostajaUkryte()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Program p;
        p.Start();
        p.Kliknij(QSystemTrayIcon::MiddleClick);
        QDir().mkpath(p.folder.Wiszki());
        podmien(p.folder.Plik("0000.wk"), zawartosc(wzor->Plik));
        cisza();
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(nf);
        QVERIFY(!nf->isVisible());
        p.Kliknij(QSystemTrayIcon::Trigger);
        QVERIFY(nf->isVisible());
    }

    // A note whose note file came before its body shows the placeholder but never writes
    // it: the real body may still be on its way, and would lose to a newer placeholder.
    void zastepczaTrescNieJestZapisywana()
    {
        Program zrodlo;
        TNotatkaForm *wzor = zrodlo.Start().Wiszka_Nowa();
        Uzytkownik::EtykietaTytulu(wzor)->SetCaption(QStringLiteral("przybyła"));
        wzor->Zapisz();
        Program p;
        TMainForm &mf = p.Start();
        QDir().mkpath(p.folder.Wiszki());
        const QString plik = p.folder.Plik("0007.wk");
        podmien(plik, zawartosc(wzor->Plik));
        cisza();
        TNotatkaForm *nf = notatkaPliku(plik);
        QVERIFY(nf);
        QCOMPARE(cialo(nf), QStringLiteral("Treść"));
        nf->SetStayOnTop(true);
        QVERIFY(nf->Zapisz());
        QVERIFY(!QFileInfo::exists(PlikTresci(plik)));
        mf.ZamknijProgram();
        QVERIFY(!QFileInfo::exists(PlikTresci(plik)));
        QCOMPARE(tytulPliku(plik), QStringLiteral("przybyła"));
        // Its own text, once typed, is the note's to write.
        TNotatkaForm *znow = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(!znow); // only the arrived note is there
        mf.Wiszki_Czytaj();
        nf = notatkaPliku(plik);
        QVERIFY(nf);
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("własna"));
        Uzytkownik::Opusc(nf);
        QCOMPARE(zawartosc(PlikTresci(plik)), tresc(QStringLiteral("własna")));
    }

    // A note file written in place slowly, for longer than a stalled one is waited for, is
    // never opened as damaged nor kept aside while it still grows; whole, it opens.
    void wolnoPisanyPlik_data()
    {
        QTest::addColumn<bool>("otwarta"); // the note is open and its file is rewritten
        QTest::newRow("arriving") << false;
        QTest::newRow("rewritten") << true;
    }
    void wolnoPisanyPlik()
    {
        QFETCH(bool, otwarta);
        const QByteArray caly = wersjaNotatkiZ(notatka(), QStringLiteral("cała"), std::nullopt);
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = otwarta ? mf.Wiszka_Nowa() : nullptr;
        const QString plik = otwarta ? nf->Plik : p.folder.Plik("0008.wk");
        const int przed = Notatki().size();
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 20 s of a slow writer: a few bytes every two seconds, the file never whole.
        for (int krok = 0; krok < 10; ++krok) {
            QVERIFY(f.write(caly.mid(krok * 8, 8)) == 8);
            QVERIFY(f.flush());
            cisza();
            ZegarTimerow::Uplyw(2000 - TObserwatorFolderu::Cisza);
            QVERIFY2(Notatki().size() == przed, qPrintable(QString::number(krok)));
        }
        QVERIFY(f.write(caly.mid(80)) == caly.size() - 80);
        f.close();
        cisza();
        QCOMPARE(Notatki().size(), otwarta ? przed : przed + 1);
        QVERIFY(notatkaPliku(plik));
        QCOMPARE(Uzytkownik::EtykietaTytulu(notatkaPliku(plik))->Caption(), QStringLiteral("cała"));
        mf.ZamknijProgram();
        QVERIFY(QDir(p.folder.Wiszki()).entryList({QStringLiteral("*.uszkodzony*")}).isEmpty());
        QCOMPARE(tytulPliku(plik), QStringLiteral("cała"));
    }

    // A sync engine's conflict copies, made file by file, each show as a note of their own,
    // 20 px lower right of their original, whether they arrive while the program runs or
    // are found at its start.
    void kopieKonfliktu_data()
    {
        QTest::addColumn<QString>("wk");  // the note file's copy, if any
        QTest::addColumn<QString>("wkt"); // the body file's copy
        QTest::addColumn<bool>("start");  // found at start, else arriving
        QTest::addColumn<QString>("tytul");
        const QString stamp = QStringLiteral("0000.sync-conflict-20261231-181328-ABCDEFG");
        const QString wczesniej = QStringLiteral("0000.sync-conflict-20261231-101700-ABCDEFG");
        const QString pozniej = QStringLiteral("0000.sync-conflict-20261231-101701-ABCDEFG");
        for (const bool start : {false, true}) {
            const char *kiedy = start ? "at-start" : "arriving";
            QTest::addRow("body-copy-only-%s", kiedy) << QString() << stamp + ".wkt" << start << "T0 (konflikt)";
            QTest::addRow("pair-with-two-stamps-%s", kiedy) << wczesniej + ".wk" << pozniej + ".wkt" << start << "zdalny";
            QTest::addRow("pair-%s", kiedy) << stamp + ".wk" << stamp + ".wkt" << start << "zdalny";
            QTest::addRow("dropbox-body-copy-%s", kiedy) << QString() << "0000 (conflicted copy).wkt" << start
                                                         << "T0 (konflikt)";
        }
    }
    void kopieKonfliktu()
    {
        QFETCH(QString, wk);
        QFETCH(QString, wkt);
        QFETCH(bool, start);
        QFETCH(QString, tytul);
        Program p;
        p.folder.Utworz("0000.wk", wersjaNotatkiZ(notatka(), std::nullopt, QPoint(100, 120)));
        p.folder.Utworz("0000.wkt", tresc(QStringLiteral("B0")));
        const auto kopie = [&] {
            if (!wk.isEmpty())
                podmien(p.folder.Plik(wk), wersjaNotatkiZ(zawartosc(p.folder.Plik("0000.wk")), QStringLiteral("zdalny"), std::nullopt));
            podmien(p.folder.Plik(wkt), tresc(QStringLiteral("zdalna")));
        };
        if (start)
            kopie();
        p.Start();
        if (!start) {
            kopie();
            cisza();
        }
        const QString plik = p.folder.Plik(wk.isEmpty() ? wkt.chopped(1) : wk);
        TNotatkaForm *nf = notatkaPliku(plik);
        QVERIFY(nf);
        QCOMPARE(Notatki().size(), 2);
        QCOMPARE(Uzytkownik::TytulPokazany(nf), tytul);
        QCOMPARE(cialo(nf), QStringLiteral("zdalna"));
        QCOMPARE(nf->pos(), QPoint(120, 140));
        QCOMPARE(cialo(notatkaPliku(p.folder.Plik("0000.wk"))), QStringLiteral("B0"));
        // From then on an ordinary note under its own name: nothing more is made of it.
        const QStringList pliki = QDir(p.folder.Wiszki()).entryList(QDir::Files);
        cisza();
        QCOMPARE(QDir(p.folder.Wiszki()).entryList(QDir::Files), pliki);
        QCOMPARE(pliki.size(), 4);
    }

    // Links in the shared folder, there at the start or arriving while the program runs:
    // nothing of what a link out of the folder leads to reaches a note or any file, that file
    // stays as it was, and so does the link. A link within the folder opens.
    void linkiWFolderze_data()
    {
        QTest::addColumn<QString>("nazwa"); // the link's name: a note file or a body file
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("przybywa");
        QTest::addColumn<bool>("wewnatrz");
        const QList<std::pair<const char *, const char *>> rodzaje{
            {"outside-file", "link-na-zewnatrz"},      {"relative-outside", "link-wzgledny-na-zewnatrz"},
            {"proc-environ", "link-proc"},             {"folder", "link-do-folderu"},
            {"loop", "link-petla"},                    {"chain-out", "link-lancuch"},
            {"inside-the-folder", "link-wewnatrz"}};
        for (const bool przybywa : {false, true})
            for (const char *nazwa : {"0001.wk", "0000.wkt"})
                for (const auto &[opis, rodzaj] : rodzaje)
                    QTest::addRow("%s-%s-%s", nazwa, opis, przybywa ? "arriving" : "at-start")
                        << nazwa << rodzaj << przybywa << (QByteArray(rodzaj) == "link-wewnatrz");
    }
    void linkiWFolderze()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, rodzaj);
        QFETCH(bool, przybywa);
        QFETCH(bool, wewnatrz);
        Program p;
        const Folder &folder = p.folder;
        const QString link = folder.Plik(nazwa), obok = folder.Sciezka() + QStringLiteral("/obok");
        const bool tresc = nazwa.endsWith(QLatin1String(".wkt"));
        // What lies outside reads as a note or a body, should it ever be read.
        TvxXML sekret;
        sekret.NodeByName(QStringLiteral("Wiszka"), true)->NodeByName(QStringLiteral("Comp"), true)
            ->NodeByName(QStringLiteral("lTytul"), true)->NodeByName(QStringLiteral("Caption"), true)
            ->SetValue(QStringLiteral("SEKRET"));
        sekret.SetUnicode(true);
        const QByteArray poza = tresc ? ::tresc(QStringLiteral("SEKRET")) : sekret.SaveToBuf();
        zapiszBajty(obok, poza);
        folder.Utworz("0000.wk", notatka());
        folder.Utworz("0000.wkt", ::tresc(QStringLiteral("moja")));
        const auto utworzLink = [&] {
            QFile::remove(link);
            utworzWpis(link, rodzaj, obok);
        };
        if (!przybywa)
            utworzLink();
        TMainForm &mf = p.Start();
        if (przybywa) {
            utworzLink();
            cisza();
            // A body that does not read is looked at again a few times before it is let be.
            for (int i = 0; i < 12; ++i)
                ZegarTimerow::Uplyw(1000);
        }
        const QString cel = QFile::symLinkTarget(link);

        for (const TNotatkaForm *nf : Notatki()) {
            QVERIFY(!Uzytkownik::TytulPokazany(nf).contains(QStringLiteral("SEKRET")));
            QVERIFY(!cialo(nf).contains(QStringLiteral("SEKRET")));
        }
        // A body refused at the start leaves the note's own; one refused later, what it read before.
        if (tresc)
            QCOMPARE(cialo(notatkaPliku(folder.Plik("0000.wk"))),
                     wewnatrz ? QStringLiteral("w folderze") : przybywa ? QStringLiteral("moja") : QStringLiteral("Treść"));
        else
            QCOMPARE(notatkaPliku(link) != nullptr, wewnatrz);

        mf.ZamknijProgram();
        QCOMPARE(zawartosc(obok), poza);
        // Nothing of it was written anywhere in the folder either.
        for (const QFileInfo &f : QDir(folder.Wiszki()).entryInfoList(QDir::Files | QDir::System | QDir::Hidden)) {
            if (f.isSymLink())
                continue;
            const QByteArray b = zawartosc(f.filePath());
            QVERIFY2(!b.contains("SEKRET") && !b.contains(QByteArray("S\0E\0K\0R\0E\0T", 11)), qPrintable(f.fileName()));
        }
        if (wewnatrz)
            return;
        QCOMPARE(QFile::symLinkTarget(link), cel);
    }
};

QTEST_MAIN(TstSynchronizacjaNaplyw)
#include "tst_synchronizacja_naplyw.moc"
