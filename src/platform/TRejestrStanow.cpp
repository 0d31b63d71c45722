/*
 * Keeps a per-thread stack of registers linked through FPoprzedni. The static calls act on the top
 * one and do nothing when the thread has none. Construction pushes and destruction pops, so
 * registers must be destroyed in reverse order, on the thread that made them.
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

void TRejestrStanow::Oczekuj(const QString &sciezka, const TStanPliku &stan)
{
    FOczekiwane.insert(sciezka, stan);
}

// The pointer leads into the register's hash: use it before the next Oczekuj or the register's
// end.
const TStanPliku *TRejestrStanow::Oczekiwany(const QString &sciezka)
{
    if (!biezacy)
        return nullptr;
    const auto s = biezacy->FOczekiwane.constFind(sciezka);
    return s == biezacy->FOczekiwane.cend() ? nullptr : &*s;
}

void TRejestrStanow::ZanotujInnaWersje(const QString &sciezka)
{
    if (biezacy)
        biezacy->FInneWersje.insert(sciezka);
}
