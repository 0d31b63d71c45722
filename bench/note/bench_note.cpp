// A keystroke in the body editor of a note holding 10 000 characters, with the note's
// relayout (mirroring into the label, measuring both texts, resizing), against a peer:
// a QPlainTextEdit whose every change is copied into a hidden QLabel (the note hides its
// body label while the editor is shown), measured once and fitted into its window.
// Read the figures as a ratio; the note's keystroke with spell checking on (the system's
// Polish dictionary) against the same with it off is the other one.
// Also the first edit of a program's run: from the start of the edit to the first key shown,
// with spell checking on (the Polish dictionary not loaded yet) against the same with it off.
// Also drawing a note's body of 20 lines: a plain body as the note draws it (asked whether
// it holds boxes or links) against the same label with no one to ask, as it drew before
// there were any; and a body of checklist items and links for scale.
#include "TSlownik.h"
#include "Uzytkownik.h"
#include "VxLabel.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"
#include "ZegarTimerow.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 10 000 characters in lines of 50, as a long shopping list or log would be.
QString dlugaTresc()
{
    QString t;
    for (int i = 0; t.size() < 10000; ++i)
        t += QStringLiteral("%1. pozycja listy zakupów z opisem do sprawdzenia\n").arg(i % 100, 2);
    t.truncate(10000);
    return t;
}

// One keystroke and its undo, as typing and correcting go, so the text keeps its length.
void klawisz(QWidget *edytor)
{
    QTest::keyClick(edytor, Qt::Key_A);
    QTest::keyClick(edytor, Qt::Key_Backspace);
    QCoreApplication::sendPostedEvents();
}

// One note for both settings: a second note in the same process runs slower for being second.
std::unique_ptr<TNotatkaForm> wspolnaNotatka;

TNotatkaForm *notatka()
{
    if (!wspolnaNotatka) {
        wspolnaNotatka = std::make_unique<TNotatkaForm>();
        TNotatkaForm *nf = wspolnaNotatka.get();
        Uzytkownik::EtykietaTresci(nf)->SetCaption(dlugaTresc());
        nf->show();
        Uzytkownik::ZbudowaneMenu(nf);
        Uzytkownik::PozycjaMenu(nf, QStringLiteral("Edytuj treść"))->trigger();
        Uzytkownik::EdytorTresci(nf)->moveCursor(QTextCursor::End);
    }
    return wspolnaNotatka.get();
}

// Spell checking on or off in the system's Polish dictionary; false when there is none.
bool polski(bool sprawdzaj)
{
    TSlownik &slownik = TSlownik::Program();
    const QString jezyk = TSlownik::JezykDomyslny(QStringLiteral("pl"), slownik.Jezyki());
    slownik.Ustaw(sprawdzaj, jezyk);
    return !sprawdzaj || !jezyk.isEmpty();
}

// Until the dictionary asked for is in: the loading thread's end, then its result, posted
// to this one. No event loop runs, as it would expose the note: its keystroke is measured
// unpainted, as the peer's is.
bool zaladowany()
{
    TSlownik &slownik = TSlownik::Program();
    slownik.Dziala();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    return slownik.Dziala();
}

// range(0): spell checking on.
void BM_Notatka(benchmark::State &state)
{
    if (!polski(state.range(0) != 0) || (state.range(0) && !zaladowany())) {
        state.SkipWithError("no Polish dictionary");
        return;
    }
    TNotatkaForm *nf = notatka();
    QPlainTextEdit *edytor = Uzytkownik::EdytorTresci(nf);
    edytor->findChild<QSyntaxHighlighter *>()->rehighlight(); // the whole body as the setting has it
    for (auto _ : state)
        klawisz(edytor);
    state.SetItemsProcessed(2 * state.iterations());
}

// range(0): spell checking on. Each round is a first edit: the dictionary is let go before it.
void BM_PierwszyKlawisz(benchmark::State &state)
{
    const bool sprawdzaj = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        polski(false);
        if (!polski(sprawdzaj)) {
            state.SkipWithError("no Polish dictionary");
            return;
        }
        auto nf = std::make_unique<TNotatkaForm>();
        Uzytkownik::EtykietaTresci(nf.get())->SetCaption(QStringLiteral("lista zakupów"));
        nf->show();
        QAction *edytuj = Uzytkownik::PozycjaMenu(nf.get(), QStringLiteral("Edytuj treść"));
        state.ResumeTiming();
        edytuj->trigger();
        QTest::keyClick(Uzytkownik::EdytorTresci(nf.get()), Qt::Key_X);
        QCoreApplication::sendPostedEvents();
        state.PauseTiming();
        if (!Uzytkownik::TrescPokazana(nf.get()).contains(u'x') || (sprawdzaj && !zaladowany())) {
            state.SkipWithError("the key was not shown or the dictionary did not come");
            return;
        }
        nf.reset();
        state.ResumeTiming();
    }
}

void BM_PlainTextEditIQLabel(benchmark::State &state)
{
    QWidget okno(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    auto *etykieta = new QLabel(&okno);
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->hide();
    auto *edytor = new QPlainTextEdit(&okno);
    QObject::connect(edytor, &QPlainTextEdit::textChanged, etykieta, [=, &okno] {
        etykieta->setText(edytor->toPlainText());
        const QSize s = QFontMetrics(etykieta->font())
                            .boundingRect(QRect(), Qt::TextExpandTabs, etykieta->text())
                            .size();
        okno.resize(qMin(s.width(), 210), s.height());
        edytor->setGeometry(okno.rect());
    });
    edytor->setPlainText(dlugaTresc());
    okno.show();
    edytor->setFocus();
    edytor->moveCursor(QTextCursor::End);
    for (auto _ : state)
        klawisz(edytor);
    state.SetItemsProcessed(2 * state.iterations());
}

QString dwadziesciaWierszy(const QString &wiersz)
{
    QString t;
    for (int i = 0; i < 20; ++i)
        t += wiersz.arg(i) + QStringLiteral("\r\n");
    return t;
}

void rysujTresc(benchmark::State &state, const QString &t, bool zOzdobami)
{
    auto nf = std::make_unique<TNotatkaForm>();
    TVxLabel *l = Uzytkownik::EtykietaTresci(nf.get());
    l->SetCaption(t);
    nf->show();
    if (!zOzdobami)
        l->SetOzdoby(nullptr);
    QImage obraz(l->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        l->render(&obraz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}

const QString cZwykly = QStringLiteral("%1. pozycja listy zakupów z opisem");
const QString cLista = QStringLiteral("[x] %1. pozycja, zob. https://example.org/a");

void BM_TrescZwyklaWNotatce(benchmark::State &state) { rysujTresc(state, dwadziesciaWierszy(cZwykly), true); }
void BM_TrescZwyklaBezOzdob(benchmark::State &state) { rysujTresc(state, dwadziesciaWierszy(cZwykly), false); }
void BM_TrescListaIOdnosniki(benchmark::State &state) { rysujTresc(state, dwadziesciaWierszy(cLista), true); }

// The mouse moved over a body of 10 000 characters that holds links: what is under it is
// found anew at every move.
void BM_MyszNadDlugaTrescia(benchmark::State &state)
{
    auto nf = std::make_unique<TNotatkaForm>();
    TVxLabel *l = Uzytkownik::EtykietaTresci(nf.get());
    l->SetCaption(QString(dlugaTresc()).replace(QStringLiteral("opisem"), QStringLiteral("www.example.org")));
    nf->show();
    int x = 20;
    for (auto _ : state)
        QTest::mouseMove(l, QPoint(x ^= 1, 20));
}

} // namespace

BENCHMARK(BM_Notatka)->ArgName("pisownia")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PierwszyKlawisz)->ArgName("pisownia")->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTextEditIQLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrescZwyklaWNotatce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrescZwyklaBezOzdob)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrescListaIOdnosniki)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MyszNadDlugaTrescia)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZegarTimerow::UstawReczny(true); // no fading timer interrupts the measurement
    Konfig = new TKonfig;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wspolnaNotatka.reset(); // before the settings and the application go
    delete Konfig;
    return 0;
}
