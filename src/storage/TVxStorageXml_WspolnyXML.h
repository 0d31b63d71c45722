#pragma once

#include <QString>

#include <memory>

class TvxXML;

// The one document shared by the storages with WspolnyXML on: loaded at the first read,
// held while any of their forms is shown, saved when the last one has written.
struct TVxStorageXml_WspolnyXML {
    TVxStorageXml_WspolnyXML();
    ~TVxStorageXml_WspolnyXML();

    std::unique_ptr<TvxXML> FXml;
    qint32 FIleRef = 0; // reads not yet matched by a completed write
    QString FNazwaPliku;
};

extern TVxStorageXml_WspolnyXML GlobalnyWspolnyXML;

// Loads the file at the first reference. A file that exists but cannot be read gives no
// document and takes no reference, so nothing is read from it and it is never overwritten.
void WspolnyXML_Pobierz(const QString &NazwaPliku);
// Gives a reference back; the last one saves the document (errors ignored) and drops it.
void WspolnyXML_Zwolnij();
// At program end: drops a document still held, unsaved.
void WspolnyXML_Usun();
