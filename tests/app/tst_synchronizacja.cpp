// Two versions of a note, this computer's and the one a sync engine brought: how they are
// reconciled, and saves that never write over a version they have not seen.

#include "TestSynchronizacji.h"

class TstSynchronizacja final : public TTestSynchronizacji
{
    Q_OBJECT

private slots:
    void uzgodnienie_data()
    {
        QTest::addColumn<bool>("lokalne");     // the body changed here and is not saved yet
        QTest::addColumn<QString>("dysk");     // what the other computer did to the note's files
        QTest::addColumn<bool>("edycja");      // the body's editor is open
        QTest::addColumn<bool>("obserwator");  // the folder's change is seen before the save
        QTest::addColumn<QStringList>("otwarte"); // bodies of the open notes once it was seen
        QTest::addColumn<QStringList>("pliki");   // the folder after the edit ended and all closed
        const QStringList b0{"B0"}, lok{"lokalna"}, zd{"zdalna"}, oba{"lokalna", "zdalna"}, nic;
        const QStringList pB0{"0000=B0"}, pLok{"0000=lokalna"}, pZd{"0000=zdalna"},
            pOba{"0000=zdalna", "0001=lokalna"};
        QTest::newRow("same-clean") << false << "bez" << false << true << b0 << pB0;
        QTest::newRow("same-local") << true << "bez" << false << true << lok << pLok;
        QTest::newRow("same-local-editing") << true << "bez" << true << true << lok << pLok;
        QTest::newRow("changed-clean") << false << "zmieniony" << false << true << zd << pZd;
        QTest::newRow("changed-clean-editing") << false << "zmieniony" << true << true << b0 << pZd;
        QTest::newRow("changed-local") << true << "zmieniony" << false << true << oba << pOba;
        QTest::newRow("changed-local-editing") << true << "zmieniony" << true << true << lok << pOba;
        QTest::newRow("deleted-clean") << false << "usuniety" << false << true << nic << QStringList{};
        QTest::newRow("deleted-clean-editing") << false << "usuniety" << true << true << b0 << QStringList{};
        QTest::newRow("deleted-local") << true << "usuniety" << false << true << lok << pLok;
        QTest::newRow("deleted-local-editing") << true << "usuniety" << true << true << lok << pLok;
        // Closed before the watcher spoke: the saves themselves must look at the disk.
        QTest::newRow("unseen-changed-clean") << false << "zmieniony" << false << false << nic << pZd;
        QTest::newRow("unseen-changed-clean-editing") << false << "zmieniony" << true << false << nic << pZd;
        QTest::newRow("unseen-changed-local") << true << "zmieniony" << false << false << nic << pOba;
        QTest::newRow("unseen-changed-local-editing") << true << "zmieniony" << true << false << nic << pOba;
        QTest::newRow("unseen-deleted-clean") << false << "usuniety" << false << false << nic << QStringList{};
        QTest::newRow("unseen-deleted-clean-editing") << false << "usuniety" << true << false << nic << QStringList{};
        QTest::newRow("unseen-deleted-local") << true << "usuniety" << false << false << nic << pLok;
        QTest::newRow("unseen-deleted-local-editing") << true << "usuniety" << true << false << nic << pLok;
    }
    void uzgodnienie()
    {
        QFETCH(bool, lokalne);
        QFETCH(QString, dysk);
        QFETCH(bool, edycja);
        QFETCH(bool, obserwator);
        QFETCH(QStringList, otwarte);
        QFETCH(QStringList, pliki);
        Program p;
        p.folder.Utworz("0000.wk", notatka());
        p.folder.Utworz("0000.wkt", tresc(QStringLiteral("B0")));
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(nf);
        QCoreApplication::processEvents(); // the start's activation is over
        if (edycja) {
            Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
            if (lokalne)
                Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("lokalna"));
        } else if (lokalne) {
            Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("lokalna\r\n")); // as "Dodaj ze schowka" does
        }
        if (dysk == QLatin1String("zmieniony")) {
            podmien(p.folder.Plik("0000.wkt"), tresc(QStringLiteral("zdalna")));
        } else if (dysk == QLatin1String("usuniety")) {
            QVERIFY(QFile::remove(p.folder.Plik("0000.wk")));
            QVERIFY(QFile::remove(p.folder.Plik("0000.wkt")));
        }
        if (obserwator) {
            cisza();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(ciala(), otwarte);
        }
        // The edit ends where it began (it may have moved on into a note of its own).
        for (TNotatkaForm *n : Notatki())
            if (n->EdycjaTresci())
                Uzytkownik::Opusc(n);
        mf.ZamknijProgram();
        QVERIFY(Notatki().isEmpty());
        QCOMPARE(plikiNotatek(p.folder), pliki);
    }

    // The local version moves aside, 20 px lower right, under the next free number; the other
    // version opens where the note was; the next start shows both where they were.
    void obieWersjeObokSiebie()
    {
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        mf.Wiszka_Nowa(); // 0001 is taken
        nf->move(100, 100);
        nf->activateWindow();
        QCoreApplication::processEvents(); // the second note's activation is over
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        Uzytkownik::Opusc(nf); // saved at 100,100
        Uzytkownik::WybierzZMenu(nf, u"Edytuj treść"_s);
        Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("lokalna"));
        innaWersjaNotatki(nf->Plik, QStringLiteral("zdalny tytuł"), std::nullopt);
        podmien(PlikTresci(nf->Plik), tresc(QStringLiteral("zdalna")));
        cisza();
        QCOMPARE(nf->Plik, p.folder.Plik("0000.wk")); // the edit goes on undisturbed
        QVERIFY(nf->EdycjaTresci());
        // The autosave while typing keeps both.
        ZegarTimerow::Uplyw(2000);
        QCOMPARE(nf->Plik, p.folder.Plik("0002.wk"));
        QVERIFY(nf->EdycjaTresci());
        QCOMPARE(nf->pos(), QPoint(120, 120));
        QCOMPARE(plikiNotatek(p.folder), (QStringList{"0000=zdalna", "0001=Treść", "0002=lokalna"}));
        TNotatkaForm *inna = notatkaPliku(p.folder.Plik("0000.wk"));
        QVERIFY(inna);
        QCOMPARE(inna->pos(), QPoint(100, 100));
        QCOMPARE(Uzytkownik::TytulPokazany(inna), QStringLiteral("zdalny tytuł"));
        QCOMPARE(cialo(inna), QStringLiteral("zdalna"));
        Uzytkownik::EdytorTresci(nf)->setPlainText(QStringLiteral("lokalna i dalej"));
        mf.ZamknijProgram();
        QCOMPARE(plikiNotatek(p.folder), (QStringList{"0000=zdalna", "0001=Treść", "0002=lokalna i dalej"}));
        p.Start();
        QCOMPARE(notatkaPliku(p.folder.Plik("0002.wk"))->pos(), QPoint(120, 120));
    }

    // A note read anew moves to its stored place only when the other version moved it;
    // what only this side changed stays.
    void miejsceZmienioneTylkoTam_data()
    {
        QTest::addColumn<bool>("przesunietaTam");
        QTest::addColumn<QPoint>("oczekiwane");
        QTest::newRow("moved-here-only") << false << QPoint(300, 200);
        QTest::newRow("moved-there") << true << QPoint(50, 60);
    }
    void miejsceZmienioneTylkoTam()
    {
        QFETCH(bool, przesunietaTam);
        QFETCH(QPoint, oczekiwane);
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        nf->move(100, 100);
        nf->SetStayOnTop(false);
        nf->Zapisz();
        nf->move(300, 200);     // not saved
        nf->SetStayOnTop(true); // not saved
        innaWersjaNotatki(nf->Plik, QStringLiteral("nowy"), przesunietaTam ? std::optional(QPoint(50, 60)) : std::nullopt);
        cisza();
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("nowy"));
        QCOMPARE(nf->pos(), oczekiwane);
        QVERIFY(nf->StayOnTop());
        QCOMPARE(Notatki().size(), 1);
    }

    // The program's own saves, and a file touched with the same bytes, are no change:
    // unsaved text stays unsaved and nothing is split.
    void wlasneZapisyNicNieZmieniaja()
    {
        Program p;
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = mf.Wiszka_Nowa();
        nf->Zapisz();
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("niezapisana\r\n"));
        cisza();
        const QByteArray bajty = zawartosc(PlikTresci(nf->Plik));
        podmien(PlikTresci(nf->Plik), bajty);
        cisza();
        QCOMPARE(Notatki().size(), 1);
        QCOMPARE(cialo(nf), QStringLiteral("niezapisana"));
        QCOMPARE(zawartosc(PlikTresci(nf->Plik)), bajty);
    }

    // The display gone: text typed here is written, beside a version that arrived meanwhile,
    // and no window opens, closes or moves.
    void zapisPoUtracieEkranu_data()
    {
        QTest::addColumn<bool>("lokalne");
        QTest::addColumn<bool>("zdalne");
        QTest::addColumn<QStringList>("pliki");
        QTest::newRow("typed") << true << false << QStringList{"0000=lokalna"};
        QTest::newRow("typed-other-version-arrived") << true << true << QStringList{"0000=zdalna", "0001=lokalna"};
        QTest::newRow("other-version-arrived") << false << true << QStringList{"0000=zdalna"};
    }
    void zapisPoUtracieEkranu()
    {
        QFETCH(bool, lokalne);
        QFETCH(bool, zdalne);
        QFETCH(QStringList, pliki);
        Program p;
        p.folder.Utworz("0000.wk", notatka());
        p.folder.Utworz("0000.wkt", tresc(QStringLiteral("B0")));
        TMainForm &mf = p.Start();
        TNotatkaForm *nf = notatkaPliku(p.folder.Plik("0000.wk"));
        const QPoint miejsce = nf->pos();
        if (lokalne)
            Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("lokalna\r\n"));
        if (zdalne)
            podmien(p.folder.Plik("0000.wkt"), tresc(QStringLiteral("zdalna")));
        mf.ZapiszPoUtracieEkranu();
        QCOMPARE(plikiNotatek(p.folder), pliki);
        QCOMPARE(Notatki().size(), 1);
        QCOMPARE(nf->pos(), miejsce);
        QVERIFY(nf->isVisible());
    }

    // Text typed and not saved yet when the program ends, after the other computer changed
    // the title: the original keeps the other version whole, the typed text a note of its own.
    void koniecZEdycjaPoZmianieTytulu_data()
    {
        QTest::addColumn<bool>("widziana"); // the folder's change was seen before the end
        QTest::addColumn<bool>("ekran");    // the display went away instead of a quit
        QTest::newRow("quit-unseen") << false << false;
        QTest::newRow("quit-seen") << true << false;
        QTest::newRow("display-lost-unseen") << false << true;
        QTest::newRow("display-lost-seen") << true << true;
    }
    void koniecZEdycjaPoZmianieTytulu()
    {
        QFETCH(bool, widziana);
        QFETCH(bool, ekran);
        Program p;
        TMainForm *mf = nullptr;
        TNotatkaForm *nf = piszacy(p, mf);
        QVERIFY(nf);
        innaWersjaNotatki(nf->Plik, QStringLiteral("zdalny"), std::nullopt);
        if (widziana)
            cisza();
        if (ekran)
            mf->ZapiszPoUtracieEkranu();
        else
            mf->ZamknijProgram();
        QCOMPARE(wersjeNotatek(p.folder), (QStringList{"0000=zdalny|B0", "0001=T0|lokalna"}));
    }

    // A sync engine renames its version in after the save's look at the file and before
    // its rename: at every save point that version stays where it is and the local one
    // becomes a note of its own.
    void wersjaMiedzySprawdzeniemAZapisem_data()
    {
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<bool>("wk"); // the note file arrives, else the body file
        QTest::addColumn<QStringList>("pliki");
        const QStringList pWk{"0000=zdalny|B0", "0001=T0|lokalna"}, pWkt{"0000=T0|zdalna", "0001=T0|lokalna"};
        for (const char *punkt : {"autosave", "end-of-editing", "quit", "display-lost"}) {
            QTest::addRow("%s-note-file", punkt) << punkt << true << pWk;
            QTest::addRow("%s-body-file", punkt) << punkt << false << pWkt;
        }
    }
    void wersjaMiedzySprawdzeniemAZapisem()
    {
        QFETCH(QString, punkt);
        QFETCH(bool, wk);
        QFETCH(QStringList, pliki);
        Program p;
        TMainForm *mf = nullptr;
        TNotatkaForm *nf = piszacy(p, mf);
        QVERIFY(nf);
        nf->move(nf->pos() + QPoint(30, 0)); // the note file has something new to write too
        const QString cel = p.folder.Plik(wk ? QStringLiteral("0000.wk") : QStringLiteral("0000.wkt"));
        const QByteArray inna = wk ? wersjaNotatki(cel, QStringLiteral("zdalny"), std::nullopt) : tresc(QStringLiteral("zdalna"));
        bool podmieniona = false;
        UstawPrzedPodmiana([&](const QString &sciezka) {
            if (sciezka == cel && !std::exchange(podmieniona, true))
                podmien(cel, inna);
        });
        if (punkt == QLatin1String("autosave"))
            ZegarTimerow::Uplyw(2000);
        else if (punkt == QLatin1String("end-of-editing"))
            Uzytkownik::Opusc(nf);
        else if (punkt == QLatin1String("quit"))
            mf->ZamknijProgram();
        else
            mf->ZapiszPoUtracieEkranu();
        UstawPrzedPodmiana(nullptr);
        QVERIFY(podmieniona);
        zakonczEdycje();
        mf->ZamknijProgram();
        QCOMPARE(wersjeNotatek(p.folder), pliki);
    }

};

QTEST_MAIN(TstSynchronizacja)
#include "tst_synchronizacja.moc"
