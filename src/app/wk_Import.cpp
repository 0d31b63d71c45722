/*
 * Turns the notes that TImport::Czytaj reads from another program into note files and opens them
 * in the main form. Importuj drives the work: it gathers the keys of notes imported earlier, skips
 * those, has Zapisz write the others, then opens and saves each one. The key is stored in the note
 * file by Zapisz and read back by Zaimportowane, so both must use the same element names. A note
 * that cannot be written is counted and reported, and the loop goes on with the next.
 */
#include "wk_Import.h"

#include "EBladPliku.h"
#include "TColor.h"
#include "TImport.h"
#include "TTekstTresci.h"
#include "TvxXML.h"
#include "ut_pliki.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_sciezki.h"

#include <QPoint>

#include <cmath>

namespace {
const QString cImport = QStringLiteral("Import");
const QString cZrodlo = QStringLiteral("Zrodlo");
const QString cIdentyfikator = QStringLiteral("Identyfikator");

// The set read from the folder and the loop in Importuj both build their keys here; a change of
// format in one place alone would make old imports look new.
QString Klucz(const QString &zrodlo, const QString &identyfikator)
{
    return zrodlo + u'\t' + identyfikator;
}

// Notes the source gives no place open where a new note does, each a step lower right.
constexpr int KrokKaskady = 20;

// 0xRRGGBB, part of the way to black, as a stored colour (0x00BBGGRR).
TColor DoTColor(quint32 rgb, double jasnosc = 1.0)
{
    // Cuts one 8-bit channel out and scales it. 0xFF8000 at 0.85 gives red 217 (0xD9), green 109
    // (0x6D) and blue 0, stored as 0x00006DD9. A factor above 1 could overflow a channel into its
    // neighbour.
    const auto kanal = [&](int przesuniecie) { return TColor(std::lround(((rgb >> przesuniecie) & 0xFF) * jasnosc)); };
    return kanal(16) | (kanal(8) << 8) | (kanal(0) << 16);
}

// The source's colours as the note's own (element "Kolory"): its background for the body and
// the title, whose gradient ends a shade darker, and its text colour.
void ZapiszKolory(const TNotatkaImportowana &n, TvxXMLNode &dane)
{
    // With neither colour given, no "Kolory" element is created at all.
    if (!n.KolorTla && !n.KolorTekstu)
        return;
    TvxXMLNode *kolory = dane.NodeByName(QStringLiteral("Kolory"), true);
    if (n.KolorTla) {
        kolory->NodeByName(QStringLiteral("TytulKolorTla_1"), true)->SetValueInt(DoTColor(*n.KolorTla));
        kolory->NodeByName(QStringLiteral("TytulKolorTla_2"), true)->SetValueInt(DoTColor(*n.KolorTla, 0.85));
        kolory->NodeByName(QStringLiteral("TrescKolorTla"), true)->SetValueInt(DoTColor(*n.KolorTla));
    }
    if (n.KolorTekstu)
        kolory->NodeByName(QStringLiteral("KolorTekstu"), true)->SetValueInt(DoTColor(*n.KolorTekstu));
}
} // namespace

QString TImportWiszek::TPodsumowanie::Tekst() const
{
    QStringList linie{tr("Przeniesiono wiszek: %1, pominięto (już są): %2, nieudane: %3.").arg(Dodane).arg(Pominiete).arg(Nieudane)};
    // Holds the reader's own messages first, then those of notes that failed to be written.
    linie += Bledy;
    return linie.join(u'\n');
}

QSet<QString> TImportWiszek::Zaimportowane(const QString &folder)
{
    QSet<QString> wynik;
    QStringList pliki;
    ListaPlikow(folder, QStringLiteral("*.wk"), pliki, false, false);
    for (const QString &plik : pliki) {
        TvxXML xml;
        // A file that cannot be loaded, whether by a false result or by an exception, counts as
        // holding no imported note and does not stop the import.
        try {
            if (!xml.LoadFromFile(plik))
                continue;
        } catch (const EBladPliku &) {
            continue;
        }
        // The const overload only looks up and yields null for a missing element, hence the check
        // at each step; notes that were not imported have no "Import" element and drop out here.
        const TvxXMLNode *wiszka = std::as_const(xml).NodeByName(QStringLiteral("Wiszka"));
        const TvxXMLNode *dane = wiszka ? wiszka->NodeByName(QStringLiteral("UserData")) : nullptr;
        if (const TvxXMLNode *import = dane ? dane->NodeByName(cImport) : nullptr)
            wynik.insert(Klucz(import->NodeValueDf(cZrodlo, ""), import->NodeValueDf(cIdentyfikator, "")));
    }
    return wynik;
}

// Builds the note's XML from what the source gave, leaving out the elements for a missing title,
// place, size or colour, and writes two files. Returns true only when both are written; otherwise
// blad carries the reason.
bool TImportWiszek::Zapisz(const QString &plik, const TNotatkaImportowana &n, QString &blad)
{
    TvxXML xml;
    xml.SetUnicode(true);
    TvxXMLNode *wiszka = xml.NodeByName(QStringLiteral("Wiszka"), true);
    if (!n.Tytul.isEmpty()) {
        TvxXMLNode *tytul = wiszka->NodeByName(QStringLiteral("Comp"), true)->NodeByName(QStringLiteral("lTytul"), true);
        tytul->NodeByName(QStringLiteral("Caption"), true)->SetValue(n.Tytul);
    }
    if (n.Pozycja) {
        TvxXMLNode *poz = wiszka->NodeByName(QStringLiteral("FormPos"), true);
        poz->NodeByName(QStringLiteral("Top"), true)->SetValueInt(n.Pozycja->y());
        poz->NodeByName(QStringLiteral("Left"), true)->SetValueInt(n.Pozycja->x());
        poz->NodeByName(QStringLiteral("State"), true)->SetValueInt(0);
    }
    TvxXMLNode *dane = wiszka->NodeByName(QStringLiteral("UserData"), true);
    if (n.Rozmiar) {
        dane->NodeByName(QStringLiteral("AutoRozmiar"), true)->SetValueBool(false);
        TvxXMLNode *panel = dane->NodeByName(QStringLiteral("PanelMain"), true);
        panel->NodeByName(QStringLiteral("Width"), true)->SetValueInt(n.Rozmiar->width());
        panel->NodeByName(QStringLiteral("Height"), true)->SetValueInt(n.Rozmiar->height());
    }
    ZapiszKolory(n, *dane);
    TvxXMLNode *import = dane->NodeByName(cImport, true);
    import->NodeByName(cZrodlo, true)->SetValue(n.Zrodlo);
    import->NodeByName(cIdentyfikator, true)->SetValue(n.Identyfikator);
    // The body first: a note file without its body would open as a note with the default text.
    if (!ZapiszPlik(PlikTresci(plik), TTekstTresci::DoPliku(TTekstTresci::ZCRLF(n.Tresc)), blad))
        return false;
    if (ZapiszPlik(plik, xml.SaveToBuf(), blad))
        return true;
    // The body is already on disk here, so it is removed to leave nothing of a failed note. The
    // removal does not touch blad, which keeps the reason of the failed write.
    UsunPlik(PlikTresci(plik));
    return false;
}

TImportWiszek::TPodsumowanie TImportWiszek::Importuj(TMainForm &mf, const QString &zrodlo)
{
    const TWynikImportu wynik = TImport::Czytaj(zrodlo);
    TPodsumowanie p;
    p.Bledy = wynik.Bledy;
    QSet<QString> znane = Zaimportowane(UtworzKatalogWiszek(mf.KatalogProgramu()));
    int bezMiejsca = 0;
    for (const TNotatkaImportowana &n : wynik.Notatki) {
        const QString klucz = Klucz(n.Zrodlo, n.Identyfikator);
        // The set also grows during the loop, so a note that occurs twice in one source is added
        // once.
        if (znane.contains(klucz)) {
            ++p.Pominiete;
            continue;
        }
        const QString plik = mf.Wiszka_PodajNazwePliku();
        QString blad;
        if (!Zapisz(plik, n, blad)) {
            ++p.Nieudane;
            p.Bledy.append(tr("Nie można zapisać wiszki \"%1\": %2").arg(plik, blad));
            continue;
        }
        // Only after a successful write: a note that failed is not taken for one already imported.
        znane.insert(klucz);
        TNotatkaForm *nf = mf.Wiszka_Otworz(plik);
        // The counter rises after use and only for notes without a place: the first stays where it
        // opened, the second moves by 20 px both ways, the third by 40.
        if (!n.Pozycja)
            nf->move(nf->pos() + QPoint(KrokKaskady, KrokKaskady) * bezMiejsca++);
        // Written whole, as a new note of the program is.
        nf->Zapisz();
        ++p.Dodane;
    }
    return p;
}
