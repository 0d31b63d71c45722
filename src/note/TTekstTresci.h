#pragma once

#include <QByteArray>
#include <QString>

class QPlainTextEdit;

// A note's body in each of its forms: as the note keeps it (CR LF after every line), as
// its side file holds it (UTF-8 with a byte-order mark, CR LF), as text is measured and
// drawn (LF), and as the body editor holds it.
class TTekstTresci final
{
public:
    TTekstTresci() = delete;

    // Line breaks as the text-rectangle calculation takes them: CR LF, a lone CR or LF.
    static QString ZLiniami(const QString &t);
    // Line breaks as the body keeps them: CR LF.
    static QString ZCRLF(const QString &t);
    // The body editor's text, every character kept (toPlainText() turns no-break spaces into
    // spaces and line separators into breaks); only the breaks between its blocks become LF.
    static QString ZEdytora(const QPlainTextEdit &m);

    // The side file's bytes for a body.
    static QByteArray DoPliku(const QString &Tresc);
    // The body a side file holds. False when the bytes did not all decode, or when saving
    // the body in UTF-8 could lose what the file held: a wrong mark, bytes the code page
    // lacks, or a file without a mark that looks like UTF-8 rather than the code page it is
    // read in.
    static bool ZPliku(const QByteArray &Bajty, QString &Tresc);
};
