// Fading and auto-collapse on their own, with a note that only answers what they ask:
// how far a note fades, when it collapses, and what keeps it from either.
#include "SrodowiskoNotatek.h"
#include "TZanikanie.h"
#include "ZegarTimerow.h"
#include "wk_def.h"

#include <QtTest>

namespace {
class TNotatkaProba final : public TZanikanie::TNotatka
{
public:
    TWarunki Warunki() const override { return FWarunki; }
    int AlphaWartosc() const override { return FAlpha; }
    void UstawAlphaWartosc(int Wartosc) override { FAlpha = Wartosc; }
    void Zwin() override { ++FZwiniecia; }
    bool MyszNaNotatce() const override { return FMysz; }

    TWarunki FWarunki{false, false, false};
    int FAlpha = 255;
    int FZwiniecia = 0;
    bool FMysz = false;
};
} // namespace

class TstZanikanieSamo final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SrodowiskoNotatek::UstawKonfig(); }
    void cleanupTestCase() { SrodowiskoNotatek::UsunKonfig(); }
    void init()
    {
        Konfig->KopiujZ(TKonfig());
        Konfig->AlphaBlend.Aktywne = true;
        Konfig->AlphaBlend.OpoznMinus = 400;
        Konfig->AlphaBlend.OpoznPlus = 200;
        Konfig->AlphaBlend.MinWart = 100;
        Konfig->AlphaBlend.MinusSpeed = 40;
        Konfig->AlphaBlend.PlusSpeed = 60;
        Konfig->AlphaBlend.MaxWart = 255;
        Konfig->SetZlozAuto(true);
        Konfig->SetZlozAutoCzas(3000);
    }

    // The mouse goes: after the delay the note fades step by step to the floor, and
    // collapses once the collapse delay is over; a locked note does neither, an edited one
    // neither, and one kept opaque still collapses.
    void poWyjsciuMyszy_data()
    {
        QTest::addColumn<bool>("edycja");
        QTest::addColumn<bool>("zablokowana");
        QTest::addColumn<bool>("bezZanikania");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("zwiniecia");
        QTest::newRow("free") << false << false << false << 100 << 1;
        QTest::newRow("edited") << true << false << false << 255 << 0;
        QTest::newRow("locked") << false << true << false << 255 << 0;
        QTest::newRow("kept-opaque") << false << false << true << 255 << 1;
    }
    void poWyjsciuMyszy()
    {
        QFETCH(bool, edycja);
        QFETCH(bool, zablokowana);
        QFETCH(bool, bezZanikania);
        QFETCH(int, alpha);
        QFETCH(int, zwiniecia);
        TNotatkaProba n;
        n.FWarunki = {edycja, zablokowana, bezZanikania};
        TZanikanie z(n);
        z.UstawCzasy();
        z.MyszWeszla();
        QVERIFY(z.JestMyszka());
        z.MyszWyszla();
        QVERIFY(!z.JestMyszka());
        ZegarTimerow::Uplyw(399);
        QCOMPARE(n.FAlpha, 255);
        ZegarTimerow::Uplyw(1 + 50);
        QCOMPARE(n.FAlpha, alpha == 255 ? 255 : 215);
        ZegarTimerow::Uplyw(3000);
        QCOMPARE(n.FAlpha, alpha);
        QCOMPARE(n.FZwiniecia, zwiniecia);
        QVERIFY(!z.KrokiMinus());
    }

    // Back before the fade-out began: nothing fades, nothing collapses; back after it: the
    // note fades in to the top after its own delay.
    void powrotMyszy()
    {
        TNotatkaProba n;
        TZanikanie z(n);
        z.UstawCzasy();
        z.MyszWyszla();
        ZegarTimerow::Uplyw(300);
        z.MyszWeszla();
        ZegarTimerow::Uplyw(5000);
        QCOMPARE(n.FAlpha, 255);
        QCOMPARE(n.FZwiniecia, 0);
        z.MyszWyszla();
        ZegarTimerow::Uplyw(400 + 50 * 4);
        QCOMPARE(n.FAlpha, 100);
        z.MyszWeszla();
        ZegarTimerow::Uplyw(200 + 50);
        QCOMPARE(n.FAlpha, 160);
        ZegarTimerow::Uplyw(50 * 2);
        QCOMPARE(n.FAlpha, 255);
        QVERIFY(!z.KrokiPlus());
    }

    // A leave reported while the pointer is still over a part of the note is no leave.
    void wyjscieNaCzescNotatki()
    {
        TNotatkaProba n;
        n.FMysz = true;
        TZanikanie z(n);
        z.UstawCzasy();
        z.MyszWeszla();
        z.MyszWyszla();
        QVERIFY(z.JestMyszka());
        z.SprawdzWyjscieMyszy();
        QVERIFY(z.JestMyszka());
        n.FMysz = false;
        z.SprawdzWyjscieMyszy();
        QVERIFY(!z.JestMyszka());
        QVERIFY(z.TimerAlphaUkryj().Enabled());
    }
};

QTEST_MAIN(TstZanikanieSamo)
#include "tst_zanikanie_sam.moc"
