// Feeds any bytes to the import readers' parsers, as Sticky's notes file (whole or cut
// short) and as a KNotes message: nothing may crash or hang.
#include "TImportSticky.h"
#include "TWiadomoscMime.h"
#include "TZnacznikiSticky.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    TImportSticky::ZBajtow(bajty, QStringLiteral("notes.json"));
    TZnacznikiSticky::NaTekst(QString::fromUtf8(bajty));
    const TWiadomoscMime wiadomosc(bajty);
    wiadomosc.Temat();
    TWiadomoscMime::TekstZHtml(QString::fromUtf8(wiadomosc.Tresc()));
    wiadomosc.Zestaw();
    return 0;
}
