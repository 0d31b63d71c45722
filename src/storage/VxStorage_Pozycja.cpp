// TVxStorage: the form's place and size, kept apart from where the window manager or a
// monitor's going put it.
#include "VxStorage.h"

#include "TForm.h"
#include "TPulpit.h"

#include <QList>

namespace {
const QString cWidth = QStringLiteral("Width");
const QString cHeight = QStringLiteral("Height");
const QString cTop = QStringLiteral("Top");
const QString cLeft = QStringLiteral("Left");
const QString cState = QStringLiteral("State");

int stanOkna(const QWidget &w)
{
    if (w.windowState() & Qt::WindowMinimized)
        return 1;
    if (w.windowState() & Qt::WindowMaximized)
        return 2;
    return 0;
}
} // namespace

// The program places a window, itself or as the user drags it; what the window manager does
// (such as keeping windows on the monitors left) is not reported as the program's move.
void TVxStorage::MyFormMove(QObject *Sender)
{
    if (!FPrzesuwam) {
        FMiejsceWlasne = FForma->pos();
        FMiejsceWlasneZnane = true;
        FMiejscePrzedPrzesunieciem.reset();
    }
    if (FSaveFormMove)
        FSaveFormMove(Sender);
}

void TVxStorage::MonitoryZmienione()
{
    TForm *f = Forma();
    const QList<QRect> monitory = TPulpit::Monitory();
    if (!f || !FPrzesunOknoJesliZaEkranem || !f->isVisible() || monitory.isEmpty())
        return;
    const QSize rozmiar = f->size();
    const auto widac = [&](const QPoint &p) { return TPulpit::NaPulpicie(QRect(p, rozmiar), monitory) == p; };
    const auto przesun = [&](const QPoint &p) {
        FPrzesuwam = true;
        f->move(p);
        FPrzesuwam = false;
    };
    if (FMiejscePrzedPrzesunieciem && widac(*FMiejscePrzedPrzesunieciem)) {
        przesun(*FMiejscePrzedPrzesunieciem);
        FMiejscePrzedPrzesunieciem.reset();
        return;
    }
    if (!FMiejscePrzedPrzesunieciem && !widac(FMiejsceWlasne))
        FMiejscePrzedPrzesunieciem = FMiejsceWlasne;
    // The window manager may have brought it back into view already.
    if (!widac(f->pos()))
        przesun(TPulpit::NaPulpicie(f->geometry(), monitory));
}

QPoint TVxStorage::MiejsceDoZapisu(const QPoint &obecne) const
{
    if (FMiejscePrzedPrzesunieciem)
        return *FMiejscePrzedPrzesunieciem;
    // Where the compositor places windows, the file keeps the place the program gave; so it
    // does while the window manager's word on it may be wrong.
    const TForm *f = Forma();
    if (FMiejsceWlasneZnane && (!TPulpit::OknaNaMiejscach() || (f && f->MiejsceWatpliwe())))
        return FMiejsceWlasne;
    return obecne;
}

void TVxStorage::ZapiszPozycje(TUchwyt &h)
{
    TForm *f = Forma();
    if (!f || !UstawTyp(h, tzFormPoz))
        return;
    // The restored rectangle, also while the form is maximised or minimised.
    QRect r = f->normalGeometry();
    if (r.isEmpty())
        r = f->geometry();
    r.moveTopLeft(MiejsceDoZapisu(r.topLeft()));
    ZapiszWartosc(h, cWidth, QString::number(r.width()));
    ZapiszWartosc(h, cHeight, QString::number(r.height()));
    ZapiszWartosc(h, cTop, QString::number(r.top()));
    ZapiszWartosc(h, cLeft, QString::number(r.left()));
    ZapiszWartosc(h, cState, QString::number(stanOkna(*f)));
}

void TVxStorage::CzytajPozycje(TUchwyt &h)
{
    TForm *f = Forma();
    if (!(FZachowajPozFormy || FZachowajSizeFormy) || !f || !UstawTyp(h, tzFormPoz))
        return;
    const auto liczba = [&](const QString &nazwa, int df) {
        QString t;
        if (!CzytajWartosc(h, nazwa, t))
            return df;
        bool ok = false;
        const int v = t.toInt(&ok);
        return ok ? v : df;
    };
    // What the file asks is held to what the monitors can show.
    const QList<QRect> monitory = TPulpit::Monitory();
    if (FZachowajSizeFormy || f->BorderStyle == bsSizeable || f->BorderStyle == bsSizeToolWin) {
        const int w = liczba(cWidth, f->width());
        f->resize(TPulpit::OgraniczRozmiar(QSize(w, liczba(cHeight, f->height())), monitory));
    }
    if (!FZachowajPozFormy)
        return;
    FMiejscePrzedPrzesunieciem.reset();
    const QRect g = f->geometry();
    const int top = liczba(cTop, g.top());
    const QPoint p = TPulpit::OgraniczMiejsce(QPoint(liczba(cLeft, g.left()), top), g.size(), monitory);
    f->setGeometry(p.x(), p.y(), g.width(), g.height());
    if (FPrzesunOknoJesliZaEkranem)
        PrzesunNaEkran(*f);
    // A value that names no state is ignored.
    switch (liczba(cState, stanOkna(*f))) {
    case 0:
        f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        break;
    case 1:
        f->setWindowState((f->windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
        break;
    case 2:
        f->setWindowState((f->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    default:
        break;
    }
}

void TVxStorage::PrzesunNaEkran(TForm &form)
{
    QRect g = form.geometry();
    const QPoint p = TPulpit::NaPulpicie(g, TPulpit::Monitory());
    if (p != g.topLeft()) {
        g.moveTo(p);
        form.setGeometry(g);
    }
}
