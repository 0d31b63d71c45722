#pragma once

#include <QString>

#include <concepts>

// The types of the typed reads: Boolean, 32-bit integer, float, and the text itself.
template <typename T>
concept TypWartosci = std::same_as<T, bool> || std::same_as<T, qint32> || std::same_as<T, double>
    || std::same_as<T, QString>;

// The text value shared by attributes and nodes, with its typed reads and writes.
// Typed reads give the default when the text does not convert.
class TvxXMLWartosc
{
public:
    const QString &Value() const { return FValue; }
    void SetValue(const QString &AValue) { FValue = AValue; }

    bool ValueBool() const { return GetValueBoolDf(false); }
    void SetValueBool(bool v);
    qint32 ValueInt() const { return GetValueIntDf(0); }
    void SetValueInt(qint32 v);
    double ValueExt() const { return GetValueExtDf(0.0); }
    void SetValueExt(double v);

    bool GetValueBoolDf(bool df) const;
    qint32 GetValueIntDf(qint32 df) const;
    double GetValueExtDf(double df) const;

    bool ValueDf(bool df) const { return GetValueBoolDf(df); }
    qint32 ValueDf(qint32 df) const { return GetValueIntDf(df); }
    double ValueDf(double df) const { return GetValueExtDf(df); }
    // A string literal would silently pick the Boolean overload.
    bool ValueDf(const char *df) const = delete;

    // The typed read of w, or df when there is no w (a look-up that found nothing).
    template <typename T>
    static T ValueDfZ(const TvxXMLWartosc *w, T df)
    {
        return w ? w->ValueDf(df) : df;
    }
    static QString ValueDfZ(const TvxXMLWartosc *w, const QString &df) { return w ? w->Value() : df; }

protected:
    TvxXMLWartosc() = default;
    // Never deleted through this base, so nodes carry no table of virtual functions.
    ~TvxXMLWartosc() = default;
    explicit TvxXMLWartosc(const QString &AValue) : FValue(AValue) {}

    QString FValue;
};
