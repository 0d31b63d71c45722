#include "ut_pliki.h"

#include "TBladSystemu.h"
#include "TKopiaRatunkowa.h"
#include "TKosz.h"
#include "TOtwartyPlik.h"
#include "TZapisZbiorczy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

QString PlikTresci(const QString &plik)
{
    const qsizetype slash = plik.lastIndexOf(u'/');
    const qsizetype kropka = plik.lastIndexOf(u'.');
    const QString bezRozszerzenia = kropka > slash ? plik.left(kropka) : plik;
    return bezRozszerzenia + QStringLiteral(".wkt");
}

void DodajBackslash(QString &sciezka)
{
    if (!sciezka.isEmpty() && !sciezka.endsWith(u'/'))
        sciezka += u'/';
}

void ListaPlikow(QString folder, const QString &maska, QStringList &lista, bool komunikaty,
                 bool rekurencja)
{
    lista.clear();
    // Depth first, appending: a folder's files come before those of its sub-folders.
    QStringList doPrzejrzenia{folder};
    while (!doPrzejrzenia.isEmpty()) {
        folder = doPrzejrzenia.takeFirst();
        DodajBackslash(folder);
        const QDir dir(folder);
        // No QDir::System: a fifo or device named like a note must never be opened. Qt still
        // lists a link to one, or to a file outside the folder, so each is looked at as it
        // would be read.
        const QFileInfoList pliki =
            dir.entryInfoList({maska}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo &plik : pliki) {
            if (!PlikDoCzytania(folder + plik.fileName()))
                continue;
            lista.append(folder + plik.fileName());
            if (komunikaty)
                QCoreApplication::processEvents();
        }
        if (!rekurencja)
            break;
        // Linked folders are not followed, so a link loop cannot make the walk endless.
        const QStringList podfoldery = dir.entryList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
        QStringList nastepne;
        for (const QString &nazwa : podfoldery)
            nastepne.append(folder + nazwa);
        doPrzejrzenia = nastepne + doPrzejrzenia;
    }
}

bool UsunPlik(const QString &sciezka)
{
    namespace fs = std::filesystem;
    if (sciezka.isEmpty())
        return true;
    const fs::path p = QFile::encodeName(sciezka).toStdString();
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (!fs::exists(st))
        return true;
    if (fs::is_directory(st)) { // only files and links are ours to delete
        errno = EISDIR;
        return false;
    }
    if (!fs::is_symlink(st)) // permissions of a link would change its target
        fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
    if (fs::remove(p, ec))
        return true;
    errno = ec.value();
    return false;
}

namespace {
// The rest of an open regular file; the size may change while reading, so it is read to its
// end, one byte past the cap at most.
TWynikOdczytu czytajDoKonca(int fd, qint64 rozmiar, QByteArray &bajty, QString &blad)
{
    if (rozmiar > NajwiekszyPlik)
        return woZaDuzy;
    for (;;) {
        const qsizetype juz = bajty.size();
        bajty.resize(qMin<qint64>(qMax<qint64>(juz * 2, qMax<qint64>(rozmiar + 1, 4096)), NajwiekszyPlik + 1));
        const ssize_t n = ::read(fd, bajty.data() + juz, size_t(bajty.size() - juz));
        if (n < 0 && errno == EINTR) {
            bajty.resize(juz);
            continue;
        }
        if (n < 0) {
            blad = TBladSystemu::Opis(errno);
            return woNieczytelny;
        }
        bajty.resize(juz + n);
        if (n == 0)
            return woOdczytany;
        if (bajty.size() > NajwiekszyPlik)
            return woZaDuzy;
    }
}
} // namespace

TWynikOdczytu CzytajPlik(const QString &sciezka, QByteArray &bajty, QString *blad, std::optional<TStanPliku> *stan)
{
    bajty.clear();
    const TOtwartyPlik plik(sciezka);
    const struct stat &st = plik.Stan();
    QString przyczyna = plik.Blad();
    TWynikOdczytu wynik = plik.Wynik();
    if (wynik == woOdczytany)
        wynik = czytajDoKonca(plik.Fd(), st.st_size, bajty, przyczyna);
    if (wynik != woOdczytany)
        bajty.clear();
    if (wynik == woNieczytelny && blad)
        *blad = przyczyna;
    if (!stan)
        return wynik;
    if (wynik == woBrak)
        *stan = TStanPliku();
    else if (wynik == woOdrzucony)
        *stan = TStanPliku::Odrzucony(st);
    else if (st.st_mode != 0)
        *stan = TStanPliku(st, wynik == woOdczytany ? &bajty : nullptr);
    else
        stan->reset();
    return wynik;
}

bool PlikDoCzytania(const QString &sciezka)
{
    return TOtwartyPlik(sciezka).Wynik() == woOdczytany;
}

namespace {
const QString PrzyrostekZapisu = QStringLiteral(".zapis-");
} // namespace

mode_t TrybNowegoPliku()
{
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
}

namespace {
// The regular file already holds exactly these bytes: writing them again would only give a
// sync engine a new version to carry (and to set against another computer's). widziany
// gets the state of the file read to compare.
bool JuzZapisany(const QString &sciezka, const QByteArray &bajty, std::optional<TStanPliku> &widziany)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(sciezka).constData(), &st) != 0 || !S_ISREG(st.st_mode)
        || st.st_size != bajty.size())
        return false;
    QByteArray obecne;
    return CzytajPlik(sciezka, obecne, nullptr, &widziany) == woOdczytany && obecne == bajty;
}

std::function<void(const QString &)> przedPodmiana;

bool bladSystemu(QString &blad)
{
    blad = TBladSystemu::Opis(errno);
    return false;
}

bool podmienZwyczajnie(const QByteArray &tymczasowy, const QByteArray &nazwa, QString &blad)
{
    return ::rename(tymczasowy.constData(), nazwa.constData()) == 0 || bladSystemu(blad);
}

enum TPodmiana { pdPodmieniony, pdBlad, pdInnaWersja };

// Puts the temporary file in the file's place (rename replaces a link itself, never the file
// it points at). With an expected state the step is atomic and what it displaced is looked
// at: a version renamed in after the last look goes back where it was.
TPodmiana podmien(const QString &tymczasowy, const QByteArray &nazwa, const TStanPliku *oczekiwany,
                  QString &blad)
{
    const QByteArray tym = QFile::encodeName(tymczasowy);
    const auto wynik = [](bool udany) { return udany ? pdPodmieniony : pdBlad; };
    if (!oczekiwany)
        return wynik(podmienZwyczajnie(tym, nazwa, blad));
    const unsigned tryb = oczekiwany->Jest() ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, tym.constData(), AT_FDCWD, nazwa.constData(), tryb) != 0) {
        if (errno == EEXIST || (errno == ENOENT && oczekiwany->Jest()))
            return pdInnaWersja; // a file arrived, or the one expected went
        // A file system without atomic swaps: the last look has to do.
        if (errno == EINVAL || errno == ENOSYS)
            return wynik(podmienZwyczajnie(tym, nazwa, blad));
        return wynik(bladSystemu(blad));
    }
    if (tryb == RENAME_NOREPLACE)
        return pdPodmieniony;
    struct stat wyparty = {};
    if ((::lstat(tym.constData(), &wyparty) == 0 && oczekiwany->TenSamWezel(wyparty))
        || oczekiwany->Trzyma(tymczasowy))
        return pdPodmieniony;
    ::renameat2(AT_FDCWD, tym.constData(), AT_FDCWD, nazwa.constData(), RENAME_EXCHANGE);
    return pdInnaWersja;
}

// The save itself; ZapiszPlik adds what a rescue copy needs to know.
TPodmiana zapisz(const QString &sciezka, const QByteArray &bajty, QString &blad, const TStanPliku *oczekiwany,
                 TZapisanyPlik &zapisany)
{
    if (JuzZapisany(sciezka, bajty, zapisany.Stan))
        return pdPodmieniony;
    const QByteArray nazwa = QFile::encodeName(sciezka);
    struct stat st = {};
    const bool jest = ::lstat(nazwa.constData(), &st) == 0;
    // A folder in the file's place is no version of it: nothing can replace it.
    if (jest && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        bladSystemu(blad);
        return pdBlad;
    }
    // An existing file keeps its permissions; a link gives way to a file of the user's own.
    const mode_t tryb = jest && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : TrybNowegoPliku();
    TZapisZbiorczy *zbiorczy = TZapisZbiorczy::Biezacy();
    // The temporary file removes itself: on any failure, and after a swap, which left the old
    // file under its name (after a rename there is nothing left to remove).
    std::unique_ptr<QTemporaryFile> tymczasowy = zbiorczy ? zbiorczy->Wez(sciezka, bajty, tryb) : nullptr;
    // One written and synced with others already: its bytes are down.
    const bool gotowy = tymczasowy != nullptr;
    if (!gotowy) {
        tymczasowy = std::make_unique<QTemporaryFile>(sciezka + PrzyrostekZapisu + QStringLiteral("XXXXXX"));
        if (!tymczasowy->open() || tymczasowy->write(bajty) != bajty.size() || !tymczasowy->flush()) {
            // Qt's own text is strerror's for most errors, in the locale's language.
            blad = errno ? TBladSystemu::Opis(errno) : tymczasowy->errorString();
            return pdBlad;
        }
    }
    const int fd = tymczasowy->handle();
    struct stat nowy = {};
    if ((!gotowy && (::fchmod(fd, tryb) != 0 || ::fsync(fd) != 0)) || ::fstat(fd, &nowy) != 0) {
        bladSystemu(blad);
        return pdBlad;
    }
    const auto innaWersja = [&] {
        zapisany.InnaWersja = true;
        blad = QStringLiteral("another version of the file arrived meanwhile");
        return pdInnaWersja;
    };
    // The last look before the file is replaced, as close to it as the file system allows.
    if (oczekiwany && !oczekiwany->Trzyma(sciezka))
        return innaWersja();
    if (przedPodmiana)
        przedPodmiana(sciezka);
    if (const TPodmiana p = podmien(tymczasowy->fileName(), nazwa, oczekiwany, blad); p != pdPodmieniony)
        return p == pdInnaWersja ? innaWersja() : p;
    if (zbiorczy)
        zbiorczy->Zanotuj(QFileInfo(sciezka).path());
    // Replaced once more right after: what sits there now is another version.
    struct stat teraz = {};
    if (::lstat(nazwa.constData(), &teraz) != 0 || teraz.st_ino != nowy.st_ino || teraz.st_dev != nowy.st_dev)
        zapisany.InnaWersja = true;
    // Taken after the rename, which changes the file's inode change time: this is what now
    // sits at sciezka.
    if (::fstat(fd, &teraz) == 0)
        zapisany.Stan = TStanPliku(teraz, &bajty);
    return pdPodmieniony;
}
} // namespace

void UstawPrzedPodmiana(std::function<void(const QString &sciezka)> hak)
{
    przedPodmiana = std::move(hak);
}

bool ZapiszPlik(const QString &sciezka, const QByteArray &bajty, QString &blad,
                const TStanPliku *oczekiwany, TZapisanyPlik *zapisany)
{
    TZapisanyPlik widziany;
    const TPodmiana wynik = zapisz(sciezka, bajty, blad, oczekiwany, widziany);
    // A save that did not go through tells nothing of what the file holds: the caller keeps
    // what it knew, and with it sees its bytes are not there yet.
    if (wynik != pdPodmieniony)
        widziany.Stan.reset();
    if (zapisany)
        *zapisany = std::move(widziany);
    // Another version left in place is no failure to rescue from: the note keeps both.
    TKopiaRatunkowa::Zanotuj(sciezka, bajty, wynik != pdBlad);
    return wynik == pdPodmieniony;
}

bool DoKosza(const QStringList &pliki, QString &blad)
{
    TKosz kosz;
    QStringList bezKosza;
    for (const QString &plik : pliki) {
        struct stat st = {};
        if (::lstat(QFile::encodeName(plik).constData(), &st) != 0 && errno == ENOENT)
            continue;
        switch (kosz.Wyrzuc(plik, blad)) {
        case TKosz::kzWKoszu:
            break;
        case TKosz::kzBrakKosza:
            bezKosza.append(plik);
            break;
        case TKosz::kzBlad:
            kosz.Cofnij();
            return false;
        }
    }
    for (const QString &plik : std::as_const(bezKosza)) {
        if (!UsunPlik(plik)) {
            blad = TBladSystemu::Opis(errno);
            kosz.Cofnij();
            return false;
        }
    }
    return true;
}

void UsunPozostalosciZapisu(const QString &folder, const QStringList &maski)
{
    static const QRegularExpression wzor(QStringLiteral("^(.+)\\.zapis-[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    const QStringList nazwy = dir.entryList({QStringLiteral("*") + PrzyrostekZapisu + QStringLiteral("*")},
                                            QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &nazwa : nazwy) {
        const QRegularExpressionMatch m = wzor.match(nazwa);
        if (m.hasMatch() && QDir::match(maski, m.captured(1)))
            QFile::remove(dir.filePath(nazwa));
    }
}

bool ZachowajKopie(const QString &sciezka)
{
    const QByteArray zrodlo = QFile::encodeName(sciezka);
    struct stat st = {};
    if (::lstat(zrodlo.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
        return true;
    for (int n = 1;; ++n) {
        const QString kopia = sciezka + QStringLiteral(".uszkodzony") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        const QByteArray cel = QFile::encodeName(kopia);
        if (::link(zrodlo.constData(), cel.constData()) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        // No hard links here: a copy of its own; a name taken meanwhile is never overwritten.
        return QFile::copy(sciezka, kopia);
    }
}
