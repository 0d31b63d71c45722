#pragma once

#include "TForm.h"

#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TColorBox;
class TFont;
class TFontDialog;
class TKonfig;
class TKonfigHost;
class TSpinEdit;
class TVxCheckGroupBox;
class TVxLabel;
class TVxStorageXml;

// The settings dialog. It edits Konfig in place and lets every note show each change at
// once; OK writes the settings file and the start-with-the-system entry, Cancel, Escape and
// the close box return Konfig to what it was when the dialog opened. It frees itself when
// closed; KonfigForm points at it while it is open.
class TKonfigForm final : public TForm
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

    QPushButton *bbOK;
    QPushButton *bbAnuluj;
    QTabWidget *pc;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QWidget *TabSheet3;

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLabel *Label2;
    TVxLabel *lTytul_Font;
    QPushButton *bbTytul_Font;
    TColorBox *cbTytul_Tlo_1;
    TColorBox *cbTytul_Tlo_2;
    QGroupBox *GroupBox3;
    QLabel *Label11;
    QLabel *Label12;
    TVxLabel *lAlarmTytul_Font;
    QPushButton *bbAlarmTytul_Font;
    TColorBox *cbAlarmTytul_Tlo_1;
    TColorBox *cbAlarmTytul_Tlo_2;
    QGroupBox *GroupBox2;
    QLabel *Label3;
    QLabel *Label5;
    QLabel *lTresc_Font;
    QPushButton *bbTresc_Font;
    TColorBox *cbTresc_Tlo;

    TVxCheckGroupBox *cgAB_Aktywne;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label4;
    TSpinEdit *seAB_WartMax;
    TSpinEdit *seAB_PlusSpd;
    TSpinEdit *seAB_OpPlus;
    QLabel *Label9;
    TSpinEdit *seAB_WartMin;
    TSpinEdit *seAB_MinusSpd;
    TSpinEdit *seAB_OpMinus;
    QCheckBox *cbAB_Dziala_StayOnTop;
    QCheckBox *cbAB_Dziala_Zlozony;
    QCheckBox *cb_MinimSzerZlozonego;
    TVxCheckGroupBox *cgZlozAuto;
    QLabel *Label10;
    TSpinEdit *seZlozAutoCzas;
    QCheckBox *cbKlikniecieRozwija;

    QCheckBox *cbUruchamiajPrzyStarcie;
    QLabel *Label15;
    TSpinEdit *seMinSzerOkna;
    QLabel *Label13;
    TSpinEdit *seMaxSzerOkna;
    QLabel *Label14;
    TSpinEdit *seAlarmMig;

    TFontDialog *FontDialog1;
    TVxStorageXml *VxStorageXml1;

private:
    // A title's group: its font preview and button and its two gradient colours.
    void UtworzGrupeTytulu(int t, const QString &tytul, const QString &podglad, QGroupBox *&g,
                           QLabel *&lCzcionka, QLabel *&lKolor, TVxLabel *&lFont, QPushButton *&bbFont,
                           TColorBox *&cbTlo_1, TColorBox *&cbTlo_2);
    void UtworzWyglad();
    void UtworzZachowanie();
    void UtworzInne();

    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender, TCloseAction &Action);
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void bbOKClick();
    void bbAnulujClick();
    void bbTytul_FontClick();
    void bbTresc_FontClick();
    void bbAlarmTytul_FontClick();
    void cbTytul_Tlo_1Change();
    void cbTytul_Tlo_2Change();
    void cbTresc_TloChange();
    void cbAlarmTytul_Tlo_1Change();
    void cbAlarmTytul_Tlo_2Change();
    void cgAB_AktywneCheckboxClick();
    void cb_MinimSzerZlozonegoClick();
    void cgZlozAutoCheckboxClick();
    void seMaxSzerOknaChange();
    void seMinSzerOknaChange();
    void seAlarmMigChange();

    void KonfigDoKontrolek();
    void KontrolkiDoKonfig();
    void OdswiezPodglad();
    // Runs the font dialog on a copy of `font`; the font changes only when confirmed.
    void ZmienFont(TFont &font);

    TKonfigHost *FHost;
    QString FPlikKonfiguracji;
    std::unique_ptr<TKonfig> FKonfigOld;
    bool FOdswiezajPoZmianie = false;
    bool FOK = false;
};

// The open settings dialog, or null.
extern TKonfigForm *KonfigForm;
