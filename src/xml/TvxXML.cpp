#include "TvxXML.h"
#include "EBladPliku.h"
#include "TvxXMLCzytnik.h"
#include "TvxXMLPisarz.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

void TvxXML::SaveToFile(const QString &FileName) const
{
    QSaveFile plik(FileName);
    if (!plik.open(QIODevice::WriteOnly))
        throw EBladPliku(FileName, plik.errorString());
    const QByteArray bajty = SaveToBuf();
    // Until commit the old file stays as it was; a failed write leaves it whole.
    if (plik.write(bajty) != bajty.size() || !plik.commit())
        throw EBladPliku(FileName, plik.errorString());
}

void TvxXML::SaveToStream(QIODevice &AStream) const
{
    const QByteArray bajty = SaveToBuf();
    if (AStream.write(bajty) != bajty.size())
        throw EBladPliku(AStream.objectName(), AStream.errorString());
}

QByteArray TvxXML::SaveToBuf() const
{
    return TvxXMLPisarz(*this).Zapisz();
}

bool TvxXML::LoadFromFile(const QString &FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists() || info.isDir())
        return false;
    QFile plik(FileName);
    if (!plik.open(QIODevice::ReadOnly))
        throw EBladPliku(FileName, plik.errorString());
    return LoadFromStream(plik);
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
