/*
 * The readers' shared access to disk: listing a folder, checking a sub-folder, reading bytes and
 * decoding them. Failures become messages in the caller's result rather than stopping the import,
 * so a reader needs only the returned bool to decide whether to skip a file.
 */
#include "TPlikZrodla.h"

#include "ut_pliki.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

bool TPlikZrodla::Czytaj(const QString &plik, QByteArray &bajty, TWynikImportu &wynik)
{
    QString blad;
    // Only woOdczytany returns true; the other outcomes add their message and fall to the false at
    // the end. The system's error text is used for woNieczytelny alone.
    switch (CzytajPlik(plik, bajty, &blad)) {
    case woOdczytany:
        return true;
    case woBrak:
        wynik.Bledy.append(tr("Nie ma pliku \"%1\".").arg(plik));
        break;
    case woZaDuzy:
        wynik.Bledy.append(tr("Plik \"%1\" jest większy niż %2 MB; pominięto go.").arg(plik).arg(NajwiekszyPlik / (1024 * 1024)));
        break;
    case woNieczytelny:
        wynik.Bledy.append(tr("Nie można odczytać pliku \"%1\": %2").arg(plik, blad));
        break;
    case woOdrzucony:
        wynik.Bledy.append(tr("Plik \"%1\" prowadzi poza swój folder; pominięto go.").arg(plik));
        break;
    }
    return false;
}

QString TPlikZrodla::Tekst(const QString &plik, const QByteArray &bajty, TWynikImportu &wynik, const QByteArray &zestaw)
{
    // The name may come from the file itself, so it can be one the decoder does not know.
    QStringDecoder dekoder(zestaw.isEmpty() ? "UTF-8" : zestaw.constData());
    if (!dekoder.isValid()) {
        wynik.Bledy.append(tr("Plik \"%1\" ma nieznany zestaw znaków \"%2\"; odczytano go jako UTF-8.")
                               .arg(plik, QString::fromLatin1(zestaw)));
        dekoder = QStringDecoder(QStringDecoder::Utf8);
    }
    // decode does its work when its result becomes a QString, so hasError has an answer only after
    // this line.
    QString tekst = dekoder.decode(bajty);
    if (dekoder.hasError())
        wynik.Bledy.append(tr("Plik \"%1\" ma znaki, których nie można odczytać; zastąpiono je znakiem \"%2\".")
                               .arg(plik, QString(QChar::ReplacementCharacter)));
    return tekst;
}

QStringList TPlikZrodla::Pliki(const QString &folder, const QString &maska)
{
    // Every entry but folders, links out of the folder and fifos among them: each one
    // Czytaj refuses is then named to the user rather than passed over unsaid.
    QStringList pliki;
    // System brings in fifos and broken links, Hidden the dot files. isDir follows links, so a
    // link to a folder is dropped too.
    for (const QFileInfo &f : QDir(folder).entryInfoList({maska}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name))
        if (!f.isDir())
            pliki.append(f.filePath());
    return pliki;
}

bool TPlikZrodla::Podfolder(const QString &folder, TWynikImportu &wynik)
{
    // The link test comes first because isDir follows links and would accept one. A missing folder
    // gives false with no message.
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        wynik.Bledy.append(tr("Folder \"%1\" jest dowiązaniem; pominięto go.").arg(folder));
        return false;
    }
    return info.isDir();
}
