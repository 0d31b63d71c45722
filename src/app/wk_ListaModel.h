#pragma once

#include "wk_NotatkaForm.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

// The rows of the notes list: every open note with what the list shows of it, and the
// ones the search leaves. It keeps its own copy of the texts, so a note that goes leaves
// nothing behind that the view could still read.
class TListaModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TKolumna { kTytul, kTresc, kAlarm, kStan, kLiczbaKolumn };
    // The folded search text, for marking the match.
    static constexpr int SzukaneRole = Qt::UserRole + 1;

    explicit TListaModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Every open note anew; rows of notes still open keep what they held.
    void Wczytaj();
    // Forgets every row: the list is closed.
    void Wyczysc();
    // The notes' news; rows follow at the event loop's next turn, once for many notes.
    void Zmiana(TNotatkaForm *nf, TNotatkaForm::TZmiana Zmiana);
    void Szukaj(const QString &szukane);
    const QString &Szukane() const { return FSzukane; }

    // Null for a row whose note has gone.
    TNotatkaForm *Notatka(int wiersz) const;
    int Wiersz(const TNotatkaForm *nf) const;
    int LiczbaWszystkich() const { return int(FWiersze.size()); }
    int LiczbaUkrytych() const;

signals:
    // The counts may have changed.
    void Zmienione();

private:
    struct TWiersz {
        TNotatkaForm *Notatka = nullptr;
        QString Tytul;
        QString Linia;
        // Title and body, folded for the search.
        QString Zlozony;
        QString Alarm;
        QString Stan;
        QColor Kolor;
        bool Ukryta = false;
    };
    static TWiersz Opis(TNotatkaForm *nf);
    bool Pasuje(const TWiersz &w) const;
    void Filtruj();
    // The rows the search lets through; only between a reset's beginning and end.
    void PoliczWidoczne();
    void Uzgodnij();

    QList<TWiersz> FWiersze;
    QHash<const TNotatkaForm *, qsizetype> FIndeks;
    // Indices into FWiersze of the rows the search leaves.
    QList<qsizetype> FWidoczne;
    QString FSzukane;
    QString FSzukaneZlozone;
    QList<TNotatkaForm *> FZmienione;
    bool FWszystkie = false;
    bool FCzeka = false;
};
