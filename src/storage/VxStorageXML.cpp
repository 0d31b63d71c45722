#include "VxStorageXML.h"

#include "FolderProgramu.h"
#include "TVxStorageXml_WspolnyXML.h"
#include "VxStorage_proc.h"
#include "ut_pliki.h"
#include "vxXML.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <utility>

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

void dodaj(QCryptographicHash &h, const QString &s)
{
    const qsizetype n = s.size();
    h.addData(QByteArrayView(reinterpret_cast<const char *>(&n), sizeof n));
    h.addData(QByteArrayView(reinterpret_cast<const char *>(s.utf16()), n * qsizetype(sizeof(char16_t))));
}

// The child of zrodlo that a look-up by name, as a save makes it, pairs with wzor's child i:
// the same name, the same occurrence of it.
const TvxXMLNode *odpowiednik(const TvxXMLNode &zrodlo, const TvxXMLNode &wzor, qint32 i)
{
    const QString &nazwa = wzor.NodeByIndex(i)->Name();
    const auto taSama = [&](const TvxXMLNode *n) { return n->Name().compare(nazwa, Qt::CaseInsensitive) == 0; };
    qint32 ktory = 0;
    for (qint32 j = 0; j < i; ++j)
        ktory += taSama(wzor.NodeByIndex(j)) ? 1 : 0;
    for (qint32 j = 0; j < zrodlo.Count(); ++j)
        if (taSama(zrodlo.NodeByIndex(j)) && ktory-- == 0)
            return zrodlo.NodeByIndex(j);
    return nullptr;
}

// The names of wzor's nodes with the contents of their counterparts in zrodlo. False where
// no digest tells the contents (raw bytes).
bool dopisz(QCryptographicHash &h, const TvxXMLNode &wzor, const TvxXMLNode &zrodlo)
{
    for (qint32 i = 0; i < wzor.Count(); ++i) {
        const TvxXMLNode *m = &zrodlo == &wzor ? wzor.NodeByIndex(i) : odpowiednik(zrodlo, wzor, i);
        dodaj(h, wzor.NodeByIndex(i)->Name());
        if (!m) {
            h.addData("-");
            continue;
        }
        if (m->NodeType() == nByteData || wzor.NodeByIndex(i)->NodeType() == nByteData)
            return false;
        h.addData(QByteArrayView("+", 1));
        const char typ = char(m->NodeType());
        h.addData(QByteArrayView(&typ, 1));
        dodaj(h, m->Value());
        dodaj(h, m->CData());
        for (qint32 a = 0; a < m->Attr().Count(); ++a) {
            dodaj(h, m->Attr().AttrByIndex(a)->Name());
            dodaj(h, m->Attr().AttrByIndex(a)->Value());
        }
        h.addData("(");
        if (!dopisz(h, *wzor.NodeByIndex(i), *m))
            return false;
        h.addData(")");
    }
    return true;
}

// What a save of the parts czesci writes as wzor holds it, with the values of zrodlo (a file
// read): equal digests, and the save would leave the document as it is.
QByteArray skrot(TVxStorage::TSaveReadItemSet czesci, const TvxXML &wzor, const TvxXML &zrodlo)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArray::number(czesci.toInt()));
    if (!dopisz(h, wzor.MainNode(), zrodlo.MainNode()))
        return {};
    return h.result();
}
} // namespace

struct TVxStorageXml::TPlik final : TUchwyt {
    QString NazwaPliku;
    TTypDanychZap typ = tzKomponenty;
    std::unique_ptr<TvxXML> wlasny; // empty when xml is the shared document
    TvxXML *xml = nullptr;
    TvxXMLNode *nMain = nullptr;
    TvxXMLNode *nBiez = nullptr;
    // A write into a document of its own, not read from the file yet.
    bool wzor = false;
    // A read: what the file holds where a save writes, and the state it was read in.
    QByteArray skrotPliku;
    std::optional<TStanPliku> stan;

    void Sekcja(const QString &nazwa)
    {
        nMain = xml->NodeByName(nazwa, true);
        nBiez = nMain->NodeByName(NazwaTypuDanych(tzKomponenty), true);
    }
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
    } else if (Zapis) {
        // The values go into a document of their own first: a file they would not change is
        // not read at all (Zamknij).
        p->wlasny = std::make_unique<TvxXML>();
        p->xml = p->wlasny.get();
        p->wzor = true;
        FPodglad = true;
    } else {
        FZnany.reset();
        if (!Wczytaj(*p, dOdczyt))
            return false;
        ZapamietajOdczyt(*p);
    }
    if (!p->xml)
        return false;
    p->Sekcja(Sekcja());
    h = std::move(p);
    return true;
}

bool TVxStorageXml::Wczytaj(TPlik &p, TDostep Dostep)
{
    p.wlasny = std::make_unique<TvxXML>();
    TZapisanyPlik przeczytany;
    bool otwarty = true;
    bool caly = false;
    try {
        // What a file that did not read whole held is kept beside it before it is replaced;
        // without that copy it is not replaced at all.
        caly = p.wlasny->LoadFromFile(p.NazwaPliku, &przeczytany.Stan);
        if (!caly && Dostep == dZapis && !ZachowajKopie(p.NazwaPliku))
            otwarty = false;
    } catch (const EBladPliku &) {
        // A file that is there but cannot be read must not be replaced by this section alone.
        otwarty = Dostep == dOdczyt;
    }
    // A save reports what it wrote, not what it found on its way: a write that fails
    // must not pass the file as read for the owner's new state.
    if (OnStanPliku && Dostep == dOdczyt)
        OnStanPliku(this, przeczytany);
    if (!otwarty)
        return false;
    // Only a whole file in the form a save gives it can be known to need no save.
    if (caly && p.wlasny->Unicode())
        p.stan = przeczytany.Stan;
    p.xml = p.wlasny.get();
    return true;
}

bool TVxStorageXml::Nadpisz(TPlik &p, TDostep Dostep)
{
    if (!Wczytaj(p, Dostep))
        return false;
    p.Sekcja(Sekcja());
    const bool podglad = std::exchange(FPodglad, Dostep == dPodglad);
    ZapiszCzesci(p);
    FPodglad = podglad;
    return true;
}

void TVxStorageXml::ZapiszWzor(TPlik &p)
{
    p.wlasny = std::make_unique<TvxXML>();
    p.xml = p.wlasny.get();
    p.Sekcja(Sekcja());
    const bool podglad = std::exchange(FPodglad, true);
    ZapiszCzesci(p);
    FPodglad = podglad;
}

void TVxStorageXml::ZapamietajOdczyt(TPlik &p)
{
    if (!p.stan)
        return;
    // Written with what the form holds before the read: only which values a save writes counts.
    TPlik wzor;
    wzor.Czesci = TSaveReadItemSet(sriKomponenty | sriZmienne);
    ZapiszWzor(wzor);
    p.skrotPliku = skrot(wzor.Czesci, *wzor.xml, *p.xml);
}

QByteArray TVxStorageXml::SkrotNowych(TPlik &p, bool &BezZmian)
{
    QByteArray wartosci = skrot(p.Czesci, *p.xml, *p.xml);
    BezZmian = !wartosci.isEmpty() && FZnany && FZnany->Plik == NazwaPliku() && FZnany->Skrot == wartosci
               && FZnany->Stan.Aktualny(NazwaPliku());
    return wartosci;
}

QByteArray TVxStorageXml::DoZapisu(TSaveReadItemSet Czesci)
{
    const TVxStorageXml_WspolnyXML &wspolny = GlobalnyWspolnyXML;
    if (FWspolnyXML || Sekcja().isEmpty() || NazwaPliku().isEmpty()
        || (wspolny.FXml && tenSamPlik(NazwaPliku(), wspolny.FNazwaPliku)))
        return {};
    TPlik wzor;
    wzor.Czesci = Czesci;
    ZapiszWzor(wzor);
    bool bezZmian = false;
    SkrotNowych(wzor, bezZmian);
    TPlik plik;
    plik.NazwaPliku = NazwaPliku();
    plik.Czesci = Czesci;
    if (bezZmian || !Nadpisz(plik, dPodglad))
        return {};
    plik.xml->SetUnicode(true);
    return plik.xml->SaveToBuf();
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
    auto *p = static_cast<TPlik *>(h.get());
    if (FWspolnyXML) {
        if (Zapis)
            WspolnyXML_Zwolnij();
        return;
    }
    if (!Zapis)
        return;
    QByteArray wartosci;
    std::unique_ptr<TPlik> plik;
    if (p->wzor) {
        FPodglad = false;
        bool bezZmian = false;
        wartosci = SkrotNowych(*p, bezZmian);
        // Nothing new for a file still as it was last read or written: no read, no write.
        if (bezZmian) {
            if (OnStanPliku)
                OnStanPliku(this, {FZnany->Stan, false});
            return;
        }
        FZnany.reset();
        // The file as it is, written over by the same values.
        plik = std::make_unique<TPlik>();
        plik->NazwaPliku = p->NazwaPliku;
        plik->Czesci = p->Czesci;
        if (!Nadpisz(*plik, dZapis))
            return;
        p = plik.get();
    }
    p->xml->SetUnicode(true);
    TZapisanyPlik zapisany;
    try {
        p->xml->SaveToFile(NazwaPliku(), FOczekiwany, &zapisany);
    } catch (const EBladPliku &) {
        // The storage goes on with the state it has.
    }
    if (!wartosci.isEmpty() && zapisany.Stan && !zapisany.InnaWersja)
        FZnany = TZnany{*zapisany.Stan, NazwaPliku(), wartosci};
    if (OnStanPliku)
        OnStanPliku(this, zapisany);
}

void TVxStorageXml::ZdarzenieZmiennych(TUchwyt &h, bool Zapis)
{
    auto &p = static_cast<TPlik &>(h);
    // A read that got this far is whole: what it found is known.
    if (!Zapis && p.stan && !p.skrotPliku.isEmpty())
        FZnany = TZnany{*p.stan, p.NazwaPliku, p.skrotPliku};
    const TOnDataSaveCzytZap &zdarzenie = Zapis ? OnZapiszZmienne : OnCzytajZmienne;
    if (zdarzenie)
        zdarzenie(this, *p.xml, *p.nBiez);
}
