#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// One note as another program keeps it, in the terms of a note of ours. What the source
// does not keep stays empty, and the new note takes its own default for it.
struct TNotatkaImportowana final {
    // The source's kind ("xpad", "knotes", "sticky") and its identity of the note: together
    // they tell a note brought over once before.
    QString Zrodlo;
    QString Identyfikator;
    QString Tytul;
    QString Tresc;
    std::optional<QPoint> Pozycja;
    std::optional<QSize> Rozmiar;
    // 0xRRGGBB.
    std::optional<quint32> KolorTla;
    std::optional<quint32> KolorTekstu;

    // The place and size the source gives, where a screen can hold them.
    void UstawGeometrie(std::optional<double> x, std::optional<double> y, std::optional<double> w,
                        std::optional<double> h)
    {
        constexpr double NajwiekszaWspolrzedna = 100000;
        constexpr double NajwiekszyRozmiar = 10000;
        const auto w_zakresie = [](std::optional<double> v, double od, double doo) { return v && *v >= od && *v <= doo; };
        if (w_zakresie(x, -NajwiekszaWspolrzedna, NajwiekszaWspolrzedna) && w_zakresie(y, -NajwiekszaWspolrzedna, NajwiekszaWspolrzedna))
            Pozycja = QPoint(int(*x), int(*y));
        if (w_zakresie(w, 1, NajwiekszyRozmiar) && w_zakresie(h, 1, NajwiekszyRozmiar))
            Rozmiar = QSize(int(*w), int(*h));
    }
};
