#pragma once

// Helpers shared by the files of TNotatkaForm (wk_NotatkaForm*.cpp); not part of the module's interface.

#include <QString>

namespace wk_notatka {

// Line breaks as the text-rectangle calculation takes them: CR LF, a lone CR or LF.
inline QString zLiniami(const QString &t)
{
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(u'\r', u'\n');
    return w;
}

} // namespace wk_notatka
