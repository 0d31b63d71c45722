#pragma once

#include "TZdarzenie.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Only TForm reads this: whether the user may resize the form (the storage restores the
// size of such a form even when it keeps only the position). It sets no window flags.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// A form with the component library's events as assignable members, so a component can
// capture a handler and wrap it. How the events map to Qt:
//  OnCreate      DoCreate(), which a derived form calls at the end of its constructor
//  OnShow        every non-spontaneous showEvent (the form becomes visible), not re-exposure
//  OnCloseQuery  closeEvent, from Close(), QWidget::close() or the window manager;
//  OnClose       CanClose false keeps the form open; then Action (caHide by default) says
//                what happens: caNone stays, caHide hides, caMinimize minimises, caFree
//                hides and deleteLater()s; a Close() while the deletion is pending does nothing
//  OnDeactivate  QEvent::WindowDeactivate
//  OnResize      resizeEvent
//  OnMove        moveEvent of a move the program made; the window manager's are not reported
//  OnKeyDown     key presses on the form; with KeyPreview on also those meant for its child
//                widgets, before the child sees them. Setting Key to 0 swallows the key.
// Components the form owns are its QObject children, named by objectName (see Name()).
// Every live form is listed by TEkran in creation order until it is destroyed.
class TForm : public QWidget
{
    Q_OBJECT
public:
    using TNotifyEvent = TZdarzenie<void(QObject *Sender)>;
    using TCloseQueryEvent = TZdarzenie<void(QObject *Sender, bool &CanClose)>;
    using TCloseEvent = TZdarzenie<void(QObject *Sender, TCloseAction &Action)>;
    using TKeyEvent = TZdarzenie<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;

    explicit TForm(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~TForm() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnResize;
    TNotifyEvent OnMove;
    TKeyEvent OnKeyDown;

    TFormBorderStyle BorderStyle = bsSizeable;

    QString Name() const { return objectName(); }
    // Close-query, then close; false when the form stays open.
    bool Close();
    void DoCreate();
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool on);
    bool Zwalniany() const { return FZwalniany; }
    // Whether Qt's idea of the window's place may be wrong: it heard of a move while the window
    // was being mapped, and the window has not been shown on the screen since.
    bool MiejsceWatpliwe() const { return FRuchPrzyMapowaniu; }
    // A dialog's keys: Enter clicks OK and Escape clicks Cancel, whichever control has the focus.
    static void EnterEscape(int &Key, QAbstractButton *OK, QAbstractButton *Anuluj);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KlawiszDoFormy(QKeyEvent *event);
    void PoMapowaniu();

    bool FZwalniany = false;
    bool FKeyPreview = false;
    // From a showing until the window is seen exposed, and whether Qt heard of a move meanwhile.
    bool FMapowanie = false;
    bool FRuchPrzyMapowaniu = false;
    // The key press previewed last: Qt hands a key a child ignores on to its parents, and
    // the application filter would otherwise preview it again at each of them.
    const QEvent *FPodgladZdarzenie = nullptr;
    QPointer<QWidget> FPodgladOdbiorca;
};
