/*
 * Keeps a node's attributes in insertion order and leaves searching, indexing and removal to the
 * shared TvxXMLLista helper. Look-ups by name go through FindIndex and then AttrByIndex.
 */
#include "TvxXMLAttrs.h"
#include "TvxXMLLista.h"

using Lista = TvxXMLLista<TvxXMLAttr>;

TvxXMLAttr *TvxXMLAttrs::Add(std::unique_ptr<TvxXMLAttr> attr)
{
    // The list stores pointers, so the returned address survives later growth and ends with the
    // attribute itself.
    FAttrList.push_back(std::move(attr));
    return FAttrList.back().get();
}

void TvxXMLAttrs::Delete(qint32 index)
{
    Lista::Usun(FAttrList, index);
}

TvxXMLAttr *TvxXMLAttrs::Append(const QString &AttrName, const QString &Value)
{
    return Add(std::make_unique<TvxXMLAttr>(AttrName, Value));
}

qint32 TvxXMLAttrs::FindIndex(QStringView AttrName) const
{
    return Lista::Indeks(FAttrList, AttrName);
}

TvxXMLAttr *TvxXMLAttrs::AttrByName(const QString &AttrName, bool CreateIfNotExists)
{
    // Relies on Lista::Element giving null for the index that means "not found".
    if (TvxXMLAttr *a = AttrByIndex(FindIndex(AttrName)))
        return a;
    return CreateIfNotExists ? Append(AttrName) : nullptr;
}

const TvxXMLAttr *TvxXMLAttrs::AttrByName(const QString &AttrName) const
{
    return AttrByIndex(FindIndex(AttrName));
}

TvxXMLAttr *TvxXMLAttrs::AttrByIndex(qint32 index)
{
    return Lista::Element(FAttrList, index);
}

const TvxXMLAttr *TvxXMLAttrs::AttrByIndex(qint32 index) const
{
    return Lista::Element(FAttrList, index);
}
