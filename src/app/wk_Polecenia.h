#pragma once

#include "TTimer.h"
#include "TWiszkiHost.h"

#include <QList>
#include <QPointer>

#include <functional>

// The commands over all notes: each walks its notes a slice of about 50 ms of the program's
// clock at a time, the event loop's turns between; a command given while another runs
// waits until it ends.
class TPolecenia final
{
public:
    TPolecenia();

    // Wybierz: the notes the command walks, asked as it starts (every note then, unless given).
    void Dodaj(const TWiszkaFormEnum &Akcja, int Data, std::function<TListaWiszek()> Wybierz = {});
    // Every note's action at once; commands still running finish first.
    void Teraz(const TWiszkaFormEnum &Akcja, int Data);
    // Drops every command not yet done, as when the display has gone and no window may be
    // touched again.
    void Porzuc();

private:
    void porcja();
    bool krok();
    void dokoncz();

    struct TPolecenie {
        TWiszkaFormEnum Akcja;
        int Data = 0;
        std::function<TListaWiszek()> Wybierz;
        bool Rozpoczete = false;
        QList<QPointer<TNotatkaForm>> Notatki;
        qsizetype Nastepna = 0;
    };
    // The first one is running.
    QList<TPolecenie> FPolecenia;
    // Set while a command's action runs: a nested walk does not step the command again.
    bool FWKroku = false;
    TTimer FPorcje;
};
