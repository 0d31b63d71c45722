/*
 * Fills bitmaps with gradients, rotates them by quarter turns and composes text with key colours,
 * writing pixels straight into the scan lines where it can. Each direct write first converts the
 * bitmap to three or four bytes a pixel, and the loops depend on that. Text is built on bitmaps of
 * the rectangle's size with their own origin, and the target receives only the finished picture.
 * Gradient letters pass through several such bitmaps; drawing one skips pixels of its current key
 * colour, so the order in which keys are set decides what survives.
 */
#include "ut_graf.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace ut_graf {

namespace {

using Bgr = std::array<uchar, 3>;

// Colour at each of N positions; the step is worked out once per channel and
// rounded to even on ties, so the last position stays short of Kolor2.
std::vector<Bgr> przejscie(TColor Kolor1, TColor Kolor2, int N)
{
    const QColor k1 = Kolor::DoRGB(Kolor1);
    const QColor k2 = Kolor::DoRGB(Kolor2);
    // Blue comes first because the result is copied byte for byte into 24-bit rows.
    const std::array<int, 3> c1 = {k1.blue(), k1.green(), k1.red()};
    const std::array<int, 3> c2 = {k2.blue(), k2.green(), k2.red()};
    // N divides here, so it must be above zero; both callers return early otherwise. From 0 to 255
    // over 4 positions the step is 63.75 and the values are 0, 64, 128 and 191.
    std::array<long double, 3> krok{};
    for (int c = 0; c < 3; ++c)
        krok[c] = static_cast<long double>(c2[c] - c1[c]) / N;

    std::vector<Bgr> wynik(std::size_t(N), Bgr{});
    for (int i = 0; i < N; ++i)
        for (int c = 0; c < 3; ++c) {
            const long double v = c1[c] + std::nearbyint(krok[c] * i);
            wynik[std::size_t(i)][std::size_t(c)] = uchar(std::clamp<long double>(v, 0, 255));
        }
    return wynik;
}

void wypelnijGradientem(TBitmapa &Bitmapa, TColor Kolor1, TColor Kolor2, TUT_TypGradientu Typ)
{
    // tgBrak matches neither test and leaves the bitmap untouched.
    if (Typ == tgPoziomy)
        GradientPoziomy(Bitmapa, Kolor1, Kolor2);
    else if (Typ == tgPionowy)
        GradientPionowy(Bitmapa, Kolor1, Kolor2);
}

// Pixel rows turn as they are, so the turned picture is sized in device pixels and keeps
// the source's scale.
void rozmiarUrzadzenia(TBitmapa &D, int Width, int Height, qreal Skala)
{
    // The scale is 1.0 while the size is set, so that Width and Height count as device pixels; the
    // source's scale then goes to both the bitmap and its image.
    D.Skala = 1.0;
    D.UstawRozmiar(Width, Height);
    D.Skala = Skala;
    D.Obraz.setDevicePixelRatio(Skala);
}

} // namespace

void GradientPoziomy(TBitmapa &Bitmapa, TColor Kolor1, TColor Kolor2)
{
    const int n = Bitmapa.Width();
    if (n <= 0)
        return;
    Bitmapa.Na24Bity();
    const std::vector<Bgr> wiersz = przejscie(Kolor1, Kolor2, n);
    // All rows are alike, so one is computed and copied. The length covers the pixels alone, not
    // the padding a scan line may end with.
    for (int y = 0; y < Bitmapa.Height(); ++y)
        std::memcpy(Bitmapa.Obraz.scanLine(y), wiersz.data(), wiersz.size() * sizeof(Bgr));
}

void GradientPionowy(TBitmapa &Bitmapa, TColor Kolor1, TColor Kolor2)
{
    const int n = Bitmapa.Height();
    if (n <= 0)
        return;
    Bitmapa.Na24Bity();
    const std::vector<Bgr> kolory = przejscie(Kolor1, Kolor2, n);
    for (int y = 0; y < n; ++y) {
        auto *wiersz = reinterpret_cast<Bgr *>(Bitmapa.Obraz.scanLine(y));
        std::fill(wiersz, wiersz + Bitmapa.Width(), kolory[std::size_t(y)]);
    }
}

void ObrocBitmape(TBitmapa &S, TBitmapa &D, TUT_BMPObrot Obrot)
{
    S.Na24Bity();
    D.Na24Bity();
    // The size is taken before D changes. S and D must be separate bitmaps, because D is resized
    // before S is read.
    const int w = S.Width();
    const int h = S.Height();
    switch (Obrot) {
    case ob0:
        return;
    case ob90:
    case ob270: {
        rozmiarUrzadzenia(D, h, w, S.Skala);
        D.Na24Bity();
        for (int y = 0; y < h; ++y) {
            const auto *z = reinterpret_cast<const Bgr *>(S.Obraz.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // With w = 3 and h = 2, the source pixel (0, 0) goes to (1, 0) for ob90, the new
                // top right corner, and to (0, 2) for ob270, the new bottom left.
                const int dx = Obrot == ob90 ? h - 1 - y : y;
                const int dy = Obrot == ob90 ? x : w - 1 - x;
                reinterpret_cast<Bgr *>(D.Obraz.scanLine(dy))[dx] = z[x];
            }
        }
        return;
    }
    case ob180: {
        rozmiarUrzadzenia(D, w, h, S.Skala);
        // At 32 bits a pixel moves as one QRgb. S keeps this format after the call.
        S.Na32Bity();
        D.Na32Bity();
        for (int y = 0; y < h; ++y) {
            const auto *z = reinterpret_cast<const QRgb *>(S.Obraz.constScanLine(y));
            // Rows and columns are both mirrored: in a 3 by 2 picture (0, 0) lands on (2, 1).
            auto *d = reinterpret_cast<QRgb *>(D.Obraz.scanLine(h - 1 - y));
            for (int x = 0; x < w; ++x)
                d[w - 1 - x] = z[x];
        }
        return;
    }
    }
}

void RysujTekstMaska(TBitmapa &T, const QRect &Rc, const QString &Tekst, int X, int Y,
                     TColor KolorTekstu, TColor KolorWypelnienia, bool Przezroczysty,
                     TColor KolorKlucza, bool WordWrap)
{
    // The stencil has Rc's size and its own origin, and lands on T at Rc's corner.
    TBitmapa maska(Rc.width(), Rc.height(), T.Skala);
    // When the key equals KolorTekstu, the glyphs become holes that leave T as it was;
    // RysujTekstGradient relies on this.
    maska.TransparentColor = KolorKlucza;
    maska.Transparent = Przezroczysty;
    maska.Font = T.Font;
    maska.FontColor = KolorTekstu;
    const QRect calosc(0, 0, Rc.width(), Rc.height());
    maska.FillRect(calosc, KolorWypelnienia);
    // X and Y count from the stencil's corner, not T's. Smoothing is off, since blended edge
    // pixels would match neither colour and escape the key.
    maska.DrawText(QRect(QPoint(X, Y), calosc.bottomRight()), Tekst, WordWrap, false);
    maska.Draw(T, Rc.topLeft());
}

void RysujTekstGradient(TBitmapa &T, const QString &Tekst, const QRect &Rc, int X, int Y,
                        TColor KolorLiter1, TColor KolorLiter2, TColor KolorTla1,
                        TColor KolorTla2, TColor KolorTransparentL, TColor KolorTransparentT,
                        TUT_TypGradientu TypTla, TUT_TypGradientu TypLiter,
                        bool Przezroczysty, bool WordWrap)
{
    const int w = Rc.width();
    const int h = Rc.height();
    // Only the pair asks for centring; a single -1 is an ordinary coordinate. Text 40 wide in a
    // width of 100 starts at 30. Other positions are in T's coordinates: with Rc.left() at 10, an
    // X of 13 becomes 3.
    if (X == -1 && Y == -1) {
        X = (w - TBitmapa::TextWidth(T.Font, Tekst)) / 2;
        Y = (h - TBitmapa::TextHeight(T.Font)) / 2;
    } else {
        X -= Rc.left();
        Y -= Rc.top();
    }

    TBitmapa wyjscie(w, h, T.Skala);
    wyjscie.Font = T.Font;
    if (TypTla == tgBrak) {
        wyjscie.FillRect(QRect(0, 0, w, h), KolorTla1);
        if (Przezroczysty) {
            wyjscie.TransparentColor = KolorTla1;
            wyjscie.Transparent = true;
        }
    } else {
        wypelnijGradientem(wyjscie, KolorTla1, KolorTla2, TypTla);
    }

    if (TypLiter != tgBrak) {
        // The two key colours must differ: if they were equal, the stencil would be skipped whole
        // and the gradient would cover the rectangle instead of the letters.
        TBitmapa litery(w, h, T.Skala);
        TBitmapa scalenie(w, h, T.Skala);
        litery.Font = T.Font;
        wypelnijGradientem(litery, KolorLiter1, KolorLiter2, TypLiter);
        // Everything outside the glyphs turns KolorTransparentT; the glyphs keep the gradient.
        RysujTekstMaska(litery, QRect(0, 0, w, h), Tekst, X, Y, KolorTransparentL,
                        KolorTransparentT, true, KolorTransparentL, WordWrap);
        litery.TransparentColor = KolorTransparentL;
        litery.Transparent = true;
        litery.Draw(scalenie, QPoint(0, 0));
        // Skipping KolorTransparentT lets the background in wyjscie show around the glyphs. A
        // gradient pixel that happens to have this colour drops out as well.
        scalenie.TransparentColor = KolorTransparentT;
        scalenie.Transparent = true;
        // This key stays in force for the final Draw unless Przezroczysty replaces it below.
        wyjscie.TransparentColor = KolorTransparentT;
        wyjscie.Transparent = true;
        scalenie.Draw(wyjscie, QPoint(0, 0));
    } else {
        wyjscie.FontColor = KolorLiter1;
        // Smoothed edges would carry a halo of the background over whatever shows through.
        wyjscie.DrawText(QRect(QPoint(X, Y), QPoint(w - 1, h - 1)), Tekst, WordWrap, !Przezroczysty);
    }

    if (Przezroczysty) {
        // After a gradient the brush is still the canvas's white, so white pixels go too.
        wyjscie.TransparentColor = wyjscie.BrushColor;
        wyjscie.Transparent = true;
    }
    wyjscie.Draw(T, Rc.topLeft());
}

} // namespace ut_graf
