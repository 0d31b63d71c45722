#pragma once

#include <QString>
#include <QStringView>

// The text forms kept on disk: Booleans "T"/"F", 32-bit integers, general floats in the
// user's number format; and the case-insensitive name comparison of every look-up.
class TvxXMLTekst final
{
public:
    static QString ZBool(bool v);
    static bool DoBool(const QString &tekst, bool df);

    static QString ZInt(qint32 v);
    static qint32 DoInt(QStringView tekst, qint32 df);

    // The general form: at most cyfrZnaczacych significant digits (more only where they
    // would not read back to v), fixed-point while the integer part has no more digits than
    // that, the decimal separator of QLocale().
    static QString ZExt(double v, int cyfrZnaczacych = 15);
    // Reads either decimal separator, whatever the locale's.
    static double DoExt(const QString &tekst, double df);

    // Equal when the full Unicode upper-case forms are equal.
    static bool RowneNazwy(QStringView a, QStringView b);
};
