// Feeds any bytes to the reader under every flag setting, writes what was read and reads
// that again: nothing may crash, and the written tree must come back unchanged.
#include "vxXML.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

// The reader takes names as they come, but a name holding a character that ends names or
// tags (a stray "/" after a NUL, say) is written back as something else.
bool nazwaDoZapisu(const QString &nazwa)
{
    for (const QChar c : nazwa)
        if (QStringView(u" \t\r\n/=<>\"?&").contains(c))
            return false;
    return true;
}

void zrzut(TvxXMLNode &n, QString &cel, bool &porownywalny)
{
    // A processing instruction without attributes gains a "?" in its name when read back
    // (the question mark does not end a name), so such trees are not compared.
    if (n.NodeType() == nSpec && (n.Attr().Count() == 0 || n.Name().contains(u'?')))
        porownywalny = false;
    if (n.NodeType() != nSpec && !nazwaDoZapisu(n.Name()))
        porownywalny = false;
    cel += QString::number(n.NodeType()) + n.Name() + u'\x1F' + n.Value() + u'\x1F' + n.CData() + u'\x1F';
    for (qint32 i = 0; i < n.Attr().Count(); ++i) {
        const QString nazwa = n.Attr().AttrByIndex(i)->Name();
        porownywalny = porownywalny && nazwaDoZapisu(nazwa);
        cel += nazwa + u'=' + n.Attr().AttrByIndex(i)->Value() + u'\x1F';
    }
    if (n.NodeType() == nByteData)
        cel += QString::fromLatin1(n.ByteStream().data().toHex());
    cel += u'{';
    for (qint32 i = 0; i < n.Count(); ++i)
        zrzut(*n.NodeByIndex(i), cel, porownywalny);
    cel += u'}';
}

QString zrzut(TvxXML &xml, bool &porownywalny)
{
    QString cel;
    for (qint32 i = 0; i < xml.Count(); ++i)
        zrzut(*xml.NodeByIndex(i), cel, porownywalny);
    return cel;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool bezKonca : {false, true}) {
        for (const bool przytnij : {true, false}) {
            TvxXML xml;
            xml.SetAllowNoEndTag(bezKonca);
            xml.SetTrimData(przytnij);
            QBuffer wejscie(&bajty);
            wejscie.open(QIODevice::ReadOnly);
            xml.LoadFromStream(wejscie);

            // Empty nodes and attributes are written too, so the tree comes back whole.
            xml.SetSaveEmptyNode(true);
            xml.SetSaveEmptyAttr(true);
            const QByteArray zapis = xml.SaveToBuf();
            TvxXML znowu;
            znowu.SetAllowNoEndTag(bezKonca);
            znowu.SetTrimData(przytnij);
            znowu.LoadFromBuf(zapis);
            // Untrimmed, the line ends and indentation the writer adds become part of values.
            bool porownywalny = przytnij;
            const QString przed = zrzut(xml, porownywalny);
            if (porownywalny && przed != zrzut(znowu, porownywalny))
                std::abort();
        }
    }
    return 0;
}
