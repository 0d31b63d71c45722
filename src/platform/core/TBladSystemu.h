#pragma once

#include <QCoreApplication>
#include <QString>

// A system error's reason in the interface's language: strerror speaks the locale's
// language, which may be neither of the program's.
class TBladSystemu final
{
    Q_DECLARE_TR_FUNCTIONS(TBladSystemu)

public:
    // The reason for errno's value kod, as a sentence.
    static QString Opis(int kod);
    // A reason of any source as a sentence: a capital first letter and a final stop.
    static QString Zdanie(const QString &powod);
};
