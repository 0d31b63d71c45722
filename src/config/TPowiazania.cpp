/*
 * Ties each settings control to one setting by storing two closures in a list: one copies the
 * setting into the control, the other copies it back. A user's change runs the callback given to
 * the constructor, and the owner can then gather every control's value with DoKonfig. The closures
 * hold bare pointers, so the controls must outlive any use of the list.
 */
#include "TPowiazania.h"

#include "TColorBox.h"
#include "TSpinEdit.h"
#include "VxCheckGroupBox.h"

#include <QCheckBox>
#include <QComboBox>

TPowiazania::TPowiazania(std::function<void()> zmiana)
    : FZmiana(std::move(zmiana))
{
}

void TPowiazania::Wiaz(TColorBox *c, TPole<TColor> p)
{
    c->OnChange = [z = FZmiana](TColorBox *) { z(); };
    FLista.push_back({[c, p](const TKonfig &k) { c->SetSelected(p.Czytaj(k)); },
                      [c, p](TKonfig &k) { p.Zapisz(k, c->Selected()); }});
}

void TPowiazania::Wiaz(QCheckBox *c, TPole<bool> p)
{
    // clicked, unlike toggled, is not emitted by setChecked, so filling the box from the settings
    // reports no change.
    QObject::connect(c, &QCheckBox::clicked, c, [z = FZmiana] { z(); });
    FLista.push_back({[c, p](const TKonfig &k) { c->setChecked(p.Czytaj(k)); },
                      [c, p](TKonfig &k) { p.Zapisz(k, c->isChecked()); }});
}

void TPowiazania::Wiaz(TVxCheckGroupBox *c, TPole<bool> p)
{
    c->OnCheckboxClick = [z = FZmiana](TVxCheckGroupBox *) { z(); };
    FLista.push_back({[c, p](const TKonfig &k) { c->SetChecked(p.Czytaj(k)); },
                      [c, p](TKonfig &k) { p.Zapisz(k, c->Checked()); }});
}

void TPowiazania::Wiaz(QComboBox *c, TPole<QString> p)
{
    QObject::connect(c, &QComboBox::activated, c, [z = FZmiana] { z(); });
    FLista.push_back({[c, p](const TKonfig &k) {
                          const QString v = p.Czytaj(k);
                          // An empty value gets no item of its own: where no item has empty data,
                          // findData gives -1 and nothing is selected.
                          if (!v.isEmpty() && c->findData(v) < 0)
                              c->addItem(v, v);
                          c->setCurrentIndex(c->findData(v));
                      },
                      [c, p](TKonfig &k) { p.Zapisz(k, c->currentData().toString()); }});
}

void TPowiazania::WiazLiczbe(TSpinEdit *c, TPole<qint64> p)
{
    c->OnChange = [z = FZmiana](TSpinEdit *) { z(); };
    FLista.push_back({[c, p](const TKonfig &k) { c->SetValue(WZakresie<int>(p.Czytaj(k))); },
                      [c, p](TKonfig &k) { p.Zapisz(k, c->Value()); }});
}

void TPowiazania::DoKontrolek(const TKonfig &k) const
{
    for (const TPowiazanie &p : FLista)
        p.DoKontrolki(k);
}

void TPowiazania::DoKonfig(TKonfig &k) const
{
    for (const TPowiazanie &p : FLista)
        p.DoKonfig(k);
}
