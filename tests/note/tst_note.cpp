#include "TestNotatek.h"

class TstNote final : public TTestNotatek
{
    Q_OBJECT
private slots:
    void nowaNotatka()
    {
        Zegar::UstawTeraz(46371.75);
        const QString plik = nowyPlik();
        TNotatkaForm *nf = new TNotatkaForm;
        FNotatki << nf;
        const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(nf->pos(), QPoint((obszar.width() - 431) / 2, (obszar.height() - 321) / 2));
        QCOMPARE(nf->size(), QSize(431, 321));
        QCOMPARE(Uzytkownik::TytulPokazany(nf), QStringLiteral("2026.12.15 18:00"));
        QCOMPARE(Uzytkownik::TrescPokazana(nf), QStringLiteral("Treść"));
        QCOMPARE(nf->Alarm_DateTime(), 46371.75);
        QVERIFY(nf->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint));
        for (const TTimer *t : std::initializer_list<const TTimer *>{&Uzytkownik::Czasomierz(nf, u"TimerAlphaPlus"), &Uzytkownik::Czasomierz(nf, u"TimerAlphaMinus"), &Uzytkownik::Czasomierz(nf, u"TimerAlphaPokaz"),
                                &Uzytkownik::Czasomierz(nf, u"TimerAlphaUkryj"), &Uzytkownik::Czasomierz(nf, u"TimerZloz"), &Uzytkownik::Czasomierz(nf, u"TimerAlarm")})
            QVERIFY(!t->Enabled());
        QVERIFY(!Uzytkownik::AlarmCzeka(nf));

        nf->Plik = plik;
        Uzytkownik::CzytajPliki(nf);
        nf->Zapisz();
        nf->show();
        QCOMPARE(czytajPlik(PlikTresci(plik)), bom + "Treść\r\n");
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(plik));
        const TvxXMLNode *w = xml.NodeByName(QStringLiteral("Wiszka"));
        QVERIFY(w);
        QCOMPARE(w->NodeByName(QStringLiteral("Comp"))->NodeByName(QStringLiteral("lTytul"))
                     ->NodeValueDf(QStringLiteral("Caption"), QString()),
                 QStringLiteral("2026.12.15 18:00"));
        const TvxXMLNode *ud = w->NodeByName(QStringLiteral("UserData"));
        QVERIFY(ud);
        QStringList nazwy;
        for (int i = 0; i < ud->Count(); ++i)
            nazwy << ud->NodeByIndex(i)->Name();
        QCOMPARE(nazwy, QStringList({"Zlozona", "StayOnTop", "AutoRozmiar", "Zablokowana", "PanelMain",
                                     "Alarm_Dziala", "Alarm_DateTime"}));
        QCOMPARE(ud->NodeValueDf(QStringLiteral("AutoRozmiar"), false), true);
        QCOMPARE(ud->NodeValueDf(QStringLiteral("Alarm_DateTime"), 0.0), 46371.75);
        // Shown, the note shrinks to its content from where it was centred.
        QVERIFY(nf->width() < 431);
    }

    void zlozonaBezAutoRozmiaruOtwieraSieRozwinieta()
    {
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QStringLiteral("<Zlozona>T</Zlozona><AutoRozmiar>F</AutoRozmiar>"
                                                    "<PanelMain><Width>300</Width><Height>120</Height></PanelMain>")));
        TNotatkaForm *nf = otworz(plik);
        QVERIFY(!nf->Zlozona());
        QVERIFY(!nf->AutoRozmiar());
        QVERIFY(Uzytkownik::KrawedzieZmieniajaRozmiar(nf));
        QCOMPARE(nf->size(), QSize(300, 120));
        QCOMPARE(nf->pos(), QPoint(140, 120));
        QVERIFY(!Uzytkownik::EtykietaTresci(nf)->isHidden());

        nf->SetZlozona(true); // no collapse without automatic size
        QVERIFY(!nf->Zlozona());
        QVERIFY(!Uzytkownik::EtykietaTresci(nf)->isHidden());
    }
    void autoRozmiarWylaczonyRozwijaZlozona()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->SetZlozona(true);
        QVERIFY(nf->Zlozona());
        QVERIFY(Uzytkownik::EtykietaTresci(nf)->isHidden());
        QVERIFY(!Uzytkownik::KrawedzieZmieniajaRozmiar(nf));
        nf->SetAutoRozmiar(false);
        QVERIFY(!nf->Zlozona());
        QVERIFY(!Uzytkownik::EtykietaTresci(nf)->isHidden());
        QVERIFY(Uzytkownik::KrawedzieZmieniajaRozmiar(nf));
    }
    // A note file asking for more than the screens can show, up to the integer limits: the
    // note opens no larger than the desktop, and where a monitor shows it.
    void rozmiarIMiejsceWGranicach_data()
    {
        QTest::addColumn<QString>("szerokosc");
        QTest::addColumn<QString>("wysokosc");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("100000-square") << "100000" << "100000" << "140" << "120";
        QTest::newRow("size-INT_MAX") << "2147483647" << "2147483647" << "0" << "0";
        QTest::newRow("size-INT_MIN") << "-2147483648" << "-2147483648" << "140" << "120";
        QTest::newRow("place-INT_MAX") << "300" << "120" << "2147483647" << "2147483647";
        QTest::newRow("place-INT_MIN") << "300" << "120" << "-2147483648" << "-2147483648";
        QTest::newRow("huge-negatives") << "300" << "120" << "-1000000000" << "-999999999";
        QTest::newRow("all-at-the-limits") << "2147483647" << "2147483647" << "-2147483648" << "2147483647";
    }
    void rozmiarIMiejsceWGranicach()
    {
        QFETCH(QString, szerokosc);
        QFETCH(QString, wysokosc);
        QFETCH(QString, left);
        QFETCH(QString, top);
        const QString plik = nowyPlik();
        zapiszNotatke(plik, QStringLiteral("<Wiszka><FormPos><Top>%1</Top><Left>%2</Left></FormPos><UserData>"
                                           "<AutoRozmiar>F</AutoRozmiar><PanelMain><Width>%3</Width>"
                                           "<Height>%4</Height></PanelMain></UserData></Wiszka>")
                                .arg(top, left, szerokosc, wysokosc));
        TNotatkaForm *nf = otworz(plik);
        const QRect pulpit = QGuiApplication::primaryScreen()->virtualGeometry();
        QVERIFY2(nf->width() <= pulpit.width() && nf->height() <= pulpit.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(nf->width()).arg(nf->height())));
        QVERIFY2(pulpit.intersects(nf->geometry()), qPrintable(QStringLiteral("%1,%2").arg(nf->x()).arg(nf->y())));
        // Its next save stores what it shows.
        QVERIFY(nf->Zapisz());
        TvxXML xml;
        QVERIFY(xml.LoadFromFile(plik));
        const TvxXMLNode *panel = xml.NodeByName(QStringLiteral("Wiszka"))->NodeByName(QStringLiteral("UserData"))
                                      ->NodeByName(QStringLiteral("PanelMain"));
        QCOMPARE(panel->NodeValueDf(QStringLiteral("Width"), -1), nf->width());
    }
    void zapisanyRozmiarTylkoBezAutoRozmiaru()
    {
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QStringLiteral("<AutoRozmiar>T</AutoRozmiar>"
                                                    "<PanelMain><Width>300</Width><Height>120</Height></PanelMain>")));
        TNotatkaForm *nf = otworz(plik);
        QVERIFY(nf->size() != QSize(300, 120));
    }

    void naWierzchuBezPonownegoPokazania()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        int pokazania = 0;
        Uzytkownik::LiczPokazania(nf, pokazania);
        nf->move(210, 220); // unsaved: showing the note again would undo it
        for (bool on : {true, false}) {
            nf->SetStayOnTop(on);
            QCOMPARE(nf->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
            QCOMPARE(nf->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
            QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wylacz").isHidden(), !on);
            QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz").isHidden(), on);
        }
        QVERIFY(nf->isVisible());
        QCOMPARE(pokazania, 0);
        QCOMPARE(nf->pos(), QPoint(210, 220));
    }

    void naWierzchuPrzedPokazaniem_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("zPliku");
        QTest::newRow("on") << true << false;
        QTest::newRow("off") << false << false;
        QTest::newRow("on, from the file") << true << true;
        QTest::newRow("off, from the file") << false << true;
    }
    void naWierzchuPrzedPokazaniem()
    {
        QFETCH(bool, on);
        QFETCH(bool, zPliku);
        TNotatkaForm *nf = nullptr;
        if (zPliku) {
            const QString plik = nowyPlik();
            zapiszNotatke(plik, userData(on ? QStringLiteral("<StayOnTop>T</StayOnTop>")
                                            : QStringLiteral("<StayOnTop>F</StayOnTop>")));
            nf = TNotatkaForm::Otworz(plik);
        } else {
            nf = new TNotatkaForm;
            nf->SetStayOnTop(!on);
            nf->SetStayOnTop(on);
        }
        FNotatki << nf;
        QCOMPARE(nf->StayOnTop(), on);
        // The wish waits for the window: none is made just to take it.
        QVERIFY(!nf->testAttribute(Qt::WA_WState_Created));
        Uzytkownik::PokazPoOtwarciu(nf);
        QVERIFY(nf->testAttribute(Qt::WA_WState_Created));
        QCOMPARE(nf->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wylacz").isHidden(), !on);
        // Later changes reach the window in place.
        nf->SetStayOnTop(!on);
        QCOMPARE(nf->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), !on);
    }
    void pokazaniePoCzytaniuNieCzytaPonownie()
    {
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QString()));
        auto *nf = new TNotatkaForm;
        FNotatki << nf;
        int odczyty = 0;
        Uzytkownik::LiczOdczyty(nf, odczyty);
        nf->Plik = plik;
        Uzytkownik::CzytajPliki(nf);
        Uzytkownik::PokazPoOtwarciu(nf);
        QCOMPARE(odczyty, 1);
        QCOMPARE(nf->pos(), QPoint(140, 120));
        QCOMPARE(nf->windowTitle(), Uzytkownik::TytulPokazany(nf));
        // Showing it again reads the files again: unsaved moves are undone.
        nf->move(300, 310);
        nf->hide();
        nf->show();
        QCOMPARE(odczyty, 2);
        QCOMPARE(nf->pos(), QPoint(140, 120));
    }

};

QTEST_MAIN(TstNote)
#include "tst_note.moc"
