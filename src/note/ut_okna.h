#pragma once

#include <QFlags>
#include <QString>

#include <functional>

class QEvent;
class QFont;
class QWidget;

// Window, key-state and clipboard helpers of the notes.

// The keys and mouse buttons held at a moment, and the second press of a double-click:
// the mouse handlers compare the whole set, so Ctrl with Shift is not Ctrl.
enum TShiftStateFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// The shift state as the platform has it now, not as an event carried it.
TShiftState StanKlawiszy(bool Dwuklik = false);

// Moves a window into the topmost group (on) or out of it, in place: the flag goes to the
// native window, so a shown window is neither hidden nor moved. Without a native window yet,
// the window is created in that group.
void UstawNaWierzchu(QWidget *okno, bool on);

// Sets a window's opacity (0..1) and has the window system take it now, not with its next event.
void UstawNieprzezroczystosc(QWidget *okno, qreal wartosc);

// The clipboard's text, empty when it holds none.
QString TekstZeSchowka();
// Puts text on the clipboard, replacing what was there.
void TekstDoSchowka(const QString &tekst);

// An editor's font, its text in black whatever the palette says.
void UstawCzcionkeEdytora(QWidget &edytor, const QFont &font);
// The middle button in an editor copies its text (Tekst) and is consumed: it must not paste
// the selection as well. True when the event was the middle button's.
bool KopiujSrodkowym(QEvent *event, const std::function<QString()> &Tekst);
