/*
 * Shows the list window: a search field over a table of notes, with keys and mouse to recall or
 * delete a note, and a button to import. TListaModel holds the rows; the form fills it when shown
 * and empties it when closed, and listens to changes of the notes only in between, through the
 * static TNotatkaForm::OnZmiana. Around each reset of the model the form remembers the current
 * note and selects it again. The import itself is left to whoever sets OnImportuj.
 */
#include "wk_ListaForm.h"

#include "VxStorageXML.h"
#include "wk_ListaModel.h"
#include "wk_ListaZnacznik.h"
#include "wk_NotatkaForm.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

TListaForm::TListaForm(const QString &plikKonfiguracji)
    : TForm(nullptr, Qt::Window)
{
    // The name of its section in the settings file.
    setObjectName(QStringLiteral("ListaForm"));
    setWindowTitle(tr("Lista wiszek"));
    resize(560, 360);

    eSzukaj = new QLineEdit(this);
    eSzukaj->setObjectName(QStringLiteral("eSzukaj"));
    eSzukaj->setPlaceholderText(tr("Szukaj"));
    eSzukaj->setClearButtonEnabled(true);

    FModel = new TListaModel(this);
    tvWiszki = new QTreeView(this);
    tvWiszki->setObjectName(QStringLiteral("tvWiszki"));
    tvWiszki->setRootIsDecorated(false);
    // Lets the view measure one row for all; the page step in FormKeyDown relies on it too, as it
    // divides by the height of row 0.
    tvWiszki->setUniformRowHeights(true);
    tvWiszki->setAllColumnsShowFocus(true);
    tvWiszki->setSelectionMode(QAbstractItemView::SingleSelection);
    // Keeps a double click free for recalling the note instead of opening an editor.
    tvWiszki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvWiszki->setModel(FModel);
    // The view does not take ownership of a delegate, so its parent is what frees it.
    tvWiszki->setItemDelegate(new TListaZnacznik(tvWiszki));
    // Widths by hand: fitting them to the contents would measure every row.
    tvWiszki->header()->setStretchLastSection(false);
    tvWiszki->header()->setSectionResizeMode(TListaModel::kTresc, QHeaderView::Stretch);
    // The three fixed widths add up to 420 px, so a window 560 px wide leaves at most 140 px for
    // the stretched column.
    tvWiszki->setColumnWidth(TListaModel::kTytul, 160);
    tvWiszki->setColumnWidth(TListaModel::kAlarm, 110);
    tvWiszki->setColumnWidth(TListaModel::kStan, 150);

    lStan = new QLabel(this);
    lStan->setObjectName(QStringLiteral("lStan"));

    bImportuj = new QPushButton(tr("&Importuj…"), this);
    bImportuj->setObjectName(QStringLiteral("bImportuj"));
    bImportuj->setToolTip(tr("Przenieś notatki z xpad, KNotes lub Sticky"));

    auto *dol = new QHBoxLayout;
    dol->addWidget(lStan, 1);
    dol->addWidget(bImportuj);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(eSzukaj);
    uklad->addWidget(tvWiszki);
    uklad->addLayout(dol);

    connect(eSzukaj, &QLineEdit::textChanged, FModel, &TListaModel::Szukaj);
    connect(tvWiszki, &QTreeView::doubleClicked, this, [this] { PrzywolajBiezaca(); });
    connect(bImportuj, &QPushButton::clicked, this, [this] { ImportujClick(); });
    // The note must be looked up while the old rows still exist, and its new row only after the
    // reset, hence the two signals.
    connect(FModel, &TListaModel::modelAboutToBeReset, this, [this] { ZachowajBiezaca(); });
    connect(FModel, &TListaModel::modelReset, this, [this] { PrzywrocBiezaca(); });
    connect(FModel, &TListaModel::Zmienione, this, [this] { PokazStan(); });

    OnShow = [this](QObject *) { FormShow(); };
    OnClose = [this](QObject *, TCloseAction &) { FormClose(); };
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Key, Shift); };
    // FormKeyDown needs this to handle keys while the search field has the focus.
    SetKeyPreview(true);

    // Last, so that it wraps the form's own handlers.
    VxStorageXml1 = new TVxStorageXml(this);
    VxStorageXml1->setObjectName(QStringLiteral("VxStorageXml1"));
    VxStorageXml1->SetAutoNazwaPliku(false);
    VxStorageXml1->SetNazwaPliku(plikKonfiguracji);
    VxStorageXml1->SetPrzesunOknoJesliZaEkranem(true);
    VxStorageXml1->SetWspolnyXML(true);
    DoCreate();
}

TListaForm::~TListaForm()
{
    // Open to the end: its place is kept, and the settings file is let go.
    if (isVisible())
        Close();
    // The handler is static and captures this form, so it must not outlive it.
    TNotatkaForm::OnZmiana = nullptr;
}

void TListaForm::Pokaz(const QString &szukane)
{
    // A null string keeps the search as it was, while an empty one that is not null clears it.
    if (!szukane.isNull())
        eSzukaj->setText(szukane);
    // The search text is set before this, so a window being opened loads its rows with the filter
    // already in place. For one already open, the next two calls bring it forward.
    show();
    raise();
    activateWindow();
    eSzukaj->setFocus();
}

void TListaForm::FormShow()
{
    // Set before loading, and there is one such slot for all notes: a second listener would
    // displace this one.
    TNotatkaForm::OnZmiana = [this](TNotatkaForm *nf, TNotatkaForm::TZmiana Zmiana) { FModel->Zmiana(nf, Zmiana); };
    FModel->Wczytaj();
}

void TListaForm::FormClose()
{
    // Closed, the list costs the notes nothing.
    TNotatkaForm::OnZmiana = nullptr;
    FModel->Wyczysc();
}

// Setting Key to 0 marks the key as used; one left unchanged goes on to the focused control.
void TListaForm::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    const bool wSzukaniu = eSzukaj->hasFocus();
    // Rows in a page: 300 px of view and rows of 20 px give 15. An empty list reports a row height
    // of -1, which the inner max turns into 1; the outer one keeps the step from being 0 in a very
    // low window.
    const int strona = std::max(1, tvWiszki->viewport()->height() / std::max(1, tvWiszki->sizeHintForRow(0)));
    switch (Key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The search field has no use for them: they move in the list.
        if (wSzukaniu && Shift == Qt::NoModifier) {
            Przesun(Key == Qt::Key_Up ? -1 : Key == Qt::Key_Down ? 1 : Key == Qt::Key_PageUp ? -strona : strona);
            Key = 0;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PrzywolajBiezaca();
        Key = 0;
        break;
    case Qt::Key_Delete:
        // In the search field, only where it has nothing to delete itself.
        if (!wSzukaniu || (!eSzukaj->hasSelectedText() && eSzukaj->cursorPosition() == eSzukaj->text().size())) {
            UsunBiezaca();
            Key = 0;
        }
        break;
    case Qt::Key_Escape:
        Close();
        Key = 0;
        break;
    }
}

void TListaForm::Przesun(int oIle)
{
    // Without a current row the index is -1, so a step down selects row 0 and a step up is clamped
    // there too. From row 3 of 10, a page of 15 stops at row 9. An empty list is excluded because
    // clamp needs a lower bound no greater than the upper.
    if (const int n = FModel->rowCount(); n > 0)
        tvWiszki->setCurrentIndex(FModel->index(std::clamp(tvWiszki->currentIndex().row() + oIle, 0, n - 1), 0));
}

// A note already being released counts as none, so it is neither recalled nor deleted again;
// callers must expect null.
TNotatkaForm *TListaForm::Biezaca() const
{
    TNotatkaForm *nf = FModel->Notatka(tvWiszki->currentIndex().row());
    return nf && !nf->Zwalniany() ? nf : nullptr;
}

void TListaForm::PrzywolajBiezaca()
{
    if (TNotatkaForm *nf = Biezaca())
        nf->Przywolaj();
}

void TListaForm::UsunBiezaca()
{
    if (TNotatkaForm *nf = Biezaca())
        nf->Usun();
}

void TListaForm::PokazStan()
{
    // Refreshed on the model's Zmienione signal, so the counts follow the model rather than the
    // form's own actions.
    lStan->setText(tr("Wiszki: %1   Ukryte: %2").arg(FModel->LiczbaWszystkich()).arg(FModel->LiczbaUkrytych()));
}

void TListaForm::ImportujClick()
{
    // Where the other programs keep their notes: ~/.config/xpad, ~/.config/sticky,
    // ~/.local/share/notes.
    auto *d = new QFileDialog(this, tr("Importuj notatki"), QDir::homePath());
    d->setObjectName(QStringLiteral("dImportuj"));
    d->setFileMode(QFileDialog::Directory);
    d->setOption(QFileDialog::ShowDirsOnly);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling the dialog does not emit this signal, so nothing is imported then. With the form
    // as context, the connection ends when the form is destroyed.
    connect(d, &QFileDialog::fileSelected, this, [this](const QString &zrodlo) {
        if (OnImportuj)
            OnImportuj(zrodlo);
    });
    // Returns at once, without a nested event loop; the dialog therefore lives on the heap and
    // deletes itself on closing.
    d->open();
}

void TListaForm::ZachowajBiezaca()
{
    // The note is kept rather than its row, since the same row may hold another note after the
    // reset.
    FBiezaca = FModel->Notatka(tvWiszki->currentIndex().row());
}

void TListaForm::PrzywrocBiezaca()
{
    const int wiersz = FBiezaca ? FModel->Wiersz(FBiezaca) : -1;
    // A note no longer listed gives way to the first row. In an empty model this index is invalid,
    // which leaves no row current.
    tvWiszki->setCurrentIndex(FModel->index(wiersz >= 0 ? wiersz : 0, 0));
}
