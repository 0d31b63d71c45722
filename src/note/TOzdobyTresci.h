#pragma once

#include "TOzdobyTekstu.h"

#include <QCoreApplication>
#include <QUrl>

class QMenu;
class QPlainTextEdit;
class TVxLabel;

// What a note's body shows of its checklists and links, and what a click on them does while
// the body is not edited: a box ticks or unticks its item, a link opens in the desktop's
// handler. One object for all notes.
class TOzdobyTresci final : public TOzdobyTekstu
{
    Q_DECLARE_TR_FUNCTIONS(TOzdobyTresci)
public:
    static const TOzdobyTresci &Wspolne();

    bool Dotyczy(QStringView Tekst) const override;
    QList<TOzdoba> Ozdoby(QStringView Tekst) const override;

    // What lies under Punkt of the body label: the start of the item whose box it is
    // (Pozycja), or the address of a link; neither: Pozycja -1 and an empty address.
    struct TTrafienie
    {
        qsizetype Pozycja = -1;
        QUrl Adres;
        bool Trafione() const { return Pozycja >= 0 || !Adres.isEmpty(); }
    };
    TTrafienie Trafienie(const TVxLabel &Tresc, QPoint Punkt) const;
    // A click at Punkt: a link opens, a box gives the body with its item ticked or unticked
    // in NowaTresc. False when the click met neither.
    bool Klik(const TVxLabel &Tresc, QPoint Punkt, QString &NowaTresc) const;
    // The pointing hand over what a click opens or ticks, the label's cursor elsewhere.
    void Kursor(TVxLabel &Tresc, QPoint Punkt) const;

    // The body's lines into checklist items or back; while editing, the lines of the
    // selection, in one step of the editor's undo.
    static QString ZamienNaListe(const QString &Tresc);
    static void ZamienNaListe(QPlainTextEdit &Edytor);
    // The command's caption, in the note's menu and in the body editor's.
    static QString NazwaListy();
    // The body editor's own menu at Punkt, with the command after its items; shown, or
    // only made (the spelling's suggestions go above its items then).
    static QMenu *UtworzMenuEdytora(QPlainTextEdit &Edytor, QPoint Punkt);
    static void MenuEdytora(QPlainTextEdit &Edytor, QPoint Punkt);

private:
    TOzdobyTresci() = default;
    QList<TOzdoba> Znajdz(QStringView Tekst) const;

    // The last body's marks: the mouse moving over one body asks for them at every step.
    mutable QString FTekst;
    mutable QList<TOzdoba> FOzdoby;
};
