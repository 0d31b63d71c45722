#pragma once

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>

class QWidget;
class QWindow;

// Runs a function once each of the windows given has been mapped (is exposed), or has been
// hidden or freed before that, and then frees itself. Until then one application-wide
// filter watches the exposes, not a filter on every window.
class TPoZmapowaniu final : public QObject
{
public:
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
};
