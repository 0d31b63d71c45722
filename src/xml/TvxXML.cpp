/*
 * Saves a document to a file, device or buffer and loads it back. Every save renders the whole
 * document in memory through SaveToBuf and a TvxXMLPisarz. Loads that have bytes to parse go to
 * LoadFromBuf, where a TvxXMLCzytnik made for that one parse fills the tree.
 */
#include "TvxXML.h"
#include "EBladPliku.h"
#include "TvxXMLCzytnik.h"
#include "TvxXMLPisarz.h"
#include "ut_pliki.h"

#include <QBuffer>

namespace {
const QString wciecieDomyslne = QStringLiteral("\t");
const QString nowaLiniaDomyslna = QStringLiteral("\r\n");
} // namespace

TvxXML::TvxXML()
    : FXML(std::make_unique<TvxXMLNode>()), FIndentStr(wciecieDomyslne), FNewLineStr(nowaLiniaDomyslna)
{
    FXML->FHasEndTag = true;
}

TvxXML::~TvxXML() = default;

void TvxXML::SaveToFile(const QString &FileName, const TStanPliku *Oczekiwany,
                        TZapisanyPlik *Zapisany) const
{
    QString blad;
    if (!ZapiszPlik(FileName, SaveToBuf(), blad, Oczekiwany, Zapisany))
        throw EBladPliku(FileName, blad);
}

void TvxXML::SaveToStream(QIODevice &AStream) const
{
    const QByteArray bajty = SaveToBuf();
    // A write that takes fewer bytes than asked is a failure too, not only one that returns -1.
    if (AStream.write(bajty) != bajty.size())
        throw EBladPliku(AStream.objectName(), AStream.errorString());
}

QByteArray TvxXML::SaveToBuf() const
{
    return TvxXMLPisarz(*this).Zapisz();
}

bool TvxXML::LoadFromFile(const QString &FileName, std::optional<TStanPliku> *Stan)
{
    QByteArray bajty;
    QString blad;
    switch (CzytajPlik(FileName, bajty, &blad, Stan)) {
    case woBrak:
    case woOdrzucony: // a link out of its folder holds no document of ours
    case woZaDuzy:    // no document is that large: read as one that failed at its start
        return false;
    case woNieczytelny:
        throw EBladPliku(FileName, blad);
    case woOdczytany:
        break;
    }
    // An empty file returns before the reader runs, so the old tree survives; a single byte does
    // reach the reader, which clears the tree and then fails.
    return !bajty.isEmpty() && LoadFromBuf(bajty);
}

bool TvxXML::LoadFromStream(QIODevice &AStream)
{
    const TvxXMLBuf reszta = AStream.readAll();
    if (reszta.isEmpty())
        return false;
    return LoadFromBuf(reszta);
}

bool TvxXML::LoadFromBuf(const TvxXMLBuf &Buf)
{
    return TvxXMLCzytnik(*this).Czytaj(Buf);
}
