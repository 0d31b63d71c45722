/*
 * Walks the maildir's message folders and turns each message into a note: bytes are read within
 * bounds, parsed, decoded to text and, for HTML, stripped of tags. A file that fails leaves a
 * message and the walk goes on; a full result ends it.
 */
#include "TImportKNotes.h"

#include "TPlikZrodla.h"
#include "TWiadomoscMime.h"

#include <QFileInfo>

namespace {
const QStringList &Podfoldery()
{
    static const QStringList nazwy{QStringLiteral("cur"), QStringLiteral("new")};
    return nazwy;
}
} // namespace

bool TImportKNotes::Rozpoznaj(const QString &folder)
{
    for (const QString &p : Podfoldery())
        if (QFileInfo(folder + u'/' + p).isDir())
            return true;
    return false;
}

TWynikImportu TImportKNotes::Czytaj(const QString &folder)
{
    TWynikImportu wynik;
    for (const QString &p : Podfoldery()) {
        const QString podfolder = folder + u'/' + p;
        // A link is refused with a message, a missing folder passed over silently.
        if (!TPlikZrodla::Podfolder(podfolder, wynik))
            continue;
        for (const QString &plik : TPlikZrodla::Pliki(podfolder, QStringLiteral("*"))) {
            QByteArray bajty;
            if (!TPlikZrodla::Czytaj(plik, bajty, wynik))
                continue;
            const TWiadomoscMime wiadomosc(bajty);
            if (!wiadomosc.Poprawna()) {
                wynik.Bledy.append(tr("Plik \"%1\" nie jest notatką KNotes; pominięto go.").arg(plik));
                continue;
            }
            TNotatkaImportowana n;
            n.Zrodlo = QStringLiteral("knotes");
            // "12.ab:2,S" gives "12.ab"; a name without a colon stays whole.
            n.Identyfikator = QFileInfo(plik).fileName().section(u':', 0, 0);
            n.Tytul = wiadomosc.Temat();
            n.Tresc = TPlikZrodla::Tekst(plik, wiadomosc.Tresc(), wynik, wiadomosc.Zestaw());
            // Tags are stripped only after decoding, since TekstZHtml works on characters, not
            // bytes.
            if (wiadomosc.Html())
                n.Tresc = TWiadomoscMime::TekstZHtml(n.Tresc);
            if (!wynik.Dodaj(std::move(n)))
                return wynik;
        }
    }
    return wynik;
}
