// TUzgadnianie: what a note last saw of its files, and what to do when someone else changed them.
#include "TUzgadnianie.h"

#include "EBladPliku.h"
#include "TTekstTresci.h"
#include "TvxXML.h"

#include <QFileInfo>

#include <climits>

namespace {
bool notatkaCala(const QString &plik)
{
    TvxXML xml;
    return TUzgadnianie::NotatkaCala(plik, xml);
}

bool trescCzytelna(const QString &plik)
{
    QByteArray bajty;
    const TWynikOdczytu wynik = CzytajPlik(PlikTresci(plik), bajty);
    return wynik == woBrak || wynik == woOdczytany;
}

// The last look at a file tells its state; another version found at any look stays found.
void dolacz(TZapisanyPlik &Do, const TZapisanyPlik &Z)
{
    if (Z.Stan)
        Do.Stan = Z.Stan;
    Do.InnaWersja = Do.InnaWersja || Z.InnaWersja;
}
} // namespace

TUzgadnianie::TRuch TUzgadnianie::Decyduj(TOkazja Okazja, TDysk Dysk, bool Zmiany, bool Edycja, TKoniec Koniec,
                                          const std::function<bool()> &Gotowe)
{
    if (Dysk == dkBezZmian)
        return ruBezZmian;
    // Without a display nothing is read into the window: the other version stays on disk.
    if (Koniec == knBezEkranu && !Zmiany)
        return ruBezZapisu;
    // Nothing disturbs an edit: its own save (the autosave or its end) decides.
    if (Edycja && (Okazja == ozFolder || (Okazja == ozZapis && !Zmiany)))
        return ruBezZapisu;
    if (Dysk == dkUsuniety)
        return Zmiany ? ruZapiszOdNowa : ruUsunieta;
    const bool gotowe = Gotowe();
    // At the last save a file still unreadable is kept too, beside this version.
    if (Zmiany || (!gotowe && Okazja == ozZamkniecie))
        return ruRozdziel;
    if (!gotowe)
        return Okazja == ozFolder ? ruCzekaj : ruBezZapisu;
    return ruCzytaj;
}

TUzgadnianie::TDysk TUzgadnianie::StanDysku(const QString &Plik)
{
    const bool wk = FStanWk.Aktualny(Plik);
    const bool wkt = FStanWkt.Aktualny(PlikTresci(Plik));
    if (wk && wkt)
        return dkBezZmian;
    // Decided by what is on disk now: a file replaced by a rename is there again.
    if (!QFileInfo::exists(Plik))
        return FStanWk.Jest() ? dkUsuniety : dkZmieniony;
    return dkZmieniony;
}

bool TUzgadnianie::Gotowe(const QString &Plik)
{
    // A note file this note has read as it is (damaged or not) needs no second look.
    return (FStanWk.Aktualny(Plik) || notatkaCala(Plik)) && trescCzytelna(Plik);
}

bool TUzgadnianie::NotatkaCala(const QString &Plik, TvxXML &xml)
{
    try {
        if (!xml.LoadFromFile(Plik))
            return false;
    } catch (const EBladPliku &) {
        return false;
    }
    // The reader takes a file cut at a tag's edge as whole; a note's section ends with its
    // end tag, so one written in place and not finished yet is told from a finished one.
    const TvxXMLNode *sekcja = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
    return sekcja && sekcja->HasEndTag();
}

bool TUzgadnianie::PlikiGotowe(const QString &Plik)
{
    return notatkaCala(Plik) && trescCzytelna(Plik);
}

QPoint TUzgadnianie::MiejsceWPliku(const TvxXML &xml)
{
    const TvxXMLNode *sekcja = xml.NodeByName(QStringLiteral("Wiszka"));
    const TvxXMLNode *poz = sekcja ? sekcja->NodeByName(QStringLiteral("FormPos")) : nullptr;
    if (!poz)
        return {INT_MIN, INT_MIN};
    return {poz->NodeValueDf(QStringLiteral("Left"), INT_MIN), poz->NodeValueDf(QStringLiteral("Top"), INT_MIN)};
}

void TUzgadnianie::Zapomnij()
{
    FStanWk = FStanWkt = TStanPliku();
    FTrescDokladna = false;
}

void TUzgadnianie::ZacznijOdczyt()
{
    FWidziane = std::make_unique<TWidziane>();
}

void TUzgadnianie::ZacznijZapis(bool Oczekuj)
{
    FWidziane = std::make_unique<TWidziane>();
    FWidziane->Oczekiwane = Oczekuj;
    FWidziane->OczekiwanyWk = FStanWk;
    FWidziane->OczekiwanyWkt = FStanWkt;
}

const TStanPliku *TUzgadnianie::OczekiwanyWk() const
{
    return FWidziane && FWidziane->Oczekiwane ? &FWidziane->OczekiwanyWk : nullptr;
}

const TStanPliku *TUzgadnianie::OczekiwanyWkt() const
{
    return FWidziane && FWidziane->Oczekiwane ? &FWidziane->OczekiwanyWkt : nullptr;
}

void TUzgadnianie::WidzianyWk(const TZapisanyPlik &Wk)
{
    if (FWidziane)
        dolacz(FWidziane->Wk, Wk);
}

void TUzgadnianie::WidzianyWkt(const TZapisanyPlik &Wkt)
{
    if (FWidziane)
        dolacz(FWidziane->Wkt, Wkt);
}

void TUzgadnianie::Zapamietaj(bool MaPlik, const QString &Tytul, const QString &Tresc, const TStanOkna &Okno)
{
    const std::unique_ptr<TWidziane> widziane = std::move(FWidziane);
    if (!widziane || !MaPlik)
        return;
    const bool innyWk = widziane->Wk.InnaWersja, innyWkt = widziane->Wkt.InnaWersja;
    FInnaWersja = innyWk || innyWkt;
    if (widziane->Wk.Stan && !innyWk) {
        FStanWk = *widziane->Wk.Stan;
        FTytulNaDysku = Tytul;
        FOknoNaDysku = Okno;
    }
    if (widziane->Wkt.Stan && !innyWkt) {
        FStanWkt = *widziane->Wkt.Stan;
        FTrescNaDysku = Tresc;
        FTrescDokladna = FStanWkt.Zawiera(TTekstTresci::DoPliku(Tresc));
    }
}

bool TUzgadnianie::TrescBezZmian(const QString &Plik, const QString &Tresc)
{
    return FTrescDokladna && FStanWkt.Jest() && Tresc == FTrescNaDysku && FStanWkt.Aktualny(PlikTresci(Plik));
}
