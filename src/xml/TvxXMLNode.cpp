#include "TvxXMLNode.h"
#include "TvxXMLTekst.h"

TvxXMLNode::TvxXMLNode(const QString &AName, TNodeType ANodeType) : FName(AName), FNodeType(ANodeType)
{
}

TvxXMLNode::~TvxXMLNode()
{
    Clear();
}

QBuffer &TvxXMLNode::ByteStream()
{
    if (!FByteStream) {
        FByteStream = std::make_unique<QBuffer>();
        FByteStream->open(QIODevice::ReadWrite);
    }
    return *FByteStream;
}

void TvxXMLNode::Clear()
{
    // Frees the subtree from a flat list, so no depth of nesting can exhaust the stack.
    std::vector<std::unique_ptr<TvxXMLNode>> doZwolnienia = std::move(FChildNodeList);
    FChildNodeList.clear();
    while (!doZwolnienia.empty()) {
        std::unique_ptr<TvxXMLNode> n = std::move(doZwolnienia.back());
        doZwolnienia.pop_back();
        for (auto &dziecko : n->FChildNodeList)
            doZwolnienia.push_back(std::move(dziecko));
        n->FChildNodeList.clear();
    }
    FValue.clear();
}

TvxXMLNode *TvxXMLNode::Add(std::unique_ptr<TvxXMLNode> node)
{
    FChildNodeList.push_back(std::move(node));
    return FChildNodeList.back().get();
}

void TvxXMLNode::Delete(qint32 index)
{
    if (index >= 0 && index < Count())
        FChildNodeList.erase(FChildNodeList.begin() + index);
}

TvxXMLNode *TvxXMLNode::Append(const QString &NodeName, TNodeType NodeType)
{
    return Add(std::make_unique<TvxXMLNode>(NodeName, NodeType));
}

qint32 TvxXMLNode::FindIndex(QStringView NodeName) const
{
    for (qint32 i = 0; i < Count(); ++i)
        if (TvxXMLTekst::RowneNazwy(FChildNodeList[i]->FName, NodeName))
            return i;
    return -1;
}

TvxXMLNode *TvxXMLNode::NodeByName(const QString &NodeName, bool CreateIfNotExists, TNodeType NewNodeType)
{
    if (TvxXMLNode *n = NodeByIndex(FindIndex(NodeName)))
        return n;
    return CreateIfNotExists ? Append(NodeName, NewNodeType) : nullptr;
}

const TvxXMLNode *TvxXMLNode::NodeByName(const QString &NodeName) const
{
    return NodeByIndex(FindIndex(NodeName));
}

TvxXMLNode *TvxXMLNode::NodeByIndex(qint32 index)
{
    return index >= 0 && index < Count() ? FChildNodeList[index].get() : nullptr;
}

const TvxXMLNode *TvxXMLNode::NodeByIndex(qint32 index) const
{
    return const_cast<TvxXMLNode *>(this)->NodeByIndex(index);
}

TvxXMLNode *TvxXMLNode::NodeByAttr(const QString &NodeName, const QStringList &AttrNames,
                                   const QStringList &AttrValues, bool CreateIfNotExists)
{
    if (AttrNames.size() != AttrValues.size())
        return nullptr;
    if (AttrNames.isEmpty())
        return NodeByName(NodeName, CreateIfNotExists, nNormal);

    const QString nazwa = NodeName.toUpper();
    QStringList nazwy, wartosci;
    for (qsizetype j = 0; j < AttrNames.size(); ++j) {
        nazwy << AttrNames[j].toUpper();
        wartosci << AttrValues[j].toUpper();
    }
    const auto maAtrybut = [](const TvxXMLAttrs &attrs, const QString &n, const QString &w) {
        for (qint32 i = 0; i < attrs.Count(); ++i) {
            const TvxXMLAttr *a = attrs.AttrByIndex(i);
            if (a->Name().toUpper() == n && a->Value().toUpper() == w)
                return true;
        }
        return false;
    };
    for (const auto &dziecko : FChildNodeList) {
        if (dziecko->FName.toUpper() != nazwa)
            continue;
        bool pasuje = true;
        for (qsizetype j = 0; j < nazwy.size() && pasuje; ++j)
            pasuje = maAtrybut(dziecko->FvxXMLAttrs, nazwy[j], wartosci[j]);
        if (pasuje)
            return dziecko.get();
    }
    if (!CreateIfNotExists)
        return nullptr;
    auto nowy = std::make_unique<TvxXMLNode>(NodeName);
    for (qsizetype j = 0; j < AttrNames.size(); ++j)
        nowy->FvxXMLAttrs.AttrByName(AttrNames[j], true)->SetValue(AttrValues[j]);
    return Add(std::move(nowy));
}

bool TvxXMLNode::NodeValueDf(const QString &NodeName, bool df) const
{
    return ValueDfZ(NodeByName(NodeName), df);
}

qint32 TvxXMLNode::NodeValueDf(const QString &NodeName, qint32 df) const
{
    return ValueDfZ(NodeByName(NodeName), df);
}

double TvxXMLNode::NodeValueDf(const QString &NodeName, double df) const
{
    return ValueDfZ(NodeByName(NodeName), df);
}

QString TvxXMLNode::NodeValueDf(const QString &NodeName, const QString &df) const
{
    return ValueDfZ(NodeByName(NodeName), df);
}
