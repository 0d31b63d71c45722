// The notes list against the start-up it serves, in one run: the program starts on a folder
// of N notes, then the list opens, then the search field takes keystrokes. Prints the list's
// opening as a ratio of the start-up and the median keystroke in milliseconds.
//   bench_lista [N] (offscreen: QT_QPA_PLATFORM=offscreen)
#include "TEkran.h"
#include "wk_MainForm.h"
#include "wk_def.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
void Zapisz(const QString &plik, const QByteArray &bajty)
{
    QFile f(plik);
    if (f.open(QIODevice::WriteOnly))
        f.write(bajty);
}

// Notes lie on a grid of ten columns and twenty rows, and from note 200 on they cover the first
// ones again. Note 215 is in column 5 and row 21 % 20 = 1, so Left is 20 + 5 * 120 = 620 and Top
// is 40 + 45 = 85.
void Notatka(const QString &folder, int i)
{
    const QString xml = QStringLiteral("<Wiszka><FormPos><Top>%1</Top><Left>%2</Left></FormPos><Comp><lTytul>"
                                       "<Caption>Notatka %3 żółw</Caption></lTytul></Comp><UserData/></Wiszka>")
                            .arg(40 + i / 10 % 20 * 45).arg(20 + i % 10 * 120).arg(i);
    // The mark FF FE announces little-endian UTF-16. The append copies the string's units in the
    // machine's own byte order, two bytes each, so the two agree only on a little-endian machine.
    QByteArray wk("\xFF\xFE");
    wk.append(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    const QString nazwa = folder + QStringLiteral("/%1.wk").arg(i, 4, 10, QLatin1Char('0'));
    Zapisz(nazwa, wk);
    // The body goes beside the .wk file under the same name with a t added (0007.wk, 0007.wkt), in
    // UTF-8 with its own byte order mark.
    Zapisz(nazwa + u't', "\xEF\xBB\xBF" + QStringLiteral("Zakupy na dzień %1\r\nmleko, chleb, masło\r\n").arg(i).toUtf8());
}

// Taken from nanoseconds because elapsed() gives whole milliseconds, too coarse for one keystroke.
double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wiszka"));
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    QTemporaryDir katalog;
    QDir().mkpath(katalog.path() + QStringLiteral("/Wiszki"));
    // A settings file: no help note.
    Zapisz(katalog.path() + QStringLiteral("/bench_lista.xml"), {});
    for (int i = 0; i < n; ++i)
        Notatka(katalog.path() + QStringLiteral("/Wiszki"), i);
    Konfig = new TKonfig();

    QElapsedTimer t;
    t.start();
    TMainForm mf(katalog.path());
    // Events the constructor left queued are handled inside the timed span, so they count as
    // start-up.
    QCoreApplication::processEvents();
    const double start = Ms(t);

    t.restart();
    mf.PokazListe();
    QCoreApplication::processEvents();
    const double lista = Ms(t);

    QWidget *okno = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("ListaForm"))
            okno = w;
    auto *szukaj = okno->findChild<QLineEdit *>(QStringLiteral("eSzukaj"));
    auto *widok = okno->findChild<QTreeView *>(QStringLiteral("tvWiszki"));
    QList<double> klawisze;
    // Typed without diacritics, while the captions hold "żółw".
    const QString tekst = QStringLiteral("zolw notatka 9");
    for (int runda = 0; runda < 5; ++runda) {
        // Emptying the field and the events that follow stay outside the samples, as the timer
        // restarts at each character.
        szukaj->clear();
        QCoreApplication::processEvents();
        for (const QChar c : tekst) {
            t.restart();
            szukaj->setText(szukaj->text() + c);
            // repaint() draws at once instead of queuing an update, so the sample includes drawing
            // the list.
            widok->repaint();
            klawisze.append(Ms(t));
        }
    }
    // Five rounds of 14 characters give 70 samples; index 35 of the sorted list is the median and
    // the last one the maximum.
    std::sort(klawisze.begin(), klawisze.end());
    std::printf("notes %d: start-up %.1f ms, list opening %.1f ms (%.3fx the start-up), "
                "keystroke median %.2f ms (max %.2f)\n",
                n, start, lista, lista / start, klawisze[klawisze.size() / 2], klawisze.last());
    std::fflush(stdout);
    mf.ZamknijProgram();
    // No event loop runs here, so objects waiting on deleteLater are deleted by this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // mf lives on the stack and is destroyed when main returns; deleting it here would destroy it
    // twice.
    for (TForm *f : TEkran::Forms())
        if (f != &mf)
            delete f;
    return 0;
}
