#include "TEkran.h"

#include "TForm.h"

namespace {
QList<TForm *> &lista()
{
    static QList<TForm *> forms;
    return forms;
}
} // namespace

const QList<TForm *> &TEkran::Forms()
{
    return lista();
}

int TEkran::FormCount()
{
    return int(lista().size());
}

TForm *TEkran::Form(int i)
{
    return (i >= 0 && i < lista().size()) ? lista().at(i) : nullptr;
}

QList<TForm *> TEkran::Formy(const QMetaObject &klasa, bool zZwalnianymi)
{
    QList<TForm *> wynik;
    for (TForm *f : lista())
        if (f->metaObject()->inherits(&klasa) && (zZwalnianymi || !f->Zwalniany()))
            wynik.append(f);
    return wynik;
}

void TEkran::Dodaj(TForm *f)
{
    lista().append(f);
}

void TEkran::Usun(TForm *f)
{
    lista().removeOne(f);
}
