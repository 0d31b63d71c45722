#include "ut_pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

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
        // No QDir::System: a fifo or device named like a note must never be opened.
        const QStringList pliki =
            dir.entryList({maska}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &nazwa : pliki) {
            lista.append(folder + nazwa);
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
