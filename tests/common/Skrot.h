#pragma once

// A caption as the user reads it: the '&' marking its keyboard accelerator left out, "&&"
// a literal '&'.

#include <QString>

inline QString BezSkrotu(const QString &tekst)
{
    QString t;
    t.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == u'&' && ++i == tekst.size())
            break;
        t += tekst[i];
    }
    return t;
}
