// wkikona SVG SIZE PNG: renders SVG into a SIZE x SIZE PNG (the icon theme's fixed sizes).
// Exit 0: written; 1: the picture could not be read or the PNG not written; 2: usage.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Rendering needs no display; the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumenty = QGuiApplication::arguments();
    bool liczba = false;
    const int rozmiar = argumenty.size() == 4 ? argumenty.at(2).toInt(&liczba) : 0;
    if (!liczba || rozmiar <= 0) {
        std::fputs("usage: wkikona SVG SIZE PNG\n", stderr);
        return 2;
    }
    QImageReader czytnik(argumenty.at(1));
    czytnik.setScaledSize(QSize(rozmiar, rozmiar));
    const QImage obraz = czytnik.read();
    if (obraz.isNull() || !obraz.save(argumenty.at(3), "PNG")) {
        std::fprintf(stderr, "wkikona: %s\n", qPrintable(czytnik.errorString()));
        return 1;
    }
    return 0;
}
