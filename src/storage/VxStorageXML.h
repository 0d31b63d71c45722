#pragma once

#include "TZdarzenie.h"
#include "VxStorage.h"
#include "ut_pliki.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TvxXML;
class TvxXMLNode;

// The storage kept in XML: one top-level element per section, named by Sekcja, holding
// "Comp" (an element per component with one per property), "FormPos" and "UserData".
// With WspolnyXML on it uses the shared document (TVxStorageXml_WspolnyXML); otherwise
// every read and write loads its own file, and a write saves it back whole.
class TVxStorageXml final : public TVxStorage
{
    Q_OBJECT
    Q_PROPERTY(bool WspolnyXML READ WspolnyXML WRITE SetWspolnyXML)

public:
    // node: the section's "UserData" element.
    using TOnDataSaveCzytZap = TZdarzenie<void(QObject *Sender, TvxXML &xml, TvxXMLNode &node)>;

    explicit TVxStorageXml(QObject *AOwner);

    bool WspolnyXML() const { return FWspolnyXML; }
    void SetWspolnyXML(bool v);
    // A storage on the shared document stays active.
    void SetAktywny(bool Value) override;

    TOnDataSaveCzytZap OnCzytajZmienne;
    TOnDataSaveCzytZap OnZapiszZmienne;
    // Raised for its own file (not the shared document) once read, and again once written,
    // with what that saw of it: the owner keeps exactly the state it read or wrote.
    using TOnStanPliku = TZdarzenie<void(QObject *Sender, const TZapisanyPlik &Plik)>;
    TOnStanPliku OnStanPliku;
    // A save replaces its own file only while it is in this state; null: in any. Not owned.
    void SetOczekiwanyStan(const TStanPliku *Stan) { FOczekiwany = Stan; }
    // The bytes a save of Czesci would write to its own file now; empty when it would write
    // nothing there, or no file of its own, or the file did not read whole.
    QByteArray DoZapisu(TSaveReadItemSet Czesci);
    // The values are being written into a document of its own to look at, not into the file.
    bool Podglad() const { return FPodglad; }

protected:
    void UstawDomyslnaNazwePliku() override;
    bool Otworz(const QString &NazwaPliku, std::unique_ptr<TUchwyt> &h, bool Zapis) override;
    bool UstawTyp(TUchwyt &h, TTypDanychZap typ) override;
    void ZapiszWartosc(TUchwyt &h, const QString &nazwa, const QString &wartosc) override;
    bool CzytajWartosc(TUchwyt &h, const QString &nazwa, QString &wartosc) override;
    void Zamknij(std::unique_ptr<TUchwyt> h, bool Zapis) override;
    void ZdarzenieZmiennych(TUchwyt &h, bool Zapis) override;

private:
    struct TPlik;
    // A read, a write, or a look at what a write would make.
    enum TDostep { dOdczyt, dZapis, dPodglad };
    // Loads the file into p's own document. False when that must not go on: for a write, a
    // file there but unreadable, or one not read whole whose bytes could not be kept aside;
    // for a look, a file there but unreadable.
    bool Wczytaj(TPlik &p, TDostep Dostep);
    // The file loaded into p and written over with the parts p.Czesci, as a save does.
    bool Nadpisz(TPlik &p, TDostep Dostep);
    // Before a read's values go into the form: what the file holds where a save writes.
    void ZapamietajOdczyt(TPlik &p);
    // The parts p.Czesci written into an empty document of p's own, to look at.
    void ZapiszWzor(TPlik &p);
    // The digest of the values p holds, when the file is still as they were last written or
    // read: empty when that is not known.
    QByteArray SkrotNowych(TPlik &p, bool &BezZmian);

    bool FWspolnyXML = true;
    const TStanPliku *FOczekiwany = nullptr;
    bool FPodglad = false;
    // Its own file as last read whole or written: where, in which state, and a digest of the
    // values a save writes as the file holds them.
    struct TZnany {
        TStanPliku Stan;
        QString Plik;
        QByteArray Skrot;
    };
    std::optional<TZnany> FZnany;
};
