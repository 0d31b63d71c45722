#pragma once

#include <QObject>

#include <functional>

class QFont;
class QLineEdit;
class QWidget;
class TVxLabel;

// Editing a note's title in place: a borderless line editor laid over the title label, its
// text where the label draws it. Every change goes into the label at once; Enter, Escape or
// the focus going elsewhere end the editing; the middle button copies the title.
class TEdycjaTytulu final : public QObject
{
public:
    // The editor is made hidden, a child of the note's window.
    TEdycjaTytulu(QWidget &Okno, TVxLabel &Tytul);

    // After the label took a typed change.
    std::function<void()> OnZmiana;
    // The user ended the editing.
    std::function<void()> OnKoniec;

    // The title label's text into the editor: loading it is no change.
    void Zacznij();
    QLineEdit &Edytor() const { return *FEdytor; }
    void UstawCzcionke(const QFont &Font);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TVxLabel &FTytul;
    QLineEdit *FEdytor;
};
