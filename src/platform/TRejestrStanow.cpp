/*
 * Keeps a per-thread stack of registers linked through FPoprzedni; Zanotuj writes to the top one,
 * or nowhere without one. Registers must be destroyed in reverse order of creation.
 */
#include "TRejestrStanow.h"

namespace {
thread_local TRejestrStanow *biezacy = nullptr;
}

TRejestrStanow::TRejestrStanow()
    : FPoprzedni(biezacy)
{
    biezacy = this;
}

TRejestrStanow::~TRejestrStanow()
{
    biezacy = FPoprzedni;
}

std::optional<TStanPliku> TRejestrStanow::Stan(const QString &sciezka) const
{
    const auto s = FStany.constFind(sciezka);
    if (s == FStany.cend())
        return std::nullopt;
    return *s;
}

void TRejestrStanow::Zanotuj(const QString &sciezka, const TStanPliku &stan)
{
    if (biezacy)
        biezacy->FStany.insert(sciezka, stan);
}
