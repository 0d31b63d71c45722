#include "VxStorageXML.h"

#include "FolderProgramu.h"
#include "TVxStorageXml_WspolnyXML.h"
#include "VxStorage_proc.h"
#include "ut_pliki.h"
#include "vxXML.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString NazwaTypuDanych(TVxStorage::TTypDanychZap typ)
{
    switch (typ) {
    case TVxStorage::tzUserData:
        return QStringLiteral("UserData");
    case TVxStorage::tzFormPoz:
        return QStringLiteral("FormPos");
    case TVxStorage::tzKomponenty:
        break;
    }
    return QStringLiteral("Comp");
}

bool tenSamPlik(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}
} // namespace

struct TVxStorageXml::TPlik final : TUchwyt {
    QString NazwaPliku;
    TTypDanychZap typ = tzKomponenty;
    std::unique_ptr<TvxXML> wlasny; // empty when xml is the shared document
    TvxXML *xml = nullptr;
    TvxXMLNode *nMain = nullptr;
    TvxXMLNode *nBiez = nullptr;
};

TVxStorageXml::TVxStorageXml(QObject *AOwner)
    : TVxStorage(AOwner)
{
    UstawDomyslnaNazwePliku();
}

void TVxStorageXml::SetWspolnyXML(bool v)
{
    if (v == FWspolnyXML)
        return;
    FWspolnyXML = v;
    if (v)
        SetAktywny(true);
}

void TVxStorageXml::SetAktywny(bool Value)
{
    if (Value == FAktywny)
        return;
    FAktywny = Value || FWspolnyXML;
}

void TVxStorageXml::UstawDomyslnaNazwePliku()
{
    FNazwaPliku = FolderProgramu::Plik(QStringLiteral(".xml"));
}

bool TVxStorageXml::Otworz(const QString &NazwaPliku, std::unique_ptr<TUchwyt> &h, bool Zapis)
{
    // An element without a name would make the whole file unreadable.
    if (Sekcja().isEmpty())
        return false;
    auto p = std::make_unique<TPlik>();
    p->NazwaPliku = NazwaPliku;
    TVxStorageXml_WspolnyXML &wspolny = GlobalnyWspolnyXML;
    if (FWspolnyXML) {
        if (!Zapis)
            WspolnyXML_Pobierz(NazwaPliku);
        p->xml = wspolny.FXml.get();
    } else if (Zapis && wspolny.FXml && tenSamPlik(NazwaPliku, wspolny.FNazwaPliku)) {
        // Written into the held shared document too, so its later save keeps this section.
        p->xml = wspolny.FXml.get();
    } else {
        p->wlasny = std::make_unique<TvxXML>();
        TZapisanyPlik przeczytany;
        bool otwarty = true;
        try {
            // What a file that did not read whole held is kept beside it before it is replaced;
            // without that copy it is not replaced at all.
            if (!p->wlasny->LoadFromFile(NazwaPliku, &przeczytany.Stan) && Zapis && !ZachowajKopie(NazwaPliku))
                otwarty = false;
        } catch (const EBladPliku &) {
            // A file that is there but cannot be read must not be replaced by this section alone.
            otwarty = !Zapis;
        }
        // A save reports what it wrote, not what it found on its way: a write that fails
        // must not pass the file as read for the owner's new state.
        if (OnStanPliku && !Zapis)
            OnStanPliku(this, przeczytany);
        if (!otwarty)
            return false;
        p->xml = p->wlasny.get();
    }
    if (!p->xml)
        return false;
    p->nMain = p->xml->NodeByName(Sekcja(), true);
    p->nBiez = p->nMain->NodeByName(NazwaTypuDanych(tzKomponenty), true);
    h = std::move(p);
    return true;
}

bool TVxStorageXml::UstawTyp(TUchwyt &h, TTypDanychZap typ)
{
    auto &p = static_cast<TPlik &>(h);
    p.typ = typ;
    p.nBiez = p.nMain->NodeByName(NazwaTypuDanych(typ), true);
    return true;
}

void TVxStorageXml::ZapiszWartosc(TUchwyt &h, const QString &nazwa, const QString &wartosc)
{
    auto &p = static_cast<TPlik &>(h);
    if (p.typ != tzKomponenty) {
        p.nBiez->NodeByName(nazwa, true)->SetValue(wartosc);
        return;
    }
    QString k, w;
    if (RozdzielSciezke(nazwa, k, w))
        p.nBiez->NodeByName(k, true)->NodeByName(w, true)->SetValue(wartosc);
}

bool TVxStorageXml::CzytajWartosc(TUchwyt &h, const QString &nazwa, QString &wartosc)
{
    auto &p = static_cast<TPlik &>(h);
    const TvxXMLNode *n = nullptr;
    if (p.typ != tzKomponenty) {
        n = p.nBiez->NodeByName(nazwa);
    } else {
        QString k, w;
        if (!RozdzielSciezke(nazwa, k, w))
            return false;
        n = p.nBiez->NodeByName(k);
        n = n ? n->NodeByName(w) : nullptr;
    }
    if (!n)
        return false;
    wartosc = n->Value();
    return true;
}

void TVxStorageXml::Zamknij(std::unique_ptr<TUchwyt> h, bool Zapis)
{
    auto &p = static_cast<TPlik &>(*h);
    if (FWspolnyXML) {
        if (Zapis)
            WspolnyXML_Zwolnij();
        return;
    }
    if (!Zapis)
        return;
    p.xml->SetUnicode(true);
    TZapisanyPlik zapisany;
    try {
        p.xml->SaveToFile(NazwaPliku(), FOczekiwany, &zapisany);
    } catch (const EBladPliku &) {
        // The storage goes on with the state it has.
    }
    if (OnStanPliku)
        OnStanPliku(this, zapisany);
}

void TVxStorageXml::ZdarzenieZmiennych(TUchwyt &h, bool Zapis)
{
    auto &p = static_cast<TPlik &>(h);
    const TOnDataSaveCzytZap &zdarzenie = Zapis ? OnZapiszZmienne : OnCzytajZmienne;
    if (zdarzenie)
        zdarzenie(this, *p.xml, *p.nBiez);
}
