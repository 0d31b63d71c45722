#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QPlainTextEdit;

// Underlines the misspelt words of a body editor and gives its context menu the suggestions.
// A keystroke re-checks only the block it changed; the editor owns it.
class TPodkreslaczPisowni final : public QSyntaxHighlighter
{
public:
    explicit TPodkreslaczPisowni(QPlainTextEdit *edytor);

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *FEdytor;
    QTextCharFormat FFormat;
};
