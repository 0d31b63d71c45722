/*
 * Checks how a note looks and is laid out: sizes, title bar buttons, fonts, colours, opacity and
 * timers. A test usually sets Konfig, opens a note on a fresh file with otworz and reaches its
 * labels, editors, buttons and timers through Uzytkownik. Settings made before opening shape the
 * first layout; those changed on an open note are checked after a call to MyOnKonfigZmiana. The
 * two labels are the note's child widgets, while the buttons are parts of the title label, so
 * clicks and pictures of a button go through that label in its coordinates.
 */
#include "TestNotatek.h"

class TstNoteWyglad final : public TTestNotatek
{
    Q_OBJECT
private slots:
    // ---- display and editing ----

    void rozmiar_data()
    {
        // Long enough to run into the 200 pixel maximum, whether it stands in the title or in the
        // body.
        const QString dluga(300, u'x');
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("tresc");
        QTest::addColumn<int>("minSzer");
        QTest::addColumn<int>("maxSzer");
        QTest::addColumn<bool>("minimZlozonego");
        QTest::addColumn<bool>("zlozona");
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<bool>("edytoryPrzed");
        // The edytoryPrzed column is not among the arguments; the helper supplies it, so that a
        // layout is checked with editors made before it and after it. The height 38 is a 2 pixel
        // border, 18 of title, 16 of body and 2 of border.
        dwaWiersze("empty", ", editors made before", "", "", 50, 200, false, false, QSize(70, 38));
        dwaWiersze("narrow", ", editors made before", "i", ".", 50, 200, false, false, QSize(70, 38));
        // At a limit the note is 10 pixels wider than the setting: a maximum of 200 gives 210
        // here, a minimum of 120 gives 130 below. The empty note with a minimum of 50 does not
        // follow that sum, as it comes out at 70.
        dwaWiersze("long-body", ", editors made before", "", dluga, 50, 200, false, false, QSize(210, 38));
        dwaWiersze("long-title", ", editors made before", dluga, "", 50, 200, false, false, QSize(210, 38));
        dwaWiersze("min-wins", ", editors made before", "", "", 120, 200, false, false, QSize(130, 38));
        // When the two limits contradict each other the maximum wins: 40 + 10 = 50, although the
        // minimum asks for 100.
        dwaWiersze("max-below-min", ", editors made before", "", "", 100, 40, false, false, QSize(50, 38));
        // A maximum of 5 would give 15 by the same sum, but the note stops shrinking at 30.
        dwaWiersze("max-below-floor", ", editors made before", "", "", 100, 5, false, false, QSize(30, 38));
        // Collapsed, only the title and borders remain: 2 + 18 + 2 = 22. With the minimal width
        // on, the long hidden body no longer counts and the width falls to 70; in the next row it
        // still counts and keeps 210.
        dwaWiersze("collapsed-minimal", ", editors made before", "", dluga, 50, 200, true, true, QSize(70, 22));
        dwaWiersze("collapsed-full", ", editors made before", "", dluga, 50, 200, false, true, QSize(210, 22));
    }
    void rozmiar()
    {
        QFETCH(QString, tytul);
        QFETCH(QString, tresc);
        QFETCH(int, minSzer);
        QFETCH(int, maxSzer);
        QFETCH(bool, minimZlozonego);
        QFETCH(bool, zlozona);
        QFETCH(QSize, rozmiar);
        QFETCH(bool, edytoryPrzed);
        // The limits are set before the note is opened, and the captions before SetZlozona, which
        // refreshes the layout that the checks below read.
        Konfig->SetMinSzerokosc(minSzer);
        Konfig->SetMaxSzerokosc(maxSzer);
        Konfig->SetMinimSzerZlozonego(minimZlozonego);
        TNotatkaForm *nf = otworz(nowyPlik());
        if (edytoryPrzed)
            utworzEdytory(nf);
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(tytul);
        Uzytkownik::EtykietaTresci(nf)->SetCaption(tresc);
        nf->SetZlozona(zlozona);
        QCOMPARE(nf->size(), rozmiar);
        // The contents lie 2 pixels inside each edge, so the title starts at (2, 2) and is 4
        // pixels narrower than the note.
        QCOMPARE(nf->contentsRect(), QRect(QPoint(2, 2), rozmiar - QSize(4, 4)));
        QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->geometry(), QRect(2, 2, rozmiar.width() - 4, 18));
        QCOMPARE(Uzytkownik::EtykietaTresci(nf)->isHidden(), zlozona);
        // From the right: one pixel, the lock button, one pixel, the stay-on-top button,
        // one pixel, the title editor.
        const int zablokuj = rozmiar.width() - 4 - 18 - 1;
        // Button positions count from the title label's left edge, not the note's. For a note 70
        // wide zablokuj is 70 - 4 - 18 - 1 = 47 and the stay-on-top button stands at 47 - 19 = 28.
        // Both buttons of a pair share one rectangle, since only one of them is shown at a time.
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").geometry(), QRect(zablokuj, 0, 18, 18));
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wylacz").geometry(), QRect(zablokuj, 0, 18, 18));
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz").geometry(), QRect(zablokuj - 19, 0, 18, 18));
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wylacz").geometry(), QRect(zablokuj - 19, 0, 18, 18));
        // Opening and laying out a note must not make the editors by itself; they exist here only
        // if the row asked for them.
        QCOMPARE(Uzytkownik::EdytorTytulu(nf) != nullptr, edytoryPrzed);
        if (!edytoryPrzed)
            utworzEdytory(nf);
        // Making the editors late must not resize the note, and they must land where a layout with
        // them present puts them.
        QCOMPARE(nf->size(), rozmiar);
        // The editor ends one pixel before the stay-on-top button: 47 - 20 = 27 for a note 70
        // wide. At a width of 30 zablokuj is 7 and the difference is -13, hence the cut at 0.
        QCOMPARE(Uzytkownik::EdytorTytulu(nf)->geometry(), QRect(2, 2, qMax(0, zablokuj - 20), 18));
        QCOMPARE(Uzytkownik::EdytorTresci(nf)->geometry(), Uzytkownik::EtykietaTresci(nf)->geometry());
    }
    void zawinietaTrescMiesciSieWNotatce()
    {
        // A body line wider than the width limit wraps on screen; every wrapped line must
        // still be inside the note, not cut off at its bottom.
        TNotatkaForm *nf = otworz(nowyPlik());
        const QString tresc = QStringLiteral("zakupy mleko chleb masło ser ").repeated(8)
                              + QStringLiteral("\r\nostatnia linia");
        Uzytkownik::EtykietaTresci(nf)->SetCaption(tresc);
        nf->SetZlozona(false); // refreshes the layout
        QCOMPARE(nf->width(), 210);
        // Measures independently what the label needs: its width less the text's offset, with no
        // height limit, wrapping at words. The line breaks become single newlines for
        // QFontMetrics, so that a carriage return is not measured as part of a line.
        const QRect potrzebny = QFontMetrics(Uzytkownik::EtykietaTresci(nf)->FontQt()).boundingRect(
            QRect(0, 0, Uzytkownik::EtykietaTresci(nf)->width() - Uzytkownik::EtykietaTresci(nf)->PrzesTekstuX(), 0),
            Qt::TextWordWrap | Qt::TextExpandTabs, QString(tresc).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The text has only two lines of its own, so more than three line heights prove that
        // wrapping took place; without this the next check could pass on an unwrapped body.
        QVERIFY2(potrzebny.height() > 3 * QFontMetrics(Uzytkownik::EtykietaTresci(nf)->FontQt()).lineSpacing(), "the body should wrap");
        QVERIFY(Uzytkownik::EtykietaTresci(nf)->height() >= potrzebny.height());
        QCOMPARE(nf->height(), 2 + 18 + Uzytkownik::EtykietaTresci(nf)->height() + 2);
    }
    // With automatic sizing off, the saved 150 by 90 and the 17 pixel title bar stay, even under a
    // font too tall for them. The body takes what is left: 90 - 4 - 17 = 69 pixels from y = 19.
    // Turning automatic sizing on must then let the title and its buttons grow with the font.
    void bezAutoRozmiaruPasekTytuluZostaje()
    {
        Konfig->TytulFont().Size = 20; // lines taller than the designed 17 pixels
        const QString plik = nowyPlik();
        zapiszNotatke(plik, userData(QStringLiteral("<AutoRozmiar>F</AutoRozmiar>"
                                                    "<PanelMain><Width>150</Width><Height>90</Height></PanelMain>")));
        TNotatkaForm *nf = otworz(plik);
        QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->height(), 17);
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").size(), QSize(17, 17));
        QCOMPARE(nf->size(), QSize(150, 90));
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").x(), 150 - 4 - 17 - 1);
        QCOMPARE(Uzytkownik::EtykietaTresci(nf)->geometry(), QRect(2, 19, 146, 90 - 4 - 17));

        nf->SetAutoRozmiar(true);
        QVERIFY(Uzytkownik::EtykietaTytulu(nf)->height() > 18);
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").height(), Uzytkownik::EtykietaTytulu(nf)->height());
    }
    // New settings must reach a note that is already open, without unfolding it. The title height
    // is taken while collapsed, so that the larger font is the only reason for it to grow.
    void konfigZmianaPonownieUklada()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        nf->SetZlozona(true);
        const int przed = Uzytkownik::EtykietaTytulu(nf)->height();
        Konfig->TytulFont().Size = 20;
        Konfig->SetTytulKolorTla_1(Kolor::clNavy);
        Konfig->SetTrescKolorTla(Kolor::clYellow);
        Konfig->AlphaBlend.MaxWart = 200;
        nf->MyOnKonfigZmiana();
        QVERIFY(Uzytkownik::EtykietaTytulu(nf)->height() > przed);
        QVERIFY(nf->Zlozona());
        QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->Font(), Konfig->TytulFont());
        QCOMPARE(Uzytkownik::EtykietaTytulu(nf)->KolorTla1(), Kolor::clNavy);
        QCOMPARE(Uzytkownik::EtykietaTresci(nf)->KolorTla1(), Kolor::clYellow);
        QCOMPARE(nf->AlphaBlendValue(), 200);
        QCOMPARE(nf->windowOpacity(), 200 / 255.0);
        // MaxWart is still 200 here, so full opacity must come from blending being off and not
        // from the value.
        Konfig->AlphaBlend.Aktywne = false;
        nf->MyOnKonfigZmiana();
        QVERIFY(!nf->AlphaBlend());
        QCOMPARE(nf->windowOpacity(), 1.0);
    }
    void konfigZmianaTimery_data()
    {
        QTest::addColumn<quint32>("ms");
        QTest::addColumn<int>("opoznienia");
        QTest::addColumn<int>("miganie");
        // A zero delay becomes 1 ms for the fade and collapse timers, but the alarm's blinking
        // keeps 0 as it is.
        QTest::newRow("zero") << 0u << 1 << 0;
        QTest::newRow("set") << 700u << 700 << 700;
    }
    void konfigZmianaTimery()
    {
        QFETCH(quint32, ms);
        QFETCH(int, opoznienia);
        QFETCH(int, miganie);
        Konfig->AlphaBlend.OpoznPlus = ms;
        Konfig->AlphaBlend.OpoznMinus = ms;
        Konfig->SetZlozAutoCzas(ms);
        Konfig->SetAlarmMig(qint32(ms));
        // A collapse armed by the mouse's going, before the settings change.
        Konfig->SetZlozAuto(true);
        TNotatkaForm *nf = otworz(nowyPlik());
        // Makes sure the collapse timer really is running; otherwise the later check that the
        // settings change stopped it would prove nothing.
        QVERIFY(Uzytkownik::Czasomierz(nf, u"TimerZloz").Enabled());
        Konfig->SetZlozAuto(false);
        nf->MyOnKonfigZmiana();
        QCOMPARE(Uzytkownik::Czasomierz(nf, u"TimerAlphaPokaz").Interval(), opoznienia);
        QCOMPARE(Uzytkownik::Czasomierz(nf, u"TimerAlphaUkryj").Interval(), opoznienia);
        QCOMPARE(Uzytkownik::Czasomierz(nf, u"TimerZloz").Interval(), opoznienia);
        QVERIFY(!Uzytkownik::Czasomierz(nf, u"TimerZloz").Enabled());
        QCOMPARE(Uzytkownik::Czasomierz(nf, u"TimerAlarm").Interval(), miganie);
        // The fade steps keep their 50 ms and the alarm clock its 10 seconds, whatever delay the
        // row sets.
        QCOMPARE(Uzytkownik::Czasomierz(nf, u"TimerAlphaPlus").Interval(), 50);
        QCOMPARE(Uzytkownik::Czasomierz(nf, u"TimerAlphaMinus").Interval(), 50);
        QCOMPARE(TBudzik::Interval(), 10000);
    }


    void oknoOdRazuWRozmiarzeKoncowym()
    {
        // Opened without the otworz helper, because the event filter has to be in place before the
        // note is shown. The note is therefore added to FNotatki by hand.
        TNotatkaForm *nf = TNotatkaForm::Otworz(nowyPlik());
        FNotatki << nf;
        struct Utworzenie final : QObject {
            QSize rozmiar;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                // WinIdChange comes when the native window is made. Only the first usable size is
                // kept, so a later resize cannot hide a window created at the wrong size.
                if (e->type() == QEvent::WinIdChange && rozmiar.isEmpty())
                    rozmiar = static_cast<QWidget *>(o)->size();
                return false;
            }
        } utworzenie;
        nf->installEventFilter(&utworzenie);
        Uzytkownik::PokazPoOtwarciu(nf);
        nf->removeEventFilter(&utworzenie);
        // If the note had simply stayed at this size, the comparison below would hold without
        // proving that the layout came before the window.
        QVERIFY(nf->size() != QSize(431, 321));
        QCOMPARE(utworzenie.rozmiar, nf->size());
    }
    void przyciskiPaskaTytulu()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz").toolTip(), QStringLiteral("Zawsze na wierzchu"));
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wylacz").toolTip(), QStringLiteral("Wyłącz Zawsze na wierzchu"));
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").toolTip(), QStringLiteral("Zablokuj wiszkę"));
        QCOMPARE(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wylacz").toolTip(), QStringLiteral("Odblokuj wiszkę"));
        for (const TPrzyciskTytulu *b : {&Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz"), &Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wylacz"), &Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz"),
                                         &Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wylacz")})
            QVERIFY(!b->icon().pixmap(16, 16).isNull());
        // The buttons have no windows of their own: the title bar takes their clicks.
        QCOMPARE(nf->findChildren<QWidget *>(), (QList<QWidget *>{Uzytkownik::EtykietaTytulu(nf), Uzytkownik::EtykietaTresci(nf)}));

        // Clicks the title label at the button's centre; the button's geometry is already in that
        // label's coordinates.
        const auto kliknij = [nf](const TPrzyciskTytulu &b) {
            QTest::mouseClick(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, b.geometry().center());
        };
        // Each click swaps which button of the pair is shown in the same place, so the next click
        // there undoes the previous one.
        kliknij(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz"));
        QVERIFY(nf->StayOnTop());
        QVERIFY(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wlacz").isHidden());
        kliknij(Uzytkownik::PrzyciskTytulu(nf, u"sbStayOnTop_Wylacz"));
        QVERIFY(!nf->StayOnTop());
        kliknij(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz"));
        QVERIFY(nf->Zablokowana());
        QVERIFY(!Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wylacz").isHidden());
        kliknij(Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wylacz"));
        QVERIFY(!nf->Zablokowana());
        // A double-click on a button is two clicks; it does not edit the title.
        QTest::mouseDClick(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").geometry().center());
        QVERIFY(!nf->EdycjaTytulu());
        QVERIFY(!nf->Zablokowana());
    }

    // A press taken off the button before the release clicks nothing; a press elsewhere
    // released on the button clicks nothing either.
    void przyciskKlikTylkoNaNim()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        const QPoint na = Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").geometry().center();
        // Same height as the button but near the title's left end, well away from both button
        // pairs.
        const QPoint obok(5, na.y());
        QTest::mousePress(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, na);
        QTest::mouseMove(Uzytkownik::EtykietaTytulu(nf), obok);
        QTest::mouseRelease(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, obok);
        QVERIFY(!nf->Zablokowana());
        QTest::mousePress(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, obok);
        QTest::mouseRelease(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, na);
        QVERIFY(!nf->Zablokowana());
    }

    // The flat look: the picture alone, a frame under the mouse, sunk while pressed; the
    // hint of the button under the mouse.
    void przyciskWyglad()
    {
        TNotatkaForm *nf = otworz(nowyPlik());
        const QRect r = Uzytkownik::PrzyciskTytulu(nf, u"sbZablokuj_Wlacz").geometry();
        const auto obraz = [nf, r] { return Uzytkownik::EtykietaTytulu(nf)->grab(r).toImage(); };
        // Sends the move straight to the label with a chosen button state, so the real pointer
        // plays no part and a move with the button held can be told from plain hovering.
        const auto ruch = [nf](const QPoint &p, Qt::MouseButtons przyciski) {
            QMouseEvent e(QEvent::MouseMove, p, Uzytkownik::EtykietaTytulu(nf)->mapToGlobal(p), Qt::NoButton, przyciski, Qt::NoModifier);
            QApplication::sendEvent(Uzytkownik::EtykietaTytulu(nf), &e);
        };
        // The reference picture, taken before any mouse event reaches the title; the later states
        // are compared with it.
        const QImage zwykly = obraz();
        ruch(r.center(), Qt::NoButton);
        const QImage podMysza = obraz();
        QVERIFY(podMysza != zwykly);
        QTest::mousePress(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, r.center());
        const QImage wcisniety = obraz();
        QVERIFY(wcisniety != podMysza);
        ruch(QPoint(5, r.center().y()), Qt::LeftButton); // off the button, still held
        QCOMPARE(obraz(), zwykly);
        QTest::mouseRelease(Uzytkownik::EtykietaTytulu(nf), Qt::LeftButton, Qt::NoModifier, QPoint(5, r.center().y()));
        QEvent wyjscie(QEvent::Leave);
        QApplication::sendEvent(Uzytkownik::EtykietaTytulu(nf), &wyjscie);
        QCOMPARE(obraz(), zwykly);

        QHelpEvent podpowiedz(QEvent::ToolTip, r.center(), Uzytkownik::EtykietaTytulu(nf)->mapToGlobal(r.center()));
        QApplication::sendEvent(Uzytkownik::EtykietaTytulu(nf), &podpowiedz);
        // Waits for the text instead of reading it once, as the hint may appear only after events
        // are processed.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Zablokuj wiszkę"));
    }
};

QTEST_MAIN(TstNoteWyglad)
#include "tst_note_wyglad.moc"
