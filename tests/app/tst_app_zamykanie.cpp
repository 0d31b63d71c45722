// Closing the program: the walk over the notes, every note saved, leftovers of saves removed
// at start, the close stopped by a note that cannot save, and the end of the session.

#include "TestAplikacji.h"
#include "TKoniecSesji.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "wk_MainForm.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QtTest>

#include <csignal>

using namespace Qt::StringLiterals;

class TestAppZamykanie final : public TTestAplikacji
{
    Q_OBJECT
private slots:
    void enumPrzetrwaZamykanie();
    void enumPrzetrwaZwolnienie();
    void zamknijZapisujeKazda_data();
    void zamknijZapisujeKazda();
    void pozostalosciZapisuUsuwanePrzyStarcie();
    void zamknijStajePrzyNiezapisanej();
    // Last: once the session has ended it stays ended for the whole process.
    void koniecSesjiZamykaKazdaBezOkien();
};

void TestAppZamykanie::enumPrzetrwaZamykanie()
{
    Program p;
    TMainForm &mf = p.Start();
    for (int i = 0; i < 3; ++i)
        mf.Wiszka_Nowa();
    int odwiedzone = 0;
    mf.Wiszki_Enum(
        [&](TNotatkaForm *nf, int Data) {
            QCOMPARE(Data, 7);
            ++odwiedzone;
            mf.Wiszka_DoClose(nf, Data);
        },
        7);
    QCOMPARE(odwiedzone, 3);
    QVERIFY(Notatki().isEmpty());
    // Closed notes stay listed until their deferred release.
    QCOMPARE(TEkran::FormCount(), 4);
}

void TestAppZamykanie::enumPrzetrwaZwolnienie()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    TNotatkaForm *c = mf.Wiszka_Nowa();
    QList<TNotatkaForm *> odwiedzone;
    mf.Wiszki_Enum(
        [&](TNotatkaForm *nf, int) {
            odwiedzone.append(nf);
            if (nf == a)
                delete b;
        },
        0);
    QCOMPARE(odwiedzone, (QList<TNotatkaForm *>{a, c}));
}

void TestAppZamykanie::zamknijZapisujeKazda_data()
{
    QTest::addColumn<bool>("ukryte");
    QTest::newRow("notes-shown") << false;
    QTest::newRow("notes-hidden") << true;
}

void TestAppZamykanie::zamknijZapisujeKazda()
{
    QFETCH(bool, ukryte);
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    TNotatkaForm *b = mf.Wiszka_Nowa();
    a->SetStayOnTop(true);
    Uzytkownik::EtykietaTytulu(b)->SetCaption(QStringLiteral("Zakupy"));
    QVERIFY(!Utf16(b->Plik).contains(QStringLiteral("Zakupy")));
    b->move(b->pos() + QPoint(30, 40));
    const QString left = QStringLiteral("<Left>%1</Left>").arg(b->x());
    if (ukryte)
        p.Kliknij(QSystemTrayIcon::MiddleClick);

    mf.ZamknijProgram();
    QVERIFY(Notatki().isEmpty());
    // Hidden notes close and save as well, with what they held when hidden.
    QVERIFY(Utf16(p.folder.Plik("0000.wk")).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));
    QVERIFY(Utf16(p.folder.Plik("0001.wk")).contains(QStringLiteral("Zakupy")));
    QVERIFY(Utf16(p.folder.Plik("0001.wk")).contains(left));
}

void TestAppZamykanie::pozostalosciZapisuUsuwanePrzyStarcie()
{
    Program p;
    const QStringList nasze{QStringLiteral("0000.wk.zapis-Ab12Cd"), QStringLiteral("0000.wkt.zapis-x1Y2z3")};
    const QStringList obce{QStringLiteral("0000.wk"), QStringLiteral("0000.wk.zapis-Ab12"), QStringLiteral("notatki.txt.zapis-Ab12Cd")};
    for (const QString &n : nasze + obce)
        p.folder.Utworz(n, "<Wiszka/>");
    const QString ustawienia = p.folder.Sciezka() + QLatin1Char('/') + QCoreApplication::applicationName()
        + QStringLiteral(".xml.zapis-Q1w2E3");
    QVERIFY(QFile(ustawienia).open(QIODevice::WriteOnly));
    p.Start();
    for (const QString &n : nasze)
        QVERIFY2(!QFileInfo::exists(p.folder.Plik(n)), qPrintable(n));
    for (const QString &n : obce)
        QVERIFY2(QFileInfo::exists(p.folder.Plik(n)), qPrintable(n));
    QVERIFY(!QFileInfo::exists(ustawienia));
    QCOMPARE(Notatki().size(), 1);
}

void TestAppZamykanie::zamknijStajePrzyNiezapisanej()
{
    Program p;
    TMainForm &mf = p.Start();
    TNotatkaForm *a = mf.Wiszka_Nowa();
    QPointer<TNotatkaForm> b = mf.Wiszka_Nowa();
    QPointer<TNotatkaForm> c = mf.Wiszka_Nowa();
    c->SetStayOnTop(true);
    BezZapisu(b);
    {
        OdpowiedziKomunikatom odpowiedzi;
        mf.ZamknijProgram();
        QCOMPARE(odpowiedzi.Ile, 1);
    }
    QVERIFY(a->Zwalniany());
    // The walk stopped at b: b, the notes after it and the main form stay open, unsaved.
    QCOMPARE(Notatki(), (QList<TNotatkaForm *>{b, c}));
    QVERIFY(!Utf16(c->Plik).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));

    // Once b can save, "Zamknij" closes the rest.
    QVERIFY(QDir().rmdir(PlikTresci(b->Plik)));
    mf.ZamknijProgram();
    QVERIFY(Notatki().isEmpty());
    QVERIFY(Utf16(p.folder.Plik("0002.wk")).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));
}

void TestAppZamykanie::koniecSesjiZamykaKazdaBezOkien()
{
    Program p;
    TMainForm &mf = p.Start();
    QPointer<TNotatkaForm> a = mf.Wiszka_Nowa();
    QPointer<TNotatkaForm> b = mf.Wiszka_Nowa();
    b->SetStayOnTop(true);
    BezZapisu(a);

    TKoniecSesji koniec;
    koniec.OnKoniec = [&mf](QObject *) { mf.ZamknijProgram(); };
    OdpowiedziKomunikatom odpowiedzi;
    ::raise(SIGTERM);
    QTRY_VERIFY(TKoniecSesji::Trwa());
    // Every note closed, the one that could not save too, and no box waited for the user.
    QVERIFY(Notatki().isEmpty());
    QCOMPARE(odpowiedzi.Ile, 0);
    QVERIFY(Utf16(p.folder.Plik("0001.wk")).contains(QStringLiteral("<StayOnTop>T</StayOnTop>")));
}

QTEST_MAIN(TestAppZamykanie)
#include "tst_app_zamykanie.moc"
