// TOzdobyTresci: the body's check boxes and links, drawn, pointed at and clicked.
#include "TOzdobyTresci.h"

#include "TListaKontrolna.h"
#include "TOdnosniki.h"
#include "VxLabel.h"

#include <QDesktopServices>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

// Scans a body for marks (boxes, strike-throughs, links) and maps a point on the label back to one
// of them. Ozdoby supplies the marks, Trafienie finds the one under the point, and both Klik and
// Kursor ask Trafienie, so the hand shows just where a click acts. Turning lines into a checklist
// goes through TListaKontrolna's changes, applied to a string or to the editor's document. The
// shared object keeps the last text and its marks even in const calls, so its callers must stay on
// one thread.
const TOzdobyTresci &TOzdobyTresci::Wspolne()
{
    static const TOzdobyTresci o;
    return o;
}

bool TOzdobyTresci::Dotyczy(QStringView Tekst) const
{
    return Tekst.contains(u"[ ] ") || Tekst.contains(u"[x] ") || TOdnosniki::MozeMiec(Tekst);
}

QList<TOzdobyTekstu::TOzdoba> TOzdobyTresci::Ozdoby(QStringView Tekst) const
{
    // Compared by content, so a changed body is scanned again without being announced; the text is
    // copied because the view does not own it.
    if (Tekst != FTekst) {
        FOzdoby = Znajdz(Tekst);
        FTekst = Tekst.toString();
    }
    return FOzdoby;
}

QList<TOzdobyTekstu::TOzdoba> TOzdobyTresci::Znajdz(QStringView Tekst) const
{
    QList<TOzdoba> w;
    for (const qsizetype p : TListaKontrolna::PoczatkiLinii(Tekst)) {
        const TListaKontrolna::TPozycja poz = TListaKontrolna::Pozycja(Tekst.sliced(p));
        if (poz == TListaKontrolna::poBrak)
            continue;
        // The box stands where the brackets are; the space after them stays.
        w.append({p, 3, poz == TListaKontrolna::poZrobiona ? roPoleZaznaczone : roPole});
        const qsizetype tekst = p + TListaKontrolna::cZnacznik;
        const qsizetype koniec = TListaKontrolna::KoniecLinii(Tekst, tekst);
        // A ticked item with no text gets no strike-through of zero length.
        if (poz == TListaKontrolna::poZrobiona && koniec > tekst)
            w.append({tekst, koniec - tekst, roSkreslenie});
    }
    // Links come after all the boxes, so the list is not in text order, and a link in a ticked
    // item overlaps its strike-through.
    for (const TOdnosniki::TOdnosnik &o : TOdnosniki::Znajdz(Tekst))
        w.append({o.Od, o.Ile, roOdnosnik});
    return w;
}

TOzdobyTresci::TTrafienie TOzdobyTresci::Trafienie(const TVxLabel &Tresc, QPoint Punkt) const
{
    const QString &t = Tresc.Caption();
    if (!Dotyczy(t))
        return {};
    const qsizetype z = Tresc.ZnakW(Punkt);
    if (z < 0)
        return {};
    for (const TOzdoba &o : Ozdoby(t)) {
        // The end is exclusive: a box at 10 with length 3 takes characters 10 to 12. A
        // strike-through matches neither kind below, so the loop goes on to a link lying under it.
        if (z < o.Od || z >= o.Od + o.Ile)
            continue;
        if (o.Rodzaj == roPole || o.Rodzaj == roPoleZaznaczone)
            return {o.Od, {}};
        if (o.Rodzaj == roOdnosnik)
            return {-1, TOdnosniki::Adres(QStringView(t).sliced(o.Od, o.Ile))};
    }
    return {};
}

bool TOzdobyTresci::Klik(const TVxLabel &Tresc, QPoint Punkt, QString &NowaTresc) const
{
    const TTrafienie t = Trafienie(Tresc, Punkt);
    if (!t.Adres.isEmpty())
        QDesktopServices::openUrl(t.Adres);
    // NowaTresc is written only when the toggle gives a change, so the caller's string otherwise
    // stays as it was.
    if (t.Pozycja >= 0)
        if (const auto z = TListaKontrolna::Przelacz(Tresc.Caption(), t.Pozycja))
            NowaTresc = TListaKontrolna::Zastosuj(Tresc.Caption(), {*z});
    return t.Trafione();
}

void TOzdobyTresci::Kursor(TVxLabel &Tresc, QPoint Punkt) const
{
    if (Trafienie(Tresc, Punkt).Trafione())
        Tresc.setCursor(Qt::PointingHandCursor);
    else if (Tresc.testAttribute(Qt::WA_SetCursor))
        Tresc.unsetCursor();
}

QString TOzdobyTresci::ZamienNaListe(const QString &Tresc)
{
    return TListaKontrolna::Zastosuj(Tresc, TListaKontrolna::Zamien(Tresc, 0, Tresc.size()));
}

void TOzdobyTresci::ZamienNaListe(QPlainTextEdit &Edytor)
{
    // The document's positions are those of its raw text, a block's end one character.
    QTextCursor c = Edytor.textCursor();
    const QString t = Edytor.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    const QList<TListaKontrolna::TZmiana> zmiany = TListaKontrolna::Zamien(t, c.selectionStart(), c.selectionEnd());
    c.beginEditBlock();
    // Last change first: four characters put in at 0 would move a change meant for 10 to 14.
    for (auto z = zmiany.crbegin(); z != zmiany.crend(); ++z) {
        QTextCursor k(Edytor.document());
        k.setPosition(z->Poz);
        k.setPosition(z->Poz + z->Usun, QTextCursor::KeepAnchor);
        k.insertText(z->Wstaw);
    }
    c.endEditBlock();
}

QString TOzdobyTresci::NazwaListy()
{
    return tr("&Lista kontrolna");
}

QMenu *TOzdobyTresci::UtworzMenuEdytora(QPlainTextEdit &Edytor, QPoint Punkt)
{
    QMenu *m = Edytor.createStandardContextMenu(Punkt);
    m->setObjectName(QStringLiteral("MenuTresci"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->addSeparator();
    // The editor is the connection's context, so the action cannot run on an editor already
    // destroyed.
    m->addAction(NazwaListy(), &Edytor, [&Edytor] { ZamienNaListe(Edytor); });
    return m;
}

void TOzdobyTresci::MenuEdytora(QPlainTextEdit &Edytor, QPoint Punkt)
{
    // popup() returns at once; the menu deletes itself when it closes.
    UtworzMenuEdytora(Edytor, Punkt)->popup(Edytor.viewport()->mapToGlobal(Punkt));
}
