#pragma once

#include "TZdarzenie.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <memory>
#include <optional>

class TForm;

// Saves and restores its owner form's position, size and window state, listed published
// properties of the form's components and registered user variables. It reads when the
// form is shown and writes when the form agrees to close, through the form's OnShow and
// OnCloseQuery, which it wraps when constructed: give the form its own handlers first.
// Where the values go is left to a backend that fills the storage operations.
class TVxStorage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Aktywny READ Aktywny WRITE SetAktywny)
    Q_PROPERTY(bool AutoNazwaPliku READ AutoNazwaPliku WRITE SetAutoNazwaPliku)
    Q_PROPERTY(bool AutoSekcja READ AutoSekcja WRITE SetAutoSekcja)
    Q_PROPERTY(bool ZachowajPozFormy READ ZachowajPozFormy WRITE SetZachowajPozFormy)
    Q_PROPERTY(bool ZachowajSizeFormy READ ZachowajSizeFormy WRITE SetZachowajSizeFormy)
    Q_PROPERTY(bool PrzesunOknoJesliZaEkranem READ PrzesunOknoJesliZaEkranem WRITE SetPrzesunOknoJesliZaEkranem)
    Q_PROPERTY(QString NazwaPliku READ NazwaPliku WRITE SetNazwaPliku)
    Q_PROPERTY(QString Sekcja READ Sekcja WRITE SetSekcja)
    Q_PROPERTY(QStringList Wlasciwosci READ Wlasciwosci WRITE SetWlasciwosci)

public:
    enum TUserItemType { tiString, tiRawData };
    // Data: for tiString a QString of the caller, for tiRawData a buffer of Size bytes;
    // never owned here.
    struct TUserItemStore {
        QString Nazwa;
        void *Data = nullptr;
        qint32 Size = 0;
        TUserItemType Typ = tiString;
    };
    using TItemsUserStore = QList<TUserItemStore>;
    using TOnDataSaveWszProc = TZdarzenie<void(QObject *Sender)>;

    // sriKomponenty: the form's position and size, then the listed properties;
    // sriZmienne: the user variables.
    enum TSaveReadItem { sriKomponenty = 1, sriZmienne = 2 };
    Q_DECLARE_FLAGS(TSaveReadItemSet, TSaveReadItem)
    enum TTypDanychZap { tzUserData, tzKomponenty, tzFormPoz };

    explicit TVxStorage(QObject *AOwner);
    ~TVxStorage() override;

    bool Aktywny() const { return FAktywny; }
    virtual void SetAktywny(bool Value);
    bool AutoNazwaPliku() const { return FAutoNazwaPliku; }
    void SetAutoNazwaPliku(bool v);
    bool AutoSekcja() const { return FAutoSekcja; }
    void SetAutoSekcja(bool v);
    bool ZachowajPozFormy() const { return FZachowajPozFormy; }
    void SetZachowajPozFormy(bool v) { FZachowajPozFormy = v; }
    bool ZachowajSizeFormy() const { return FZachowajSizeFormy; }
    void SetZachowajSizeFormy(bool v) { FZachowajSizeFormy = v; }
    bool PrzesunOknoJesliZaEkranem() const { return FPrzesunOknoJesliZaEkranem; }
    void SetPrzesunOknoJesliZaEkranem(bool v) { FPrzesunOknoJesliZaEkranem = v; }
    const QString &NazwaPliku() const { return FNazwaPliku; }
    // Ignored while AutoNazwaPliku is on: the backend's default stays.
    void SetNazwaPliku(const QString &v);
    const QString &Sekcja() const { return FSekcja; }
    // Ignored while AutoSekcja is on: the owner's name stays.
    void SetSekcja(const QString &v);
    const QStringList &Wlasciwosci() const { return FWlasciwosci; }
    void SetWlasciwosci(const QStringList &v) { FWlasciwosci = v; }

    TOnDataSaveWszProc BeforeCzytajWsz;
    TOnDataSaveWszProc AfterCzytajWsz;
    TOnDataSaveWszProc BeforeZapiszWsz;
    TOnDataSaveWszProc AfterZapiszWsz;

    void ZapiszWszystko(TSaveReadItemSet ASave);
    // False when a stored floating-point text was no number: the read stopped there and
    // AfterCzytajWsz was not raised.
    bool CzytajWszystko(TSaveReadItemSet ARead);
    void ZapiszKomponenty() { ZapiszWszystko(sriKomponenty); }
    bool CzytajKomponenty() { return CzytajWszystko(sriKomponenty); }
    void ZapiszZmienne() { ZapiszWszystko(sriZmienne); }
    bool CzytajZmienne() { return CzytajWszystko(sriZmienne); }

    // Refused silently without a name or data, or for raw data of negative size; a name
    // already registered (same case) keeps its first registration.
    void DodajZmienna(const TUserItemStore &UserItemStore);
    void DodajZmienna(const QString &Nazwa, void *Data, qint32 Size, TUserItemType Typ);
    void WyczyscListeZmiennych() { FItemsUserStore.clear(); }
    const TItemsUserStore &ItemsUserStore() const { return FItemsUserStore; }

    static QString BajtNaHex(quint8 b);
    static quint8 HexNaBajt(const QString &pair);
    // Brings a form restored beyond the desktop, or onto no monitor, back onto it.
    static void PrzesunNaEkran(TForm &form);

protected:
    // The backend's place for one access, made by Otworz and ended by Zamknij.
    class TUchwyt
    {
    public:
        virtual ~TUchwyt() = default;
        // What a write stores.
        TSaveReadItemSet Czesci;
    };

    virtual void UstawDomyslnaNazwePliku() = 0;
    virtual bool Otworz(const QString &NazwaPliku, std::unique_ptr<TUchwyt> &h, bool Zapis) = 0;
    virtual bool UstawTyp(TUchwyt &h, TTypDanychZap typ) = 0;
    virtual void ZapiszWartosc(TUchwyt &h, const QString &nazwa, const QString &wartosc) = 0;
    virtual bool CzytajWartosc(TUchwyt &h, const QString &nazwa, QString &wartosc) = 0;
    virtual void Zamknij(std::unique_ptr<TUchwyt> h, bool Zapis) = 0;
    virtual void ZdarzenieZmiennych(TUchwyt &h, bool Zapis) = 0;
    // Writes h.Czesci of the form into h, as a save does.
    void ZapiszCzesci(TUchwyt &h);

    QString FNazwaPliku;
    bool FAktywny = true;

private:
    QString NazwaWlasciciela() const;
    TForm *Forma() const;

    std::unique_ptr<TUchwyt> OtworzBiezacy(bool Zapis);
    void MyFormShow(QObject *Sender);
    void MyFormCloseQuery(QObject *Sender, bool &CanClose);
    void MyFormMove(QObject *Sender);

    // A shown form that no monitor shows any more moves onto the nearest one, but keeps its
    // place for its file until it is moved; back there when a monitor shows that place again.
    void MonitoryZmienione();
    // The place that goes into the file for a form now at obecne.
    QPoint MiejsceDoZapisu(const QPoint &obecne) const;
    void ZapiszPozycje(TUchwyt &h);
    void CzytajPozycje(TUchwyt &h);
    void ZapiszWlasciwosci(TUchwyt &h);
    bool CzytajWlasciwosci(TUchwyt &h);
    void ZapiszZmienneUzytkownika(TUchwyt &h);
    void CzytajZmienneUzytkownika(TUchwyt &h);

    QStringList FWlasciwosci;
    QString FSekcja;
    bool FAutoNazwaPliku = true;
    bool FAutoSekcja = true;
    bool FZachowajPozFormy = true;
    bool FZachowajSizeFormy = true;
    bool FPrzesunOknoJesliZaEkranem = true;
    TItemsUserStore FItemsUserStore;
    TZdarzenie<void(QObject *)> FSaveFormShow;
    TZdarzenie<void(QObject *, bool &)> FSaveFormCloseQuery;
    TZdarzenie<void(QObject *)> FSaveFormMove;
    // The form that owns this storage: it deletes its components while it is still whole.
    TForm *FForma = nullptr;
    // Where the program last placed the form (the window manager may have moved it since).
    QPoint FMiejsceWlasne;
    bool FMiejsceWlasneZnane = false;
    // Set while a monitor's going keeps the form away from its place: that place, saved
    // instead of where the form is until the program places it anew.
    std::optional<QPoint> FMiejscePrzedPrzesunieciem;
    // MonitoryZmienione is moving the form.
    bool FPrzesuwam = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TVxStorage::TSaveReadItemSet)
