#include "TPodkreslaczPisowni.h"

#include "TMenuPisowni.h"
#include "TSlownik.h"

#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>

#include <utility>

TPodkreslaczPisowni::TPodkreslaczPisowni(QPlainTextEdit *edytor, TMenuEdytora menuEdytora)
    : QSyntaxHighlighter(edytor->document()), FEdytor(edytor), FMenuEdytora(std::move(menuEdytora))
{
    if (!FMenuEdytora)
        FMenuEdytora = [edytor](QPoint p) { return edytor->createStandardContextMenu(p); };
    setParent(edytor);
    FFormat.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    FFormat.setUnderlineColor(Qt::red);
    // The editor's mouse events, its menu's among them, arrive at its viewport.
    edytor->viewport()->installEventFilter(this);
    // A hidden editor is checked when editing starts and its text is set.
    connect(&TSlownik::Program(), &TSlownik::Zaladowany, this, [this] {
        if (FEdytor->isVisible())
            SprawdzPonownie();
    });
}

void TPodkreslaczPisowni::SprawdzPonownie()
{
    // The highlighter's edit block tells the editor its text changed, which it has not: the
    // note would take the text anew and save it.
    const QSignalBlocker cicho(FEdytor);
    rehighlight();
}

void TPodkreslaczPisowni::highlightBlock(const QString &text)
{
    for (const TSlownik::TZakres &z : TSlownik::Program().Bledy(text))
        setFormat(z.Poczatek, z.Dlugosc, FFormat);
}

bool TPodkreslaczPisowni::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return QSyntaxHighlighter::eventFilter(watched, event);
    auto *e = static_cast<QContextMenuEvent *>(event);
    const QPoint miejsce = e->pos();
    const QTextCursor kursor = FEdytor->cursorForPosition(miejsce);
    const QTextBlock blok = kursor.block();
    return TMenuPisowni::Pokaz(
        {blok.text(), kursor.positionInBlock(),
         [this, miejsce] { return FMenuEdytora(miejsce); },
         [this, blok](int poczatek, int dlugosc, const QString &tekst) {
             QTextCursor c(blok);
             c.setPosition(blok.position() + poczatek);
             c.setPosition(blok.position() + poczatek + dlugosc, QTextCursor::KeepAnchor);
             c.insertText(tekst);
         },
         [this] { SprawdzPonownie(); }},
        e->globalPos());
}
