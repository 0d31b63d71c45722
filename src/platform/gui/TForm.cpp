#include "TForm.h"

#include "TEkran.h"
#include "ut_x11.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

TForm::TForm(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f | Qt::Window)
{
    TEkran::Dodaj(this);
}

TForm::~TForm()
{
    SetKeyPreview(false);
    // Owned components go first, while this form is still whole: a storage component
    // puts the form's own handlers back when it is destroyed.
    const QObjectList dzieci = children();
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
    if (event->spontaneous())
        return;
    // The native window exists by now; it is mapped right after this event.
    FMapowanie = true;
    if (OnShow)
        OnShow(this);
}

// Qt does not trust the place an X ConfigureNotify carries and asks the server instead, when
// it handles the event. A reparenting window manager (openbox) may meanwhile have put the
// window into a new frame that still sits at 0,0, so Qt learns 0,0 and keeps it, as the
// frame's later move sends the window nothing; the next resize or save would take it there.
// Once the window is exposed its frame is where the manager put it: ask the server again.
void TForm::PoMapowaniu()
{
    FMapowanie = false;
    FRuchPrzyMapowaniu = false;
    QWindow *w = windowHandle();
    if (!w)
        return;
    w->removeEventFilter(this);
    const std::optional<QPoint> x = MiejsceWX(internalWinId());
    if (!x || !w->screen())
        return;
    // Native pixels to Qt's: scaled about the screen's origin, which both share.
    const QPoint poczatek = w->screen()->geometry().topLeft();
    const QPoint p = poczatek + (QPointF(*x - poczatek) / w->devicePixelRatio()).toPoint();
    if (p != geometry().topLeft())
        setGeometry(QRect(p, size()));
}

void TForm::closeEvent(QCloseEvent *event)
{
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

void TForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!event->spontaneous() && OnMove)
        OnMove(this);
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
    if (event->type() == QEvent::Move && event->spontaneous() && FMapowanie) {
        const QWindow *w = windowHandle();
        if (w && w->isExposed()) {
            FMapowanie = false; // mapped: the window manager's moves are its own from now on
        } else if (w && !FRuchPrzyMapowaniu) {
            // Watched only in this rare case: a filter costs every window memory.
            FRuchPrzyMapowaniu = true;
            windowHandle()->installEventFilter(this);
        }
    }
    if (event->type() == QEvent::WindowDeactivate && OnDeactivate)
        OnDeactivate(this);
    return QWidget::event(event);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && FRuchPrzyMapowaniu && watched == windowHandle() &&
        windowHandle()->isExposed())
        PoMapowaniu();
    // Every event of the program passes here: the cheap test first.
    if (event->type() == QEvent::KeyRelease)
        FPodgladZdarzenie = nullptr; // the next press may reuse the same address
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w->window() != this)
        return false;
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
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        OK->click();
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        Anuluj->click();
    }
}
