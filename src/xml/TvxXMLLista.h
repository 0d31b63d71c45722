#pragma once

#include "TvxXMLTekst.h"

#include <QStringView>

#include <memory>
#include <vector>

// The owning lists of the model, of attributes and of child nodes, share these rules:
// out-of-range indexes give null or do nothing, names match ignoring case, first match wins.
template <typename T>
class TvxXMLLista final
{
public:
    using Lista = std::vector<std::unique_ptr<T>>;

    static T *Element(const Lista &lista, qint32 index)
    {
        return index >= 0 && index < qint32(lista.size()) ? lista[size_t(index)].get() : nullptr;
    }
    static qint32 Indeks(const Lista &lista, QStringView nazwa)
    {
        for (qint32 i = 0; i < qint32(lista.size()); ++i)
            if (TvxXMLTekst::RowneNazwy(lista[size_t(i)]->Name(), nazwa))
                return i;
        return -1;
    }
    static void Usun(Lista &lista, qint32 index)
    {
        if (index >= 0 && index < qint32(lista.size()))
            lista.erase(lista.begin() + index);
    }
};
