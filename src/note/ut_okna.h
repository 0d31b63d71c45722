#pragma once

#include <QString>

class QWidget;

// Window and clipboard helpers of the notes.

// Moves a window into the topmost group (on) or out of it, in place: the flag goes to the
// native window, so a shown window is neither hidden nor moved. Nothing without a native window.
void UstawNaWierzchu(QWidget *okno, bool on);

// The clipboard's text, empty when it holds none.
QString TekstZeSchowka();
// Puts text on the clipboard, replacing what was there.
void TekstDoSchowka(const QString &tekst);
