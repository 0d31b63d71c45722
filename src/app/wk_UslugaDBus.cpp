/*
 * Offers the main form's note commands on the session bus, and also sends such a command to a copy
 * of the program already running. Zarejestruj() claims the name, after which incoming calls reach
 * the slots at the end, which pass them to the main form. Wywolaj() is the sending side and needs
 * no registration of its own.
 */
#include "wk_UslugaDBus.h"

#include "TEkran.h"
#include "VxLabel.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>

const QString TUslugaDBus::Nazwa = QStringLiteral("pl.wiszka.Wiszka");
const QString TUslugaDBus::Sciezka = QStringLiteral("/pl/wiszka/Wiszka");

QDBusArgument &operator<<(QDBusArgument &a, const TWiszkaDBus &w)
{
    a.beginStructure();
    a << w.Numer << w.Tytul << w.Ukryta;
    a.endStructure();
    return a;
}

const QDBusArgument &operator>>(const QDBusArgument &a, TWiszkaDBus &w)
{
    // Must read the fields in the order operator<< writes them.
    a.beginStructure();
    a >> w.Numer >> w.Tytul >> w.Ukryta;
    a.endStructure();
    return a;
}

TUslugaDBus::TUslugaDBus(TMainForm &mf, QObject *parent) : QObject(parent), FMainForm(mf)
{
    // Qt can marshal the list that ListNotes() returns only once both types are registered.
    qDBusRegisterMetaType<TWiszkaDBus>();
    qDBusRegisterMetaType<QList<TWiszkaDBus>>();
}

TUslugaDBus::~TUslugaDBus()
{
    // Without the name there is nothing to undo: Zarejestruj() has already withdrawn the object.
    if (!FZarejestrowana)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(Nazwa);
    bus.unregisterObject(Sciezka);
}

// The object goes first, so whoever sees the name finds the object behind it. If the name cannot
// be had, the object is taken back.
bool TUslugaDBus::Zarejestruj()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerObject(Sciezka, this, QDBusConnection::ExportScriptableSlots))
        return false;
    FZarejestrowana = bus.registerService(Nazwa);
    if (!FZarejestrowana)
        bus.unregisterObject(Sciezka);
    return FZarejestrowana;
}

// Three outcomes: no value means no running copy took the command, an empty string that it was
// carried out, and other text is the error reply's message. The call blocks until the answer
// comes.
std::optional<QString> TUslugaDBus::Wywolaj(const WierszPolecen::TPolecenie &p)
{
    bool zArgumentem = false;
    const char *metoda = WierszPolecen::Metoda(p, zArgumentem);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!metoda || !bus.isConnected() || !bus.interface()->isServiceRegistered(Nazwa).value())
        return std::nullopt;
    QDBusMessage wywolanie = QDBusMessage::createMethodCall(Nazwa, Sciezka, Nazwa, QLatin1String(metoda));
    if (zArgumentem)
        wywolanie << p.Argument;
    const QDBusMessage odpowiedz = bus.call(wywolanie);
    if (odpowiedz.type() != QDBusMessage::ErrorMessage)
        return QString();
    // The holder went away meanwhile: the command starts this copy instead.
    if (odpowiedz.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || odpowiedz.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return std::nullopt;
    return odpowiedz.errorMessage();
}

void TUslugaDBus::NewNote(const QString &text)
{
    // An error reply needs a D-Bus call to answer, hence the check for a direct call.
    if (!FMainForm.Wiszka_NowaZTekstem(text) && calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, WierszPolecen::ZaDlugiTekst());
}

void TUslugaDBus::ShowAll()
{
    FMainForm.UstawWidocznosc(true);
}

void TUslugaDBus::HideAll()
{
    FMainForm.UstawWidocznosc(false);
}

void TUslugaDBus::Toggle()
{
    FMainForm.PrzelaczWidocznosc();
}

void TUslugaDBus::ShowList(const QString &search)
{
    FMainForm.PokazListe(search);
}

QList<TWiszkaDBus> TUslugaDBus::ListNotes()
{
    QList<TWiszkaDBus> wynik;
    // Notes with a negative number are left out. The last field is the window's own state, so it
    // is also true for notes hidden by HideAll().
    for (const TNotatkaForm *nf : TEkran::Formy<TNotatkaForm>(false))
        if (const int numer = TMainForm::Wiszka_Numer(nf->Plik); numer >= 0)
            wynik.append({numer, nf->Tytul(), nf->isHidden()});
    return wynik;
}

bool TUslugaDBus::ShowNote(int number)
{
    return FMainForm.PokazWiszke(number);
}
