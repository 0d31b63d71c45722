#pragma once

#include "TFont.h"

#include <QDialog>

class QFontDialog;
class QLabel;
class QPushButton;
class TColorBox;

// The font dialog: the desktop's font choice with a colour box beside it, so a font keeps
// a colour the user can change. Confirmed without a change it gives back the font it was
// given exactly, also where the desktop lacks that font and shows a stand-in.
class TFontDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit TFontDialog(QWidget *parent = nullptr);

    TFont Font() const;
    void SetFont(const TFont &f);
    // Runs the dialog modally; true when confirmed, and Font() is then the choice.
    bool Execute();

    QFontDialog *Czcionka;
    QLabel *lKolor;
    TColorBox *cbKolor;
    QPushButton *bbOK;
    QPushButton *bbAnuluj;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TFont FFont;
    // What the font choice showed for FFont: only what differs from it was chosen.
    QFont FPokazana;
};
