#include "TvxXMLAttrs.h"
#include "TvxXMLTekst.h"

TvxXMLAttr *TvxXMLAttrs::Add(std::unique_ptr<TvxXMLAttr> attr)
{
    FAttrList.push_back(std::move(attr));
    return FAttrList.back().get();
}

void TvxXMLAttrs::Delete(qint32 index)
{
    if (index >= 0 && index < Count())
        FAttrList.erase(FAttrList.begin() + index);
}

TvxXMLAttr *TvxXMLAttrs::Append(const QString &AttrName, const QString &Value)
{
    return Add(std::make_unique<TvxXMLAttr>(AttrName, Value));
}

qint32 TvxXMLAttrs::FindIndex(QStringView AttrName) const
{
    for (qint32 i = 0; i < Count(); ++i)
        if (TvxXMLTekst::RowneNazwy(FAttrList[i]->Name(), AttrName))
            return i;
    return -1;
}

TvxXMLAttr *TvxXMLAttrs::AttrByName(const QString &AttrName, bool CreateIfNotExists)
{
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
    return index >= 0 && index < Count() ? FAttrList[index].get() : nullptr;
}

const TvxXMLAttr *TvxXMLAttrs::AttrByIndex(qint32 index) const
{
    return const_cast<TvxXMLAttrs *>(this)->AttrByIndex(index);
}

bool TvxXMLAttrs::AttrValueDf(const QString &AttrName, bool df) const
{
    return TvxXMLWartosc::ValueDfZ(AttrByName(AttrName), df);
}

qint32 TvxXMLAttrs::AttrValueDf(const QString &AttrName, qint32 df) const
{
    return TvxXMLWartosc::ValueDfZ(AttrByName(AttrName), df);
}

double TvxXMLAttrs::AttrValueDf(const QString &AttrName, double df) const
{
    return TvxXMLWartosc::ValueDfZ(AttrByName(AttrName), df);
}

QString TvxXMLAttrs::AttrValueDf(const QString &AttrName, const QString &df) const
{
    return TvxXMLWartosc::ValueDfZ(AttrByName(AttrName), df);
}
