// TNotatkaForm: a notes folder that others change too (a sync engine, another computer).
// No save writes over a version the note has not seen, and nothing typed is lost.
#include "wk_NotatkaForm.h"

#include "EBladPliku.h"
#include "TvxXML.h"
#include "VxLabel.h"
#include "VxPanel.h"
#include "VxStorageXML.h"
#include "ut_pliki.h"

#include <QFileInfo>

#include <climits>
#include <utility>

TNotatkaForm::TStanOkna TNotatkaForm::StanOkna() const
{
    return {size(), FZlozona,     FStayOnTop,   FAutoRozmiar,
            FZablokowana,      FAlarm_Dziala, FAlarm_DateTime};
}

QPoint TNotatkaForm::MiejsceWPliku(const TvxXML &xml)
{
    const TvxXMLNode *sekcja = xml.NodeByName(QStringLiteral("Wiszka"));
    const TvxXMLNode *poz = sekcja ? sekcja->NodeByName(QStringLiteral("FormPos")) : nullptr;
    if (!poz)
        return {INT_MIN, INT_MIN};
    return {poz->NodeValueDf(QStringLiteral("Left"), INT_MIN), poz->NodeValueDf(QStringLiteral("Top"), INT_MIN)};
}

void TNotatkaForm::VxStorageXml1BeforeCzytajWsz()
{
    FWidziane = std::make_unique<TWidziane>();
}

void TNotatkaForm::VxStorageXml1StanPliku(const TZapisanyPlik &Wk)
{
    // Another file than the note's (the name of one it left) is no state of its own.
    if (!FWidziane || VxStorageXml1->NazwaPliku() != Plik)
        return;
    TWidziane::Dolacz(FWidziane->Wk, Wk);
}

// Called at the end of every read and save, once the body file has been read or written.
void TNotatkaForm::ZapamietajStanDysku()
{
    const std::unique_ptr<TWidziane> widziane = std::move(FWidziane);
    if (!widziane || Plik.isEmpty())
        return;
    // Only what was read or written is known now; a file that failed keeps its old state,
    // and so does one where another version was found: the next look settles it.
    const bool innyWk = widziane->Wk.InnaWersja, innyWkt = widziane->Wkt.InnaWersja;
    FInnaWersja = innyWk || innyWkt;
    if (widziane->Wk.Stan && !innyWk) {
        FStanWk = *widziane->Wk.Stan;
        FTytulNaDysku = lTytul->Caption();
        FOknoNaDysku = StanOkna();
    }
    if (widziane->Wkt.Stan && !innyWkt) {
        FStanWkt = *widziane->Wkt.Stan;
        FTrescNaDysku = lTresc->Caption();
    }
}

TNotatkaForm::TDysk TNotatkaForm::StanDysku()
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

namespace {
bool notatkaCala(const QString &plik, TvxXML &xml)
{
    try {
        if (!xml.LoadFromFile(plik))
            return false;
    } catch (const EBladPliku &) {
        return false;
    }
    // The reader takes a file cut at a tag's edge as whole; a note's section ends with its
    // end tag, so one written in place and not finished yet is told from a finished one.
    const TvxXMLNode *sekcja = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
    return sekcja && sekcja->HasEndTag();
}

bool notatkaCala(const QString &plik)
{
    TvxXML xml;
    return notatkaCala(plik, xml);
}

bool trescCzytelna(const QString &plik)
{
    QByteArray bajty;
    const TWynikOdczytu wynik = CzytajPlik(PlikTresci(plik), bajty);
    return wynik == woBrak || wynik == woOdczytany;
}
} // namespace

bool TNotatkaForm::PlikiGotowe(const QString &APlik)
{
    return notatkaCala(APlik) && trescCzytelna(APlik);
}

TNotatkaForm::TUzgodnienie TNotatkaForm::UzgodnijZDyskiem(TOkazja Okazja)
{
    if (Plik.isEmpty())
        return uzBezZmian;
    if (Okazja == ozZapis && FKoniec != knNie)
        Okazja = ozZamkniecie;
    const TDysk dysk = StanDysku();
    if (dysk == dkBezZmian)
        return uzBezZmian;
    const bool zmiany = lTytul->Caption() != FTytulNaDysku || lTresc->Caption() != FTrescNaDysku;
    // Without a display nothing is read into the window: the other version stays on disk.
    if (FKoniec == knBezEkranu && !zmiany)
        return uzBezZapisu;
    const bool edycja = FEdycjaTytulu || FEdycjaTresci;
    // Nothing disturbs an edit: its own save (the autosave or its end) decides.
    if (edycja && (Okazja == ozFolder || (Okazja == ozZapis && !zmiany)))
        return uzBezZapisu;
    // Written back: the deletion came from a version that had not seen this text.
    if (dysk == dkUsuniety && zmiany) {
        FStanWk = FStanWkt = TStanPliku();
        return uzZapisz;
    }
    if (dysk == dkUsuniety) {
        Plik.clear();
        if (Okazja != ozZamkniecie)
            Close();
        return uzBezZapisu;
    }
    // A note file this note has read as it is (damaged or not) needs no second look.
    const bool gotowe = (FStanWk.Aktualny(Plik) || notatkaCala(Plik)) && trescCzytelna(Plik);
    // At the last save a file still unreadable is kept too, beside this version.
    if (zmiany || (!gotowe && Okazja == ozZamkniecie))
        return Rozdziel(Okazja) ? uzZapisz : uzBezZmian;
    if (!gotowe)
        return Okazja == ozFolder ? uzCzekaj : uzBezZapisu;
    ZakonczEdycjeBezZapisu();
    CzytajZDysku();
    // What only this side changed in the window's state goes with the save that was asked.
    return Okazja == ozFolder ? uzBezZapisu : uzBezZmian;
}

bool TNotatkaForm::NowyPlik()
{
    if (!MainForm)
        return false;
    Plik = MainForm->Wiszka_PodajNazwePliku();
    // The old files were the other version's, damaged or not; what the note holds is its own.
    FStanWk = FStanWkt = TStanPliku();
    FTrescNiepelna = false;
    FTrescWlasna = true;
    return true;
}

bool TNotatkaForm::Rozdziel(TOkazja Okazja)
{
    const QString stary = Plik;
    if (!NowyPlik())
        return false;
    if (FKoniec == knBezEkranu)
        return true;
    move(pos() + QPoint(20, 20));
    if (Okazja == ozZamkniecie)
        return true;
    MainForm->Wiszka_OtworzZFolderu(stary);
    // The note being edited stays in front of the version that opened where it was.
    if (FEdycjaTytulu || FEdycjaTresci)
        raise();
    return true;
}

void TNotatkaForm::ZakonczEdycjeBezZapisu()
{
    if (!FEdycjaTytulu && !FEdycjaTresci)
        return;
    TimerZapis.SetEnabled(false);
    FEdycjaTytulu = false;
    FEdycjaTresci = false;
    Odswiez();
}

void TNotatkaForm::CzytajZDysku()
{
    const TStanOkna lokalny = StanOkna();
    const TStanOkna byl = FOknoNaDysku;
    // The window moves only when the other version moved it; left alone it stays wherever
    // the user put it (the window's own idea of its place may lag behind the window manager's).
    TvxXML xml;
    VxStorageXml1->SetZachowajPozFormy(notatkaCala(Plik, xml) && MiejsceWPliku(xml) != FMiejsceWPliku);
    VxStorageXml1->SetNazwaPliku(Plik);
    VxStorageXml1->CzytajWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne);
    VxStorageXml1->SetZachowajPozFormy(true);
    const TStanOkna &nowy = FOknoNaDysku;
    // A stored value the other version left as it was keeps what this side made of it.
    if (nowy.AutoRozmiar == byl.AutoRozmiar && lokalny.AutoRozmiar != FAutoRozmiar)
        SetAutoRozmiar(lokalny.AutoRozmiar);
    if (nowy.Zlozona == byl.Zlozona && lokalny.Zlozona != FZlozona)
        SetZlozona(lokalny.Zlozona);
    if (nowy.StayOnTop == byl.StayOnTop && lokalny.StayOnTop != FStayOnTop)
        SetStayOnTop(lokalny.StayOnTop);
    if (nowy.Zablokowana == byl.Zablokowana && lokalny.Zablokowana != FZablokowana)
        SetZablokowana(lokalny.Zablokowana);
    if (nowy.Alarm_Dziala == byl.Alarm_Dziala && nowy.Alarm_DateTime == byl.Alarm_DateTime) {
        FAlarm_Dziala = lokalny.Alarm_Dziala;
        FAlarm_DateTime = lokalny.Alarm_DateTime;
    }
    if (!FAutoRozmiar && nowy.Panel == byl.Panel && size() != lokalny.Panel) {
        resize(lokalny.Panel);
        Rozmiesc();
    }
    Odswiez();
}

bool TNotatkaForm::ZmianaNaDysku()
{
    switch (UzgodnijZDyskiem(ozFolder)) {
    case uzCzekaj:
        return false;
    case uzZapisz:
        Zapisz();
        break;
    case uzBezZmian:
    case uzBezZapisu:
        break;
    }
    return true;
}

void TNotatkaForm::FormCloseQuery()
{
    FKoniec = knZamkniecie;
    // Nothing to save: the files were deleted elsewhere, or hold a version still arriving.
    if (UzgodnijZDyskiem(ozZamkniecie) == uzBezZapisu)
        Plik.clear();
}

void TNotatkaForm::ZapiszPrzedKoncem()
{
    if (Plik.isEmpty())
        return;
    FKoniec = knBezEkranu;
    ZapiszWTle();
}
