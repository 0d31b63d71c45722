#include "TPulpit.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The gap between two spans on one axis, 0 where they overlap.
qint64 odstep(int od, int dlugosc, int mOd, int mDlugosc)
{
    return std::max({qint64(mOd) - (qint64(od) + dlugosc), qint64(od) - (qint64(mOd) + mDlugosc), qint64(0)});
}

// The start that puts a span inside the monitor's, its start first when it does not fit.
int doWnetrza(int od, int dlugosc, int mOd, int mDlugosc)
{
    return dlugosc >= mDlugosc ? mOd : std::clamp(od, mOd, mOd + mDlugosc - dlugosc);
}

// The rectangle all monitors make up; without any, the largest a widget can be, about the
// origin.
QRect obszar(const QList<QRect> &monitory)
{
    QRect pulpit;
    for (const QRect &m : monitory)
        pulpit |= m;
    if (pulpit.isEmpty())
        return {-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX};
    return pulpit;
}

// Who hears of monitor changes. One set of connections to the toolkit serves them all: five
// connections for each note's storage cost a note half a kilobyte.
struct Sluchacz {
    QPointer<QObject> kontekst;
    std::function<void()> zmiana;
};

std::vector<Sluchacz> &sluchacze()
{
    static std::vector<Sluchacz> lista;
    return lista;
}

void powiadom()
{
    auto &lista = sluchacze();
    std::erase_if(lista, [](const Sluchacz &s) { return !s.kontekst; });
    // A listener may add another one, or end one's life: each is looked at as its turn comes.
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (!lista[i].kontekst)
            continue;
        const std::function<void()> zmiana = lista[i].zmiana;
        zmiana();
    }
}

// Queued: the toolkit reports one change in several steps (a monitor goes, another becomes
// the primary one, the desktop shrinks); all of them are in when the listeners hear of it.
void wezelMonitorow()
{
    static QPointer<QObject> wezel;
    if (wezel)
        return;
    wezel = new QObject(qGuiApp);
    static const auto sledz = [](QScreen *ekran) {
        QObject::connect(ekran, &QScreen::geometryChanged, wezel, powiadom, Qt::QueuedConnection);
    };
    for (QScreen *ekran : QGuiApplication::screens())
        sledz(ekran);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, wezel, [](QScreen *ekran) {
        sledz(ekran);
        QMetaObject::invokeMethod(wezel, powiadom, Qt::QueuedConnection);
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, wezel, powiadom, Qt::QueuedConnection);
}

} // namespace

QList<QRect> TPulpit::Monitory()
{
    QList<QRect> wynik;
    for (const QScreen *ekran : QGuiApplication::screens())
        wynik.append(ekran->geometry());
    return wynik;
}

QRect TPulpit::ObszarRoboczy()
{
    const QScreen *ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

QPoint TPulpit::NaPulpicie(const QRect &okno, const QList<QRect> &monitory)
{
    if (monitory.isEmpty())
        return okno.topLeft();
    QRect pulpit;
    for (const QRect &m : monitory)
        pulpit |= m;
    // A window of no size is still somewhere: its corner counts.
    QRect g(okno.topLeft(), okno.size().expandedTo(QSize(1, 1)));
    if (g.top() > pulpit.bottom())
        g.moveTop(pulpit.top());
    if (g.left() > pulpit.right())
        g.moveLeft(pulpit.left());
    if (std::any_of(monitory.begin(), monitory.end(), [&g](const QRect &m) { return m.intersects(g); }))
        return g.topLeft();

    const QRect *najblizszy = nullptr;
    qint64 najmniej = std::numeric_limits<qint64>::max();
    for (const QRect &m : monitory) {
        const qint64 dx = odstep(g.left(), g.width(), m.left(), m.width());
        const qint64 dy = odstep(g.top(), g.height(), m.top(), m.height());
        if (dx * dx + dy * dy < najmniej) {
            najmniej = dx * dx + dy * dy;
            najblizszy = &m;
        }
    }
    return {doWnetrza(g.left(), g.width(), najblizszy->left(), najblizszy->width()),
            doWnetrza(g.top(), g.height(), najblizszy->top(), najblizszy->height())};
}

QSize TPulpit::OgraniczRozmiar(const QSize &rozmiar, const QList<QRect> &monitory)
{
    const QRect pulpit = obszar(monitory);
    return {std::clamp(rozmiar.width(), 0, std::min(pulpit.width(), QWIDGETSIZE_MAX)),
            std::clamp(rozmiar.height(), 0, std::min(pulpit.height(), QWIDGETSIZE_MAX))};
}

QPoint TPulpit::OgraniczMiejsce(const QPoint &miejsce, const QSize &rozmiar, const QList<QRect> &monitory)
{
    const QRect pulpit = obszar(monitory);
    const QSize s = OgraniczRozmiar(rozmiar, monitory).expandedTo(QSize(1, 1));
    return {std::clamp(miejsce.x(), pulpit.left() - s.width(), pulpit.right() + 1),
            std::clamp(miejsce.y(), pulpit.top() - s.height(), pulpit.bottom() + 1)};
}

bool TPulpit::OknaNaMiejscach()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TPulpit::PoZmianieMonitorow(QObject *kontekst, const std::function<void()> &zmiana)
{
    wezelMonitorow();
    auto &lista = sluchacze();
    std::erase_if(lista, [](const Sluchacz &s) { return !s.kontekst; });
    lista.push_back({kontekst, zmiana});
}
