#pragma once

#include <QString>

// Notes that a copy of the program kept beside itself, in a folder it can no longer write
// (a read-only medium, a system folder filled by hand), move once into the folder it now
// keeps its notes in; otherwise they would be passed over for a fresh help note.
class PrzejecieDanych final
{
public:
    enum class Wynik { Nic, Przejete, Blad };

    // Copies `nazwaUstawien` and the notes folder from `katalogProgramu` to `katalogDanych`
    // when the latter holds neither notes nor settings yet. `opis` says what happened.
    static Wynik Wykonaj(const QString &katalogProgramu, const QString &katalogDanych,
                         const QString &nazwaUstawien, QString &opis);
    // The same for this run of the program; reports a copy or a failure on standard error.
    static void ZFolderuProgramu();
};
