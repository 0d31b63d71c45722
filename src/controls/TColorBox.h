#pragma once

#include "TColor.h"
#include "TZdarzenie.h"

#include <QComboBox>

// A colour list: a custom colour first (picked with the colour dialog), then the standard,
// extended and system colours, each with a swatch. A colour that is not listed becomes
// the custom one.
class TColorBox final : public QComboBox
{
    Q_OBJECT
public:
    explicit TColorBox(QWidget *parent = nullptr);

    TColor Selected() const;
    // Changes the selection without OnChange.
    void SetSelected(TColor c);

    // Where the box shows the selected colour, filled with it, and the font its whole name is
    // drawn in there: the box's own, condensed as far as the name needs.
    QRect PoleKoloru() const;
    QFont CzcionkaNazwy() const;

    // After the user chose another colour.
    TZdarzenie<void(TColorBox *Sender)> OnChange;

    // The list is as wide as its widest name, also where that is wider than the box.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Wybrano(int index);
    void UstawWlasny(TColor c);

    int FPoprzedni = 0;
};
