/*
 * Sends an error text to wherever it can still be read.
 */
#include "ut_bledy.h"

#include "TKoniecSesji.h"

#include <QMessageBox>

#include <cstdio>

void PokazBlad(QWidget *okno, const QString &tekst)
{
    if (TKoniecSesji::Trwa()) {
        // Line breaks become spaces, keeping one error on one line.
        std::fprintf(stderr, "wiszka: %s\n", qPrintable(QString(tekst).replace(u'\n', u' ')));
        return;
    }
    QMessageBox::critical(okno, QStringLiteral("Wiszka"), tekst);
}
