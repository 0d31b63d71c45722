/*
 * Sorts the conflict copies in the notes folder into complete notes. A first pass finds copies
 * lacking either their body or their note file, a second joins or completes them, and a third
 * shifts copies that would cover their original. The order matters, since the third pass also goes
 * over note files made by the second. Renames never replace a file, and writes carry the state the
 * file is expected to be in, so a file changed meanwhile by a sync engine is kept.
 */
#include "wk_Konflikty.h"

#include "TvxXML.h"
#include "ut_pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <optional>
#include <fcntl.h>

namespace {
const QString RozszerzenieNotatki = QStringLiteral(".wk");
const QString RozszerzenieTresci = QStringLiteral(".wkt");

// Walks down from "Wiszka" and creates whatever is missing on the way, so it is for documents
// about to be written; miejsce is the lookup that changes nothing.
TvxXMLNode *wezel(TvxXML &xml, std::initializer_list<const char *> sciezka)
{
    TvxXMLNode *n = xml.NodeByName(QStringLiteral("Wiszka"), true);
    for (const char *nazwa : sciezka)
        n = n->NodeByName(QLatin1String(nazwa), true);
    return n;
}

const TvxXMLNode *miejsce(const TvxXML &xml)
{
    const TvxXMLNode *w = xml.NodeByName(QStringLiteral("Wiszka"));
    return w ? w->NodeByName(QStringLiteral("FormPos")) : nullptr;
}

// False when either file stores no position, so such copies are never shifted. A missing
// coordinate inside a stored position counts as 0.
bool toSamoMiejsce(const TvxXML &a, const TvxXML &b)
{
    const TvxXMLNode *pa = miejsce(a), *pb = miejsce(b);
    return pa && pb && pa->NodeValueDf(QStringLiteral("Left"), 0) == pb->NodeValueDf(QStringLiteral("Left"), 0)
           && pa->NodeValueDf(QStringLiteral("Top"), 0) == pb->NodeValueDf(QStringLiteral("Top"), 0);
}

void przesun(TvxXML &xml)
{
    for (const char *os : {"Left", "Top"}) {
        TvxXMLNode *n = wezel(xml, {"FormPos", os});
        n->SetValueInt(n->ValueInt() + 20);
    }
}

// Written only while the file is as expected.
bool zapisz(const QString &plik, TvxXML &xml, const TStanPliku &oczekiwany)
{
    xml.SetUnicode(true);
    QString blad;
    return ZapiszPlik(plik, xml.SaveToBuf(), blad, &oczekiwany);
}

// A note file for a body copy that has none: the original's, its title marked.
void utworzNotatke(const QString &folder, const QString &kopia, const QString &oryginal)
{
    TvxXML xml;
    xml.LoadFromFile(folder + oryginal + RozszerzenieNotatki);
    TvxXMLNode *tytul = wezel(xml, {"Comp", "lTytul", "Caption"});
    // An original without a title lends its base name, so the copy of "0000" is titled "0000
    // (konflikt)" in Polish.
    const QString byl = tytul->Value().isEmpty() ? oryginal : tytul->Value();
    tytul->SetValue(QCoreApplication::translate("TMainForm", "%1 (konflikt)").arg(byl));
    // Without this test przesun would create a position the original does not have.
    if (miejsce(xml))
        przesun(xml);
    // Written only where no file is: one the other computer made meanwhile stays.
    const QString plik = folder + kopia + RozszerzenieNotatki;
    zapisz(plik, xml, TStanPliku());
}

// RENAME_NOREPLACE makes the kernel check and rename in one step, so a file that appears under the
// target name at the last moment is not overwritten. On any failure the caller gives the body a
// note file of its own instead.
bool przemianuj(const QString &z, const QString &na)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(z).constData(), AT_FDCWD, QFile::encodeName(na).constData(),
                       RENAME_NOREPLACE)
           == 0;
}
} // namespace

QString OryginalKopii(const QString &nazwa)
{
    // Both patterns strip just the last suffix, so a copy of a copy has the first copy as its
    // original.
    static const QRegularExpression wzory[] = {
        QRegularExpression(QStringLiteral("^(.+)\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]{7}$")),
        QRegularExpression(QStringLiteral("^(.+?) \\([^()]*conflicted copy[^()]*\\)$")),
    };
    for (const QRegularExpression &w : wzory)
        if (const QRegularExpressionMatch m = w.match(nazwa); m.hasMatch())
            return m.captured(1);
    return {};
}

QStringList UporzadkujKopieKonfliktu(const QString &folder)
{
    QStringList wynik;
    const QDir dir(folder);
    // Copies by the note they were made of: note files without a body, bodies without a note file.
    QHash<QString, QStringList> bezTresci, bezNotatki;
    QStringList notatki;
    // Sorted by name, so copies are paired in the same order on every computer that has the same
    // files.
    const QStringList nazwy = dir.entryList({QStringLiteral("*") + RozszerzenieNotatki, QStringLiteral("*") + RozszerzenieTresci},
                                            QDir::Files | QDir::Hidden, QDir::Name);
    const QSet<QString> jest(nazwy.cbegin(), nazwy.cend());
    for (const QString &nazwa : nazwy) {
        const bool tresc = nazwa.endsWith(RozszerzenieTresci);
        // "0000.wkt" loses four characters and "0000.wk" three, both leaving "0000".
        const QString baza = nazwa.chopped(tresc ? RozszerzenieTresci.size() : RozszerzenieNotatki.size());
        const QString oryginal = OryginalKopii(baza);
        if (oryginal.isEmpty())
            continue;
        if (!tresc)
            notatki.append(baza);
        // A copy that has both files is complete and goes into neither list.
        if (tresc && !jest.contains(baza + RozszerzenieNotatki))
            bezNotatki[oryginal].append(baza);
        else if (!tresc && !jest.contains(baza + RozszerzenieTresci))
            bezTresci[oryginal].append(baza);
    }
    for (auto b = bezNotatki.begin(); b != bezNotatki.end(); ++b) {
        // May insert an empty list, but into the other hash, so the iterator of this loop stays
        // valid.
        QStringList &czekajace = bezTresci[b.key()];
        // With two body copies and one note file waiting, the first body takes the note file's
        // name and the second gets a new note file.
        for (const QString &kopia : std::as_const(*b)) {
            // The pair's two stamps differ: the body joins the note file made with it.
            if (!czekajace.isEmpty()
                && przemianuj(dir.filePath(kopia + RozszerzenieTresci), dir.filePath(czekajace.first() + RozszerzenieTresci))) {
                // Taken off the list only once the rename has succeeded, so no note file receives
                // two bodies.
                wynik.append(dir.filePath(czekajace.takeFirst() + RozszerzenieNotatki));
                continue;
            }
            utworzNotatke(dir.path() + u'/', kopia, b.key());
            wynik.append(dir.filePath(kopia + RozszerzenieNotatki));
            // The new file was already shifted if it has a position, so the last loop finds it
            // away from its original and does not move it twice.
            notatki.append(kopia);
        }
    }
    for (const QString &kopia : std::as_const(notatki)) {
        const QString plik = dir.filePath(kopia + RozszerzenieNotatki);
        // Only the copy as it was read is replaced.
        TvxXML xml, oryginal;
        std::optional<TStanPliku> stan;
        // If either file fails to load, for instance because the original is gone, the copy stays
        // as it is.
        if (!xml.LoadFromFile(plik, &stan) || !oryginal.LoadFromFile(dir.filePath(OryginalKopii(kopia) + RozszerzenieNotatki))
            || !toSamoMiejsce(xml, oryginal))
            continue;
        przesun(xml);
        if (zapisz(plik, xml, stan.value_or(TStanPliku())))
            wynik.append(plik);
    }
    // A note file can be listed twice, once for the body it received and once for its move.
    wynik.removeDuplicates();
    return wynik;
}
