#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

// One of the four buttons of a note's title bar. It has no window of its own: the note
// draws the visible ones into its title bar and takes their mouse there (two of four are
// visible at a time, and a window per button doubled a note's memory). The handle keeps what
// drawing and hit-testing need: place, visibility, hint and picture.
class TPrzyciskTytulu final
{
public:
    // What every note's button of a kind shares. Podpowiedz: the hint's Polish source text,
    // translated in the note's context when shown; Ikona: the picture's resource path.
    struct TOpis {
        const char *Nazwa;
        const char *Podpowiedz;
        const char *Ikona;
    };
    constexpr explicit TPrzyciskTytulu(const TOpis &opis)
        : FOpis(&opis)
    {
    }

    QString objectName() const { return QString::fromLatin1(FOpis->Nazwa); }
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
    const TOpis *FOpis;
    QRect FGeometria;
    bool FUkryty = false;
};
