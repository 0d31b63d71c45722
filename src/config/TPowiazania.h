#pragma once

#include "wk_def.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

class QCheckBox;
class QComboBox;
class TColorBox;
class TSpinEdit;
class TVxCheckGroupBox;

// The settings dialog's controls, each bound to the setting it edits, in the order they were
// bound. The one table drives both ways: the settings fill the controls, the controls are
// copied back into the settings, and a change the user makes in a control is reported.
class TPowiazania final
{
public:
    // zmiana: what a control changed by the user runs.
    explicit TPowiazania(std::function<void()> zmiana);

    // A setting reached through TKonfig's getter and setter.
    template <typename Kontrolka, typename T>
    void Dodaj(Kontrolka *kontrolka, T (TKonfig::*czytaj)() const, void (TKonfig::*zapisz)(T))
    {
        Wiaz(kontrolka, TPole<T>{std::mem_fn(czytaj), std::mem_fn(zapisz)});
    }
    // A field of the fading record.
    template <typename Kontrolka, typename T>
    void Dodaj(Kontrolka *kontrolka, T TKonfigAlphaBlend::*pole)
    {
        Wiaz(kontrolka, TPole<T>{[pole](const TKonfig &k) { return k.AlphaBlend.*pole; },
                                 [pole](TKonfig &k, T v) { k.AlphaBlend.*pole = v; }});
    }

    void DoKontrolek(const TKonfig &k) const;
    void DoKonfig(TKonfig &k) const;

private:
    template <typename T>
    struct TPole {
        std::function<T(const TKonfig &)> Czytaj;
        std::function<void(TKonfig &, T)> Zapisz;
    };
    struct TPowiazanie {
        std::function<void(const TKonfig &)> DoKontrolki;
        std::function<void(TKonfig &)> DoKonfig;
    };

    void Wiaz(TColorBox *c, TPole<TColor> p);
    void Wiaz(QCheckBox *c, TPole<bool> p);
    void Wiaz(TVxCheckGroupBox *c, TPole<bool> p);
    // The setting is an item's data; a value the list lacks (a dictionary
    // since removed) gets an item of its own, so it is kept.
    void Wiaz(QComboBox *c, TPole<QString> p);
    void WiazLiczbe(TSpinEdit *c, TPole<qint64> p);
    // A typed number goes in as it is, except where the setting cannot hold it: unsigned
    // settings stop at 0 and bytes at 255, rather than wrap round (an opacity of 256 would
    // make every note invisible).
    template <typename T>
    void Wiaz(TSpinEdit *c, TPole<T> p)
    {
        WiazLiczbe(c, {[p](const TKonfig &k) { return qint64(p.Czytaj(k)); },
                       [p](TKonfig &k, qint64 v) { p.Zapisz(k, WZakresie<T>(v)); }});
    }
    template <typename T>
    static T WZakresie(qint64 v)
    {
        return T(std::clamp<qint64>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    std::function<void()> FZmiana;
    std::vector<TPowiazanie> FLista;
};
