#pragma once

#include "TColor.h"
#include "TFont.h"
#include "TKonfigAlphaBlend.h"

#include <QString>

class TvxXMLNode;

// Every user setting: fonts and colours of a note's title and body, of the title during an
// alarm, fading, automatic collapsing, width limits and the alarm's flashing. Kept in the
// "Konfig" element of the settings file; every other element of that file is left alone.
class TKonfig final
{
public:
    TKonfig();

    // An exact copy of Source: the fonts by value, the fading record whole, every field.
    void KopiujZ(const TKonfig &Source);
    bool operator==(const TKonfig &) const = default;

    // Missing file, element or value, or text that does not convert: the current value stays.
    void Czytaj();
    void Czytaj(const QString &plik);
    // Replaces only "Konfig" in the file. A file that cannot be read or written raises
    // EBladPliku, and a file that could not be read is left untouched.
    void Zapisz() const;
    void Zapisz(const QString &plik) const;

    TFont &TytulFont() { return FTytulFont; }
    const TFont &TytulFont() const { return FTytulFont; }
    void SetTytulFont(const TFont &v) { FTytulFont = v; }
    TFont &TrescFont() { return FTrescFont; }
    const TFont &TrescFont() const { return FTrescFont; }
    void SetTrescFont(const TFont &v) { FTrescFont = v; }
    TColor TytulKolorTla_1() const { return FTytulKolorTla_1; }
    void SetTytulKolorTla_1(TColor v) { FTytulKolorTla_1 = v; }
    TColor TytulKolorTla_2() const { return FTytulKolorTla_2; }
    void SetTytulKolorTla_2(TColor v) { FTytulKolorTla_2 = v; }
    TColor TrescKolorTla() const { return FTrescKolorTla; }
    void SetTrescKolorTla(TColor v) { FTrescKolorTla = v; }
    bool MinimSzerZlozonego() const { return FMinimSzerZlozonego; }
    void SetMinimSzerZlozonego(bool v) { FMinimSzerZlozonego = v; }
    bool ZlozAuto() const { return FZlozAuto; }
    void SetZlozAuto(bool v) { FZlozAuto = v; }
    quint32 ZlozAutoCzas() const { return FZlozAutoCzas; }
    void SetZlozAutoCzas(quint32 v) { FZlozAutoCzas = v; }
    bool KlikniecieRozwija() const { return FKlikniecieRozwija; }
    void SetKlikniecieRozwija(bool v) { FKlikniecieRozwija = v; }
    bool SprawdzajPisownie() const { return FSprawdzajPisownie; }
    void SetSprawdzajPisownie(bool v) { FSprawdzajPisownie = v; }
    // A dictionary's tag; empty: the interface's language.
    QString JezykPisowni() const { return FJezykPisowni; }
    void SetJezykPisowni(QString v) { FJezykPisowni = std::move(v); }
    TFont &AlarmTytulFont() { return FAlarmTytulFont; }
    const TFont &AlarmTytulFont() const { return FAlarmTytulFont; }
    void SetAlarmTytulFont(const TFont &v) { FAlarmTytulFont = v; }
    TColor AlarmTytulKolorTla_1() const { return FAlarmTytulKolorTla_1; }
    void SetAlarmTytulKolorTla_1(TColor v) { FAlarmTytulKolorTla_1 = v; }
    TColor AlarmTytulKolorTla_2() const { return FAlarmTytulKolorTla_2; }
    void SetAlarmTytulKolorTla_2(TColor v) { FAlarmTytulKolorTla_2 = v; }
    qint32 AlarmMig() const { return FAlarmMig; }
    void SetAlarmMig(qint32 v) { FAlarmMig = v; }
    qint32 MinSzerokosc() const { return FMinSzerokosc; }
    void SetMinSzerokosc(qint32 v) { FMinSzerokosc = v; }
    qint32 MaxSzerokosc() const { return FMaxSzerokosc; }
    void SetMaxSzerokosc(qint32 v) { FMaxSzerokosc = v; }

    TKonfigAlphaBlend AlphaBlend;

private:
    // The children of "Konfig" in file order, for reading and writing alike.
    template <typename K, typename F>
    static void KazdePole(K &k, F &&f);

    TFont FTytulFont;
    TFont FTrescFont;
    TColor FTytulKolorTla_1 = 8421504;
    TColor FTytulKolorTla_2 = 33023;
    TColor FTrescKolorTla = 33023;
    bool FMinimSzerZlozonego = false;
    bool FZlozAuto = false;
    quint32 FZlozAutoCzas = 5000;
    bool FKlikniecieRozwija = true;
    bool FSprawdzajPisownie = true;
    QString FJezykPisowni;
    TFont FAlarmTytulFont;
    TColor FAlarmTytulKolorTla_1;
    TColor FAlarmTytulKolorTla_2;
    qint32 FAlarmMig = 500;
    qint32 FMinSzerokosc = 50;
    qint32 FMaxSzerokosc = 200;
};

// The settings, created and read by UtworzKonfig() at start-up before any form, and freed
// by ZwolnijKonfig() after the last form is gone, unsaved.
extern TKonfig *Konfig;
void UtworzKonfig();
void ZwolnijKonfig();

// The settings file: the executable's name with ".xml", in the program's folder.
QString PlikKonfiguracji();

void AlphaBlendDomyslne(TKonfigAlphaBlend &ab);
// Appends the nine children to `node`.
void AlphaBlendDoXML(const TKonfigAlphaBlend &ab, TvxXMLNode *node);
// Resets the record to its defaults first, so a missing child gives the default.
void AlphaBlendZXML(TKonfigAlphaBlend &ab, const TvxXMLNode *node);
// Do nothing without an element.
void FontDoXML(TvxXMLNode *node, const TFont &font);
void FontZXML(const TvxXMLNode *node, TFont &font);
