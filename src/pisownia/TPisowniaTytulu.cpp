/*
 * Checks the whole text of a line edit and sends the errors back to it as formats in an input
 * method event. Text changes, the editor being shown, a newly loaded dictionary and a word
 * accepted in the menu all lead to Podkresl. The same event filter passes context menu events to
 * TMenuPisowni, with callbacks that replace a word or check again.
 */
#include "TPisowniaTytulu.h"

#include "TMenuPisowni.h"
#include "TSlownik.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextCharFormat>

TPisowniaTytulu::TPisowniaTytulu(QLineEdit *edytor)
    : QObject(edytor), FEdytor(edytor)
{
    edytor->installEventFilter(this);
    // Not inside the change: the line edit lays its text out again once the keystroke is done.
    connect(edytor, &QLineEdit::textChanged, this, &TPisowniaTytulu::Podkresl, Qt::QueuedConnection);
    connect(&TSlownik::Program(), &TSlownik::Zaladowany, this, [this] {
        // A hidden editor can be skipped, because its next Show event runs the check.
        if (FEdytor->isVisible())
            Podkresl();
    });
}

void TPisowniaTytulu::Podkresl()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    QList<QInputMethodEvent::Attribute> formaty;
    // The ranges count from the cursor, as a composition's do.
    const int kursor = FEdytor->cursorPosition();
    // With the cursor at 5, an error at 0 of length 3 is sent as start -5, length 3.
    for (const TSlownik::TZakres &z : TSlownik::Program().Bledy(FEdytor->text()))
        formaty.append({QInputMethodEvent::TextFormat, z.Poczatek - kursor, z.Dlugosc, QVariant::fromValue<QTextFormat>(format)});
    // The composition text is empty, so the event carries formats only; an empty list clears the
    // old underlines.
    QInputMethodEvent e(QString(), formaty);
    QCoreApplication::sendEvent(FEdytor, &e);
}

bool TPisowniaTytulu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        Podkresl(); // the text was loaded while the editor was hidden
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto *e = static_cast<QContextMenuEvent *>(event);
    return TMenuPisowni::Pokaz({FEdytor->text(), FEdytor->cursorPositionAt(e->pos()),
                                [this] { return FEdytor->createStandardContextMenu(); },
                                [this](int poczatek, int dlugosc, const QString &tekst) {
                                    // insert() replaces the selection, and the resulting
                                    // textChanged queues a new check.
                                    FEdytor->setSelection(poczatek, dlugosc);
                                    FEdytor->insert(tekst);
                                },
                                [this] { Podkresl(); }},
                               e->globalPos());
}
