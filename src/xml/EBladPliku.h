#pragma once

#include <QString>

#include <stdexcept>

// The one error the XML documents raise: a file that cannot be opened, created or written.
// Everything else the model reports as results.
class EBladPliku final : public std::runtime_error
{
public:
    EBladPliku(const QString &nazwaPliku, const QString &przyczyna);

    const QString &NazwaPliku() const { return FNazwaPliku; }
    const QString &Przyczyna() const { return FPrzyczyna; }
    QString Komunikat() const;

private:
    QString FNazwaPliku;
    QString FPrzyczyna;
};
