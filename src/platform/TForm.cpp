/*
 * Turns Qt's window events into handlers that may each be left unset. A form is listed in TEkran
 * from construction to destruction. Closing asks OnCloseQuery first, then OnClose, whose Action
 * picks hiding, minimizing, staying open or deletion. Keys reach OnKeyDown through an
 * application-wide filter, ahead of the focused widget, or with the preview off through the form's
 * own keyPressEvent; a handler consumes a key by setting it to 0.
 */
#include "TForm.h"

#include "TEkran.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

TForm::TForm(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f | Qt::Window)
{
    TEkran::Dodaj(this);
}

TForm::~TForm()
{
    // The filter goes first, so no key is previewed while the form is being taken apart.
    SetKeyPreview(false);
    // Owned components go first, while this form is still whole: a storage component
    // puts the form's own handlers back when it is destroyed.
    const QObjectList dzieci = children();
    // Deleting a child takes it out of children(), so the loop walks a copy.
    for (QObject *c : dzieci)
        delete c;
    TEkran::Usun(this);
}

bool TForm::Close()
{
    return close();
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::SetKeyPreview(bool on)
{
    if (on == FKeyPreview)
        return;
    FKeyPreview = on;
    if (!qApp)
        return;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimized, and does
    // not fire OnShow.
    if (!event->spontaneous() && OnShow)
        OnShow(this);
}

void TForm::closeEvent(QCloseEvent *event)
{
    // Deletion is already scheduled: a second close goes through without asking the handlers
    // again.
    if (FZwalniany) {
        event->accept();
        return;
    }
    bool CanClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, CanClose);
    if (!CanClose) {
        event->ignore();
        return;
    }
    TCloseAction Action = caHide;
    if (OnClose)
        OnClose(this, Action);
    switch (Action) {
    case caNone:
        event->ignore();
        break;
    case caMinimize:
        event->ignore();
        showMinimized();
        break;
    case caFree:
        FZwalniany = true;
        event->accept();
        // Deferred, because Qt is still delivering this event to the form.
        deleteLater();
        break;
    case caHide:
        event->accept();
        break;
    }
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize(this);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // With KeyPreview on, the filter has already shown this key to the form.
    if (!FKeyPreview && KlawiszDoFormy(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool TForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && OnDeactivate)
        OnDeactivate(this);
    return QWidget::event(event);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the program passes here: the cheap test first.
    if (event->type() == QEvent::KeyRelease)
        FPodgladZdarzenie = nullptr; // the next press may reuse the same address
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w->window() != this)
        return false;
    // Qt offers an unhandled key to each parent in turn with the same event object, and the filter
    // sees every offer. Skipping the ancestors of the first receiver keeps OnKeyDown to one call
    // per press.
    if (event == FPodgladZdarzenie && FPodgladOdbiorca && w->isAncestorOf(FPodgladOdbiorca))
        return false;
    FPodgladZdarzenie = event;
    FPodgladOdbiorca = w;
    return KlawiszDoFormy(static_cast<QKeyEvent *>(event));
}

bool TForm::KlawiszDoFormy(QKeyEvent *event)
{
    if (!OnKeyDown)
        return false;
    int Key = event->key();
    OnKeyDown(this, Key, event->modifiers());
    return Key == 0;
}

void TForm::EnterEscape(int &Key, QAbstractButton *OK, QAbstractButton *Anuluj)
{
    // A disabled button ignores click(), but the key is consumed all the same.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        OK->click();
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        Anuluj->click();
    }
}
