#include "wk_Polecenia.h"

#include "TEkran.h"
#include "ZegarTimerow.h"
#include "wk_NotatkaForm.h"

#include <QScopeGuard>

namespace {
// Milliseconds of the program's clock a command works before the event loop's turn.
constexpr qint64 Porcja = 50;

// The notes as they are now; one that an action frees is skipped, not read after its end.
QList<QPointer<TNotatkaForm>> Strzezone(const TListaWiszek &notatki)
{
    return {notatki.cbegin(), notatki.cend()};
}
} // namespace

TPolecenia::TPolecenia()
{
    FPorcje.SetInterval(1);
    FPorcje.OnTimer = [this] { porcja(); };
}

void TPolecenia::Dodaj(const TWiszkaFormEnum &Akcja, int Data, std::function<TListaWiszek()> Wybierz)
{
    TPolecenie p;
    p.Akcja = Akcja;
    p.Data = Data;
    p.Wybierz = std::move(Wybierz);
    FPolecenia.append(std::move(p));
    if (FPolecenia.size() == 1)
        porcja();
}

void TPolecenia::Teraz(const TWiszkaFormEnum &Akcja, int Data)
{
    dokoncz();
    for (const QPointer<TNotatkaForm> &nf : Strzezone(TEkran::Formy<TNotatkaForm>()))
        if (nf)
            Akcja(nf, Data);
}

void TPolecenia::Porzuc()
{
    FPolecenia.clear();
    FPorcje.SetEnabled(false);
}

void TPolecenia::porcja()
{
    FPorcje.SetEnabled(false);
    const qint64 start = ZegarTimerow::Teraz();
    while (ZegarTimerow::Teraz() - start < Porcja && krok()) {
    }
    FPorcje.SetEnabled(!FPolecenia.isEmpty());
}

// One note of the first command; false when no command is left.
bool TPolecenia::krok()
{
    if (FWKroku)
        return false;
    while (!FPolecenia.isEmpty()) {
        TPolecenie &p = FPolecenia.first();
        if (!p.Rozpoczete) {
            p.Rozpoczete = true;
            p.Notatki = Strzezone(p.Wybierz ? p.Wybierz() : TEkran::Formy<TNotatkaForm>());
        }
        if (p.Nastepna == p.Notatki.size()) {
            FPolecenia.removeFirst();
            continue;
        }
        // The action may queue a command, which moves the list: nothing of p is read after it.
        const QPointer<TNotatkaForm> nf = p.Notatki.at(p.Nastepna++);
        if (nf) {
            const TWiszkaFormEnum akcja = p.Akcja;
            const int data = p.Data;
            FWKroku = true;
            const auto poKroku = qScopeGuard([this] { FWKroku = false; });
            akcja(nf, data);
        }
        return true;
    }
    return false;
}

void TPolecenia::dokoncz()
{
    while (krok()) {
    }
    FPorcje.SetEnabled(!FPolecenia.isEmpty());
}
