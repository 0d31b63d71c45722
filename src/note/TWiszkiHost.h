#pragma once

#include <QList>
#include <QString>

#include <functional>

class TNotatkaForm;

// A per-note action of the main form, called for each note of a walk with one argument.
using TWiszkaFormEnum = std::function<void(TNotatkaForm *nf, int Data)>;
// A snap group: the notes stacked with one note, in the order they were found.
using TListaWiszek = QList<TNotatkaForm *>;

// What a note asks of the main form: new notes and the snapping geometry, which look at
// all notes at once. The main form implements it and sets MainForm.
class TWiszkiHost
{
public:
    virtual ~TWiszkiHost() = default;

    virtual TNotatkaForm *Wiszka_Nowa() = 0;
    // The first free note file path: no file has it and no open note holds it.
    virtual QString Wiszka_PodajNazwePliku() const = 0;
    // Looks at a note file as when it appears in the folder: opens it unless a note holds it.
    virtual void Wiszka_OtworzZFolderu(const QString &APlik) = 0;
    // Snaps the proposed position of Src to the first adjacent note.
    virtual void Wiszka_ZrobSnap(TNotatkaForm *Src, int &sLeft, int &sTop) = 0;
    // Fills lst (emptied first) with the snap group of Src, Src itself excluded.
    virtual void Wiszki_ListaSnap_Ustaw(TNotatkaForm *Src, TListaWiszek &lst) = 0;
    virtual void Wiszki_ListaSnap_Enum(TNotatkaForm *Src, const TWiszkaFormEnum &EnumProc,
                                       int Data) = 0;
    virtual void Wiszki_ListaSnap_Move(const TListaWiszek &lst, int AX, int AY) = 0;
    // The per-note stay-on-top action, which a note hands to Wiszki_ListaSnap_Enum.
    virtual void Wiszka_DoStayOnTop(TNotatkaForm *nf, int Data) = 0;
};

// The main form; null until it exists (and in tests that need none).
extern TWiszkiHost *MainForm;
