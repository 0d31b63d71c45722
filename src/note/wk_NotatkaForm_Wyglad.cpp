// TNotatkaForm: what the note shows: its refresh, the settings' look, the title's look, its
// size, the places of its parts and its frame.
#include "wk_NotatkaForm.h"

#include "TTekstTresci.h"
#include "VxLabel.h"
#include "VxPanel.h"
#include "wk_def.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

// The title's extent as its label lays it out, each side at least 16.
QSize rozmiarTytulu(const TVxLabel *l)
{
    const QRect r = QFontMetrics(l->FontQt()).boundingRect(QRect(), Qt::TextShowMnemonic | Qt::TextExpandTabs,
                                                           TTekstTresci::ZLiniami(l->Caption()));
    return {qMax(r.width(), 16), qMax(r.height(), 16)};
}

} // namespace

void TNotatkaForm::Odswiez()
{
    ByloOdswiezone = false;
    OdswiezJesliTrzeba();
}

void TNotatkaForm::OdswiezJesliTrzeba()
{
    // Window lists and the window manager name a note by its title. Set while the note is
    // read, before its window exists, it costs the display nothing.
    setWindowTitle(lTytul->Caption());
    Zglos(zmZmieniona);
    if (FCreating || ByloOdswiezone)
        return;
    ByloOdswiezone = true;
    UstawRozmiar();
    UstawPrzyciski();
    SprawdzAlarm();
}

void TNotatkaForm::MyOnKonfigZmiana()
{
    const bool zlozona = FZlozona;
    UstawWygladTytulu();
    FKonfigZastosowany = true;
    UstawCzcionkiEdytorow();
    UstawWygladTresci();
    UstawAlpha(Konfig->AlphaBlend.Aktywne, Konfig->AlphaBlend.MaxWart);
    FZanikanie.UstawCzasy();
    update();
    Odswiez();
    FZanikanie.BezMyszy();
    TimerAlarm.SetInterval(qMax(0, Konfig->AlarmMig()));
    SetZlozona(!zlozona);
    SetZlozona(zlozona);
}

void TNotatkaForm::UstawWygladTytulu()
{
    if (FAlarm_Dziala && FAlarm_Sts) {
        lTytul->SetFont(Konfig->AlarmTytulFont());
        lTytul->SetKolorTla1(Konfig->AlarmTytulKolorTla_1());
        lTytul->SetKolorTla2(Konfig->AlarmTytulKolorTla_2());
    } else {
        const TKoloryWiszki &k = KoloryPokazane();
        lTytul->SetFont(k.TytulFont(*Konfig));
        lTytul->SetKolorTla1(k.Tytul1(*Konfig));
        lTytul->SetKolorTla2(k.Tytul2(*Konfig));
    }
    OdswiezPrzyciski();
}

void TNotatkaForm::OdswiezPrzyciski()
{
    FPrzyciski.Odswiez(*lTytul);
}

void TNotatkaForm::UstawRozmiar()
{
    if (FEdycjaT)
        FEdycjaT->Edytor().setVisible(FEdycjaTytulu);
    if (FEdycjaTr) {
        QPlainTextEdit &m = FEdycjaTr->Edytor();
        m.setVisible(!FZlozona && FEdycjaTresci);
        // A note sized to its text shows all of it; one the user sized scrolls when it must.
        m.setVerticalScrollBarPolicy(FAutoRozmiar ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }
    lTresc->setVisible(!FZlozona && !FEdycjaTresci);
    if (!FAutoRozmiar) {
        // The user sized the panel; the title bar keeps its last height.
        FPrzyciski.UstawWidoczne(*lTytul, FStayOnTop, FZablokowana, 0);
        return;
    }

    const QSize t = rozmiarTytulu(lTytul);
    lTytul->resize(lTytul->width(), t.height() + 2);
    FPrzyciski.UstawWidoczne(*lTytul, FStayOnTop, FZablokowana, lTytul->height());
    int w = t.width() + lTytul->PrzesTekstuX() + 3 + FPrzyciski.sbStayOnTop_Wlacz.width()
            + FPrzyciski.sbZablokuj_Wlacz.width() + 4;
    int h = lTytul->height() + 4;
    // A body read back from its file ends with a line break that starts no line of its own, or
    // every note would grow an empty line at its first restart; only the editor shows that
    // line, where the cursor can go.
    QString tresc = TTekstTresci::ZLiniami(lTresc->Caption());
    if (!FEdycjaTresci && tresc.endsWith(u'\n'))
        tresc.chop(1);
    // Line by line the measures keep a copy of the body: worth it only while it is typed.
    if (!FEdycjaTresci)
        FPomiarTresci.reset();
    else if (!FPomiarTresci)
        FPomiarTresci = std::make_unique<TPomiarTresci>();
    TPomiarTresci raz;
    TPomiarTresci &pomiar = FPomiarTresci ? *FPomiarTresci : raz;
    const int bw = qMax(pomiar.Szerokosc(lTresc->FontQt(), tresc), 16);
    if (!FZlozona || !Konfig->MinimSzerZlozonego())
        w = qMax(w, bw + lTresc->PrzesTekstuX() + 4);
    w = qMax(w, Konfig->MinSzerokosc());
    w = qMin(w, Konfig->MaxSzerokosc());
    w = qMax(w, 20);
    w = w - (w % 10) + 10;
    // A line longer than the width limit wraps on screen; count its wrapped lines too, or
    // the end of the body would be cut off at the bottom.
    if (!FZlozona)
        h += qMax(pomiar.Wysokosc(w - 4 - lTresc->PrzesTekstuX()), 16);
    h = qMax(h, 16);
    resize(w, h);
    Rozmiesc();
}

void TNotatkaForm::Rozmiesc()
{
    const QRect k = contentsRect();
    lTytul->setGeometry(k.left(), k.top(), k.width(), lTytul->height());
    const QRect tresc(k.left(), k.top() + lTytul->height(), k.width(), qMax(0, k.height() - lTytul->height()));
    lTresc->setGeometry(tresc);
    if (FEdycjaTr)
        FEdycjaTr->Edytor().setGeometry(tresc);
}

void TNotatkaForm::UstawPrzyciski()
{
    FPrzyciski.Rozmiesc(*lTytul);
    if (FEdycjaT)
        FEdycjaT->Edytor().setGeometry(lTytul->x(), lTytul->y(), FPrzyciski.sbStayOnTop_Wlacz.x() - 1, lTytul->height());
}

void TNotatkaForm::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    static const QPen obrys(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    TVxPanel::RysujWlasny(canvas, size(), obrys, Kolor::clBtnFace);
}
