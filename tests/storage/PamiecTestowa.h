/*
 * Keeps stored values in a map in memory and records the calls the base class makes on it, so
 * tests run without a real file. The base opens a handle, sets a kind on it and then moves values
 * by name; the kind travels in the handle and klucz joins it with the name. Tests fill and inspect
 * the same map directly, through helpers that build their keys in the same way.
 */
#pragma once

#include "VxStorage.h"

#include <QMap>
#include <QStringList>

#include <memory>

// A backend over a map, keys without regard to case, that logs what it is asked.
class Pamiec final : public TVxStorage
{
public:
    explicit Pamiec(QObject *owner)
        : TVxStorage(owner)
    {
        // Called here because a base constructor cannot reach this override: virtual calls made
        // there stop at the base class.
        UstawDomyslnaNazwePliku();
    }

    QMap<QString, QString> Dane; // "kind/NAME" -> text
    QStringList Dziennik;
    QStringList Nazwy; // names as handed over for writing
    // Counts closes after writing, so a save that never opens a handle adds nothing.
    int Zapisow = 0;

    QString Wartosc(TTypDanychZap typ, const QString &nazwa) const { return Dane.value(klucz(typ, nazwa)); }
    bool Jest(TTypDanychZap typ, const QString &nazwa) const { return Dane.contains(klucz(typ, nazwa)); }
    void Ustaw(TTypDanychZap typ, const QString &nazwa, const QString &t) { Dane[klucz(typ, nazwa)] = t; }

protected:
    struct Uchwyt final : TUchwyt {
        TTypDanychZap typ = tzKomponenty;
    };
    // Folds case in the name but keeps kinds apart: "k.Caption" ends in "/K.CAPTION", and the same
    // name under another kind is a separate entry.
    static QString klucz(TTypDanychZap typ, const QString &nazwa)
    {
        return QString::number(typ) + u'/' + nazwa.toUpper();
    }

    void UstawDomyslnaNazwePliku() override { FNazwaPliku = QStringLiteral("domyslny.xml"); }
    bool Otworz(const QString &NazwaPliku, std::unique_ptr<TUchwyt> &h, bool Zapis) override
    {
        Dziennik << (Zapis ? QStringLiteral("otworz zapis ") : QStringLiteral("otworz odczyt ")) + NazwaPliku;
        h = std::make_unique<Uchwyt>();
        return true;
    }
    bool UstawTyp(TUchwyt &h, TTypDanychZap typ) override
    {
        static_cast<Uchwyt &>(h).typ = typ;
        return true;
    }
    void ZapiszWartosc(TUchwyt &h, const QString &nazwa, const QString &wartosc) override
    {
        // Recorded before klucz upper-cases it, since the map's keys lose the caller's spelling.
        Nazwy << nazwa;
        Ustaw(static_cast<Uchwyt &>(h).typ, nazwa, wartosc);
    }
    bool CzytajWartosc(TUchwyt &h, const QString &nazwa, QString &wartosc) override
    {
        const auto it = Dane.constFind(klucz(static_cast<Uchwyt &>(h).typ, nazwa));
        // A missing key leaves wartosc untouched, which differs from a stored empty text, where
        // the result is true.
        if (it == Dane.cend())
            return false;
        wartosc = *it;
        return true;
    }
    void Zamknij(std::unique_ptr<TUchwyt>, bool Zapis) override
    {
        if (Zapis)
            ++Zapisow;
        Dziennik << QStringLiteral("zamknij");
    }
    void ZdarzenieZmiennych(TUchwyt &, bool Zapis) override
    {
        Dziennik << (Zapis ? QStringLiteral("zmienne zapisane") : QStringLiteral("zmienne przeczytane"));
    }
};
