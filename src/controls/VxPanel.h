#pragma once

#include "TColor.h"
#include "TKrawedzie.h"
#include "TZdarzenie.h"

#include <QPen>
#include <QString>
#include <QWidget>

class QPainter;

// A panel the user resizes by its edges and corners with the left button (TKrawedzie);
// four events let the owner watch and correct each stage. It draws itself either as a
// standard panel or as one filled rectangle framed with a pen.
//
// Owners watch the plain mouse events with an event filter, which runs before the
// panel's own handling.
class TVxPanel final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MyPaint READ MyPaint WRITE SetMyPaint)
    Q_PROPERTY(QPen MyBevelPen READ MyBevelPen WRITE SetMyBevelPen)
    Q_PROPERTY(bool DefaultDrawing READ DefaultDrawing WRITE SetDefaultDrawing)
    Q_PROPERTY(bool MyResize READ MyResize WRITE SetMyResize)
    Q_PROPERTY(int MyResizeMargin READ MyResizeMargin WRITE SetMyResizeMargin)
    Q_PROPERTY(int MyResizeCornerMargin READ MyResizeCornerMargin WRITE SetMyResizeCornerMargin)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)

public:
    using TPoleResize = TKrawedzie::TPoleResize;
    using enum TKrawedzie::TPoleResize;
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)

    // In-out parameters are references: the handler may change them and the panel goes
    // on with what it returns.
    using TOnMyResizeCursorSel =
        TZdarzenie<void(TVxPanel *Sender, TPoleResize APoleOld, TPoleResize &APoleNew)>;
    using TOnMyResizeBegin =
        TZdarzenie<void(TVxPanel *Sender, int &AX, int &AY, int &ATop, int &ALeft, int &AWidth,
                        int &AHeight, TPoleResize &APole, bool &AStartResize)>;
    using TOnMyResizeBefore = TZdarzenie<void(TVxPanel *Sender, int AX, int AY, int &ATop,
                                              int &ALeft, int &AWidth, int &AHeight)>;
    using TOnMyResize = TZdarzenie<void(TVxPanel *Sender, int AX, int AY, int &ATop, int &ALeft,
                                        int &AWidth, int &AHeight, bool &AUstaw)>;
    using TNotifyEvent = TZdarzenie<void(TVxPanel *Sender)>;

    explicit TVxPanel(QWidget *parent = nullptr);
    ~TVxPanel() override;

    // A press in a zone; cancelled by AStartResize = False or APole = prNil.
    TOnMyResizeBegin OnMyResizeBegin;
    // Every move of a drag, before the new bounds are worked out.
    TOnMyResizeBefore OnMyResizeBefore;
    // Every move of a drag with the new bounds; AUstaw = False applies nothing.
    TOnMyResize OnMyResize;
    // Every move while not dragging; the returned zone becomes current.
    TOnMyResizeCursorSel OnMyResizeCursorSel;
    // With DefaultDrawing off the owner paints (a QPainter may be opened on Sender).
    TNotifyEvent OnPaint;
    bool MyPaint() const { return FMyPaint; }
    void SetMyPaint(bool Value) { ustaw(FMyPaint, Value); }
    const QPen &MyBevelPen() const { return FMyBevelPen; }
    void SetMyBevelPen(const QPen &Value) { ustaw(FMyBevelPen, Value); }
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value) { ustaw(FDefaultDrawing, Value); }
    bool MyResize() const { return FMyResize; }
    void SetMyResize(bool Value);
    int MyResizeMargin() const { return FKrawedzie.Margines; }
    void SetMyResizeMargin(int Value) { FKrawedzie.Margines = Value; }
    int MyResizeCornerMargin() const { return FKrawedzie.MarginesRogu; }
    void SetMyResizeCornerMargin(int Value) { FKrawedzie.MarginesRogu = Value; }

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { ustaw(FColor, Value); }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value) { ustaw(FCaption, Value); }
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value) { ustaw(FBorderWidth, Value); }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value) { ustaw(FBevelOuter, Value); }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value) { ustaw(FBevelInner, Value); }
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value) { ustaw(FBevelWidth, Value); }

    // The MyPaint look: one rectangle of the given size filled with Tlo and framed with Pioro.
    static void RysujWlasny(QPainter &Canvas, QSize Rozmiar, const QPen &Pioro, TColor Tlo);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    template <typename T>
    void ustaw(T &Pole, const T &Value)
    {
        Pole = Value;
        AdjustClientRect();
        update();
    }
    void AdjustClientRect();
    void rysujStandardowy(QPainter &Canvas);

    bool FMyPaint = false;
    QPen FMyBevelPen;
    bool FMyResize = false;
    bool FDefaultDrawing = true;
    TKrawedzie FKrawedzie{*this};

    TColor FColor = Kolor::clBtnFace;
    QString FCaption;
    int FBorderWidth = 0;
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
};
