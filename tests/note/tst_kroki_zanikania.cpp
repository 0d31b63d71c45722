// Many notes fading at once: each keeps the opacities and moments it has on its own, the
// notes due together step in one tick with one write to the X server, and with no note
// fading nothing ticks.
#include "TestNotatek.h"
#include "TKrokiZanikania.h"
#include "ut_x11.h"

#include <QCursor>

#include <map>

class TstKrokiZanikania final : public TTestNotatek
{
    Q_OBJECT

private slots:
    // Notes opened together, at moment 0, with the fading settings of the defaults but for
    // `ustawienia`; at each moment of `zdarzenia` the mouse comes onto (nN) or leaves (wN)
    // note N. Each note's opacities are its `przebiegi` entry: "MS:A,B,..." is A at MS, B 50
    // ms later, and so on. `tiki`: the moments some note stepped at, each with one write to X.
    void przebieg_data()
    {
        QTest::addColumn<int>("notatki");
        QTest::addColumn<QString>("ustawienia");
        QTest::addColumn<QString>("zdarzenia");
        QTest::addColumn<QStringList>("przebiegi");
        QTest::addColumn<int>("tiki");
        const QString wygaszanie = u"3050:245,235,225,215,205,195,185,175,165,155,150"_s;
        QTest::newRow("fade-out-at-start-one-tick-for-all")
            << 40 << QString() << QString() << QStringList(40, wygaszanie) << 11;
        QTest::newRow("leave-in-step-with-the-others-shares-their-ticks")
            << 3 << QString() << u"110:n1 150:w1"_s
            << QStringList{wygaszanie, u"3200:245,235,225,215,205,195,185,175,165,155,150"_s, wygaszanie} << 14;
        QTest::newRow("leave-out-of-step-keeps-its-own-phase")
            << 3 << QString() << u"10:n1 20:w1"_s
            << QStringList{wygaszanie, u"3070:245,235,225,215,205,195,185,175,165,155,150"_s, wygaszanie} << 22;
        QTest::newRow("enter-mid-fade-fades-back")
            << 3 << QString() << u"3200:n1"_s
            << QStringList{wygaszanie, u"3050:245,235,225,215 3251:245,255"_s, wygaszanie} << 13;
        QTest::newRow("leave-mid-fade-in-fades-out-again")
            << 2 << u"OpoznPlus=100"_s << u"3500:n0 3720:w0"_s
            << QStringList{u"3050:245,235,225,215,205,195,185,175,165,155 3650:185,215 6770:205,195,185,175,165,155,150"_s,
                           wygaszanie}
            << 11 + 2 + 7;
        QTest::newRow("collapse-after-fade-shows-again")
            << 2 << u"ZlozAuto=1 ZlozAutoCzas=4000 Dziala_Zlozony=0"_s << QString()
            << QStringList(2, wygaszanie + u" 4051:180,210,240,255"_s) << 11 + 4;
        QTest::newRow("other-delays-and-speeds-same-cadence")
            << 2 << u"OpoznMinus=0 MinusSpeed=40"_s << QString() << QStringList(2, u"51:215,175,150"_s) << 3;
    }
    void przebieg()
    {
        QFETCH(int, notatki);
        QFETCH(QString, ustawienia);
        QFETCH(QString, zdarzenia);
        QFETCH(QStringList, przebiegi);
        QFETCH(int, tiki);
        for (const QString &u : ustawienia.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList nw = u.split(u'=');
            const int v = nw[1].toInt();
            if (nw[0] == u"OpoznPlus")
                Konfig->AlphaBlend.OpoznPlus = quint32(v);
            else if (nw[0] == u"OpoznMinus")
                Konfig->AlphaBlend.OpoznMinus = quint32(v);
            else if (nw[0] == u"MinusSpeed")
                Konfig->AlphaBlend.MinusSpeed = quint8(v);
            else if (nw[0] == u"Dziala_Zlozony")
                Konfig->AlphaBlend.Dziala_Zlozony = v != 0;
            else if (nw[0] == u"ZlozAuto")
                Konfig->SetZlozAuto(v != 0);
            else if (nw[0] == u"ZlozAutoCzas")
                Konfig->SetZlozAutoCzas(quint32(v));
            else
                QFAIL(qPrintable(u));
        }
        std::multimap<int, QString> plan;
        for (const QString &z : zdarzenia.split(u' ', Qt::SkipEmptyParts))
            plan.emplace(z.section(u':', 0, 0).toInt(), z.section(u':', 1));

        // Small notes with room between them, the pointer away from all.
        QCursor::setPos(790, 590);
        QList<TNotatkaForm *> notatkiRzedu;
        for (int i = 0; i < notatki; ++i) {
            const QString plik = nowyPlik();
            zapiszNotatke(plik, u"<Wiszka><FormPos><Top>%1</Top><Left>%2</Left></FormPos></Wiszka>"_s
                                    .arg(20 + i / 4 * 100)
                                    .arg(20 + i % 4 * 200));
            notatkiRzedu << otworz(plik);
        }
        QList<QStringList> widziane(notatki);
        QList<int> ostatnie(notatki, 255);
        QList<int> chwile;
        QList<int> zmiany;
        const int wyslania = WyslaniaDoX();
        for (int t = 1; t <= 12000; ++t) {
            const int przed = WyslaniaDoX();
            ZegarTimerow::Uplyw(1);
            if (WyslaniaDoX() != przed)
                chwile << t;
            QVERIFY2(WyslaniaDoX() - przed <= 1, qPrintable(u"at %1 ms"_s.arg(t)));
            for (int i = 0; i < notatki; ++i) {
                const int a = notatkiRzedu[i]->AlphaBlendValue();
                if (a != ostatnie[i]) {
                    widziane[i] << u"%1=%2"_s.arg(t).arg(a);
                    if (zmiany.isEmpty() || zmiany.last() != t)
                        zmiany << t;
                }
                ostatnie[i] = a;
            }
            for (auto [z, k] = plan.equal_range(t); z != k; ++z) {
                TNotatkaForm *nf = notatkiRzedu[z->second.mid(1).toInt()];
                if (z->second[0] == u'n')
                    Uzytkownik::MyszNaTytul(nf);
                else
                    Uzytkownik::MyszObokNotatki(nf);
            }
        }
        for (int i = 0; i < notatki; ++i) {
            QStringList oczekiwane;
            for (const QString &odcinek : przebiegi[i].split(u' ')) {
                int t = odcinek.section(u':', 0, 0).toInt();
                for (const QString &v : odcinek.section(u':', 1).split(u',')) {
                    oczekiwane << u"%1=%2"_s.arg(t).arg(v);
                    t += 50;
                }
            }
            QCOMPARE(widziane[i], oczekiwane);
        }
        // X hears of the steps once at each moment some note stepped, and at no other.
        QCOMPARE(chwile, zmiany);
        QCOMPARE(chwile.size(), tiki);
        QCOMPARE(WyslaniaDoX() - wyslania, tiki);
        // Done: nothing steps and the timer has stopped.
        QCOMPARE(TKrokiZanikania::Liczba(), 0);
    }
};

QTEST_MAIN(TstKrokiZanikania)
#include "tst_kroki_zanikania.moc"
