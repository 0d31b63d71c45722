/*
 * Keeps a tree of nodes in which each parent owns its children, and supplies the memory the nodes
 * live in. Creation goes through a free list private to the thread, and destruction puts the block
 * back on the list of the thread that frees it. Removing a child destroys its whole subtree, which
 * the destructor takes apart through Clear. Look-ups turn a name into an index and the index into
 * a pointer, so a miss travels as -1 and comes out as null.
 */
#include "TvxXMLNode.h"
#include "TvxXMLLista.h"

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define WISZKA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WISZKA_ASAN 1
#endif
#endif

namespace {

// Nodes come and go by the thousand with every file read; a free list of equal blocks
// spares the general allocator. Blocks are never given back, so a node may be freed on
// any thread. Under AddressSanitizer every node is its own allocation, so that misuse
// of a freed node is still caught.
union Wolny
{
    // The link lies in the same bytes as the node, so a block carries it only while free;
    // constructing a node overwrites it.
    Wolny *nastepny;
    alignas(TvxXMLNode) std::byte miejsce[sizeof(TvxXMLNode)];
};

#ifdef WISZKA_ASAN
constexpr bool pula = false;
#else
constexpr bool pula = true;
#endif

// One list for each thread, so taking and returning a block needs no lock.
thread_local Wolny *wolne = nullptr;

Wolny *nowePlaty()
{
    constexpr std::size_t naraz = 256;
    auto *plat = static_cast<Wolny *>(::operator new(naraz * sizeof(Wolny)));
    // Stops one short because each block points at its successor: the last pass links block 254 to
    // 255, and block 255 ends the list.
    for (std::size_t i = 0; i + 1 < naraz; ++i)
        plat[i].nastepny = &plat[i + 1];
    plat[naraz - 1].nastepny = nullptr;
    return plat;
}

using Lista = TvxXMLLista<TvxXMLNode>;

} // namespace

// Pops the head of the free list. The class is final, so each request is for exactly one node and
// the pool can ignore rozmiar.
void *TvxXMLNode::operator new(std::size_t rozmiar)
{
    if (!pula)
        return ::operator new(rozmiar);
    if (!wolne)
        wolne = nowePlaty();
    Wolny *w = wolne;
    wolne = w->nastepny;
    return w;
}

void TvxXMLNode::operator delete(void *p)
{
    if (!pula) {
        ::operator delete(p);
        return;
    }
    // Pushes the block on the front, so the block freed last is the first one reused.
    auto *w = static_cast<Wolny *>(p);
    w->nastepny = wolne;
    wolne = w;
}

TvxXMLNode::TvxXMLNode(const QString &AName, TNodeType ANodeType) : FName(AName), FNodeType(ANodeType)
{
}

TvxXMLNode::~TvxXMLNode()
{
    // Must run before the members are destroyed: a child list still full would destroy its nodes
    // recursively, one stack level for each level of nesting.
    Clear();
}

const QString &TvxXMLNode::CData() const
{
    // The result is a reference, so a node without CDATA needs an empty string that outlives the
    // call.
    static const QString pusty;
    return FCData ? *FCData : pusty;
}

void TvxXMLNode::SetCData(const QString &ACData)
{
    // An existing string is overwritten even with empty text, while a node that has none stays
    // without an allocation.
    if (FCData)
        *FCData = ACData;
    else if (!ACData.isEmpty())
        FCData = std::make_unique<QString>(ACData);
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
    // The children of each freed node join our list first, so no depth of nesting recurses.
    while (!FChildNodeList.empty()) {
        // Taken out of the list before its children are appended, because push_back may move the
        // list's storage. The node dies at the end of each pass, childless by then.
        const std::unique_ptr<TvxXMLNode> n = std::move(FChildNodeList.back());
        FChildNodeList.pop_back();
        for (auto &wnuk : n->FChildNodeList)
            FChildNodeList.push_back(std::move(wnuk));
        // Moving left null pointers behind; the destructor of n runs Clear too and would follow
        // them.
        n->FChildNodeList.clear();
    }
    FValue.clear();
}

TvxXMLNode *TvxXMLNode::Add(std::unique_ptr<TvxXMLNode> node)
{
    // A node that has children mostly has a few: one allocation instead of three.
    if (FChildNodeList.capacity() == 0)
        FChildNodeList.reserve(4);
    // The list holds pointers, so the returned address stays good when the list grows, until the
    // node is removed.
    FChildNodeList.push_back(std::move(node));
    return FChildNodeList.back().get();
}

void TvxXMLNode::Delete(qint32 index)
{
    Lista::Usun(FChildNodeList, index);
}

TvxXMLNode *TvxXMLNode::Append(const QString &NodeName, TNodeType NodeType)
{
    return Add(std::make_unique<TvxXMLNode>(NodeName, NodeType));
}

qint32 TvxXMLNode::FindIndex(QStringView NodeName) const
{
    return Lista::Indeks(FChildNodeList, NodeName);
}

TvxXMLNode *TvxXMLNode::NodeByName(const QString &NodeName, bool CreateIfNotExists, TNodeType NewNodeType)
{
    // An existing child is returned whatever its type; NewNodeType counts only for a node made
    // here.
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
    return Lista::Element(FChildNodeList, index);
}

const TvxXMLNode *TvxXMLNode::NodeByIndex(qint32 index) const
{
    return Lista::Element(FChildNodeList, index);
}

TvxXMLNode *TvxXMLNode::NodeByAttr(const QString &NodeName, const QStringList &AttrNames,
                                   const QStringList &AttrValues, bool CreateIfNotExists)
{
    if (AttrNames.size() != AttrValues.size())
        return nullptr;
    if (AttrNames.isEmpty())
        return NodeByName(NodeName, CreateIfNotExists, nNormal);

    // The wanted texts are upper-cased once, ahead of the loops over children and attributes.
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
        // Stops at the first pair that is not met; all pairs must hold on the same child.
        for (qsizetype j = 0; j < nazwy.size() && pasuje; ++j)
            pasuje = maAtrybut(dziecko->FvxXMLAttrs, nazwy[j], wartosci[j]);
        if (pasuje)
            return dziecko.get();
    }
    if (!CreateIfNotExists)
        return nullptr;
    // The attributes are set before the node joins the list, and keep the letter case of the
    // arguments.
    auto nowy = std::make_unique<TvxXMLNode>(NodeName);
    for (qsizetype j = 0; j < AttrNames.size(); ++j)
        nowy->FvxXMLAttrs.AttrByName(AttrNames[j], true)->SetValue(AttrValues[j]);
    return Add(std::move(nowy));
}
