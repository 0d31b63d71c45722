#include "ProgramTestowy.h"
#include "PlikiTestowe.h"
#include "Uzytkownik.h"
#include "TvxXML.h"
#include "ZegarTimerow.h"
#include "ut_pliki.h"
#include "wk_def.h"

#include <QDir>
#include <QMap>
#include <QPair>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

// Quitting: a note that has nothing new leaves its files alone, without so much as reading
// them; whatever changed is written.
using namespace Qt::StringLiterals;

namespace {
// Every read, write, creation and rename in a folder while it lives, as inotify reports them.
class Dostepy final
{
public:
    explicit Dostepy(const QString &folder)
        : FFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        QVERIFY(FFd >= 0);
        QVERIFY(inotify_add_watch(FFd, QFile::encodeName(folder).constData(),
                                  IN_ACCESS | IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_ATTRIB) >= 0);
    }
    ~Dostepy() { ::close(FFd); }
    Dostepy(const Dostepy &) = delete;
    Dostepy &operator=(const Dostepy &) = delete;

    // The names reported since the last call.
    QStringList Nazwy()
    {
        QStringList wynik;
        for (const auto &[maska, nazwa] : Zdarzenia())
            wynik << nazwa;
        return wynik;
    }

    // What was reported since the last call, in order.
    QList<std::pair<quint32, QString>> Zdarzenia()
    {
        QList<std::pair<quint32, QString>> wynik;
        alignas(inotify_event) char bufor[16384];
        for (;;) {
            const ssize_t n = ::read(FFd, bufor, sizeof bufor);
            if (n <= 0)
                return wynik;
            for (ssize_t i = 0; i < n;) {
                const auto *z = reinterpret_cast<const inotify_event *>(bufor + i);
                wynik.append({z->mask, QString::fromLocal8Bit(z->len ? z->name : "")});
                i += ssize_t(sizeof(inotify_event) + z->len);
            }
        }
    }

private:
    int FFd;
};

// What a quit could change of a file: its bytes, its inode, its modification time.
struct Slad {
    QByteArray bajty;
    quint64 wezel = 0;
    qint64 czas = 0;
    bool operator==(const Slad &) const = default;
};

QMap<QString, Slad> slady(const Folder &folder)
{
    QMap<QString, Slad> wynik;
    for (const QString &nazwa : QDir(folder.Wiszki()).entryList(QDir::Files)) {
        Slad s;
        CzytajPlik(folder.Plik(nazwa), s.bajty);
        struct stat st = {};
        ::lstat(QFile::encodeName(folder.Plik(nazwa)).constData(), &st);
        s.wezel = st.st_ino;
        s.czas = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        wynik.insert(nazwa, s);
    }
    return wynik;
}

// A note file as another program may write it: the title and the place, nothing else.
QByteArray notatka(int i)
{
    TvxXML xml;
    TvxXMLNode *w = xml.NodeByName(u"Wiszka"_s, true);
    w->NodeByName(u"Comp"_s, true)->NodeByName(u"lTytul"_s, true)->NodeByName(u"Caption"_s, true)
        ->SetValue(u"T%1"_s.arg(i));
    TvxXMLNode *p = w->NodeByName(u"FormPos"_s, true);
    p->NodeByName(u"Left"_s, true)->SetValueInt(40 + 150 * i);
    p->NodeByName(u"Top"_s, true)->SetValueInt(60);
    xml.SetUnicode(true);
    return xml.SaveToBuf();
}

QByteArray tresc(int i)
{
    return "\xEF\xBB\xBF" + u"B%1"_s.arg(i).toUtf8() + "\r\n";
}

void zamknij(TMainForm &mf)
{
    mf.ZamknijProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Three notes from files of another program's making, which the first quit writes anew.
void trzyNotatki(Program &p, bool przepisane)
{
    for (int i = 0; i < 3; ++i) {
        p.folder.Utworz(u"%1.wk"_s.arg(i, 4, 10, QLatin1Char('0')), notatka(i));
        p.folder.Utworz(u"%1.wkt"_s.arg(i, 4, 10, QLatin1Char('0')), tresc(i));
    }
    if (przepisane)
        zamknij(p.Start());
}

// Types at the end of the title or the body, its editor opened from the menu.
void dopisz(TNotatkaForm *nf, const QString &pozycja, const QString &tekst)
{
    nf->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(nf));
    Uzytkownik::WybierzZMenu(nf, pozycja);
    Uzytkownik::Klawisz(Qt::Key_End, Qt::ControlModifier);
    Uzytkownik::Pisz(tekst);
}

QString wartosc(const QString &plik, const QString &sekcja, const QString &nazwa)
{
    TvxXML xml;
    xml.LoadFromFile(plik);
    const TvxXMLNode *n = std::as_const(xml).NodeByName(u"Wiszka"_s);
    n = n ? n->NodeByName(sekcja) : nullptr;
    n = n ? n->NodeByName(nazwa) : nullptr;
    return n ? n->Value() : QString();
}
} // namespace

class TstZamykanie final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Konfig = new TKonfig();
        ZegarTimerow::UstawReczny(true);
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(TEkran::Forms());
    }

    // Nothing new since the files were read or last written: the quit neither reads nor
    // writes any of them, and every byte, inode and time stays.
    void bezZmian_data()
    {
        QTest::addColumn<QString>("przebieg");
        QTest::newRow("read-at-start") << "start";
        QTest::newRow("body-saved-while-running") << "body";
        QTest::newRow("title-saved-while-running") << "title";
        QTest::newRow("collapsed-and-expanded-again") << "collapse";
    }
    void bezZmian()
    {
        QFETCH(QString, przebieg);
        Program p;
        trzyNotatki(p, true);
        TMainForm &mf = p.Start();
        QCOMPARE(Notatki().size(), 3);
        TNotatkaForm *nf = Notatki().first();
        if (przebieg == "body" || przebieg == "title") {
            dopisz(nf, przebieg == "body" ? u"Edytuj treść"_s : u"Edytuj tytuł"_s, u"ż"_s);
            nf->MyOnDeactivate();
        } else if (przebieg == "collapse") {
            Uzytkownik::WybierzZMenu(nf, u"Zwinięta"_s);
            Uzytkownik::WybierzZMenu(nf, u"Zwinięta"_s);
        }
        const QMap<QString, Slad> przed = slady(p.folder);
        QCOMPARE(przed.size(), 6);
        Dostepy dostepy(p.folder.Wiszki());
        zamknij(mf);
        QCOMPARE(dostepy.Nazwy(), QStringList());
        QCOMPARE(slady(p.folder), przed);
    }

    // Whatever changed since is written, for every note: what the note holds, and a file
    // that another program wrote gets its full form, as any save gives it.
    void zmiany_data()
    {
        QTest::addColumn<QString>("zmiana");
        QTest::newRow("collapsed") << "collapse";
        QTest::newRow("moved") << "move";
        QTest::newRow("body-being-typed") << "typing";
        QTest::newRow("files-of-another-program") << "foreign";
    }
    void zmiany()
    {
        QFETCH(QString, zmiana);
        Program p;
        trzyNotatki(p, zmiana != "foreign");
        TMainForm &mf = p.Start();
        const QList<TNotatkaForm *> notatki = Notatki();
        QCOMPARE(notatki.size(), 3);
        for (TNotatkaForm *nf : notatki) {
            if (zmiana == "collapse") {
                Uzytkownik::WybierzZMenu(nf, u"Zwinięta"_s);
            } else if (zmiana == "move") {
                nf->move(nf->pos() + QPoint(7, 9));
            } else if (zmiana == "typing") {
                dopisz(nf, u"Edytuj treść"_s, u"ą"_s);
            }
        }
        const QMap<QString, Slad> przed = slady(p.folder);
        Dostepy dostepy(p.folder.Wiszki());
        zamknij(mf);
        const QMap<QString, Slad> po = slady(p.folder);
        // Every new version is written before the first file is replaced: they go to disk together.
        bool podmieniony = false;
        int tymczasowe = 0;
        for (const auto &[maska, nazwa] : dostepy.Zdarzenia()) {
            podmieniony = podmieniony || (maska & IN_MOVED_TO);
            if ((maska & IN_CREATE) && nazwa.contains(u".zapis-"_s)) {
                QVERIFY2(!podmieniony || zmiana == "typing", qPrintable(nazwa));
                ++tymczasowe;
            }
        }
        QVERIFY(podmieniony);
        QVERIFY(zmiana == "typing" || tymczasowe >= 3);
        for (int i = 0; i < 3; ++i) {
            const QString wk = u"%1.wk"_s.arg(i, 4, 10, QLatin1Char('0'));
            const QString plik = p.folder.Plik(wk);
            QVERIFY2(po.value(wk).bajty != przed.value(wk).bajty || zmiana == "typing", qPrintable(wk));
            if (zmiana == "collapse")
                QCOMPARE(wartosc(plik, u"UserData"_s, u"Zlozona"_s), u"T"_s);
            else if (zmiana == "move")
                QCOMPARE(wartosc(plik, u"FormPos"_s, u"Left"_s).toInt(), 40 + 150 * i + 7);
            else if (zmiana == "foreign")
                QCOMPARE(wartosc(plik, u"UserData"_s, u"Zlozona"_s), u"F"_s);
            QByteArray cialo;
            CzytajPlik(PlikTresci(plik), cialo);
            QCOMPARE(QString::fromUtf8(cialo.mid(3)).trimmed(), u"B%1"_s.arg(i) + (zmiana == "typing" ? u"\r\ną"_s : QString()));
        }
    }

    // Another version written in the file's place with the same size, its modification
    // time set back: the quit still sees it, reads it, and writes it with the window's own
    // new place.
    void wersjaZTymSamymCzasem()
    {
        Program p;
        trzyNotatki(p, true);
        TMainForm &mf = p.Start();
        const QString plik = p.folder.Plik(u"0001.wk"_s);
        Notatki().at(1)->move(Notatki().at(1)->pos() + QPoint(5, 0));
        struct stat st = {};
        QVERIFY(::lstat(QFile::encodeName(plik).constData(), &st) == 0);
        QByteArray inna = PlikiTestowe::zawartosc(plik);
        const qsizetype i = inna.indexOf(QByteArray("T\0" "1\0", 4));
        QVERIFY(i > 0);
        inna[i + 2] = '7';
        {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(inna), inna.size());
        }
        const struct timespec czasy[2] = {st.st_atim, st.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(plik).constData(), czasy, 0) == 0);
        zamknij(mf);
        QCOMPARE(Uzytkownik::TytulWPliku(plik), u"T7"_s);
        QCOMPARE(wartosc(plik, u"FormPos"_s, u"Left"_s).toInt(), 40 + 150 + 5);
    }
};

QTEST_MAIN(TstZamykanie)
#include "tst_zamykanie.moc"
