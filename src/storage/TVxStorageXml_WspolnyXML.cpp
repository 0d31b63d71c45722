#include "TVxStorageXml_WspolnyXML.h"

#include "vxXML.h"

TVxStorageXml_WspolnyXML GlobalnyWspolnyXML;

TVxStorageXml_WspolnyXML::TVxStorageXml_WspolnyXML() = default;
TVxStorageXml_WspolnyXML::~TVxStorageXml_WspolnyXML() = default;

void WspolnyXML_Pobierz(const QString &NazwaPliku)
{
    TVxStorageXml_WspolnyXML &w = GlobalnyWspolnyXML;
    if (w.FIleRef == 0) {
        w.FNazwaPliku = NazwaPliku;
        w.FXml = std::make_unique<TvxXML>();
        try {
            w.FXml->LoadFromFile(NazwaPliku);
        } catch (const EBladPliku &) {
            // No document, no reference: the next read tries the file again.
            w.FXml.reset();
            return;
        }
    }
    ++w.FIleRef;
}

void WspolnyXML_Zwolnij()
{
    TVxStorageXml_WspolnyXML &w = GlobalnyWspolnyXML;
    --w.FIleRef;
    if (w.FIleRef > 0 || !w.FXml)
        return;
    try {
        w.FXml->SaveToFile(w.FNazwaPliku);
    } catch (const EBladPliku &) {
        // A file that cannot be written is left as it is; the program goes on.
    }
    w.FXml.reset();
}

void WspolnyXML_Usun()
{
    GlobalnyWspolnyXML.FXml.reset();
    GlobalnyWspolnyXML.FIleRef = 0;
    GlobalnyWspolnyXML.FNazwaPliku.clear();
}
