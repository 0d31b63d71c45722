#pragma once

#include "TTimer.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>

class QWidget;

// Runs a function once each of the windows given has been mapped (is exposed), or has been
// hidden or freed before that, and then frees itself. A window manager that leaves a window
// unmapped (on another desktop, say) holds it up only until no window has been mapped for
// Cierpliwosc ms. Until then one application-wide filter watches the exposes, not a filter
// on every window.
class TPoZmapowaniu final : public QObject
{
public:
    static constexpr int Cierpliwosc = 10000;

    TPoZmapowaniu(const QList<QWidget *> &Okna, std::function<void()> Potem);
    ~TPoZmapowaniu() override;
    TPoZmapowaniu(const TPoZmapowaniu &) = delete;
    TPoZmapowaniu &operator=(const TPoZmapowaniu &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Odhacz(const QObject *Okno);
    void Koniec();

    QSet<const QObject *> FCzekajace;
    std::function<void()> FPotem;
    TTimer FCierpliwosc;
};
