// TNotatkaForm: a notes folder that others change too (a sync engine, another computer).
// TUzgadnianie decides; here the note carries it out: it reads the other version, keeps both
// under a new name, or goes, and it keeps what its reads and saves saw. Nothing typed is lost.
#include "wk_NotatkaForm.h"

#include "TvxXML.h"
#include "VxLabel.h"
#include "VxStorageXML.h"
#include "ut_pliki.h"

TUzgadnianie::TStanOkna TNotatkaForm::StanOkna() const
{
    return {size(), FZlozona,     FStayOnTop,   FAutoRozmiar,
            FZablokowana,      FAlarm_Dziala, FAlarm_DateTime};
}

// Called at the end of every read and save, once the body file has been read or written.
void TNotatkaForm::ZapamietajStanDysku()
{
    FUzgadnianie.Zapamietaj(!Plik.isEmpty(), lTytul->Caption(), lTresc->Caption(), StanOkna());
}

TNotatkaForm::TUzgodnienie TNotatkaForm::UzgodnijZDyskiem(TOkazja Okazja)
{
    if (Plik.isEmpty())
        return uzBezZmian;
    if (Okazja == TUzgadnianie::ozZapis && FKoniec != TUzgadnianie::knNie)
        Okazja = TUzgadnianie::ozZamkniecie;
    const TUzgadnianie::TDysk dysk = FUzgadnianie.StanDysku(Plik);
    const bool zmiany = FUzgadnianie.Zmiany(lTytul->Caption(), lTresc->Caption());
    switch (TUzgadnianie::Decyduj(Okazja, dysk, zmiany, FEdycjaTytulu || FEdycjaTresci, FKoniec,
                                  [this] { return FUzgadnianie.Gotowe(Plik); })) {
    case TUzgadnianie::ruBezZmian:
        return uzBezZmian;
    case TUzgadnianie::ruBezZapisu:
        return uzBezZapisu;
    case TUzgadnianie::ruCzekaj:
        return uzCzekaj;
    case TUzgadnianie::ruZapiszOdNowa:
        FUzgadnianie.Zapomnij();
        return uzZapisz;
    case TUzgadnianie::ruUsunieta:
        Plik.clear();
        if (Okazja != TUzgadnianie::ozZamkniecie)
            Close();
        return uzBezZapisu;
    case TUzgadnianie::ruRozdziel:
        return Rozdziel(Okazja) ? uzZapisz : uzBezZmian;
    case TUzgadnianie::ruCzytaj:
        break;
    }
    ZakonczEdycjeBezZapisu();
    CzytajZDysku();
    // What only this side changed in the window's state goes with the save that was asked.
    return Okazja == TUzgadnianie::ozFolder ? uzBezZapisu : uzBezZmian;
}

bool TNotatkaForm::NowyPlik()
{
    if (!MainForm)
        return false;
    Plik = MainForm->Wiszka_PodajNazwePliku();
    // The old files were the other version's, damaged or not; what the note holds is its own.
    FUzgadnianie.Zapomnij();
    FTrescNiepelna = false;
    FTrescWlasna = true;
    return true;
}

bool TNotatkaForm::Rozdziel(TOkazja Okazja)
{
    const QString stary = Plik;
    if (!NowyPlik())
        return false;
    if (FKoniec == TUzgadnianie::knBezEkranu)
        return true;
    move(pos() + QPoint(20, 20));
    if (Okazja == TUzgadnianie::ozZamkniecie)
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
    const TUzgadnianie::TStanOkna lokalny = StanOkna();
    const TUzgadnianie::TStanOkna byl = FUzgadnianie.OknoNaDysku();
    const bool ukryta = FUkryta;
    // The window moves only when the other version moved it; left alone it stays wherever
    // the user put it (the window's own idea of its place may lag behind the window manager's).
    TvxXML xml;
    VxStorageXml1->SetZachowajPozFormy(TUzgadnianie::NotatkaCala(Plik, xml)
                                       && TUzgadnianie::MiejsceWPliku(xml) != FUzgadnianie.MiejsceNaDysku());
    VxStorageXml1->SetNazwaPliku(Plik);
    VxStorageXml1->CzytajWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne);
    VxStorageXml1->SetZachowajPozFormy(true);
    const TUzgadnianie::TStanOkna &nowy = FUzgadnianie.OknoNaDysku();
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
    // Hidden or shown again on the other computer; this side saves that at once, so a
    // change here is always the other version's.
    if (FUkryta != ukryta)
        setVisible(!FUkryta);
    Odswiez();
}

bool TNotatkaForm::ZmianaNaDysku()
{
    switch (UzgodnijZDyskiem(TUzgadnianie::ozFolder)) {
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
    FKoniec = TUzgadnianie::knZamkniecie;
    // Nothing to save: the files were deleted elsewhere, or hold a version still arriving.
    if (UzgodnijZDyskiem(TUzgadnianie::ozZamkniecie) == uzBezZapisu)
        Plik.clear();
}

void TNotatkaForm::ZapiszPrzedKoncem()
{
    if (Plik.isEmpty())
        return;
    FKoniec = TUzgadnianie::knBezEkranu;
    ZapiszWTle();
}
