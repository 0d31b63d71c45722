// wkxml dump FILE [--allow-no-end-tag] [--no-trim]
// wkxml roundtrip IN OUT [--allow-no-end-tag] [--no-trim]
// Exit 0: the load succeeded; 1: it failed (what was read is still shown or written);
// 2: a usage error or a file that cannot be opened or written.
#include "vxXML.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace {

// The header from main and the node lines from zrzut share this one buffer, which keeps them in
// order. The static is built on first use and flushed when it is destroyed at program exit.
QTextStream &wyjscie()
{
    static QTextStream s(stdout);
    return s;
}

// Returning the exit code lets main report an error and leave in one return statement.
int blad(const QString &komunikat)
{
    QTextStream(stderr) << "wkxml: " << komunikat << Qt::endl;
    return 2;
}

// One line per value: control characters, quotes and backslashes are escaped.
QString cytat(const QString &t)
{
    QString w = QStringLiteral("\"");
    for (const QChar c : t) {
        switch (c.unicode()) {
        case u'"': w += QStringLiteral("\\\""); break;
        case u'\\': w += QStringLiteral("\\\\"); break;
        case u'\r': w += QStringLiteral("\\r"); break;
        case u'\n': w += QStringLiteral("\\n"); break;
        case u'\t': w += QStringLiteral("\\t"); break;
        default:
            // Two hex digits, zero-padded: U+0001 becomes \x01 and U+001F becomes \x1f. Characters
            // from U+0020 up pass through unchanged.
            if (c.unicode() < 0x20)
                w += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                w += c;
        }
    }
    return w + u'"';
}

// Writes the node's own line before recursing, so parents precede children and each level indents
// two more spaces. Recursion goes as deep as the tree nests.
void zrzut(TvxXMLNode &n, int poziom)
{
    static const char *const rodzaje[] = {"element", "pi", "comment", "bytes"};
    // The node type is used directly as an index, so the order of rodzaje must match the numeric
    // values of the types, and a new type needs an entry here.
    QString linia = QString(2 * poziom, u' ') + QLatin1String(rodzaje[n.NodeType()]);
    if (n.NodeType() != nComment)
        linia += u' ' + n.Name();
    for (qint32 i = 0; i < n.Attr().Count(); ++i) {
        const TvxXMLAttr *a = n.Attr().AttrByIndex(i);
        linia += u' ' + a->Name() + u'=' + cytat(a->Value());
    }
    if (!n.Value().isEmpty())
        linia += QStringLiteral(" = ") + cytat(n.Value());
    if (!n.CData().isEmpty())
        linia += QStringLiteral(" cdata ") + cytat(n.CData());
    if (n.NodeType() == nByteData)
        linia += QStringLiteral(" [%1 bytes]").arg(n.ByteStream().size());
    wyjscie() << linia << '\n';
    for (qint32 i = 0; i < n.Count(); ++i)
        zrzut(*n.NodeByIndex(i), poziom + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList argumenty = app.arguments().mid(1);
    TvxXML xml;
    // removeAll takes options out wherever they stand, leaving only positional arguments for the
    // size checks below: "dump --no-trim a.xml" leaves two entries.
    if (argumenty.removeAll(QStringLiteral("--allow-no-end-tag")) > 0)
        xml.SetAllowNoEndTag(true);
    if (argumenty.removeAll(QStringLiteral("--no-trim")) > 0)
        xml.SetTrimData(false);

    // value(0) yields an empty string for an empty list, so running without arguments ends in the
    // usage message.
    const QString polecenie = argumenty.value(0);
    const bool dump = polecenie == u"dump" && argumenty.size() == 2;
    const bool roundtrip = polecenie == u"roundtrip" && argumenty.size() == 3;
    if (!dump && !roundtrip)
        return blad(QStringLiteral("usage: wkxml dump FILE | wkxml roundtrip IN OUT [--allow-no-end-tag] [--no-trim]"));

    const QString wejscie = argumenty[1];
    const QFileInfo info(wejscie);
    if (!info.exists() || info.isDir())
        return blad(QStringLiteral("cannot open %1: no such file").arg(wejscie));
    bool wczytany = false;
    try {
        // A false result does not stop the save or the dump; only an EBladPliku exception leaves
        // early, with code 2.
        wczytany = xml.LoadFromFile(wejscie);
        if (roundtrip)
            xml.SaveToFile(argumenty[2]);
    } catch (const EBladPliku &e) {
        return blad(e.Komunikat());
    }
    if (dump) {
        wyjscie() << (xml.Unicode() ? "# UTF-16LE" : "# ANSI (Windows-1250)") << (wczytany ? "" : ", load failed")
                  << '\n';
        for (qint32 i = 0; i < xml.Count(); ++i)
            zrzut(*xml.NodeByIndex(i), 0);
    }
    return wczytany ? 0 : 1;
}
