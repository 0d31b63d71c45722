// A day of 1,000 notes on the virtual clock, offscreen: every minute 100 of them fade in
// and out again, 20 alarms are set, ring and are switched off through the alarm dialog
// over the day, and every note is saved every hour. The heap, the live Qt objects and the
// running timers after the first hour must equal those at the end of the day, and every
// note must read back from its files as it stands. Prints the figures; exits 1 when
// something grew or read back differently.
// Each of the 20 notes rings once in the first hour as well: its first ring makes what its
// alarm look needs (the alarm font, the title's colours) once for good, so the day's rings
// show what a ring costs again. The heap is counted in live blocks, each allocation not
// yet freed (bloki.cpp), and in bytes with glibc's caches of freed blocks off (the program
// starts itself again so): mallinfo2 counts those as in use, and they fill up over hundreds
// of dialogs. A leak leaves blocks behind; Qt's tables that grow move to larger blocks, so
// their bytes creep up by a few kilobytes over a day of dialogs and stop. A container that
// grows with the work does so by far more than that: a byte a save is 24 KB.
//   soak [NOTES] [HOURS] [ALARMS]
#include "bloki.h"
#include "TVxStorageXml_WspolnyXML.h"
#include "Uzytkownik.h"
#include "WyslijZdarzenie.h"
#include "VxCheckGroupBox.h"
#include "VxLabel.h"
#include "Zegar.h"
#include "ZegarTimerow.h"
#include "wk_AlarmSetForm.h"
#include "wk_NotatkaForm.h"
#include "wk_def.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

// Qt's hooks for tools that follow object lifetimes; indexes 3 and 4 add and remove.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr double msNaDzien = 86400000.0;
constexpr double start = 46000.0; // a midnight
qint64 zywe = 0;
// Objects made after the first hour that are still alive, to name them when they pile up.
bool sledz = false;
// Node-based: a removed object gives its memory back, and the buckets are made beforehand,
// so that the watch itself does not grow in the figures.
std::unordered_set<QObject *> nowe;

void dodany(QObject *o)
{
    ++zywe;
    if (sledz)
        nowe.insert(o);
}
void usuniety(QObject *o)
{
    --zywe;
    nowe.erase(o);
}

// The offscreen platform says for every note that it cannot raise or fade a window.
void komunikat(QtMsgType typ, const QMessageLogContext &, const QString &tekst)
{
    if (typ != QtDebugMsg && !tekst.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(tekst));
}


void uplyw(qint64 ms)
{
    for (qint64 s = 0; s < ms; s += 1000) {
        ZegarTimerow::Uplyw(qMin<qint64>(1000, ms - s));
        Zegar::UstawTeraz(start + ZegarTimerow::Teraz() / msNaDzien);
    }
}

// The alarm dialog of a note, answered as soon as it shows: on at `moment`, or off.
void alarm(TNotatkaForm *nf, bool wlaczony, double moment)
{
    QTimer::singleShot(0, qApp, [wlaczony, moment] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TAlarmSetForm *>(w); f && f->isVisible()) {
                f->cgbAktywny->SetChecked(wlaczony);
                f->mcData->setSelectedDate(TAlarmSetForm::DataMomentu(moment));
                f->dtpGodzina->setTime(TAlarmSetForm::GodzinaMomentu(moment));
                f->bbOK->click();
                return;
            }
        std::fprintf(stderr, "soak: no alarm dialog\n");
        std::exit(2);
    });
    Uzytkownik::PozycjaMenu(nf, QStringLiteral("Alarm"))->trigger();
}

struct Stan
{
    long sterta;
    long bloki;
    qint64 obiekty;
    int timery;
    int alarmy;
};

Stan stan(const std::vector<TNotatkaForm *> &notatki)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Less the watch's own blocks, one for each object it follows.
    Stan s{long(mallinfo2().uordblks), ZyweBloki() - long(nowe.size()), zywe, 0, TBudzik::Czekajace()};
    for (const TNotatkaForm *nf : notatki)
        for (const TTimer *t : std::initializer_list<const TTimer *>{&Uzytkownik::Czasomierz(nf, u"TimerAlphaPlus"), &Uzytkownik::Czasomierz(nf, u"TimerAlphaMinus"), &Uzytkownik::Czasomierz(nf, u"TimerAlphaPokaz"),
                                &Uzytkownik::Czasomierz(nf, u"TimerAlphaUkryj"), &Uzytkownik::Czasomierz(nf, u"TimerZloz"), &Uzytkownik::Czasomierz(nf, u"TimerAlarm"), &Uzytkownik::Czasomierz(nf, u"TimerZapis")})
            s.timery += t->Enabled() ? 1 : 0;
    s.timery += TBudzik::DoSprawdzenia() > 0 ? 1 : 0;
    return s;
}

// What a note shows and keeps; a note read back from its files must give the same.
QString opis(const TNotatkaForm *nf)
{
    return QStringLiteral("%1|%2|%3,%4|%5%6%7%8|%9,%10")
        .arg(Uzytkownik::EtykietaTytulu(nf)->Caption(), Uzytkownik::EtykietaTresci(nf)->Caption())
        .arg(nf->x())
        .arg(nf->y())
        .arg(nf->Zlozona())
        .arg(nf->StayOnTop())
        .arg(nf->AutoRozmiar())
        .arg(nf->Zablokowana())
        .arg(nf->Alarm_Dziala())
        .arg(nf->Alarm_DateTime(), 0, 'f', 8);
}

} // namespace

int main(int argc, char *argv[])
{
    constexpr char bezPodrecznych[] = "glibc.malloc.tcache_count=0";
    if (!std::strstr(qgetenv("GLIBC_TUNABLES").constData(), bezPodrecznych)) {
        QByteArray t = qgetenv("GLIBC_TUNABLES");
        qputenv("GLIBC_TUNABLES", t.isEmpty() ? QByteArray(bezPodrecznych) : t + ':' + bezPodrecznych);
        execv("/proc/self/exe", argv);
        std::perror("soak: exec");
    }
    mallopt(M_MXFAST, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(komunikat);
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int godziny = argc > 2 ? std::atoi(argv[2]) : 24;
    constexpr int zanikajace = 100;
    const int alarmy = argc > 3 ? std::atoi(argv[3]) : 20;
    if (n < zanikajace + alarmy || godziny < alarmy + 3) {
        std::fprintf(stderr, "soak: at least %d notes and %d hours\n", zanikajace + alarmy, alarmy + 3);
        return 2;
    }
    // Saves fsync their files: on a memory file system that costs nothing.
    const QString tmp = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir dir(tmp + QStringLiteral("/wiszka-soak-XXXXXX"));
    if (!dir.isValid())
        return 2;
    Konfig = new TKonfig;
    WspolnyXML_Pobierz(dir.filePath(QStringLiteral("wiszka.xml")));
    ZegarTimerow::UstawReczny(true);
    Zegar::UstawTeraz(start);
    qtHookData[3] = reinterpret_cast<quintptr>(&dodany);
    qtHookData[4] = reinterpret_cast<quintptr>(&usuniety);

    std::vector<TNotatkaForm *> notatki;
    for (int i = 0; i < n; ++i) {
        TNotatkaForm *nf = TNotatkaForm::Otworz(dir.filePath(QStringLiteral("%1.wk").arg(i, 4, 10, QLatin1Char('0'))));
        Uzytkownik::EtykietaTytulu(nf)->SetCaption(QStringLiteral("Notatka %1").arg(i));
        Uzytkownik::EtykietaTresci(nf)->SetCaption(QStringLiteral("Treść notatki %1\r\nżółć\r\n").arg(i));
        nf->move(20 + i % 6 * 120, 40 + i / 6 % 10 * 45); // inside the offscreen screen
        nf->Zapisz();
        Uzytkownik::PokazPoOtwarciu(nf);
        notatki.push_back(nf);
    }
    QCursor::setPos(-100, -100); // a leave is a leave only with the mouse outside
    // The alarm goes through the menu, which a note makes when it is first asked for it.
    for (int k = 0; k < alarmy; ++k)
        Uzytkownik::ZbudowaneMenu(notatki[size_t(zanikajace + k)]);

    // Alarm k (0..19) is set at minute 10 of the first hour and of hour k + 2, due at minute
    // 40, switched off at minute 45.
    const auto godzinaAlarmu = [](int k, int h) { return h == 0 || h == k + 2; };
    Stan poGodzinie{};
    for (int h = 0; h < godziny; ++h) {
        for (int m = 0; m < 60; ++m) {
            for (int k = 0; k < alarmy; ++k) {
                if (!godzinaAlarmu(k, h))
                    continue;
                TNotatkaForm *nf = notatki[size_t(zanikajace + k)];
                const double due = start + (h * 60 + 40) / 1440.0;
                if (m == 10)
                    alarm(nf, true, due);
                if (m == 45) {
                    if (!Uzytkownik::Czasomierz(nf, u"TimerAlarm").Enabled()) {
                        std::fprintf(stderr, "soak: alarm %d did not ring\n", k);
                        return 1;
                    }
                    alarm(nf, false, due);
                }
            }
            for (int i = 0; i < zanikajace; ++i)
                wyslij(Uzytkownik::EtykietaTytulu(notatki[size_t(i)]), QEvent::Enter);
            uplyw(20000);
            for (int i = 0; i < zanikajace; ++i)
                wyslij(Uzytkownik::EtykietaTytulu(notatki[size_t(i)]), QEvent::Leave);
            uplyw(40000);
        }
        for (TNotatkaForm *nf : notatki)
            nf->Zapisz();
        if (h == 0) {
            nowe.reserve(4096);
            poGodzinie = stan(notatki);
            sledz = true;
        }
    }
    const Stan koniec = stan(notatki);

    int rozne = 0;
    for (TNotatkaForm *nf : notatki) {
        TNotatkaForm kopia;
        kopia.Plik = nf->Plik;
        kopia.Czytaj();
        if (opis(&kopia) != opis(nf)) {
            if (++rozne <= 3)
                std::fprintf(stderr, "soak: %s reads back as\n  %s\nnot\n  %s\n", qPrintable(nf->Plik),
                             qPrintable(opis(&kopia)), qPrintable(opis(nf)));
        }
    }
    std::printf("%d notes, %d virtual hours\n", n, godziny);
    std::printf("%-22s %14s %14s\n", "", "after hour 1", "at the end");
    std::printf("%-22s %14ld %14ld\n", "heap in use (bytes)", poGodzinie.sterta, koniec.sterta);
    std::printf("%-22s %14ld %14ld\n", "live heap blocks", poGodzinie.bloki, koniec.bloki);
    std::printf("%-22s %14lld %14lld\n", "live Qt objects", qint64(poGodzinie.obiekty), qint64(koniec.obiekty));
    std::printf("%-22s %14d %14d\n", "running timers", poGodzinie.timery, koniec.timery);
    std::printf("%-22s %14d %14d\n", "waiting alarms", poGodzinie.alarmy, koniec.alarmy);
    std::printf("notes read back differently: %d\n", rozne);
    QMap<QString, int> klasy;
    for (QObject *o : std::as_const(nowe))
        ++klasy[QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName()];
    for (auto k = klasy.cbegin(); k != klasy.cend(); ++k)
        std::printf("  made after the first hour, still alive: %d %s\n", k.value(), qPrintable(k.key()));
    constexpr long pelzanie = 16384; // four times the most Qt's tables were seen to creep in a day
    const bool stertaRosnie = koniec.bloki > poGodzinie.bloki || koniec.sterta - poGodzinie.sterta > pelzanie;
    const bool rosnie = stertaRosnie || koniec.obiekty != poGodzinie.obiekty
                        || koniec.timery != poGodzinie.timery || koniec.alarmy != poGodzinie.alarmy;
    qtHookData[3] = qtHookData[4] = 0;
    qDeleteAll(notatki);
    WspolnyXML_Usun();
    delete Konfig;
    return rosnie || rozne ? 1 : 0;
}
