#include "TPrzyciskTytulu.h"

#include "ut_ikony.h"

#include <QCoreApplication>

namespace {
// What every note's button of a kind shares: its name, its hint's Polish source text and
// its picture's resource path, in the order of TRodzaj.
struct TOpis {
    const char *Nazwa;
    const char *Podpowiedz;
    const char *Ikona;
};
constexpr TOpis opisy[] = {
    {"sbStayOnTop_Wlacz", QT_TRANSLATE_NOOP("TNotatkaForm", "Zawsze na wierzchu"), ":/note/na-wierzchu-wlacz.svg"},
    {"sbStayOnTop_Wylacz", QT_TRANSLATE_NOOP("TNotatkaForm", "Wyłącz Zawsze na wierzchu"), ":/note/na-wierzchu-wylacz.svg"},
    {"sbZablokuj_Wylacz", QT_TRANSLATE_NOOP("TNotatkaForm", "Odblokuj wiszkę"), ":/note/odblokuj.svg"},
    {"sbZablokuj_Wlacz", QT_TRANSLATE_NOOP("TNotatkaForm", "Zablokuj wiszkę"), ":/note/zablokuj.svg"},
};
} // namespace

QString TPrzyciskTytulu::objectName() const
{
    return QString::fromLatin1(opisy[FRodzaj].Nazwa);
}

QString TPrzyciskTytulu::toolTip() const
{
    return QCoreApplication::translate("TNotatkaForm", opisy[FRodzaj].Podpowiedz);
}

QIcon TPrzyciskTytulu::icon() const
{
    return IkonaWspolna(QString::fromLatin1(opisy[FRodzaj].Ikona));
}
