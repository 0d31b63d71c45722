#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <functional>

class QMenu;
class QPlainTextEdit;

// Underlines the misspelt words of a body editor and gives its context menu the suggestions.
// A keystroke re-checks only the block it changed; the editor owns it.
class TPodkreslaczPisowni final : public QSyntaxHighlighter
{
public:
    // menuEdytora: the editor's menu at a point, which the suggestions go above; the
    // editor's standard one when not given.
    using TMenuEdytora = std::function<QMenu *(QPoint)>;
    explicit TPodkreslaczPisowni(QPlainTextEdit *edytor, TMenuEdytora menuEdytora = {});

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SprawdzPonownie();

    QPlainTextEdit *FEdytor;
    TMenuEdytora FMenuEdytora;
    QTextCharFormat FFormat;
};
