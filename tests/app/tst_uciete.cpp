// No caption of any window is cut, in either language, at 1x and 2x: each one is measured
// with its widget's font against the room its widget gives it.

#include "Skrot.h"
#include "SzerokoscPozycji.h"
#include "TColorBox.h"
#include "TEkran.h"
#include "TFontDialog.h"
#include "TekstyQt.h"
#include "Tlumaczenie.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "wk_AboutForm.h"
#include "wk_AlarmSetForm.h"
#include "wk_KonfigForm.h"
#include "wk_ListaForm.h"
#include "wk_MainForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <functional>
#include <optional>

namespace {
// How far a line's ink reaches past its room, placed in it as its widget places it.
int Wystaje(const QFont &f, const QString &linia, int miejsce, Qt::Alignment wyrownanie)
{
    // Two widths are at work here: the advance places the line, while the tight box tells where
    // its ink really lies, which may start left of the origin or end past the advance.
    const QFontMetricsF fm(f);
    const QString t = BezSkrotu(linia);
    const qreal dlugosc = fm.horizontalAdvance(t);
    const QRectF tusz = fm.tightBoundingRect(t);
    qreal x = 0;
    // A centred line wider than its room starts at a negative x and so sticks out on both sides.
    // With room 100 and an advance of 110, x is -5; ink from 0 to 110 then overruns by 5 at each
    // edge, and the result is 10 - 1 = 9.
    if (wyrownanie & Qt::AlignHCenter)
        x = (miejsce - dlugosc) / 2;
    else if (wyrownanie & Qt::AlignRight)
        x = miejsce - dlugosc;
    // The ink's box is rounded out to whole pixels: one pixel past the edge may be none.
    return qMax(0, qCeil(qMax(0.0, -(x + tusz.left())) + qMax(0.0, x + tusz.right() - miejsce)) - 1);
}

// Gathers cut captions instead of failing at the first, so one run can report them together. Forma
// picks the widgets, Widzet chooses how each is measured, and the measurements end in Sprawdz, the
// one place that appends to Uciete. The list is not cleared between calls, so one object can serve
// several states of a window.
class TPomiar final
{
public:
    QStringList Uciete;

    // Each line of a caption, placed as its widget places it, keeps its ink inside the room.
    void Linie(const QWidget *w, const QFont &f, const QString &tekst, int miejsce, Qt::Alignment wyrownanie = Qt::AlignLeft)
    {
        // The overrun is added to the room to make the needed width, so Sprawdz reports a line
        // exactly when Wystaje is above zero. The report quotes the whole caption, not just the
        // line that failed.
        for (const QString &linia : tekst.split(u'\n'))
            Sprawdz(w, tekst, miejsce + Wystaje(f, linia, miejsce, wyrownanie), miejsce);
    }

    void Sprawdz(const QWidget *w, const QString &tekst, int potrzeba, int jest)
    {
        // An exact fit passes. A widget with no object name is reported by its class name, so the
        // message still points somewhere.
        if (potrzeba > jest)
            Uciete << QStringLiteral("%1 \"%2\" (%3 > %4)")
                          .arg(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName(),
                               BezSkrotu(tekst))
                          .arg(potrzeba)
                          .arg(jest);
    }

    // Every caption of a window's widgets shown now.
    void Forma(QWidget *forma)
    {
        // The search is recursive and also reaches child windows, which the window() test drops.
        // isVisibleTo leaves out widgets on tab pages not now in front, so a caller has to bring
        // each page forward and measure again.
        for (QWidget *w : forma->findChildren<QWidget *>())
            if (w->window() == forma && w->isVisibleTo(forma) && !TekstyQt(w, forma))
                Widzet(w);
    }

private:
    void Widzet(QWidget *w)
    {
        // The first match wins, so the order matters: TColorBox must stay ahead of QComboBox to be
        // measured against its own PoleKoloru. A TVxLabel that wraps fails its condition, and so
        // does a line edit with text in it, since a placeholder is drawn only while the field is
        // empty.
        if (auto *l = qobject_cast<QLabel *>(w))
            Etykieta(l);
        else if (auto *v = qobject_cast<TVxLabel *>(w); v && !v->WordWrap())
            Linie(v, v->Font().doQFont(), v->Caption(), v->width());
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            Wybor(c, QStyle::SE_CheckBoxContents);
        else if (auto *r = qobject_cast<QRadioButton *>(w))
            Wybor(r, QStyle::SE_RadioButtonContents);
        else if (auto *b = qobject_cast<QPushButton *>(w))
            Przycisk(b);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            Ramka(g);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            Zakladki(t);
        else if (auto *cb = qobject_cast<TColorBox *>(w))
            Linie(cb, cb->CzcionkaNazwy(), cb->currentText(), cb->PoleKoloru().width() - 4);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            Lista(c);
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && e->text().isEmpty())
            Linie(e, e->font(), e->placeholderText(),
                  e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4);
        else if (auto *h = qobject_cast<QHeaderView *>(w))
            Naglowek(h);
        // Kept outside the chain above so that a combo box which already took an earlier branch
        // has its drop-down items measured as well.
        if (auto *c = qobject_cast<QComboBox *>(w))
            Pozycje(c);
    }

    void Etykieta(QLabel *l)
    {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return;
        // contentsRect leaves out the frame but not the label's margin, which is taken off each
        // side here: contents 100 wide with a margin of 4 leave 92.
        const QRect miejsce = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // Font metrics would count markup as letters, so rich text is judged by the label's own
        // layout: by height when it wraps, by width when it does not. AutoText is resolved with
        // mightBeRichText, the test Qt offers for that guess.
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            if (l->wordWrap())
                Sprawdz(l, l->text(), l->heightForWidth(l->width()), l->height());
            else
                Sprawdz(l, l->text(), l->sizeHint().width(), l->width());
            return;
        }
        // With TextShowMnemonic the ampersand that marks a shortcut is not counted as a drawn
        // character.
        int flagi = int(l->alignment()) | Qt::TextShowMnemonic;
        if (l->wordWrap())
            flagi |= Qt::TextWordWrap;
        // Only the height is compared here, which catches a text wrapping to more lines than fit;
        // the width is left to the loop below.
        Sprawdz(l, l->text(), l->fontMetrics().boundingRect(miejsce, flagi, l->text()).height(), miejsce.height());
        // Wrapped, a line is at least one word: each word has to fit as a line of its own.
        static const QRegularExpression odstep(QStringLiteral("\\s+"));
        const QStringList linie = l->wordWrap() ? l->text().split(odstep, Qt::SkipEmptyParts) : l->text().split(u'\n');
        for (const QString &linia : linie)
            Linie(l, l->font(), linia, miejsce.width(), l->alignment());
    }

    void Wybor(QAbstractButton *b, QStyle::SubElement tresc)
    {
        // The style knows how much the indicator and its spacing take, so the room is the contents
        // rectangle it returns and not the button's width. initFrom copies the widget's general
        // state but not its text, which is set separately.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        Linie(b, b->font(), b->text(), b->style()->subElementRect(tresc, &opt, b).width());
    }

    void Przycisk(QPushButton *b)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // An icon takes its width and a 4 pixel gap from the text: contents of 100 with a 16 pixel
        // icon leave 80.
        const int ikona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const int jest = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() - ikona;
        Linie(b, b->font(), b->text(), jest, Qt::AlignHCenter);
    }

    void Ramka(QGroupBox *g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        // The style places the title by the parts named here. Without the check box flag, the
        // title of a checkable box would be placed as if no indicator stood before it.
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect etykieta = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The style sizes the title's place to the title: that place has to lie in the box.
        Sprawdz(g, g->title(), qCeil(QFontMetricsF(g->font()).horizontalAdvance(BezSkrotu(g->title()))), etykieta.width());
        // QRect::right() is the last pixel inside, hence the + 1: a title at 10 with width 90 has
        // right() 99 and just fits a box 100 wide.
        Sprawdz(g, g->title(), etykieta.right() + 1, g->width());
    }

    void Zakladki(QTabBar *t)
    {
        // The style's padding belongs to the tab's width, so it is added to the text: an advance
        // of 61.2 with padding 24 needs 62 + 24 = 86 pixels.
        const int odstep = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i)
            Sprawdz(t, t->tabText(i), qCeil(QFontMetricsF(t->font()).horizontalAdvance(BezSkrotu(t->tabText(i)))) + odstep,
                    t->tabRect(i).width());
    }

    void Lista(QComboBox *c)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        // Styles may place the field of an editable box differently, and initFrom does not fill
        // this in.
        opt.editable = c->isEditable();
        const QRect pole = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        // With nothing selected the index is -1, which gives a null icon and an empty text, so
        // nothing is reported.
        const int ikona = c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4;
        Linie(c, c->font(), c->currentText(), pole.width() - ikona);
    }

    // Each item of the drop-down against the drop-down's own width, as it opens.
    void Pozycje(QComboBox *c)
    {
        // The popup has to be open and exposed before its viewport is measured, since the view
        // gets its final width only when shown.
        c->showPopup();
        QAbstractItemView *v = c->view();
        QVERIFY(QTest::qWaitForWindowExposed(v->window()));
        for (int i = 0; i < c->count(); ++i)
            Sprawdz(c, c->itemText(i), SzerokoscPozycji(c, i), v->viewport()->width());
        c->hidePopup();
    }

    void Naglowek(QHeaderView *h)
    {
        // The margin stands on both sides of a caption, so it is taken twice: a section of 100
        // with a margin of 4 leaves 92.
        const int margines = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            const QString t = h->model()->headerData(i, h->orientation()).toString();
            // A hidden section has size 0 and would otherwise be reported as cut.
            if (!h->isSectionHidden(i))
                Linie(h, h->font(), t, h->sectionSize(i) - margines);
        }
    }
};

void ZwolnijFormy()
{
    // Deferred deletes do not run by themselves while the test holds the event loop, so they are
    // flushed before the remaining forms are listed and deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(TEkran::Forms());
}

// Gives the first note window in the list, or null when there is none; the test checks for null
// before it shows the window.
TNotatkaForm *Wiszka()
{
    for (TForm *f : TEkran::Forms())
        if (auto *nf = qobject_cast<TNotatkaForm *>(f))
            return nf;
    return nullptr;
}

// The windows, each shown in the states a user meets it in; each state is measured.
using TStany = std::function<void(QWidget *forma, const std::function<void()> &zmierz)>;
// Utworz builds or finds the window, and Stany then brings it into each state and calls zmierz
// once per state. Stany needs the window already shown, and knows nothing of how the measuring is
// done.
struct TOkno {
    std::function<QWidget *(TMainForm *mf, const QString &folder)> Utworz;
    TStany Stany;
};

const TStany cJedenStan = [](QWidget *, const std::function<void()> &zmierz) { zmierz(); };

TOkno Okno(const QString &nazwa)
{
    // Names are compared in turn, and one that matches none falls through to the note window. A
    // new window needs its branch here as well as its name in the data rows.
    if (nazwa == QLatin1String("settings"))
        return {[](TMainForm *mf, const QString &folder) {
                    auto *kf = new TKonfigForm(mf, folder + QStringLiteral("/wiszka.xml"));
                    kf->Ustaw();
                    return kf;
                },
                [](QWidget *forma, const std::function<void()> &zmierz) {
                    auto *pc = forma->findChild<QTabWidget *>();
                    // Only the current page counts as visible, so each page is brought to the
                    // front before it is measured.
                    for (int i = 0; i < pc->count(); ++i) {
                        pc->setCurrentIndex(i);
                        zmierz();
                    }
                }};
    if (nazwa == QLatin1String("alarm"))
        return {[](TMainForm *, const QString &) { return new TAlarmSetForm(); }, cJedenStan};
    if (nazwa == QLatin1String("about"))
        return {[](TMainForm *, const QString &) { return new TAboutForm(QIcon()); }, cJedenStan};
    if (nazwa == QLatin1String("font"))
        return {[](TMainForm *, const QString &) { return new TFontDialog(); }, cJedenStan};
    if (nazwa == QLatin1String("list"))
        return {[](TMainForm *, const QString &folder) { return new TListaForm(folder + QStringLiteral("/wiszka.xml")); },
                cJedenStan};
    // The help note of a first start, read, then with its title and its body in the editor.
    return {[](TMainForm *, const QString &) -> QWidget * { return Wiszka(); },
            [](QWidget *forma, const std::function<void()> &zmierz) {
                // The cast holds because this window comes from Wiszka(), which returns nothing
                // but TNotatkaForm.
                auto *nf = static_cast<TNotatkaForm *>(forma);
                zmierz();
                Uzytkownik::DwuklikTytulu(nf);
                zmierz();
                // Escape is sent to the title's editor before the body is opened, so the last
                // measurement is of the body's editor.
                QTest::keyClick(Uzytkownik::EdytorTytulu(nf), Qt::Key_Escape);
                Uzytkownik::DwuklikTresci(nf);
                zmierz();
            }};
}
} // namespace

class TestUciete : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Konfig = new TKonfig(); }
    void nicNieUciete_data();
    void nicNieUciete();
};

void TestUciete::nicNieUciete_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<bool>("angielski");
    QTest::addColumn<int>("skala");
    // Six windows, two languages and two scales make 24 rows. A tag such as "alarm-en-2x" must
    // stay unique, because it is also the argument that selects the row in a copy of the program.
    for (const char *okno : {"settings", "alarm", "about", "font", "list", "note"})
        for (const bool angielski : {false, true})
            for (const int skala : {1, 2})
                QTest::addRow("%s-%s-%dx", okno, angielski ? "en" : "pl", skala) << QString::fromLatin1(okno) << angielski << skala;
}

void TestUciete::nicNieUciete()
{
    QFETCH(QString, okno);
    QFETCH(bool, angielski);
    QFETCH(int, skala);
    // The scale is the whole program's, set before it starts: a row of another scale runs in a
    // copy of this test started at that scale.
    if (qRound(qApp->devicePixelRatio()) != skala) {
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(skala));
        p.setProcessEnvironment(srodowisko);
        // Both output channels are merged so that the failure message below carries all the copy
        // printed.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("nicNieUciete:") + QString::fromLatin1(QTest::currentDataTag())});
        // The copy gets two minutes. Its exit code is zero only if the row passed there, so its
        // verdict becomes this row's.
        QVERIFY2(p.waitForFinished(120000), "the copy at another scale did not end");
        QVERIFY2(p.exitCode() == 0, p.readAll().constData());
        return;
    }
    // Set up before any window is built and kept until the function returns, so it outlives the
    // windows; rows in Polish leave it empty.
    std::optional<Tlumaczenie> en;
    if (angielski)
        en.emplace();
    QTemporaryDir folder;
    auto *mf = new TMainForm(folder.path());
    const TOkno o = Okno(okno);
    QWidget *forma = o.Utworz(mf, folder.path());
    QVERIFY(forma);
    forma->show();
    QVERIFY(QTest::qWaitForWindowExposed(forma));
    TPomiar pomiar;
    o.Stany(forma, [&] { pomiar.Forma(forma); });
    // The note window was found, not created here, so it is left to the two calls below; the other
    // windows belong to this test and are deleted now.
    if (forma != Wiszka())
        delete forma;
    mf->Wiszki_Zamknij();
    ZwolnijFormy();
    // Checked last, so that the windows are already closed and freed when a cut caption ends the
    // test.
    QVERIFY2(pomiar.Uciete.isEmpty(), qPrintable(pomiar.Uciete.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestUciete)
#include "tst_uciete.moc"
