/*
 * Carries a form's state between the live objects and a backend. The wrapped OnShow leads to
 * CzytajWszystko and the wrapped OnCloseQuery to ZapiszWszystko; both get a handle from
 * OtworzBiezacy, select a data type with UstawTyp, move text values by name and give the handle
 * back through Zamknij. Properties are found by component and property name at each access, while
 * user variables are reached through the caller's raw pointers, which must stay valid as long as
 * they are registered. Storages whose owner is a form also share one process-wide list, through
 * which a monitor change reaches them.
 */
#include "VxStorage.h"

#include "TForm.h"
#include "TPulpit.h"
#include "VxStorage_proc.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>

namespace {
// The storages of forms: one listener for the monitors tells them all, not one each. Never
// freed: a form freed at the very end would otherwise find it gone.
QList<TVxStorage *> &zFormami()
{
    static auto *lista = new QList<TVxStorage *>;
    return *lista;
}
} // namespace

TVxStorage::TVxStorage(QObject *AOwner)
    : QObject(AOwner)
{
    // The file name is not set here, since UstawDomyslnaNazwePliku is pure virtual and has no
    // override yet; the derived constructor calls it.
    FSekcja = NazwaWlasciciela();
    FForma = qobject_cast<TForm *>(AOwner);
    if (!FForma)
        return;
    FSaveFormShow = FForma->OnShow;
    FSaveFormCloseQuery = FForma->OnCloseQuery;
    FSaveFormMove = FForma->OnMove;
    FForma->OnShow = [this](QObject *Sender) { MyFormShow(Sender); };
    FForma->OnCloseQuery = [this](QObject *Sender, bool &CanClose) { MyFormCloseQuery(Sender, CanClose); };
    FForma->OnMove = [this](QObject *Sender) { MyFormMove(Sender); };
    // The static initialiser runs once per process, so the first storage of a form registers the
    // listener and later ones only join the list.
    static const bool sluchacz = [] {
        TPulpit::PoZmianieMonitorow(QCoreApplication::instance(), [] {
            // A form moved by one of them may end the life of another's.
            const QList<TVxStorage *> kopia = zFormami();
            for (TVxStorage *s : kopia)
                if (zFormami().contains(s))
                    s->MonitoryZmienione();
        });
        return true;
    }();
    Q_UNUSED(sluchacz);
    zFormami().append(this);
}

TVxStorage::~TVxStorage()
{
    if (!FForma)
        return;
    zFormami().removeOne(this);
    // What was found at construction goes back, so several storages on one form have to go in the
    // reverse order of their making.
    FForma->OnShow = std::move(FSaveFormShow);
    FForma->OnCloseQuery = std::move(FSaveFormCloseQuery);
    FForma->OnMove = std::move(FSaveFormMove);
}

QString TVxStorage::NazwaWlasciciela() const
{
    return parent() ? parent()->objectName() : QString();
}

TForm *TVxStorage::Forma() const
{
    return qobject_cast<TForm *>(parent());
}

void TVxStorage::SetAktywny(bool Value)
{
    FAktywny = Value;
}

void TVxStorage::SetAutoNazwaPliku(bool v)
{
    FAutoNazwaPliku = v;
    if (v)
        UstawDomyslnaNazwePliku();
}

void TVxStorage::SetAutoSekcja(bool v)
{
    FAutoSekcja = v;
    if (v)
        FSekcja = NazwaWlasciciela();
}

void TVxStorage::SetNazwaPliku(const QString &v)
{
    if (FAutoNazwaPliku)
        UstawDomyslnaNazwePliku();
    else
        FNazwaPliku = v;
}

void TVxStorage::SetSekcja(const QString &v)
{
    FSekcja = FAutoSekcja ? NazwaWlasciciela() : v;
}

void TVxStorage::MyFormShow(QObject *Sender)
{
    // Values are restored before the form's own handler runs, so that handler sees them and may
    // still change them.
    if (FAktywny)
        CzytajWszystko(TSaveReadItemSet(sriKomponenty | sriZmienne));
    if (FSaveFormShow)
        FSaveFormShow(Sender);
}

void TVxStorage::MyFormCloseQuery(QObject *Sender, bool &CanClose)
{
    // The form's own handler decides first: a refused close writes nothing.
    if (FSaveFormCloseQuery)
        FSaveFormCloseQuery(Sender, CanClose);
    if (CanClose && FAktywny)
        ZapiszWszystko(TSaveReadItemSet(sriKomponenty | sriZmienne));
}

std::unique_ptr<TVxStorage::TUchwyt> TVxStorage::OtworzBiezacy(bool Zapis)
{
    // With the automatic flags on, the default file and the owner's current name are taken afresh.
    SetNazwaPliku(FNazwaPliku);
    SetSekcja(FSekcja);
    std::unique_ptr<TUchwyt> h;
    // A read hands the backend even an empty name; a write needs one.
    if (Zapis && FNazwaPliku.isEmpty())
        return h;
    // A refusal leaves no handle whatever the backend put in h, so callers test the pointer alone.
    if (!Otworz(FNazwaPliku, h, Zapis))
        h.reset();
    return h;
}

void TVxStorage::ZapiszWszystko(TSaveReadItemSet ASave)
{
    if (BeforeZapiszWsz)
        BeforeZapiszWsz(this);
    // AfterZapiszWsz is raised even when no handle could be opened, so it does not prove a save.
    if (std::unique_ptr<TUchwyt> h = OtworzBiezacy(true)) {
        h->Czesci = ASave;
        ZapiszCzesci(*h);
        Zamknij(std::move(h), true);
    }
    if (AfterZapiszWsz)
        AfterZapiszWsz(this);
}

void TVxStorage::ZapiszCzesci(TUchwyt &h)
{
    // h.Czesci has to be set before the call; a backend may also use this to write into handles of
    // its own.
    if (h.Czesci & sriKomponenty) {
        if (FZachowajPozFormy || FZachowajSizeFormy)
            ZapiszPozycje(h);
        ZapiszWlasciwosci(h);
    }
    if (h.Czesci & sriZmienne)
        ZapiszZmienneUzytkownika(h);
}

bool TVxStorage::CzytajWszystko(TSaveReadItemSet ARead)
{
    if (BeforeCzytajWsz)
        BeforeCzytajWsz(this);
    // A place that does not open counts as nothing to restore: the result is still true and
    // AfterCzytajWsz is raised.
    if (std::unique_ptr<TUchwyt> h = OtworzBiezacy(false)) {
        if (ARead & sriKomponenty) {
            CzytajPozycje(*h);
            if (!CzytajWlasciwosci(*h)) {
                Zamknij(std::move(h), false);
                return false;
            }
        }
        if (ARead & sriZmienne)
            CzytajZmienneUzytkownika(*h);
        Zamknij(std::move(h), false);
    }
    if (AfterCzytajWsz)
        AfterCzytajWsz(this);
    return true;
}

void TVxStorage::ZapiszWlasciwosci(TUchwyt &h)
{
    if (!UstawTyp(h, tzKomponenty))
        return;
    for (const QString &linia : std::as_const(FWlasciwosci)) {
        QString k, p;
        if (!RozdzielSciezke(linia, k, p))
            continue;
        QString nazwa;
        const QObject *c = ZnajdzKomponent(parent(), k, &nazwa);
        const auto w = c ? ZnajdzWlasciwosc(c, p) : std::nullopt;
        if (!w)
            continue;
        const auto tekst = WlasciwoscJakoTekst(c, *w);
        // A property with no text form writes no key, and an empty one only where
        // PustyTekstZapisywany agrees.
        if (!tekst || (tekst->isEmpty() && !PustyTekstZapisywany(*w)))
            continue;
        // The key as the component and its class spell it, whatever the list says.
        ZapiszWartosc(h, nazwa + u'.' + QString::fromLatin1(w->name()), *tekst);
    }
}

bool TVxStorage::CzytajWlasciwosci(TUchwyt &h)
{
    if (!UstawTyp(h, tzKomponenty))
        return true;
    for (const QString &linia : std::as_const(FWlasciwosci)) {
        QString tekst;
        // The look-up uses the list's spelling, while a save writes the component's own, so
        // matching the two is up to the backend.
        if (!CzytajWartosc(h, linia, tekst))
            continue;
        QString k, p;
        if (!RozdzielSciezke(linia, k, p))
            continue;
        QObject *c = ZnajdzKomponent(parent(), k);
        const auto w = c ? ZnajdzWlasciwosc(c, p) : std::nullopt;
        // Properties set before the bad one keep their new values.
        if (w && !UstawWlasciwoscZTekstu(c, *w, tekst))
            return false;
    }
    return true;
}

void TVxStorage::ZapiszZmienneUzytkownika(TUchwyt &h)
{
    if (!UstawTyp(h, tzUserData))
        return;
    for (const TUserItemStore &z : std::as_const(FItemsUserStore)) {
        QString tekst;
        if (z.Typ == tiString) {
            tekst = *static_cast<const QString *>(z.Data);
        } else {
            const auto *bajty = static_cast<const quint8 *>(z.Data);
            // Each byte adds two digits in memory order: 10 and 255 give "0AFF".
            for (qint32 i = 0; i < z.Size; ++i)
                tekst += BajtNaHex(bajty[i]);
        }
        ZapiszWartosc(h, z.Nazwa, tekst);
    }
    // Raised with tzUserData still selected, so the backend's handler works beside the registered
    // variables.
    ZdarzenieZmiennych(h, true);
}

void TVxStorage::CzytajZmienneUzytkownika(TUchwyt &h)
{
    if (!UstawTyp(h, tzUserData))
        return;
    for (const TUserItemStore &z : std::as_const(FItemsUserStore)) {
        QString tekst;
        if (!CzytajWartosc(h, z.Nazwa, tekst))
            continue;
        if (z.Typ == tiString) {
            *static_cast<QString *>(z.Data) = tekst;
        } else if (z.Size > 0 && tekst.size() * 2 >= z.Size) {
            auto *bajty = static_cast<quint8 *>(z.Data);
            // Only whole pairs are taken: Size 4 with "0AFF" sets the first two bytes and leaves
            // the other two.
            for (qint32 i = 0; i < z.Size && 2 * qsizetype(i) + 2 <= tekst.size(); ++i)
                bajty[i] = HexNaBajt(tekst.mid(2 * i, 2));
        }
    }
    ZdarzenieZmiennych(h, false);
}

void TVxStorage::DodajZmienna(const TUserItemStore &UserItemStore)
{
    if (UserItemStore.Nazwa.isEmpty() || !UserItemStore.Data
        || (UserItemStore.Typ == tiRawData && UserItemStore.Size < 0))
        return;
    for (const TUserItemStore &z : std::as_const(FItemsUserStore))
        if (z.Nazwa == UserItemStore.Nazwa)
            return;
    FItemsUserStore.append(UserItemStore);
}

void TVxStorage::DodajZmienna(const QString &Nazwa, void *Data, qint32 Size, TUserItemType Typ)
{
    DodajZmienna(TUserItemStore{Nazwa, Data, Size, Typ});
}

QString TVxStorage::BajtNaHex(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

quint8 TVxStorage::HexNaBajt(const QString &pair)
{
    // Only the last two characters count and a short text is padded: "F" becomes "0f" and gives
    // 15.
    QString t = pair.toLower().right(2);
    while (t.size() < 2)
        t.prepend(u'0');
    quint8 v = 0;
    for (const QChar c : std::as_const(t)) {
        const int cyfra = QStringLiteral("0123456789abcdef").indexOf(c);
        // One bad digit makes the whole byte 0, not only its half.
        if (cyfra < 0)
            return 0;
        v = quint8(v * 16 + cyfra);
    }
    return v;
}
