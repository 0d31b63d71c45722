#include "TSlownik.h"

#include <QTextBoundaryFinder>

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
} // namespace

TSlownik &TSlownik::Program()
{
    static TSlownik slownik;
    return slownik;
}

TSlownik::TSlownik() = default;

TSlownik::~TSlownik()
{
    Zwolnij();
    if (FBroker)
        enchant_broker_free(FBroker);
}

str_enchant_broker *TSlownik::Broker()
{
    if (!FBroker)
        FBroker = enchant_broker_init();
    return FBroker;
}

void TSlownik::Zwolnij()
{
    if (FSlownik)
        enchant_broker_free_dict(FBroker, FSlownik);
    FSlownik = nullptr;
    FZaladowany = false;
    FPamiec.clear();
}

QStringList TSlownik::Jezyki()
{
    QStringList jezyki;
    if (!Broker())
        return jezyki;
    enchant_broker_list_dicts(
        FBroker,
        [](const char *tag, const char *, const char *, const char *, void *dane) {
            static_cast<QStringList *>(dane)->append(QString::fromUtf8(tag));
        },
        &jezyki);
    jezyki.sort();
    jezyki.removeDuplicates();
    return jezyki;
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
    Zwolnij();
}

bool TSlownik::Dziala()
{
    if (!FSprawdzaj)
        return false;
    if (!FZaladowany) {
        FZaladowany = true;
        const QString jezyk = FJezyk.isEmpty() ? JezykDomyslny(FJezykInterfejsu, Jezyki()) : FJezyk;
        if (!jezyk.isEmpty() && Broker() && enchant_broker_dict_exists(FBroker, jezyk.toUtf8().constData()))
            FSlownik = enchant_broker_request_dict(FBroker, jezyk.toUtf8().constData());
    }
    return FSlownik != nullptr;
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
    const bool dobre = enchant_dict_check(FSlownik, u.constData(), u.size()) <= 0;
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
    char **lista = enchant_dict_suggest(FSlownik, u.constData(), u.size(), &n);
    for (size_t i = 0; i < n && wynik.size() < ile; ++i)
        wynik.append(QString::fromUtf8(lista[i]));
    if (lista)
        enchant_dict_free_string_list(FSlownik, lista);
    return wynik;
}

void TSlownik::DodajDoSlownika(const QString &slowo)
{
    if (!Dziala())
        return;
    const QByteArray u = slowo.toUtf8();
    enchant_dict_add(FSlownik, u.constData(), u.size());
    FPamiec.insert(slowo, true);
}

void TSlownik::Ignoruj(const QString &slowo)
{
    if (!Dziala())
        return;
    const QByteArray u = slowo.toUtf8();
    enchant_dict_add_to_session(FSlownik, u.constData(), u.size());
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
