// Renders each custom control in its usual configurations into PNG files:
//     wkgallery OUTDIR
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "TColor.h"
#include "TFont.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "VxPanel.h"
#include "ut_graf.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace ut_graf;

namespace {

// Red sits in the lowest byte and green in the next: 255 + 128 * 256 + 0 * 65536 = 33023.
constexpr TColor clOrange = 33023; // red 255, green 128, blue 0

// Turns widgets into PNG files in one output directory. It doesn't create that directory, so
// main() makes it before the first zapisz() call.
class Galeria final
{
public:
    explicit Galeria(const QString &Katalog)
        : FKatalog(Katalog)
    {
    }

    // Renders W together with its child widgets through grab(), which needs no prior show(). The
    // path goes to stdout only after a successful save, so stdout lists exactly the files written;
    // a failure goes to stderr and returns false, which the callers pass up to main(). A file of
    // the same name is overwritten.
    bool zapisz(QWidget &W, const QString &Nazwa)
    {
        const QString plik = QDir(FKatalog).filePath(Nazwa + QStringLiteral(".png"));
        if (!W.grab().save(plik)) {
            QTextStream(stderr) << "wkgallery: cannot write " << plik << '\n';
            return false;
        }
        QTextStream(stdout) << plik << '\n';
        return true;
    }

private:
    QString FKatalog;
};

// A chequered parent, so that see-through pixels show as squares.
std::unique_ptr<QWidget> tloWKratke(QSize Rozmiar)
{
    auto w = std::make_unique<QWidget>();
    // One 8 x 8 tile holds two light and two dark 4 x 4 squares. The dark ones lie on the
    // diagonal, so the chequers continue without a seam when the brush repeats the tile.
    QPixmap kratka(8, 8);
    kratka.fill(QColor(200, 200, 255));
    {
        // The inner block ends the painter before the pixmap is handed to the brush.
        QPainter p(&kratka);
        p.fillRect(0, 0, 4, 4, QColor(120, 120, 200));
        p.fillRect(4, 4, 4, 4, QColor(120, 120, 200));
    }
    QPalette p = w->palette();
    p.setBrush(QPalette::Window, QBrush(kratka));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->resize(Rozmiar);
    return w;
}

// Sets only the bold flag; family and size stay as the TFont constructor leaves them.
TFont tahoma(bool Bold)
{
    TFont f;
    f.ustaw(TFont::fsBold, Bold);
    return f;
}

// Auto-sizing is off because notatka() gives the label its geometry.
void jakTytul(TVxLabel &L)
{
    L.SetAutoSize(false);
    L.SetFont(tahoma(true));
    L.SetKolorTla1(Kolor::clGray);
    L.SetKolorTla2(clOrange);
    L.SetTypGradientuTla(tgPionowy);
    L.SetPrzesTekstuX(3);
    L.SetPrzesTekstuY(0);
    L.SetLayout(TVxLabel::tlCenter);
    L.SetCaption(QStringLiteral("Lista zakupów"));
}

// The background is the same clOrange that jakTytul() uses as its second colour, here without a
// gradient.
void jakTresc(TVxLabel &L)
{
    L.SetAutoSize(false);
    L.SetKolorTla1(clOrange);
    L.SetTypGradientuTla(tgBrak);
    L.SetPrzesTekstuX(3);
    L.SetPrzesTekstuY(0);
    L.SetWordWrap(true);
    // One string covers the awkward cases together: a tab, a hard line break, a single and a
    // doubled ampersand, text that looks like a tag, Polish letters, and enough words to need
    // wrapping.
    L.SetCaption(QStringLiteral("Mleko, chleb,\tmasło\nZadzwonić do Ani & Tomka && zapytać "
                                "o <title> zgłoszenia, bo długie linie łamią się na słowach."));
}

// Saves the title, the body and then the whole panel, stopping at the first failure.
bool notatka(Galeria &G)
{
    TVxPanel panel;
    panel.resize(220, 110);
    panel.SetBorderWidth(2);
    panel.SetBevelOuter(TVxPanel::bvNone);
    panel.SetMyPaint(true);
    // The labels are declared after their parent, so they are destroyed first and leave its child
    // list. In the opposite order the panel would delete objects that live on the stack.
    TVxLabel tytul(&panel);
    jakTytul(tytul);
    tytul.setGeometry(2, 2, 216, 17);
    TVxLabel tresc(&panel);
    jakTresc(tresc);
    // The labels fill the panel inside its 2 pixel border: the title ends at 2 + 17 = 19, where
    // the body starts, and the body ends at 19 + 89 = 108 = 110 - 2.
    tresc.setGeometry(2, 19, 216, 89);
    return G.zapisz(tytul, QStringLiteral("note-title")) && G.zapisz(tresc, QStringLiteral("note-body"))
        && G.zapisz(panel, QStringLiteral("note"));
}

// Crosses three background types with three lettering types, giving nine pictures. All four
// colours are set each time, so only the gradient types differ.
bool gradienty(Galeria &G)
{
    const std::pair<TUT_TypGradientu, QString> rodzaje[] = {
        {tgBrak, QStringLiteral("brak")},
        {tgPoziomy, QStringLiteral("poziomy")},
        {tgPionowy, QStringLiteral("pionowy")},
    };
    for (const auto &[tlo, nazwaTla] : rodzaje)
        for (const auto &[litery, nazwaLiter] : rodzaje) {
            TVxLabel l;
            l.SetAutoSize(false);
            l.resize(120, 40);
            TFont f = tahoma(true);
            f.Size = 20;
            l.SetFont(f);
            l.SetKolorTla1(Kolor::clNavy);
            l.SetKolorTla2(Kolor::clAqua);
            l.SetKolorLiter1(Kolor::clYellow);
            l.SetKolorLiter2(Kolor::clRed);
            l.SetTypGradientuTla(tlo);
            l.SetTypGradientuLiter(litery);
            l.SetCaption(QStringLiteral("Ąbc&&ż"));
            if (!G.zapisz(l, QStringLiteral("background-%1-letters-%2").arg(nazwaTla, nazwaLiter)))
                return false;
        }
    return true;
}

bool obroty(Galeria &G)
{
    const std::pair<TUT_BMPObrot, QString> turns[] = {
        {ob0, QStringLiteral("0")},
        {ob90, QStringLiteral("90")},
        {ob180, QStringLiteral("180")},
        {ob270, QStringLiteral("270")},
    };
    for (const auto &[obrot, nazwa] : turns) {
        TVxLabel l;
        l.SetAutoSize(false);
        // Quarter turns swap the sides, so the 70 x 20 label becomes 20 x 70 and the turned
        // caption keeps its room.
        const bool bokiem = obrot == ob90 || obrot == ob270;
        l.resize(bokiem ? 20 : 70, bokiem ? 70 : 20);
        l.SetObrot(obrot);
        l.SetCaption(QStringLiteral("Obrót"));
        if (!G.zapisz(l, QStringLiteral("turn-%1").arg(nazwa)))
            return false;
    }
    return true;
}

bool przezroczystosc(Galeria &G)
{
    for (const TUT_TypGradientu tlo : {tgBrak, tgPoziomy})
        for (const bool wlaczona : {false, true}) {
            auto rodzic = tloWKratke(QSize(140, 44));
            // The parent owns the label and deletes it when rodzic goes out of scope at the end of
            // each pass.
            auto *l = new TVxLabel(rodzic.get());
            l->SetAutoSize(false);
            // Leaves 10 pixels of chequers on every side: 140 - 2 * 10 = 120 and 44 - 2 * 10 = 24.
            l->setGeometry(10, 10, 120, 24);
            l->SetKolorTla1(tlo == tgBrak ? Kolor::clLime : Kolor::clWhite);
            l->SetKolorTla2(Kolor::clBlack);
            l->SetTypGradientuTla(tlo);
            l->SetTransparent(wlaczona);
            l->SetPrzesTekstuX(-1);
            l->SetPrzesTekstuY(-1);
            l->SetCaption(QStringLiteral("Przezroczysty"));
            const QString nazwa = QStringLiteral("seethrough-%1-%2")
                                      .arg(tlo == tgBrak ? QStringLiteral("plain") : QStringLiteral("gradient"),
                                           wlaczona ? QStringLiteral("on") : QStringLiteral("off"));
            // The parent is saved, not the label, so that the chequers behind the label are in the
            // picture.
            if (!G.zapisz(*rodzic, nazwa))
                return false;
        }
    return true;
}

bool grupy(Galeria &G)
{
    for (const bool zaznaczona : {true, false}) {
        QWidget okno;
        okno.resize(220, 120);
        auto *g = new TVxCheckGroupBox(&okno);
        g->setGeometry(5, 5, 210, 110);
        g->SetCaption(QStringLiteral("Włączony"));
        auto *opis = new QLabel(QStringLiteral("Krycie:"), g);
        opis->move(12, 30);
        auto *spin = new QSpinBox(g);
        spin->setGeometry(70, 26, 60, 22);
        auto *edycja = new QLineEdit(QStringLiteral("tekst"), g);
        edycja->setGeometry(12, 54, 118, 22);
        // A default QDateTimeEdit starts at a fixed date, not the current one, so the picture
        // doesn't depend on the day of the run.
        auto *data = new QDateTimeEdit(g);
        data->setGeometry(12, 80, 150, 22);
        // Called once all the child controls exist; the two pictures differ in this state alone.
        g->SetChecked(zaznaczona);
        if (!G.zapisz(okno, zaznaczona ? QStringLiteral("checkgroupbox-checked")
                                       : QStringLiteral("checkgroupbox-cleared")))
            return false;
    }
    return true;
}

// One panel keeps its default settings apart from size and caption; the other turns on its own
// painting with a 3 pixel pen.
bool panele(Galeria &G)
{
    TVxPanel standard;
    standard.resize(120, 40);
    standard.SetCaption(QStringLiteral("Panel"));
    TVxPanel gruby;
    gruby.resize(120, 40);
    gruby.SetMyPaint(true);
    gruby.SetMyBevelPen(QPen(Qt::darkRed, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    return G.zapisz(standard, QStringLiteral("panel-standard")) && G.zapisz(gruby, QStringLiteral("panel-pen-3"));
}

} // namespace

int main(int argc, char **argv)
{
    // Must run before QApplication is constructed, because the constructor picks the platform
    // plugin. An empty variable counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already removed the options it recognises from argc and argv, so only the
    // program name and OUTDIR should remain.
    if (argc != 2) {
        QTextStream(stderr) << "usage: wkgallery OUTDIR\n";
        return 2;
    }
    const QString katalog = QString::fromLocal8Bit(argv[1]);
    // mkpath() also creates missing parent directories and succeeds when the directory already
    // exists.
    if (!QDir().mkpath(katalog)) {
        QTextStream(stderr) << "wkgallery: cannot create " << katalog << '\n';
        return 1;
    }
    Galeria g(katalog);
    // The first failure skips the remaining groups; pictures already written stay on disk and the
    // exit code is 1.
    const bool ok = notatka(g) && gradienty(g) && obroty(g) && przezroczystosc(g) && grupy(g) && panele(g);
    return ok ? 0 : 1;
}
