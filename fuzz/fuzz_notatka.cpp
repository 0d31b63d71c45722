// Feeds any bytes to the storage component as a note file: the form's position, every kind
// of published property and the note's typed variables are read, written to a second file
// and read back. Nothing may crash, and what was written must read back the same.
#include "Komponent.h"
#include "TForm.h"
#include "VxStorageXML.h"
#include "vxXML.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir *Katalog = nullptr;

// Floating-point properties are left out of the comparison: their written form is the
// number model's business, checked by its own tests.
const QStringList Porownywane = {
    QStringLiteral("Liczba"), QStringLiteral("Bajt"),    QStringLiteral("Duza"),
    QStringLiteral("Znak"),   QStringLiteral("Kolor"),   QStringLiteral("Flaga"),
    QStringLiteral("Caption"), QStringLiteral("Bajty"),  QStringLiteral("Styl"),
    QStringLiteral("Szeroki")};

// The note's variables as the note window reads them, by name and typed form.
struct Zmienne {
    bool Zlozona = false;
    bool StayOnTop = false;
    qint32 Szerokosc = 0;
    qint32 Wysokosc = 0;
    double Alarm = 0;
    QString Tekst;

    void Czytaj(const TvxXMLNode &n)
    {
        Zlozona = n.NodeValueDf(QStringLiteral("Zlozona"), false);
        StayOnTop = n.NodeValueDf(QStringLiteral("StayOnTop"), true);
        if (const TvxXMLNode *p = n.NodeByName(QStringLiteral("PanelMain"))) {
            Szerokosc = p->NodeValueDf(QStringLiteral("Width"), qint32(10));
            Wysokosc = p->NodeValueDf(QStringLiteral("Height"), qint32(-1));
        }
        Alarm = n.NodeValueDf(QStringLiteral("Alarm_DateTime"), 1.5);
        Tekst = n.NodeValueDf(QStringLiteral("Tekst"), "brak");
    }
    void Zapisz(TvxXMLNode &n) const
    {
        n.NodeByName(QStringLiteral("Zlozona"), true)->SetValueBool(Zlozona);
        n.NodeByName(QStringLiteral("StayOnTop"), true)->SetValueBool(StayOnTop);
        TvxXMLNode *p = n.NodeByName(QStringLiteral("PanelMain"), true);
        p->NodeByName(QStringLiteral("Width"), true)->SetValueInt(Szerokosc);
        p->NodeByName(QStringLiteral("Height"), true)->SetValueInt(Wysokosc);
        n.NodeByName(QStringLiteral("Alarm_DateTime"), true)->SetValueExt(Alarm);
        n.NodeByName(QStringLiteral("Tekst"), true)->SetValue(Tekst);
    }
    bool operator==(const Zmienne &o) const
    {
        return Zlozona == o.Zlozona && StayOnTop == o.StayOnTop && Szerokosc == o.Szerokosc
            && Wysokosc == o.Wysokosc && Tekst == o.Tekst;
    }
};

// A note-like form: its storage, one component with every property kind, raw and text
// user variables, and the note's variables through the variable events.
struct Notatka {
    TForm forma;
    Komponent *k;
    TVxStorageXml *s;
    Zmienne zmienne;
    QString tekstUzytkownika;
    char surowe[8] = {};

    explicit Notatka(const QString &plik)
    {
        forma.setObjectName(QStringLiteral("Notatka"));
        forma.setGeometry(10, 20, 200, 100);
        k = new Komponent(QStringLiteral("k"), &forma);
        s = new TVxStorageXml(&forma);
        s->SetWspolnyXML(false);
        s->SetAutoNazwaPliku(false);
        s->SetNazwaPliku(plik);
        s->SetAutoSekcja(false);
        s->SetSekcja(QStringLiteral("Wiszka"));
        QStringList wlasciwosci;
        for (const QString &w : Porownywane + QStringList{QStringLiteral("Pojedyncza"), QStringLiteral("Podwojna")})
            wlasciwosci.append(QStringLiteral("k.") + w);
        s->SetWlasciwosci(wlasciwosci);
        s->DodajZmienna(QStringLiteral("Napis"), &tekstUzytkownika, 0, TVxStorage::tiString);
        s->DodajZmienna(QStringLiteral("Surowe"), surowe, sizeof surowe, TVxStorage::tiRawData);
        s->OnCzytajZmienne = [this](QObject *, TvxXML &, TvxXMLNode &n) { zmienne.Czytaj(n); };
        s->OnZapiszZmienne = [this](QObject *, TvxXML &, TvxXMLNode &n) { zmienne.Zapisz(n); };
    }
    bool Czytaj() { return s->CzytajWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne); }
    void Zapisz() { s->ZapiszWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne); }
};

// A value as a report shows it: bytes in hex, as they may not be text.
QString Pokaz(const QVariant &v)
{
    return v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex(' ')) : v.toString();
}

// What the second reading lost or changed, empty when nothing; named so a crash report says
// which value did not survive the round trip.
QString Roznica(const Notatka &a, const Notatka &b)
{
    for (const QString &w : Porownywane) {
        const QVariant przed = a.k->property(w.toLatin1().constData());
        const QVariant po = b.k->property(w.toLatin1().constData());
        if (przed != po)
            return QStringLiteral("%1: %2 -> %3").arg(w, Pokaz(przed), Pokaz(po));
    }
    if (!(a.zmienne == b.zmienne))
        return QStringLiteral("the note's variables");
    if (a.tekstUzytkownika != b.tekstUzytkownika)
        return QStringLiteral("Napis: %1 -> %2").arg(a.tekstUzytkownika, b.tekstUzytkownika);
    if (std::memcmp(a.surowe, b.surowe, sizeof a.surowe) != 0)
        return QStringLiteral("Surowe");
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    // Numbers as a Polish desktop writes them, with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    Katalog = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString wejscie = Katalog->filePath(QStringLiteral("0000.wk"));
    const QString wyjscie = Katalog->filePath(QStringLiteral("0001.wk"));
    {
        QFile f(wejscie);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QFile::remove(wyjscie);

    Notatka pierwsza(wejscie);
    const bool calosc = pierwsza.Czytaj();
    pierwsza.s->SetNazwaPliku(wyjscie);
    pierwsza.Zapisz();

    Notatka druga(wyjscie);
    // A floating-point text that is no number stops a read early; such a read is not compared.
    if (druga.Czytaj() && calosc) {
        if (const QString r = Roznica(pierwsza, druga); !r.isEmpty()) {
            std::fprintf(stderr, "not read back the same: %s\n", qUtf8Printable(r));
            std::abort();
        }
    }
    return 0;
}
