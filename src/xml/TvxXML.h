#pragma once

#include "TvxXMLNode.h"
#include "ut_pliki.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The raw bytes of a file or stream as handed to the reader.
using TvxXMLBuf = QByteArray;

// One XML document: an unnamed main node whose children are the top-level nodes, the
// encoding of its file and the layout flags of the writer and the reader.
// SaveToFile and SaveToStream raise EBladPliku when the bytes cannot be written;
// LoadFromFile raises it for a file that exists but cannot be read (no regular file, no
// permission); everything else is a result.
class TvxXML final
{
public:
    TvxXML();
    virtual ~TvxXML();
    TvxXML(const TvxXML &) = delete;
    TvxXML &operator=(const TvxXML &) = delete;

    TvxXMLNode &MainNode() { return *FXML; }
    const TvxXMLNode &MainNode() const { return *FXML; }

    void Clear() { FXML->Clear(); }
    TvxXMLNode *Add(std::unique_ptr<TvxXMLNode> node) { return FXML->Add(std::move(node)); }
    void Delete(qint32 index) { FXML->Delete(index); }
    void DeleteByName(const QString &NodeName) { FXML->DeleteByName(NodeName); }
    TvxXMLNode *Append(const QString &NodeName, TNodeType NodeType = nNormal)
    {
        return FXML->Append(NodeName, NodeType);
    }
    qint32 FindIndex(QStringView NodeName) const { return FXML->FindIndex(NodeName); }
    qint32 Count() const { return FXML->Count(); }
    TvxXMLNode *NodeByName(const QString &NodeName, bool CreateIfNotExists = false,
                           TNodeType NewNodeType = nNormal)
    {
        return FXML->NodeByName(NodeName, CreateIfNotExists, NewNodeType);
    }
    const TvxXMLNode *NodeByName(const QString &NodeName) const { return FXML->NodeByName(NodeName); }
    TvxXMLNode *NodeByIndex(qint32 index) { return FXML->NodeByIndex(index); }
    const TvxXMLNode *NodeByIndex(qint32 index) const { return FXML->NodeByIndex(index); }
    TvxXMLNode *NodeByAttr(const QString &NodeName, const QStringList &AttrNames,
                           const QStringList &AttrValues, bool CreateIfNotExists = false)
    {
        return FXML->NodeByAttr(NodeName, AttrNames, AttrValues, CreateIfNotExists);
    }

    // True: UTF-16 little-endian with byte-order mark; false: the ANSI code page.
    bool Unicode() const { return FUnicode; }
    void SetUnicode(bool v) { FUnicode = v; }
    const QString &IndentStr() const { return FIndentStr; }
    void SetIndentStr(const QString &v) { FIndentStr = v; }
    const QString &NewLineStr() const { return FNewLineStr; }
    void SetNewLineStr(const QString &v) { FNewLineStr = v; }
    bool SaveEmptyNode() const { return FSaveEmptyNode; }
    void SetSaveEmptyNode(bool v) { FSaveEmptyNode = v; }
    bool SaveEmptyAttr() const { return FSaveEmptyAttr; }
    void SetSaveEmptyAttr(bool v) { FSaveEmptyAttr = v; }
    bool UseShortNode() const { return FUseShortNode; }
    void SetUseShortNode(bool v) { FUseShortNode = v; }
    bool TrimData() const { return FTrimData; }
    void SetTrimData(bool v) { FTrimData = v; }
    bool AllowNoEndTag() const { return FAllowNoEndTag; }
    void SetAllowNoEndTag(bool v) { FAllowNoEndTag = v; }

    // Replaces the file atomically: on an error the old file stays whole. Given an expected
    // state, a file found in another one is left as it is (an error too); Zapisany, when
    // given, gets what the save saw of the file, also when it throws.
    void SaveToFile(const QString &FileName, const TStanPliku *Oczekiwany = nullptr,
                    TZapisanyPlik *Zapisany = nullptr) const;
    // Writes at the device's current position; the device stays open.
    void SaveToStream(QIODevice &AStream) const;
    // The bytes SaveToStream would write.
    QByteArray SaveToBuf() const;

    // False, document untouched, when the file does not exist or is larger than any
    // document (NajwiekszyPlik); otherwise as LoadFromBuf. Stan, when given, gets the state
    // of the file as it was read.
    bool LoadFromFile(const QString &FileName, std::optional<TStanPliku> *Stan = nullptr);
    // False, document untouched, when nothing is left to read.
    bool LoadFromStream(QIODevice &AStream);
    // Parses the bytes, replacing the tree; false when the parse failed, in which case the
    // tree keeps everything read up to the fault.
    bool LoadFromBuf(const TvxXMLBuf &Buf);

private:
    std::unique_ptr<TvxXMLNode> FXML;
    bool FUnicode = true;
    QString FIndentStr;
    QString FNewLineStr;
    bool FSaveEmptyNode = false;
    bool FSaveEmptyAttr = false;
    bool FUseShortNode = true;
    bool FTrimData = true;
    bool FAllowNoEndTag = false;
};
