#pragma once

#include <QList>

class TForm;
struct QMetaObject;

// The screen object's list of forms: every live TForm in creation order. A form leaves it
// when it is destroyed, not when it closes.
class TEkran final
{
public:
    static const QList<TForm *> &Forms();
    static int FormCount();
    static TForm *Form(int i);
    // The forms of class T (or derived) in the list's order; without those closing (being
    // freed) unless zZwalnianymi.
    template <class T>
    static QList<T *> Formy(bool zZwalnianymi = true)
    {
        QList<T *> wynik;
        for (TForm *f : Formy(T::staticMetaObject, zZwalnianymi))
            wynik.append(static_cast<T *>(f));
        return wynik;
    }
    static QList<TForm *> Formy(const QMetaObject &klasa, bool zZwalnianymi);

private:
    friend class TForm;
    static void Dodaj(TForm *f);
    static void Usun(TForm *f);
};
