/*
 * Keeps one row of copied texts per open note and shows the view those that match the search,
 * through a list of row indices. Notes report changes to Zmiana, which records them; Uzgodnij,
 * queued on the event loop, then either rebuilds the rows through Wczytaj or describes the changed
 * ones again. Szukaj alters the filter alone. The indices point into the rows, so the row list is
 * replaced or emptied only inside a model reset that renews the indices too.
 */
#include "wk_ListaModel.h"

#include "JezykDat.h"
#include "TColor.h"
#include "TEkran.h"
#include "TSzukanie.h"
#include "Zegar.h"
#include "wk_def.h"

#include <QLocale>
#include <QStringList>

TListaModel::TListaModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int TListaModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FWidoczne.size());
}

int TListaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kLiczbaKolumn;
}

QVariant TListaModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FWidoczne.size())
        return {};
    // The view's row goes through FWidoczne: with FWidoczne {0, 2}, view row 1 is FWiersze[2].
    const TWiersz &w = FWiersze[FWidoczne[index.row()]];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case kTytul:
            return w.Tytul;
        case kTresc:
            return w.Linia;
        case kAlarm:
            return w.Alarm;
        case kStan:
            return w.Stan;
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == kTytul)
            return w.Kolor;
        break;
    case SzukaneRole:
        return FSzukane;
    }
    return {};
}

QVariant TListaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kTytul:
        return tr("Tytuł");
    case kTresc:
        return tr("Treść");
    case kAlarm:
        return tr("Alarm");
    case kStan:
        return tr("Stan");
    }
    return {};
}

TListaModel::TWiersz TListaModel::Opis(TNotatkaForm *nf)
{
    TWiersz w;
    w.Notatka = nf;
    w.Tytul = nf->Tytul();
    const QString tresc = nf->Tresc();
    // A body "a\r\nb" splits at the line feed into "a\r", so the carriage return left over is cut
    // below.
    w.Linia = tresc.section(QLatin1Char('\n'), 0, 0);
    if (w.Linia.endsWith(QLatin1Char('\r')))
        w.Linia.chop(1);
    // Folded once here, so each search typed costs just a substring test per row.
    w.Zlozony = TSzukanie::Zloz(QString(w.Tytul + QLatin1Char('\n') + tresc));
    if (nf->Alarm_Dziala())
        w.Alarm = JezykDat::Locale().toString(Zegar::DoDateTime(nf->Alarm_DateTime()), QLocale::ShortFormat);
    QStringList stan;
    if (nf->Ukryta())
        stan.append(tr("ukryta"));
    if (nf->Zlozona())
        stan.append(tr("zwinięta"));
    if (nf->StayOnTop())
        stan.append(tr("na wierzchu"));
    w.Stan = stan.join(QStringLiteral(", "));
    // A note with no colours object of its own takes the background from the program's settings.
    w.Kolor = Kolor::DoRGB(nf->Kolory() ? nf->Kolory()->Tresc(*Konfig) : Konfig->TrescKolorTla());
    w.Ukryta = nf->Ukryta();
    return w;
}

// An empty search is contained in every text, so it lets through each row whose note is still
// open.
bool TListaModel::Pasuje(const TWiersz &w) const
{
    return w.Notatka && w.Zlozony.contains(FSzukaneZlozone);
}

void TListaModel::Filtruj()
{
    beginResetModel();
    PoliczWidoczne();
    endResetModel();
    emit Zmienione();
}

void TListaModel::PoliczWidoczne()
{
    FWidoczne.clear();
    for (qsizetype i = 0; i < FWiersze.size(); ++i)
        if (Pasuje(FWiersze[i]))
            FWidoczne.append(i);
}

void TListaModel::Wczytaj()
{
    QList<TWiersz> wiersze;
    QHash<const TNotatkaForm *, qsizetype> indeks;
    for (TNotatkaForm *nf : TEkran::Formy<TNotatkaForm>(false)) {
        const auto stary = FIndeks.constFind(nf);
        indeks.insert(nf, wiersze.size());
        // An unchanged note's row is copied over instead of read again; a new or changed one is
        // described afresh. This reads FIndeks, FWiersze and FZmienione, so they are replaced only
        // afterwards.
        wiersze.append(stary != FIndeks.cend() && !FZmienione.contains(nf) ? FWiersze[*stary] : Opis(nf));
    }
    // The view asks for its current row as the reset begins: the old rows answer it.
    beginResetModel();
    FWiersze = std::move(wiersze);
    FIndeks = std::move(indeks);
    FZmienione.clear();
    PoliczWidoczne();
    endResetModel();
    emit Zmienione();
}

void TListaModel::Wyczysc()
{
    beginResetModel();
    FWiersze.clear();
    FIndeks.clear();
    FWidoczne.clear();
    FZmienione.clear();
    endResetModel();
}

void TListaModel::Zmiana(TNotatkaForm *nf, TNotatkaForm::TZmiana Zmiana)
{
    if (Zmiana == TNotatkaForm::zmZamknieta) {
        // Its row must not reach it from now on.
        if (const auto i = FIndeks.constFind(nf); i != FIndeks.cend())
            FWiersze[*i].Notatka = nullptr;
        // Without its entry here, a later note allocated at the same address cannot be given this
        // row's old texts.
        FIndeks.remove(nf);
        FZmienione.removeAll(nf);
        FWszystkie = true;
    } else if (Zmiana == TNotatkaForm::zmOtwarta || !FIndeks.contains(nf)) {
        FWszystkie = true;
    } else if (!FZmienione.contains(nf)) {
        FZmienione.append(nf);
    }
    // FCzeka lets one call wait at a time: three changes in one turn of the event loop lead to a
    // single Uzgodnij.
    if (!std::exchange(FCzeka, true))
        QMetaObject::invokeMethod(this, [this] { Uzgodnij(); }, Qt::QueuedConnection);
}

void TListaModel::Uzgodnij()
{
    // Cleared before the work, so that a change reported from here on queues another call.
    FCzeka = false;
    if (std::exchange(FWszystkie, false)) {
        // FZmienione is left filled for Wczytaj, which needs it to tell the outdated rows and
        // empties it itself.
        Wczytaj();
        return;
    }
    bool filtr = false;
    for (TNotatkaForm *nf : std::exchange(FZmienione, {})) {
        const qsizetype i = FIndeks.value(nf, -1);
        if (i < 0)
            continue;
        const bool byl = Pasuje(FWiersze[i]);
        FWiersze[i] = Opis(nf);
        // A row that starts or stops matching shifts the view rows after it, so one reset follows
        // the loop; a row still visible just repaints, and one still filtered out signals nothing.
        if (byl != Pasuje(FWiersze[i])) {
            filtr = true;
        } else if (const int w = int(FWidoczne.indexOf(i)); w >= 0) {
            emit dataChanged(index(w, 0), index(w, kLiczbaKolumn - 1));
        }
    }
    if (filtr)
        Filtruj();
    else
        emit Zmienione();
}

void TListaModel::Szukaj(const QString &szukane)
{
    FSzukane = szukane;
    FSzukaneZlozone = TSzukanie::Zloz(szukane);
    Filtruj();
}

TNotatkaForm *TListaModel::Notatka(int wiersz) const
{
    return wiersz >= 0 && wiersz < FWidoczne.size() ? FWiersze[FWidoczne[wiersz]].Notatka : nullptr;
}

// Gives the view's row, the reverse of Notatka: with FWidoczne {0, 3}, the note of FWiersze[3] is
// at 1. A note unknown or filtered out gives -1.
int TListaModel::Wiersz(const TNotatkaForm *nf) const
{
    const qsizetype i = FIndeks.value(nf, -1);
    return i < 0 ? -1 : int(FWidoczne.indexOf(i));
}

int TListaModel::LiczbaUkrytych() const
{
    int n = 0;
    for (const TWiersz &w : FWiersze)
        n += w.Notatka && w.Ukryta ? 1 : 0;
    return n;
}
