#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct str_enchant_broker;
struct str_enchant_dict;

// The spelling dictionary through Enchant, with the user's own dictionaries and personal word
// list where Enchant keeps them. One for the program: nothing is loaded until a word is first
// checked, and a language is loaded once however many notes are edited. A big dictionary
// takes a second to load, so it loads in the background: the editors take keys meanwhile,
// every word passes until it is in, and Zaladowany() tells them to check again.
class TSlownik final : public QObject
{
    Q_OBJECT

public:
    struct TZakres {
        int Poczatek;
        int Dlugosc;
        bool operator==(const TZakres &) const = default;
    };

    static TSlownik &Program();

    TSlownik();
    // Waits for a load still running.
    ~TSlownik() override;

    // The languages Enchant has a dictionary for, sorted.
    QStringList Jezyki();
    // jezyk: a tag of Jezyki(), or empty for the interface's language.
    void Ustaw(bool sprawdzaj, const QString &jezyk);
    void SetJezykInterfejsu(const QString &jezyk) { FJezykInterfejsu = jezyk; }
    // The tag for the interface's language ("pl" gives pl_PL), else any of that language;
    // empty when none is there.
    static QString JezykDomyslny(const QString &jezykInterfejsu, const QStringList &jezyki);

    // On, and a dictionary for the language is in. The first ask starts loading it.
    bool Dziala();
    // Asked for and not in yet.
    bool Laduje() const { return FLaduje; }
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

signals:
    // The dictionary asked for is in, or is known to be missing: what was checked meanwhile
    // is to be checked again.
    void Zaladowany();

private:
    // A broker, made at once, and the dictionary it gave, freed together.
    struct TEnchant {
        str_enchant_broker *Broker = nullptr;
        str_enchant_dict *Slownik = nullptr;
        TEnchant();
        TEnchant(const TEnchant &) = delete;
        TEnchant &operator=(const TEnchant &) = delete;
        ~TEnchant();
    };
    using TWczytany = std::unique_ptr<TEnchant>;

    static TWczytany Wczytaj(const QString &jezyk, const QString &jezykInterfejsu);
    void Laduj();
    void Odbierz();

    TWczytany FEnchant;
    QFutureWatcher<TWczytany> FLadowanie;
    bool FLaduje = false;
    // Dziala() was asked since the settings last changed.
    bool FZadany = false;
    // Counts the changes of the settings, so a load for older ones is told apart.
    int FPokolenie = 0;
    int FPokolenieLadowania = 0;
    bool FSprawdzaj = true;
    QString FJezyk;
    QString FJezykInterfejsu = QStringLiteral("pl");
    QHash<QString, bool> FPamiec;
};
