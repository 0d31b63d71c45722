#pragma once

#include "TvxXMLAttr.h"

#include <QString>

#include <memory>
#include <vector>

// The ordered attribute list of one node; it owns its attributes.
class TvxXMLAttrs final
{
public:
    TvxXMLAttrs() = default;
    TvxXMLAttrs(const TvxXMLAttrs &) = delete;
    TvxXMLAttrs &operator=(const TvxXMLAttrs &) = delete;

    void Clear() { FAttrList.clear(); }
    // Takes the attribute over; no duplicate check.
    TvxXMLAttr *Add(std::unique_ptr<TvxXMLAttr> attr);
    void Delete(qint32 index);
    void DeleteByName(const QString &AttrName) { Delete(FindIndex(AttrName)); }
    TvxXMLAttr *Append(const QString &AttrName, const QString &Value = QString());
    qint32 FindIndex(QStringView AttrName) const;
    qint32 Count() const { return static_cast<qint32>(FAttrList.size()); }
    TvxXMLAttr *AttrByName(const QString &AttrName, bool CreateIfNotExists = false);
    const TvxXMLAttr *AttrByName(const QString &AttrName) const;
    TvxXMLAttr *AttrByIndex(qint32 index);
    const TvxXMLAttr *AttrByIndex(qint32 index) const;

    // The typed read of the first attribute named AttrName, df when there is none; for
    // QString the value unchanged, also when empty.
    template <TypWartosci T>
    T AttrValueDf(const QString &AttrName, T df) const
    {
        return TvxXMLWartosc::ValueDfZ(AttrByName(AttrName), df);
    }
    QString AttrValueDf(const QString &AttrName, const char *df) const
    {
        return AttrValueDf(AttrName, QString::fromUtf8(df));
    }

private:
    std::vector<std::unique_ptr<TvxXMLAttr>> FAttrList;
};
