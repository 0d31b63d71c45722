#include "TEdycjaTytulu.h"

#include "TPisowniaTytulu.h"
#include "VxLabel.h"
#include "ut_okna.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <climits>

TEdycjaTytulu::TEdycjaTytulu(QWidget &Okno, TVxLabel &Tytul)
    : QObject(&Okno), FTytul(Tytul), FEdytor(new QLineEdit(&Okno))
{
    FEdytor->setObjectName(QStringLiteral("eTytul"));
    FEdytor->setMaxLength(INT_MAX);
    FEdytor->hide();
    FEdytor->setFrame(false);
    // QLineEdit keeps 2 pixels of its own left of the text and 1 above and below it, which
    // centres the line a pixel lower than the label does.
    FEdytor->setTextMargins(FTytul.PrzesTekstuX() - 2, 0, 0, 1);
    FEdytor->installEventFilter(this);
    connect(FEdytor, &QLineEdit::textChanged, this, [this](const QString &t) {
        FTytul.SetCaption(t);
        if (OnZmiana)
            OnZmiana();
    });
    new TPisowniaTytulu(FEdytor);
}

void TEdycjaTytulu::Zacznij()
{
    const QSignalBlocker cicho(FEdytor);
    FEdytor->setText(FTytul.Caption());
}

void TEdycjaTytulu::UstawCzcionke(const QFont &Font)
{
    UstawCzcionkeEdytora(*FEdytor, Font);
}

bool TEdycjaTytulu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Handled, then passed on: nothing consumes the keys.
        const int k = static_cast<QKeyEvent *>(event)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) && OnKoniec)
            OnKoniec();
        break;
    }
    case QEvent::FocusOut:
        // A pop-up menu borrows the focus for a while; that ends no editing.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && OnKoniec)
            OnKoniec();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return KopiujSrodkowym(event, [this] { return FEdytor->text(); });
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
