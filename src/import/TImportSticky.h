#pragma once

#include "TWynikImportu.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Sticky's notes file (~/.config/sticky/notes.json): an object of groups, each a list of
// notes with "x", "y", "width", "height", "color" (a name), "title" and "text" (with
// Sticky's markup, TZnacznikiSticky). A note has no identity of its own there: it is its
// group with a digest of its title and text.
class TImportSticky final
{
    Q_DECLARE_TR_FUNCTIONS(TImportSticky)
public:
    TImportSticky() = delete;

    static bool Rozpoznaj(const QString &plik);
    static TWynikImportu Czytaj(const QString &plik);
    // The notes of the file's bytes; plik names it in the messages.
    static TWynikImportu ZBajtow(const QByteArray &bajty, const QString &plik);

    // A file cut short: the text up to the last whole note, closed as the file would have
    // been; empty when not even one note is whole.
    static QByteArray DoOstatniejCalej(const QByteArray &json);
};
