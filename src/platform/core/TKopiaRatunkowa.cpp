#include "TKopiaRatunkowa.h"

#include "ut_pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {
thread_local TKopiaRatunkowa *biezaca = nullptr;

const QString Notatka = QStringLiteral(".wk");

void powiedz(const QString &tekst)
{
    std::fprintf(stderr, "wiszka: %s\n", qPrintable(QString(tekst).replace(u'\n', u' ')));
}

// The places for rescue copies, in the order they are tried.
QStringList miejsca()
{
    QString stan = qEnvironmentVariable("XDG_STATE_HOME");
    // Desktops ignore a relative path there, and so do we.
    if (!QDir::isAbsolutePath(stan))
        stan = QDir::homePath() + QStringLiteral("/.local/state");
    QStringList wynik{stan + QStringLiteral("/wiszka")};
    // Qt gives no temporary folder for a TMPDIR that is not there: not "/" then.
    if (const QString tmp = QDir::tempPath(); !tmp.isEmpty())
        wynik.append(tmp + QStringLiteral("/wiszka-%1").arg(::getuid()));
    return wynik;
}

bool jest(const QString &sciezka)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(sciezka).constData(), &st) == 0;
}

// The folder is the user's alone: in the shared temporary folder anyone could have put a
// link or a folder of theirs in its place to read the notes. utworz: made (0700) when missing.
bool nasz(const QString &folder, bool utworz)
{
    const QByteArray f = QFile::encodeName(folder);
    if (utworz && QDir().mkpath(QFileInfo(folder).path()))
        ::mkdir(f.constData(), 0700);
    struct stat st = {};
    return ::lstat(f.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
           && (!utworz || ::chmod(f.constData(), 0700) == 0);
}

// A file's bytes as the failed save had them, else as the disk holds them.
QByteArray bajtyPliku(const QHash<QString, QByteArray> &nieudane, const QString &sciezka)
{
    if (const auto b = nieudane.constFind(sciezka); b != nieudane.cend())
        return *b;
    QByteArray bajty;
    CzytajPlik(sciezka, bajty);
    return bajty;
}

// The rescue copy's ".wk" path, or empty when no place took both files.
QString zapiszKopie(const QString &nazwa, const QByteArray &wk, const QByteArray &wkt)
{
    for (const QString &folder : miejsca()) {
        if (!nasz(folder, true))
            continue;
        QString baza = folder + u'/' + nazwa;
        for (int n = 2; jest(baza + Notatka) || jest(PlikTresci(baza + Notatka)); ++n)
            baza = folder + u'/' + nazwa + QStringLiteral("-%1").arg(n);
        QString blad;
        if (ZapiszPlik(baza + Notatka, wk, blad) && ZapiszPlik(PlikTresci(baza + Notatka), wkt, blad))
            return baza + Notatka;
        UsunPlik(baza + Notatka);
    }
    return {};
}
} // namespace

TKopiaRatunkowa::TKopiaRatunkowa()
    : FPoprzedni(biezaca)
{
    biezaca = this;
}

TKopiaRatunkowa::~TKopiaRatunkowa()
{
    biezaca = FPoprzedni;
}

void TKopiaRatunkowa::Zanotuj(const QString &sciezka, const QByteArray &bajty, bool zapisany)
{
    if (!biezaca)
        return;
    if (zapisany)
        biezaca->FNieudane.remove(sciezka);
    else
        biezaca->FNieudane.insert(sciezka, bajty);
}

void TKopiaRatunkowa::Zachowaj()
{
    // Its own writes are no note's.
    const QHash<QString, QByteArray> nieudane = std::exchange(FNieudane, {});
    biezaca = FPoprzedni;
    QStringList notatki;
    for (auto p = nieudane.cbegin(); p != nieudane.cend(); ++p) {
        // A body file's note is the ".wk" beside it; the settings file is none.
        const QString notatka = p.key().endsWith(QLatin1String(".wkt")) ? p.key().chopped(1) : p.key();
        if (notatka.endsWith(Notatka) && !notatki.contains(notatka))
            notatki.append(notatka);
    }
    notatki.sort();
    for (const QString &notatka : std::as_const(notatki)) {
        const QString kopia = zapiszKopie(QFileInfo(notatka).completeBaseName(), bajtyPliku(nieudane, notatka),
                                          bajtyPliku(nieudane, PlikTresci(notatka)));
        if (kopia.isEmpty())
            powiedz(tr("Nie można zapisać wiszki \"%1\" ani jej kopii ratunkowej.").arg(notatka));
        else
            powiedz(tr("Nie można zapisać wiszki \"%1\"; jej kopia ratunkowa jest w \"%2\".").arg(notatka, kopia));
    }
}

QStringList TKopiaRatunkowa::Znalezione()
{
    QStringList kopie;
    for (const QString &folder : miejsca()) {
        if (!nasz(folder, false))
            continue;
        const QFileInfoList pliki = QDir(folder).entryInfoList({QStringLiteral("*") + Notatka}, QDir::Files, QDir::Name);
        for (const QFileInfo &plik : pliki)
            if (!plik.isSymLink())
                kopie.append(plik.filePath());
    }
    return kopie;
}

bool TKopiaRatunkowa::Przywroc(const QString &kopia, const QString &plik)
{
    QByteArray wk;
    QByteArray wkt;
    QString blad = tr("Nie można odczytać pliku.");
    const bool przeczytana = CzytajPlik(kopia, wk) == woOdczytany && CzytajPlik(PlikTresci(kopia), wkt) == woOdczytany;
    if (przeczytana && ZapiszPlik(plik, wk, blad) && ZapiszPlik(PlikTresci(plik), wkt, blad)) {
        UsunPlik(kopia);
        UsunPlik(PlikTresci(kopia));
        return true;
    }
    // A note file without its body would open as another note.
    if (przeczytana)
        UsunPlik(plik);
    powiedz(tr("Nie można przywrócić kopii ratunkowej \"%1\".\n%2").arg(kopia, blad));
    return false;
}
