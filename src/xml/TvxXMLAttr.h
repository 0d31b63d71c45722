#pragma once

#include "TvxXMLWartosc.h"

#include <QString>

// One attribute: a name exactly as given or read, and its unescaped value.
class TvxXMLAttr final : public TvxXMLWartosc
{
public:
    explicit TvxXMLAttr(const QString &AName, const QString &AValue = QString())
        : TvxXMLWartosc(AValue), FName(AName)
    {
    }

    const QString &Name() const { return FName; }
    void SetName(const QString &AName) { FName = AName; }

private:
    QString FName;
};
