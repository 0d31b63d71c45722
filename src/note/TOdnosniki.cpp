// TOdnosniki: finding addresses in a body and the rule of what may be opened.
#include "TOdnosniki.h"

#include <algorithm>
#include <array>

namespace {

struct TPrzedrostek
{
    QStringView Tekst;
    QStringView Schemat;
};

constexpr std::array<TPrzedrostek, 4> cPrzedrostki{{
    {u"https://", u"https"},
    {u"http://", u"http"},
    {u"mailto:", u"mailto"},
    {u"www.", u"http"},
}};

const TPrzedrostek *przedrostek(QStringView t)
{
    for (const TPrzedrostek &p : cPrzedrostki)
        if (t.startsWith(p.Tekst, Qt::CaseInsensitive))
            return &p;
    return nullptr;
}

// Ends an address: what a URL never holds unquoted, and what would hide or turn the text.
bool konczy(QChar c)
{
    return c.isSpace() || !c.isPrint() || c == u'<' || c == u'>' || c == u'"' || c == u'\\' || c == u'`';
}

// An address inside a word, a path or a mail address is none of its own.
bool wSlowie(QStringView t, qsizetype i)
{
    if (i == 0)
        return false;
    const QChar c = t[i - 1];
    return c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u'@' || c == u'/' || c == u'%';
}

// Punctuation that ends a sentence, and a closing bracket the address did not open.
qsizetype bezKoncowki(QStringView a)
{
    qsizetype n = a.size();
    while (n > 0) {
        const QChar c = a[n - 1];
        const QStringView dotad = a.first(n);
        if (QStringView(u".,;:!?'*").contains(c)) {
            --n;
            continue;
        }
        const auto domknieta = [&](QChar otw, QChar zam) {
            return c == zam && dotad.count(otw) >= dotad.count(zam);
        };
        if ((c == u')' || c == u']' || c == u'}') && !domknieta(u'(', u')') && !domknieta(u'[', u']')
            && !domknieta(u'{', u'}')) {
            --n;
            continue;
        }
        break;
    }
    return n;
}

} // namespace

bool TOdnosniki::MozeMiec(QStringView Tekst)
{
    return Tekst.contains(u"://") || Tekst.contains(u"mailto:", Qt::CaseInsensitive)
           || Tekst.contains(u"www.", Qt::CaseInsensitive);
}

QList<TOdnosniki::TOdnosnik> TOdnosniki::Znajdz(QStringView Tekst)
{
    QList<TOdnosnik> w;
    if (!MozeMiec(Tekst))
        return w;
    qsizetype i = 0;
    while (i < Tekst.size()) {
        const TPrzedrostek *p = wSlowie(Tekst, i) ? nullptr : przedrostek(Tekst.sliced(i));
        if (!p) {
            ++i;
            continue;
        }
        qsizetype k = i + p->Tekst.size();
        while (k < Tekst.size() && !konczy(Tekst[k]))
            ++k;
        const QStringView a = Tekst.sliced(i, bezKoncowki(Tekst.sliced(i, k - i)));
        if (QUrl u = Adres(a); !u.isEmpty())
            w.append({i, a.size(), std::move(u)});
        i = k;
    }
    return w;
}

QUrl TOdnosniki::Adres(QStringView Tekst)
{
    const TPrzedrostek *p = przedrostek(Tekst);
    if (!p || Tekst.size() == p->Tekst.size() || std::any_of(Tekst.begin(), Tekst.end(), konczy))
        return {};
    const bool www = p->Tekst == u"www.";
    const QUrl u((www ? QStringLiteral("http://") : QString()) + Tekst.toString(), QUrl::StrictMode);
    if (!u.isValid() || u.scheme() != p->Schemat)
        return {};
    if (p->Schemat == u"mailto")
        return u.path().isEmpty() ? QUrl() : u;
    if (u.host().isEmpty() || !u.userInfo().isEmpty())
        return {};
    if (www && !u.host().startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return {};
    return u;
}
