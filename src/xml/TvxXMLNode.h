#pragma once

#include "TNodeType.h"
#include "TvxXMLAttrs.h"
#include "TvxXMLWartosc.h"

#include <QBuffer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TvxXML;
class TvxXMLCzytnik;
class TvxXMLPisarz;

// One node: name, attributes, text value, CDATA text, an optional byte block and the
// ordered children it owns. Look-ups by name ignore letter case and return the first match.
class TvxXMLNode final : public TvxXMLWartosc
{
public:
    TvxXMLNode() = default;
    explicit TvxXMLNode(const QString &AName, TNodeType ANodeType = nNormal);
    ~TvxXMLNode();
    TvxXMLNode(const TvxXMLNode &) = delete;
    TvxXMLNode &operator=(const TvxXMLNode &) = delete;
    static void *operator new(std::size_t rozmiar);
    static void operator delete(void *p);

    TvxXMLAttrs &Attr() { return FvxXMLAttrs; }
    const TvxXMLAttrs &Attr() const { return FvxXMLAttrs; }
    const QString &Name() const { return FName; }
    void SetName(const QString &AName) { FName = AName; }
    const QString &CData() const;
    void SetCData(const QString &ACData);
    TNodeType NodeType() const { return FNodeType; }
    void SetNodeType(TNodeType ANodeType) { FNodeType = ANodeType; }
    // The raw payload of an nByteData node, open for reading and writing in place.
    QBuffer &ByteStream();
    // Set by the reader when the element's end tag was found.
    bool HasEndTag() const { return FHasEndTag; }

    // Frees every child and empties Value; keeps name, attributes, CDATA, type and bytes.
    void Clear();
    // Takes the node over; no duplicate check.
    TvxXMLNode *Add(std::unique_ptr<TvxXMLNode> node);
    void Delete(qint32 index);
    void DeleteByName(const QString &NodeName) { Delete(FindIndex(NodeName)); }
    TvxXMLNode *Append(const QString &NodeName, TNodeType NodeType = nNormal);
    qint32 FindIndex(QStringView NodeName) const;
    qint32 Count() const { return static_cast<qint32>(FChildNodeList.size()); }
    TvxXMLNode *NodeByName(const QString &NodeName, bool CreateIfNotExists = false,
                           TNodeType NewNodeType = nNormal);
    const TvxXMLNode *NodeByName(const QString &NodeName) const;
    TvxXMLNode *NodeByIndex(qint32 index);
    const TvxXMLNode *NodeByIndex(qint32 index) const;
    // The first child named NodeName having, for every j, an attribute AttrNames[j] whose
    // value is AttrValues[j], all ignoring case; null when the lists differ in length.
    TvxXMLNode *NodeByAttr(const QString &NodeName, const QStringList &AttrNames,
                           const QStringList &AttrValues, bool CreateIfNotExists = false);

    // The typed read of the first child named NodeName, df when there is none; for
    // QString the value unchanged, also when empty.
    template <TypWartosci T>
    T NodeValueDf(const QString &NodeName, T df) const
    {
        return ValueDfZ(NodeByName(NodeName), df);
    }
    QString NodeValueDf(const QString &NodeName, const char *df) const
    {
        return NodeValueDf(NodeName, QString::fromUtf8(df));
    }

private:
    friend class TvxXML;
    friend class TvxXMLCzytnik;
    friend class TvxXMLPisarz;

    // Small nodes read faster: what few nodes have is made on first use.
    TvxXMLAttrs FvxXMLAttrs;
    QString FName;
    std::unique_ptr<QString> FCData;
    std::unique_ptr<QBuffer> FByteStream;
    std::vector<std::unique_ptr<TvxXMLNode>> FChildNodeList;
    TNodeType FNodeType = nNormal;
    bool FHasEndTag = false;
};
