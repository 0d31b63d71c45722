#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

class TMainForm;
struct TNotatkaImportowana;

// Notes of another program become notes of ours: each a new note of the notes folder, with
// the source's colours as its own ("Kolory"), remembering in its UserData (element "Import":
// "Zrodlo", "Identyfikator") which note of which source it was, so that a second import of
// the same source adds nothing twice.
class TImportWiszek final
{
    Q_DECLARE_TR_FUNCTIONS(TImportWiszek)
public:
    struct TPodsumowanie {
        int Dodane = 0;
        int Pominiete = 0;
        int Nieudane = 0;
        QStringList Bledy;
        // One line of counts, then the messages.
        QString Tekst() const;
    };

    TImportWiszek() = delete;

    static TPodsumowanie Importuj(TMainForm &mf, const QString &zrodlo);

private:
    // The source notes the notes folder holds already: kind and identity, parted by a tab.
    static QSet<QString> Zaimportowane(const QString &folder);
    static bool Zapisz(const QString &plik, const TNotatkaImportowana &n, QString &blad);
};
