#include "TSlownik.h"

#include <QTextBoundaryFinder>
#include <QtConcurrent>

#include <enchant.h>

#include <algorithm>

namespace {
// A word to check: letters, with no digit (numbers, codes and dates are no words).
bool jestSlowem(QStringView s)
{
    bool litera = false;
    for (const QChar c : s) {
        if (c.isDigit())
            return false;
        litera = litera || c.isLetter();
    }
    return litera;
}

template <typename F>
void kazdeSlowo(QStringView tekst, F &&f)
{
    QTextBoundaryFinder b(QTextBoundaryFinder::Word, tekst.data(), int(tekst.size()));
    int poczatek = 0;
    while (b.toNextBoundary() >= 0) {
        const int koniec = int(b.position());
        if (jestSlowem(tekst.mid(poczatek, koniec - poczatek)) && !f(TSlownik::TZakres{poczatek, koniec - poczatek}))
            return;
        poczatek = koniec;
    }
}

// The languages of the broker's dictionaries, sorted.
QStringList jezyki(str_enchant_broker *broker)
{
    QStringList jezyki;
    enchant_broker_list_dicts(
        broker,
        [](const char *tag, const char *, const char *, const char *, void *dane) {
            static_cast<QStringList *>(dane)->append(QString::fromUtf8(tag));
        },
        &jezyki);
    jezyki.sort();
    jezyki.removeDuplicates();
    return jezyki;
}
} // namespace

TSlownik &TSlownik::Program()
{
    static TSlownik slownik;
    return slownik;
}

TSlownik::TSlownik()
{
    connect(&FLadowanie, &QFutureWatcher<TWczytany>::finished, this, &TSlownik::Odbierz);
}

TSlownik::~TSlownik()
{
    // Waits for the loading thread and frees what it made.
    if (FLaduje)
        FLadowanie.future().takeResult();
}

TSlownik::TEnchant::TEnchant()
    : Broker(enchant_broker_init())
{
}

TSlownik::TEnchant::~TEnchant()
{
    if (Slownik)
        enchant_broker_free_dict(Broker, Slownik);
    if (Broker)
        enchant_broker_free(Broker);
}

QStringList TSlownik::Jezyki()
{
    if (FEnchant)
        return jezyki(FEnchant->Broker);
    // No broker is shared with the loading thread, which has its own.
    const TEnchant wlasny;
    return wlasny.Broker ? jezyki(wlasny.Broker) : QStringList();
}

QString TSlownik::JezykDomyslny(const QString &jezykInterfejsu, const QStringList &jezyki)
{
    const QString kraj = jezykInterfejsu == QLatin1String("en") ? QStringLiteral("en_US")
                                                                 : jezykInterfejsu + u'_' + jezykInterfejsu.toUpper();
    if (jezyki.contains(kraj))
        return kraj;
    const auto ten = std::find_if(jezyki.begin(), jezyki.end(), [&](const QString &j) {
        return j == jezykInterfejsu || j.startsWith(jezykInterfejsu + u'_');
    });
    return ten == jezyki.end() ? QString() : *ten;
}

void TSlownik::Ustaw(bool sprawdzaj, const QString &jezyk)
{
    if (sprawdzaj == FSprawdzaj && jezyk == FJezyk)
        return;
    FSprawdzaj = sprawdzaj;
    FJezyk = jezyk;
    ++FPokolenie;
    FZadany = false;
    FEnchant.reset();
    FPamiec.clear();
}

bool TSlownik::Dziala()
{
    if (!FSprawdzaj)
        return false;
    if (!FEnchant) {
        FZadany = true;
        if (!FLaduje)
            Laduj();
        return false;
    }
    return FEnchant->Slownik != nullptr;
}

// Enchant is not safe for use from two threads at once. The loading thread makes a broker of
// its own and hands it over with its dictionary in the result; from then on only this thread
// uses them, and the loading thread touches nothing of Enchant's until the next load.
void TSlownik::Laduj()
{
    FLaduje = true;
    FPokolenieLadowania = FPokolenie;
    FLadowanie.setFuture(QtConcurrent::run(&TSlownik::Wczytaj, FJezyk, FJezykInterfejsu));
}

TSlownik::TWczytany TSlownik::Wczytaj(const QString &jezyk, const QString &jezykInterfejsu)
{
    auto wczytany = std::make_unique<TEnchant>();
    if (!wczytany->Broker)
        return wczytany;
    const QByteArray tag = (jezyk.isEmpty() ? JezykDomyslny(jezykInterfejsu, jezyki(wczytany->Broker)) : jezyk).toUtf8();
    if (!tag.isEmpty() && enchant_broker_dict_exists(wczytany->Broker, tag.constData()))
        wczytany->Slownik = enchant_broker_request_dict(wczytany->Broker, tag.constData());
    return wczytany;
}

void TSlownik::Odbierz()
{
    FLaduje = false;
    TWczytany wczytany = FLadowanie.future().takeResult();
    if (FPokolenieLadowania != FPokolenie) {
        // For the settings before the last change: let go, and load what is set now if asked.
        if (FZadany && FSprawdzaj)
            Laduj();
        return;
    }
    FEnchant = std::move(wczytany);
    emit Zaladowany();
}

bool TSlownik::Poprawne(const QString &slowo)
{
    if (!Dziala())
        return true;
    const auto p = FPamiec.constFind(slowo);
    if (p != FPamiec.cend())
        return *p;
    const QByteArray u = slowo.toUtf8();
    // An error in the provider underlines nothing.
    const bool dobre = enchant_dict_check(FEnchant->Slownik, u.constData(), u.size()) <= 0;
    FPamiec.insert(slowo, dobre);
    return dobre;
}

QList<TSlownik::TZakres> TSlownik::Bledy(QStringView tekst)
{
    QList<TZakres> bledy;
    if (!Dziala())
        return bledy;
    kazdeSlowo(tekst, [&](TZakres z) {
        if (!Poprawne(tekst.mid(z.Poczatek, z.Dlugosc).toString()))
            bledy.append(z);
        return true;
    });
    return bledy;
}

QStringList TSlownik::Podpowiedzi(const QString &slowo, int ile)
{
    QStringList wynik;
    if (!Dziala())
        return wynik;
    const QByteArray u = slowo.toUtf8();
    size_t n = 0;
    char **lista = enchant_dict_suggest(FEnchant->Slownik, u.constData(), u.size(), &n);
    for (size_t i = 0; i < n && wynik.size() < ile; ++i)
        wynik.append(QString::fromUtf8(lista[i]));
    if (lista)
        enchant_dict_free_string_list(FEnchant->Slownik, lista);
    return wynik;
}

void TSlownik::DodajDoSlownika(const QString &slowo)
{
    if (!Dziala())
        return;
    const QByteArray u = slowo.toUtf8();
    enchant_dict_add(FEnchant->Slownik, u.constData(), u.size());
    FPamiec.insert(slowo, true);
}

void TSlownik::Ignoruj(const QString &slowo)
{
    if (!Dziala())
        return;
    const QByteArray u = slowo.toUtf8();
    enchant_dict_add_to_session(FEnchant->Slownik, u.constData(), u.size());
    FPamiec.insert(slowo, true);
}

std::optional<TSlownik::TZakres> TSlownik::SlowoW(QStringView tekst, int pozycja)
{
    std::optional<TZakres> wynik;
    kazdeSlowo(tekst, [&](TZakres z) {
        if (pozycja >= z.Poczatek && pozycja <= z.Poczatek + z.Dlugosc)
            wynik = z;
        return !wynik && z.Poczatek <= pozycja;
    });
    return wynik;
}
