// TNotatkaForm: saving and reading, the note file through the storage component (all its
// hooks) and the body's side file.
#include "wk_NotatkaForm.h"

#include "TBladSystemu.h"
#include "TPulpit.h"
#include "TTekstTresci.h"
#include "TZapisZbiorczy.h"
#include "TvxXML.h"
#include "VxLabel.h"
#include "VxPanel.h"
#include "VxStorageXML.h"
#include "Zegar.h"
#include "ut_bledy.h"
#include "ut_pliki.h"

#include <utility>

bool TNotatkaForm::Zapisz()
{
    // A version that arrives while this one is written is settled as one seen before it;
    // a folder that keeps changing under every write gets a few tries, not an endless loop.
    for (int proba = 0; proba < 3; ++proba) {
        if (UzgodnijZDyskiem(TUzgadnianie::ozZapis) == uzBezZapisu || Plik.isEmpty())
            return true;
        VxStorageXml1->SetNazwaPliku(Plik);
        VxStorageXml1->ZapiszWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne);
        if (!FUzgadnianie.InnaWersja())
            break;
    }
    return !FZapisNieudany;
}

void TNotatkaForm::ZapiszWTle()
{
    FZapisWTle = true;
    Zapisz();
    FZapisWTle = false;
}

void TNotatkaForm::PrzygotujZapis(TZapisZbiorczy &Zbiorczy)
{
    if (Plik.isEmpty())
        return;
    if (const QByteArray wk = VxStorageXml1->DoZapisu(TVxStorage::sriKomponenty | TVxStorage::sriZmienne); !wk.isEmpty())
        Zbiorczy.Przygotuj(Plik, wk);
    // As the save decides (VxStorageXml1AfterZapiszWsz); a guess that proves wrong costs only time.
    if ((FTrescWlasna || lTresc->Caption() != FUzgadnianie.TrescNaDysku())
        && !FUzgadnianie.TrescBezZmian(Plik, lTresc->Caption()))
        Zbiorczy.Przygotuj(PlikTresci(Plik), TTekstTresci::DoPliku(lTresc->Caption()));
}

void TNotatkaForm::Czytaj()
{
    if (Plik.isEmpty())
        return;
    MyOnKonfigZmiana();
    VxStorageXml1->SetNazwaPliku(Plik);
    VxStorageXml1->CzytajWszystko(TVxStorage::sriKomponenty | TVxStorage::sriZmienne);
    FZanikanie.BezMyszy();
}

void TNotatkaForm::VxStorageXml1BeforeCzytajWsz()
{
    FUzgadnianie.ZacznijOdczyt();
}

void TNotatkaForm::VxStorageXml1StanPliku(const TZapisanyPlik &Wk)
{
    // Another file than the note's (the name of one it left) is no state of its own.
    if (VxStorageXml1->NazwaPliku() == Plik)
        FUzgadnianie.WidzianyWk(Wk);
}

void TNotatkaForm::VxStorageXml1BeforeZapiszWsz()
{
    FZapisNieudany = false;
    // The component writes where the note is now: a split at closing gave the note a new
    // name, and a deleted note has none, so the old file is not written back.
    VxStorageXml1->SetNazwaPliku(Plik);
    // Only a file as this note last saw it is replaced: a version that arrived since stays.
    FUzgadnianie.ZacznijZapis(!Plik.isEmpty() && MainForm);
    VxStorageXml1->SetOczekiwanyStan(FUzgadnianie.OczekiwanyWk());
}

void TNotatkaForm::VxStorageXml1CzytajZmienne(TvxXMLNode &node)
{
    SetZlozona(node.NodeValueDf(QStringLiteral("Zlozona"), false));
    SetStayOnTop(node.NodeValueDf(QStringLiteral("StayOnTop"), false));
    SetAutoRozmiar(node.NodeValueDf(QStringLiteral("AutoRozmiar"), true));
    SetZablokowana(node.NodeValueDf(QStringLiteral("Zablokowana"), false));
    FUkryta = node.NodeValueDf(QStringLiteral("Ukryta"), false);
    if (!FAutoRozmiar) {
        const TvxXMLNode *p = std::as_const(node).NodeByName(QStringLiteral("PanelMain"));
        const int w = p ? p->NodeValueDf(QStringLiteral("Width"), width()) : width();
        const int h = p ? p->NodeValueDf(QStringLiteral("Height"), height()) : height();
        // No larger than the desktop: every start would otherwise freeze on a window of gigabytes.
        resize(TPulpit::OgraniczRozmiar(QSize(w, h), TPulpit::Monitory()));
        Rozmiesc();
    }
    FAlarm_Dziala = node.NodeValueDf(QStringLiteral("Alarm_Dziala"), FAlarm_Dziala);
    // "NAN", "INF" or a moment no calendar holds is as unreadable as a damaged value.
    if (const double m = node.NodeValueDf(QStringLiteral("Alarm_DateTime"), FAlarm_DateTime); Zegar::Poprawny(m))
        FAlarm_DateTime = m;
    CzytajPowtarzanie(node);
    CzytajKolory(node);
}

void TNotatkaForm::VxStorageXml1ZapiszZmienne(TvxXMLNode &node)
{
    node.NodeByName(QStringLiteral("Zlozona"), true)->SetValueBool(FZlozona);
    node.NodeByName(QStringLiteral("StayOnTop"), true)->SetValueBool(FStayOnTop);
    node.NodeByName(QStringLiteral("AutoRozmiar"), true)->SetValueBool(FAutoRozmiar);
    node.NodeByName(QStringLiteral("Zablokowana"), true)->SetValueBool(FZablokowana);
    // Written only while hidden: the files of notes never hidden keep their bytes.
    if (FUkryta)
        node.NodeByName(QStringLiteral("Ukryta"), true)->SetValueBool(true);
    else
        node.DeleteByName(QStringLiteral("Ukryta"));
    TvxXMLNode *p = node.NodeByName(QStringLiteral("PanelMain"), true);
    p->NodeByName(QStringLiteral("Width"), true)->SetValueInt(width());
    p->NodeByName(QStringLiteral("Height"), true)->SetValueInt(height());
    node.NodeByName(QStringLiteral("Alarm_Dziala"), true)->SetValueBool(FAlarm_Dziala);
    node.NodeByName(QStringLiteral("Alarm_DateTime"), true)->SetValueExt(FAlarm_DateTime);
    ZapiszPowtarzanie(node);
    TKoloryWiszki::ZapiszDo(FKolory.get(), node);
}

void TNotatkaForm::VxStorageXml1AfterCzytajWsz()
{
    // Without a note file there is no side file either (not ".wkt" in the working folder).
    QByteArray bajty;
    std::optional<TStanPliku> stan;
    const TWynikOdczytu wynik = Plik.isEmpty() ? woBrak : CzytajPlik(PlikTresci(Plik), bajty, nullptr, &stan);
    FUzgadnianie.WidzianyWkt({stan, false});
    FTrescNiepelna = wynik == woZaDuzy || wynik == woNieczytelny;
    if (wynik == woOdczytany) {
        QString tresc;
        FTrescNiepelna = !TTekstTresci::ZPliku(bajty, tresc);
        // The body stays as long as the note: without the room left for more appends.
        tresc.squeeze();
        lTresc->SetCaption(tresc);
    }
    ZapamietajStanDysku();
    // Without a body file beside an existing note file, a body never seen may be on its way;
    // a refused one (a link out of the folder) is never the note's to replace either.
    FTrescWlasna = FTrescWlasna || (wynik != woBrak && wynik != woOdrzucony) || !FUzgadnianie.JestWk();
    Odswiez();
}

void TNotatkaForm::VxStorageXml1AfterZapiszWsz()
{
    // Nothing goes beside a note file that another version holds; and a body this note has
    // neither read nor changed is not its to write.
    VxStorageXml1->SetOczekiwanyStan(nullptr);
    if (Plik.isEmpty() || FUzgadnianie.InnaWersjaWk()
        || (!FTrescWlasna && lTresc->Caption() == FUzgadnianie.TrescNaDysku())
        || FUzgadnianie.TrescBezZmian(Plik, lTresc->Caption())) {
        ZapamietajStanDysku();
        return;
    }
    const QByteArray bajty = TTekstTresci::DoPliku(lTresc->Caption());
    const QString nazwa = PlikTresci(Plik);
    QString blad;
    bool zapisana = false;
    // A body file that was not read whole is kept beside the note before it is replaced.
    if (FTrescNiepelna && !ZachowajKopie(nazwa)) {
        blad = tr("Nie można zachować kopii pliku.");
    } else {
        TZapisanyPlik zapisany;
        zapisana = ZapiszPlik(nazwa, bajty, blad, FUzgadnianie.OczekiwanyWkt(), &zapisany);
        FUzgadnianie.WidzianyWkt(zapisany);
        // Another version left in its place is no failure: the note keeps both.
        zapisana = zapisana || zapisany.InnaWersja;
    }
    if (zapisana) {
        FBladZapisuPokazany = false;
        FTrescNiepelna = false;
        FTrescWlasna = true;
        ZapamietajStanDysku();
        return;
    }
    ZapamietajStanDysku();
    FZapisNieudany = true;
    // Told once, and again when it holds a close back: the save points between try again
    // without a box each time.
    if (FZapisWTle || (FBladZapisuPokazany && FKoniec != TUzgadnianie::knZamkniecie))
        return;
    FBladZapisuPokazany = true;
    const QString tytul = lTytul->Caption().simplified();
    const QString co = tytul.isEmpty() ? tr("Nie można zapisać wiszki do pliku \"%1\".").arg(nazwa)
                                       : tr("Nie można zapisać wiszki \"%1\" do pliku \"%2\".").arg(tytul, nazwa);
    PokazBlad(this, co + u'\n' + TBladSystemu::Zdanie(blad));
}
