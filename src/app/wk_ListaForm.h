#pragma once

#include "TForm.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class TListaModel;
class TNotatkaForm;
class TVxStorageXml;

// The notes list: every open note a row, a search over titles and bodies as it is typed,
// Enter or a double click calling the note back, Delete moving it to the trash. It follows
// the notes only while it is shown; closed, it keeps no rows. Its place and size go to a
// section of its own in the settings file. Its "Importuj…" brings notes over from a folder
// of another program, as the command line's import does.
class TListaForm final : public TForm
{
    Q_OBJECT
public:
    // plikKonfiguracji: the settings file, the file of the list's own section.
    explicit TListaForm(const QString &plikKonfiguracji);
    ~TListaForm() override;

    // Shown with the focus in the search field; szukane, when given, is searched for.
    void Pokaz(const QString &szukane = QString());

    // The import of the folder chosen; the notes it makes join the list as any new note.
    std::function<void(const QString &zrodlo)> OnImportuj;

private:
    void FormShow();
    void FormClose();
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift);
    void Przesun(int oIle);
    TNotatkaForm *Biezaca() const;
    void PrzywolajBiezaca();
    void UsunBiezaca();
    void PokazStan();
    void ImportujClick();
    // After the rows change: the same note stays the current one, or the first row is.
    void ZachowajBiezaca();
    void PrzywrocBiezaca();

    QLineEdit *eSzukaj;
    QTreeView *tvWiszki;
    QLabel *lStan;
    QPushButton *bImportuj;
    TListaModel *FModel;
    TVxStorageXml *VxStorageXml1;
    const TNotatkaForm *FBiezaca = nullptr;
};
