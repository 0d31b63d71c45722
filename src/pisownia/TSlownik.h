#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct str_enchant_broker;
struct str_enchant_dict;

// The spelling dictionary through Enchant, with the user's own dictionaries and personal word
// list where Enchant keeps them. One for the program: nothing is loaded until a word is first
// checked, and a language is loaded once however many notes are edited.
class TSlownik final
{
public:
    struct TZakres {
        int Poczatek;
        int Dlugosc;
        bool operator==(const TZakres &) const = default;
    };

    static TSlownik &Program();

    TSlownik();
    ~TSlownik();
    TSlownik(const TSlownik &) = delete;
    TSlownik &operator=(const TSlownik &) = delete;

    // The languages Enchant has a dictionary for, sorted.
    QStringList Jezyki();
    // jezyk: a tag of Jezyki(), or empty for the interface's language.
    void Ustaw(bool sprawdzaj, const QString &jezyk);
    void SetJezykInterfejsu(const QString &jezyk) { FJezykInterfejsu = jezyk; }
    // The tag for the interface's language ("pl" gives pl_PL), else any of that language;
    // empty when none is there.
    static QString JezykDomyslny(const QString &jezykInterfejsu, const QStringList &jezyki);

    // On, and a dictionary for the language was found.
    bool Dziala();
    bool Poprawne(const QString &slowo);
    // Misspelt words of tekst; none while checking does not work.
    QList<TZakres> Bledy(QStringView tekst);
    QStringList Podpowiedzi(const QString &slowo, int ile = 5);
    // Into the user's personal word list.
    void DodajDoSlownika(const QString &slowo);
    // Taken as correct until the program ends.
    void Ignoruj(const QString &slowo);

    // The word at pozycja (or just before it), if any.
    static std::optional<TZakres> SlowoW(QStringView tekst, int pozycja);

private:
    str_enchant_broker *Broker();
    void Zwolnij();

    str_enchant_broker *FBroker = nullptr;
    str_enchant_dict *FSlownik = nullptr;
    bool FZaladowany = false;
    bool FSprawdzaj = true;
    QString FJezyk;
    QString FJezykInterfejsu = QStringLiteral("pl");
    QHash<QString, bool> FPamiec;
};
