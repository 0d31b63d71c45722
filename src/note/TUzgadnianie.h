#pragma once

#include "TStanPliku.h"
#include "ut_pliki.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class TvxXML;

// A note's files in a folder that others change too (a sync engine, another computer): what
// the note last read from or wrote to them, the decision what to do when they changed, and
// what a read or a save saw of them. No save writes over a version the note has not seen.
// The note carries the decision out (wk_NotatkaForm_Dysk.cpp).
class TUzgadnianie final
{
public:
    // When the files are compared: the folder watcher saw a change, a save point, a close.
    enum TOkazja { ozFolder, ozZapis, ozZamkniecie };
    enum TDysk { dkBezZmian, dkZmieniony, dkUsuniety };
    // A close is under way, or the display is gone and the program ends: a split then opens
    // no note for the other version, and without a display no window is touched at all.
    enum TKoniec : quint8 { knNie, knZamkniecie, knBezEkranu };
    enum TRuch {
        ruBezZmian,     // the save asked for goes on (the files hold what the note last saw)
        ruBezZapisu,    // no save now: an edit decides, or the other version stays on disk
        ruCzekaj,       // the files are still being written: look again once they settle
        ruZapiszOdNowa, // deleted by a version that had not seen this text: written back
        ruUsunieta,     // deleted elsewhere: the note goes without a save
        ruRozdziel,     // both are kept: this version goes on as a new note
        ruCzytaj,       // the other version is read into the note
    };
    // The window's own state, which a save stores beside the title and the body.
    struct TStanOkna {
        QSize Panel;
        bool Zlozona, StayOnTop, AutoRozmiar, Zablokowana, Alarm_Dziala;
        double Alarm_DateTime;
    };
    // The decision, from the occasion (a save at a close counts as the close), what the disk
    // holds, whether the note holds a title or body the files do not, whether it is being
    // edited and whether the program ends. Gotowe tells whether the files read whole; it is
    // asked only when the decision needs it, as it reads them.
    static TRuch Decyduj(TOkazja Okazja, TDysk Dysk, bool Zmiany, bool Edycja, TKoniec Koniec,
                         const std::function<bool()> &Gotowe);

    // The files compared with what the note last read or wrote.
    TDysk StanDysku(const QString &Plik);
    // The title or the body differs from what the files hold: an unsaved local change.
    bool Zmiany(const QString &Tytul, const QString &Tresc) const
    {
        return Tytul != FTytulNaDysku || Tresc != FTrescNaDysku;
    }
    // The note file (unless the note has read it as it is, damaged or not) and the body file read whole.
    bool Gotowe(const QString &Plik);
    // Whether a note file and its body file read whole: no sync engine is still writing them.
    static bool PlikiGotowe(const QString &Plik);
    // The note file read whole into xml, its section ending with its end tag.
    static bool NotatkaCala(const QString &Plik, TvxXML &xml);
    // The window's place as a note file stores it.
    static QPoint MiejsceWPliku(const TvxXML &xml);
    // The files are another version's (a new name, a deletion written back): nothing of them is known.
    void Zapomnij();

    // A read or a save begins: what it sees is gathered until Zapamietaj. Oczekuj: a save
    // replaces a file only while it holds what the note last saw.
    void ZacznijOdczyt();
    void ZacznijZapis(bool Oczekuj);
    // During a save: the state the note file must be in to be replaced (null: any).
    const TStanPliku *OczekiwanyWk() const;
    const TStanPliku *OczekiwanyWkt() const;
    // What the storage saw of the note file, and what the body's read or write saw of its file.
    void WidzianyWk(const TZapisanyPlik &Wk);
    void WidzianyWkt(const TZapisanyPlik &Wkt);
    // The save found another version of the note file and left it there.
    bool InnaWersjaWk() const { return FWidziane && FWidziane->Wk.InnaWersja; }
    // The read or save is over: what it saw becomes what the note last saw, with the note's
    // title, body and window state as the files now hold them. A file that failed keeps its
    // old state, and so does one where another version was found: the next look settles it.
    void Zapamietaj(bool MaPlik, const QString &Tytul, const QString &Tresc, const TStanOkna &Okno);
    // The last save found a version it had not seen in a file's place; asking clears it.
    bool InnaWersja() { return std::exchange(FInnaWersja, false); }

    // The body file still holds exactly what a save of Tresc would write: nothing to write.
    bool TrescBezZmian(const QString &Plik, const QString &Tresc);
    bool JestWk() const { return FStanWk.Jest(); }
    const QString &TrescNaDysku() const { return FTrescNaDysku; }
    const TStanOkna &OknoNaDysku() const { return FOknoNaDysku; }
    QPoint MiejsceNaDysku() const { return FMiejsceWPliku; }
    void UstawMiejsceNaDysku(const QPoint &p) { FMiejsceWPliku = p; }

private:
    // What one read or save saw of the files; it exists only while they run.
    struct TWidziane {
        bool Oczekiwane = false;
        TStanPliku OczekiwanyWk, OczekiwanyWkt;
        TZapisanyPlik Wk, Wkt;
    };
    std::unique_ptr<TWidziane> FWidziane;
    TStanPliku FStanWk;
    TStanPliku FStanWkt;
    QString FTytulNaDysku;
    QString FTrescNaDysku;
    // The body file's bytes are those a save of FTrescNaDysku writes.
    bool FTrescDokladna = false;
    TStanOkna FOknoNaDysku{};
    QPoint FMiejsceWPliku;
    bool FInnaWersja = false;
};
