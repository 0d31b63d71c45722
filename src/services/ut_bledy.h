#pragma once

#include <QString>

class QWidget;

// The toolkit's standard error report: a modal message box over okno, or, once the
// session ends (TKoniecSesji::Trwa), a line on standard error, so no box blocks a logout.
void PokazBlad(QWidget *okno, const QString &tekst);
