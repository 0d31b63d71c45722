#pragma once

#include <QObject>

class QLineEdit;

// Underlines the misspelt words of a title editor and gives its context menu the suggestions.
// A line edit has no syntax highlighting of its own: the underlines go in as the formats an
// input method would give its text. The editor owns it.
class TPisowniaTytulu final : public QObject
{
public:
    explicit TPisowniaTytulu(QLineEdit *edytor);

    void Podkresl();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *FEdytor;
};
