#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

// One of the four buttons of a note's title bar. It has no window of its own: the note
// draws the visible ones into its title bar and takes their mouse there (two of four are
// visible at a time, and a window per button doubled a note's memory). The handle keeps what
// drawing and hit-testing need: place, visibility and its kind, which names its hint and
// picture (one table for all notes).
class TPrzyciskTytulu final
{
public:
    enum TRodzaj : quint8 { pzStayOnTop_Wlacz, pzStayOnTop_Wylacz, pzZablokuj_Wylacz, pzZablokuj_Wlacz };
    constexpr explicit TPrzyciskTytulu(TRodzaj rodzaj)
        : FRodzaj(rodzaj)
    {
    }

    QString objectName() const;
    // The hint, translated in the note's context.
    QString toolTip() const;
    // The program's one copy of the picture.
    QIcon icon() const;

    bool isHidden() const { return FUkryty; }
    void setVisible(bool on) { FUkryty = !on; }

    // In the title bar's coordinates.
    QRect geometry() const { return FGeometria; }
    QSize size() const { return FGeometria.size(); }
    int x() const { return FGeometria.x(); }
    int y() const { return FGeometria.y(); }
    int width() const { return FGeometria.width(); }
    int height() const { return FGeometria.height(); }
    void move(int x, int y) { FGeometria.moveTo(x, y); }
    void resize(int w, int h) { FGeometria.setSize({w, h}); }
    void setGeometry(const QRect &r) { FGeometria = r; }

private:
    QRect FGeometria;
    TRodzaj FRodzaj;
    bool FUkryty = false;
};
