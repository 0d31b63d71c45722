#pragma once

// What the colour tests share: the program started afresh for each test on a notes folder
// of its own, note files written with given colours, and what a note shows and stores.

#include "ProgramTestowy.h"
#include "SrodowiskoNotatek.h"
#include "TColor.h"
#include "TKoloryWiszki.h"
#include "TvxXML.h"
#include "Uzytkownik.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "wk_def.h"

#include <QColorDialog>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

inline const QStringList cNazwyPresetow = {u"Żółty"_s, u"Pomarańczowy"_s, u"Czerwony"_s, u"Różowy"_s,
                                           u"Fioletowy"_s, u"Niebieski"_s, u"Zielony"_s, u"Grafitowy"_s};

inline const TKoloryWiszki::TPreset &preset(const QString &nazwa)
{
    for (const TKoloryWiszki::TPreset &p : TKoloryWiszki::Presety())
        if (BezSkrotu(QString::fromUtf8(p.Nazwa)) == nazwa)
            return p;
    qFatal("no preset \"%s\"", qPrintable(nazwa));
}

inline QByteArray czytajPlik(const QString &nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A note file as another computer may have written it: UTF-16 with a byte-order mark.
inline void zapiszNotatke(const QString &nazwa, const QString &userData)
{
    const QString xml = u"<Wiszka><FormPos><Top>120</Top><Left>140</Left></FormPos><UserData>"_s + userData
                        + u"</UserData></Wiszka>"_s;
    QFile f(nazwa);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xFE");
    f.write(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
}

// The colours of the "Kolory" element of a note file, as text, in file order; empty without it.
inline QStringList koloryWPliku(const QString &plik)
{
    TvxXML xml;
    if (!xml.LoadFromFile(plik))
        return {};
    const TvxXMLNode *n = std::as_const(xml).NodeByName(u"Wiszka"_s);
    for (const QString &nazwa : {u"UserData"_s, u"Kolory"_s})
        n = n ? n->NodeByName(nazwa) : nullptr;
    if (!n)
        return {};
    QStringList w;
    for (const QString &nazwa : {u"TytulKolorTla_1"_s, u"TytulKolorTla_2"_s, u"TrescKolorTla"_s, u"KolorTekstu"_s})
        w << n->NodeValueDf(nazwa, QString());
    return w;
}

inline QStringList jakoTekst(const TKoloryWiszki::TPreset &p)
{
    return {QString::number(p.Tytul1), QString::number(p.Tytul2), QString::number(p.Tresc), QString::number(p.Tekst)};
}

inline bool maKolor(const QImage &obraz, const QRect &gdzie, const QColor &kolor)
{
    for (int y = gdzie.top(); y <= gdzie.bottom(); ++y)
        for (int x = gdzie.left(); x <= gdzie.right(); ++x)
            if (obraz.pixelColor(x, y) == kolor)
                return true;
    return false;
}

// Each channel of b within a step of a vertical gradient of `wierszy` rows from a to c.
inline bool kolorDolu(const QColor &b, const QColor &a, const QColor &c, int wierszy)
{
    const auto blisko = [wierszy](int x, int od, int cel) { return qAbs(x - cel) <= qAbs(cel - od) / wierszy + 1; };
    return blisko(b.red(), a.red(), c.red()) && blisko(b.green(), a.green(), c.green())
           && blisko(b.blue(), a.blue(), c.blue());
}

struct TWidok {
    TColor Tytul1, Tytul2, Tresc, Tekst;
};

inline TWidok ustawien()
{
    return {Konfig->TytulKolorTla_1(), Konfig->TytulKolorTla_2(), Konfig->TrescKolorTla(), Konfig->TrescFont().Color};
}

inline TWidok widok(const TKoloryWiszki::TPreset &p)
{
    return {p.Tytul1, p.Tytul2, p.Tresc, p.Tekst};
}

// The note shows the title's gradient from its top row down, the body's ground, and text
// of the text colour in both (the title's left of its buttons).
inline void pokazuje(TNotatkaForm *nf, const TWidok &w)
{
    const QImage t = Uzytkownik::ObrazTytulu(nf);
    QCOMPARE(t.pixelColor(1, 0), Kolor::DoRGB(w.Tytul1));
    QVERIFY2(kolorDolu(t.pixelColor(1, t.height() - 1), Kolor::DoRGB(w.Tytul1), Kolor::DoRGB(w.Tytul2), t.height()),
             qPrintable(t.pixelColor(1, t.height() - 1).name()));
    QVERIFY(maKolor(t, QRect(0, 0, t.width() - 2 * t.height(), t.height()), Kolor::DoRGB(w.Tekst)));
    const QImage b = Uzytkownik::ObrazTresci(nf);
    QCOMPARE(b.pixelColor(1, b.height() - 1), Kolor::DoRGB(w.Tresc));
    QVERIFY(maKolor(b, b.rect(), Kolor::DoRGB(w.Tekst)));
}

inline QString zaznaczonyKolor(TNotatkaForm *nf)
{
    return Uzytkownik::ZaznaczoneWPodmenu(nf, u"Kolor"_s).join(u'|');
}

class TTestKolorow : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Program> FProgram;
    TMainForm *FMainForm = nullptr;

    TNotatkaForm *nowa() { return FMainForm->Wiszka_Nowa(); }

    // The note closed and opened from its files, as at the next start.
    TNotatkaForm *ponownie(TNotatkaForm *nf)
    {
        const QString plik = nf->Plik;
        delete nf;
        return FMainForm->Wiszka_Otworz(plik);
    }

private slots:
    void initTestCase() { SrodowiskoNotatek::UstawKonfig(); }
    void cleanupTestCase() { SrodowiskoNotatek::UsunKonfig(); }
    void init()
    {
        FProgram = std::make_unique<Program>();
        FMainForm = &FProgram->Start();
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(Notatki());
        FProgram.reset();
        Konfig->KopiujZ(TKonfig());
        Zegar::UstawTeraz(std::nullopt);
    }
};
