#pragma once

#include "TForm.h"
#include "TPowiazania.h"
#include "ui_wk_KonfigForm.h"

#include <QString>

#include <memory>

class TFontDialog;
class TKonfigHost;
class TVxStorageXml;

// The settings dialog. It edits Konfig in place and lets every note show each change at
// once; OK writes the settings file and the start-with-the-system entry, Cancel, Escape and
// the close box return Konfig to what it was when the dialog opened. It frees itself when
// closed; KonfigForm points at it while it is open. Its controls are laid out in
// wk_KonfigForm.ui and bound to their settings in Powiaz.
class TKonfigForm final : public TForm, public Ui::TKonfigForm
{
    Q_OBJECT
public:
    // plikKonfiguracji: the settings file, also the file of the dialog's own section.
    TKonfigForm(TKonfigHost *host, const QString &plikKonfiguracji);
    ~TKonfigForm() override;

    // Takes the snapshot and fills the controls; called before the dialog is shown.
    void Ustaw();
    // Writes the settings and the start-with-the-system entry; false when the settings
    // file could not be written (the error has been shown).
    bool Podaj();
    void Przywroc();

    TFontDialog *FontDialog1;
    TVxStorageXml *VxStorageXml1;

private:
    // Every control and the setting it edits.
    void Powiaz();
    void JezykiPisowni();

    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender, TCloseAction &Action);
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void bbOKClick();
    void bbAnulujClick();

    void KonfigDoKontrolek();
    void KontrolkiDoKonfig();
    void OdswiezPodglad();
    // Runs the font dialog on a copy of `font`; the font changes only when confirmed.
    void ZmienFont(TFont &font);

    TKonfigHost *FHost;
    QString FPlikKonfiguracji;
    TPowiazania FPowiazania;
    std::unique_ptr<TKonfig> FKonfigOld;
    bool FOdswiezajPoZmianie = false;
    bool FOK = false;
};

// The open settings dialog, or null.
extern TKonfigForm *KonfigForm;
