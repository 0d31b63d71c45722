#include "TEdycjaTresci.h"

#include "TOzdobyTresci.h"
#include "TPodkreslaczPisowni.h"
#include "TTekstTresci.h"
#include "VxLabel.h"
#include "ut_okna.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <utility>

TEdycjaTresci::TEdycjaTresci(QWidget &Okno, TVxLabel &Tresc, std::function<bool()> DoTekstu)
    : QObject(&Okno), FTresc(Tresc), FEdytor(new QPlainTextEdit(&Okno)), FDoTekstu(std::move(DoTekstu))
{
    FEdytor->setObjectName(QStringLiteral("mTresc"));
    FEdytor->hide();
    FEdytor->setFrameShape(QFrame::NoFrame);
    FEdytor->document()->setDocumentMargin(0);
    // Padding is the public way to a scroll area's viewport margins; it is painted as the text's ground.
    FEdytor->setStyleSheet(QStringLiteral("QPlainTextEdit { padding-left: %1px; padding-top: %2px;"
                                          " background: palette(base); }")
                               .arg(FTresc.PrzesTekstuX())
                               .arg(FTresc.PrzesTekstuY()));
    FEdytor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap, as in the label
    // The note sized to its text shows all of it: nothing may scroll the first lines away.
    connect(FEdytor->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (FDoTekstu() && v != 0)
            FEdytor->verticalScrollBar()->setValue(0);
    });
    FEdytor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FEdytor, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { TOzdobyTresci::MenuEdytora(*FEdytor, p); });
    // Its mouse events arrive at its viewport.
    FEdytor->installEventFilter(this);
    FEdytor->viewport()->installEventFilter(this);
    connect(FEdytor, &QPlainTextEdit::textChanged, this, [this] {
        // The body keeps CR LF line breaks, as the side file is read back.
        FTresc.SetCaption(TTekstTresci::ZCRLF(Tekst()));
        if (OnZmiana)
            OnZmiana();
    });
    new TPodkreslaczPisowni(FEdytor, [this](QPoint p) { return TOzdobyTresci::UtworzMenuEdytora(*FEdytor, p); });
}

void TEdycjaTresci::Zacznij()
{
    const QSignalBlocker cicho(FEdytor);
    FEdytor->setPlainText(TTekstTresci::ZLiniami(FTresc.Caption()));
}

QString TEdycjaTresci::Tekst() const
{
    return TTekstTresci::ZEdytora(*FEdytor);
}

void TEdycjaTresci::UstawCzcionke(const QFont &Font)
{
    UstawCzcionkeEdytora(*FEdytor, Font);
}

bool TEdycjaTresci::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Handled, then passed on: nothing consumes the keys.
        if (watched == FEdytor && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && OnKoniec)
            OnKoniec();
        break;
    case QEvent::FocusOut:
        // A pop-up menu borrows the focus for a while; that ends no editing.
        if (watched == FEdytor && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && OnKoniec)
            OnKoniec();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (watched != FEdytor)
            return KopiujSrodkowym(event, [this] { return Tekst(); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
