#pragma once

#include <QList>

class TForm;

// The screen object's list of forms: every live TForm in creation order. A form leaves it
// when it is destroyed, not when it closes.
class TEkran final
{
public:
    static const QList<TForm *> &Forms();
    static int FormCount();
    static TForm *Form(int i);

private:
    friend class TForm;
    static void Dodaj(TForm *f);
    static void Usun(TForm *f);
};
