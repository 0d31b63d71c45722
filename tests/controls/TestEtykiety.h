#pragma once

// What the label tests share: a label's picture, a label on a plain background, and a
// colour as its pixels hold it.

#include "TColor.h"
#include "VxLabel.h"
#include "ut_graf.h"

#include <QImage>
#include <QWidget>

#include <memory>

inline QImage obraz(QWidget &W)
{
    return W.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A label that paints a plain background, so its pictures can be compared when shifted.
inline std::unique_ptr<TVxLabel> etykieta(QSize Rozmiar, const QString &Tekst)
{
    auto l = std::make_unique<TVxLabel>();
    l->SetAutoSize(false);
    l->resize(Rozmiar);
    l->SetTypGradientuTla(ut_graf::tgBrak);
    l->SetKolorTla1(Kolor::clYellow);
    l->SetCaption(Tekst);
    return l;
}

inline QRgb rgb(TColor Kolor)
{
    return Kolor::DoRGB(Kolor).rgb();
}
