#include "TFontDialog.h"

#include "TColorBox.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QFont doWyboru(const TFont &f)
{
    QFont q(f.Name);
    q.setPointSize(qMax(1, f.Size));
    q.setBold(f.ma(TFont::fsBold));
    q.setItalic(f.ma(TFont::fsItalic));
    q.setUnderline(f.ma(TFont::fsUnderline));
    q.setStrikeOut(f.ma(TFont::fsStrikeOut));
    return q;
}

QPushButton *przycisk(QWidget *rodzic, const QString &tekst, QStyle::StandardPixmap ikona)
{
    auto *b = new QPushButton(rodzic->style()->standardIcon(ikona), tekst, rodzic);
    b->setAutoDefault(false);
    return b;
}
} // namespace

TFontDialog::TFontDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Czcionka"));
    Czcionka = new QFontDialog(this);
    Czcionka->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    Czcionka->setWindowFlags(Qt::Widget);
    Czcionka->setVisible(true); // a new parent hides a widget
    // The font choice is a dialog of its own: Escape, Enter or a double-click in its lists
    // closes it. That closes this dialog the same way, and the choice stays in place.
    connect(Czcionka, &QDialog::finished, this, [this](int wynik) {
        Czcionka->setVisible(true);
        done(wynik);
    });
    Czcionka->installEventFilter(this);

    lKolor = new QLabel(tr("&Kolor:"), this);
    cbKolor = new TColorBox(this);
    lKolor->setBuddy(cbKolor);
    bbOK = przycisk(this, tr("&OK"), QStyle::SP_DialogOkButton);
    bbOK->setDefault(true);
    bbAnuluj = przycisk(this, tr("&Anuluj"), QStyle::SP_DialogCancelButton);
    connect(bbOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto *dol = new QHBoxLayout;
    dol->addWidget(lKolor);
    dol->addWidget(cbKolor);
    dol->addStretch();
    dol->addWidget(bbOK);
    dol->addWidget(bbAnuluj);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Czcionka);
    uklad->addLayout(dol);
}

TFont TFontDialog::Font() const
{
    TFont f = FFont;
    const QFont w = Czcionka->currentFont();
    const bool innaRodzina = w.family() != FPokazana.family();
    if (innaRodzina)
        f.Name = w.family();
    if (w.pointSize() != FPokazana.pointSize() && w.pointSize() > 0)
        f.Size = w.pointSize();
    // In the same family a style left as shown stays as set; a new family comes with the
    // style it was shown in.
    const auto styl = [&f, innaRodzina](TFont::Styl s, bool teraz, bool pokazany) {
        if (innaRodzina || teraz != pokazany)
            f.ustaw(s, teraz);
    };
    styl(TFont::fsBold, w.bold(), FPokazana.bold());
    styl(TFont::fsItalic, w.italic(), FPokazana.italic());
    styl(TFont::fsUnderline, w.underline(), FPokazana.underline());
    styl(TFont::fsStrikeOut, w.strikeOut(), FPokazana.strikeOut());
    f.Color = cbKolor->Selected();
    return f;
}

void TFontDialog::SetFont(const TFont &f)
{
    FFont = f;
    Czcionka->setCurrentFont(doWyboru(f));
    FPokazana = Czcionka->currentFont();
    cbKolor->SetSelected(f.Color);
}

bool TFontDialog::Execute()
{
    return exec() == QDialog::Accepted;
}

bool TFontDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the font's name reaches the choice, which has no button to press with it.
    if (watched == Czcionka && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
