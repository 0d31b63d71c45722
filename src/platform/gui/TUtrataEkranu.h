#pragma once

#include "TZdarzenie.h"

#include <QtGlobal>

// The X server or Xwayland going away (a crashed compositor, a dropped ssh -X link). Qt
// then ends the program at once, right after its warning "The X11 connection broke";
// OnUtrata runs on the UI thread just before that, while every object is still alive, so
// unsaved notes can be written from the program's own state. One at a time.
class TUtrataEkranu final
{
public:
    using TNotifyEvent = TZdarzenie<void()>;

    TUtrataEkranu();
    ~TUtrataEkranu();
    TUtrataEkranu(const TUtrataEkranu &) = delete;
    TUtrataEkranu &operator=(const TUtrataEkranu &) = delete;

    TNotifyEvent OnUtrata;

private:
    static void Komunikat(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst);

    // Qt may say it twice (xcb and Xlib); the notes are saved once.
    static inline bool FTrwa = false;
    static inline TUtrataEkranu *FAktywny = nullptr;
    static inline QtMessageHandler FPoprzedni = nullptr;
};
