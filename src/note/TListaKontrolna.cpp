// TListaKontrolna: checklist items in a body's plain text, ticked, made and unmade.
#include "TListaKontrolna.h"

#include <algorithm>

namespace {

// Both markers must stay cZnacznik (4) characters long, as Zamien removes that many, and may
// differ only at index 1, which Przelacz overwrites.
constexpr QStringView cOtwarta = u"[ ] ";
constexpr QStringView cZrobiona = u"[x] ";

bool pusta(QStringView linia)
{
    return std::all_of(linia.begin(), linia.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

TListaKontrolna::TPozycja TListaKontrolna::Pozycja(QStringView Linia)
{
    // The match is exact: "[ ]" without its space, "[X] " or an indented marker makes no item.
    if (Linia.startsWith(cOtwarta))
        return poOtwarta;
    if (Linia.startsWith(cZrobiona))
        return poZrobiona;
    return poBrak;
}

QList<qsizetype> TListaKontrolna::PoczatkiLinii(QStringView Tekst)
{
    // Even an empty text has one line, at 0. In CR LF only the LF counts: "a", CR LF, "b" gives 0
    // and 3.
    QList<qsizetype> p{0};
    for (qsizetype i = 0; i < Tekst.size(); ++i)
        if (Tekst[i] == u'\n' || (Tekst[i] == u'\r' && (i + 1 == Tekst.size() || Tekst[i + 1] != u'\n')))
            p.append(i + 1);
    return p;
}

qsizetype TListaKontrolna::KoniecLinii(QStringView Tekst, qsizetype Poczatek)
{
    qsizetype i = Poczatek;
    while (i < Tekst.size() && Tekst[i] != u'\r' && Tekst[i] != u'\n')
        ++i;
    return i;
}

std::optional<TListaKontrolna::TZmiana> TListaKontrolna::Przelacz(QStringView Tekst, qsizetype Poczatek)
{
    // The text's size is allowed, being the start of an empty last line; beyond it sliced() would
    // be out of range.
    if (Poczatek < 0 || Poczatek > Tekst.size())
        return std::nullopt;
    switch (Pozycja(Tekst.sliced(Poczatek))) {
    case poOtwarta:
        return TZmiana{Poczatek + 1, 1, QStringLiteral("x")};
    case poZrobiona:
        return TZmiana{Poczatek + 1, 1, QStringLiteral(" ")};
    case poBrak:
        break;
    }
    return std::nullopt;
}

QList<TListaKontrolna::TZmiana> TListaKontrolna::Zamien(QStringView Tekst, qsizetype Od, qsizetype Do)
{
    if (Od > Do)
        std::swap(Od, Do);
    QList<QStringView> linie;
    QList<qsizetype> poczatki;
    for (const qsizetype p : PoczatkiLinii(Tekst)) {
        const qsizetype k = KoniecLinii(Tekst, p);
        // In "a", LF, "b" the range 0..2 takes only the first line, while a bare caret at 2 (Od ==
        // Do) takes the second.
        const bool wZakresie = k >= Od && (p <= Do && (p < Do || Do == Od));
        const QStringView l = Tekst.sliced(p, k - p);
        if (wZakresie && !pusta(l)) {
            linie.append(l);
            poczatki.append(p);
        }
    }
    // True for no lines as well; the loop then adds nothing.
    const bool wszystkie = std::all_of(linie.begin(), linie.end(), [](QStringView l) { return Pozycja(l) != poBrak; });
    QList<TZmiana> z;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        if (wszystkie)
            z.append({poczatki[i], cZnacznik, QString()});
        else if (Pozycja(linie[i]) == poBrak)
            z.append({poczatki[i], 0, cOtwarta.toString()});
    }
    return z;
}

QString TListaKontrolna::Zastosuj(QString Tekst, const QList<TZmiana> &Zmiany)
{
    // Positions refer to the unchanged text: with insertions at 0 and 2, doing 0 first would shift
    // the other's place to 6.
    for (auto z = Zmiany.crbegin(); z != Zmiany.crend(); ++z)
        Tekst.replace(z->Poz, z->Usun, z->Wstaw);
    return Tekst;
}
