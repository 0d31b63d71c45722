#pragma once

#include <QObject>

#include <functional>

class QFont;
class QPlainTextEdit;
class QWidget;
class TVxLabel;

// Editing a note's body in place: a borderless multi-line editor laid over the body label,
// its text where the label draws it and wrapping as the label wraps. Every change goes into
// the label at once, with CR LF breaks; Escape or the focus going elsewhere end the editing
// (Enter breaks the line); the middle button copies the body.
class TEdycjaTresci final : public QObject
{
public:
    // The editor is made hidden, a child of the note's window. DoTekstu: the note is sized
    // to its text now, so nothing may scroll.
    TEdycjaTresci(QWidget &Okno, TVxLabel &Tresc, std::function<bool()> DoTekstu);

    // After the label took a typed change.
    std::function<void()> OnZmiana;
    // The user ended the editing.
    std::function<void()> OnKoniec;

    // The body label's text into the editor: loading it is no change.
    void Zacznij();
    QPlainTextEdit &Edytor() const { return *FEdytor; }
    // The editor's text with LF breaks, every character kept.
    QString Tekst() const;
    void UstawCzcionke(const QFont &Font);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TVxLabel &FTresc;
    QPlainTextEdit *FEdytor;
    std::function<bool()> FDoTekstu;
};
