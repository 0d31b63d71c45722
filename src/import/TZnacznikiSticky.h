#pragma once

#include <QString>

// Sticky keeps a note's formatting as markup inside its text: "#check:0" and "#check:1"
// (a check box, unticked and ticked), "#bullet:" (a bullet) and "#tag:NAME:" (a style such
// as bold switched on or off). Our notes are plain text: a check makes its line a checklist
// line ("[ ] " or "[x] " at its start), a bullet becomes "• ", a style is dropped.
class TZnacznikiSticky final
{
public:
    TZnacznikiSticky() = delete;

    static QString NaTekst(const QString &tekst);
};
