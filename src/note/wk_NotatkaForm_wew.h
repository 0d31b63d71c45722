#pragma once

// Helpers shared by the files of TNotatkaForm (wk_NotatkaForm*.cpp); not part of the module's interface.

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

namespace wk_notatka {

// Line breaks as the text-rectangle calculation takes them: CR LF, a lone CR or LF.
inline QString zLiniami(const QString &t)
{
    QString w = t;
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(u'\r', u'\n');
    return w;
}

// Line breaks as the body keeps them: CR LF.
inline QString zCRLF(const QString &t)
{
    return zLiniami(t).replace(u'\n', QStringLiteral("\r\n"));
}

// The body editor's text, every character kept (toPlainText() turns no-break spaces into
// spaces and line separators into breaks); only the breaks between its blocks become LF.
inline QString tekstEdytora(const QPlainTextEdit &m)
{
    return m.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace wk_notatka
