#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

// The predefined keys of a version block's string table, in this order.
enum TVerInfoType {
    viCompanyName,
    viFileDescription,
    viFileVersion,
    viInternalName,
    viLegalCopyright,
    viLegalTrademarks,
    viOriginalFilename,
    viProductName,
    viProductVersion,
    viComments
};

struct TVerInfoVer {
    quint16 wMajor = 0;
    quint16 wMinor = 0;
    quint16 wRelease = 0;
    quint16 wBuild = 0;
};

class EVerInfoError : public std::runtime_error
{
public:
    explicit EVerInfoError(const QString &komunikat) : std::runtime_error(komunikat.toStdString()) {}
};
class ENoVerInfoError final : public std::runtime_error
{
public:
    explicit ENoVerInfoError(const QString &komunikat) : std::runtime_error(komunikat.toStdString()) {}
};
class eNoFixeVerInfo final : public std::runtime_error
{
public:
    explicit eNoFixeVerInfo(const QString &komunikat) : std::runtime_error(komunikat.toStdString()) {}
};

// The version information of one executable file: the fixed numbers, the flags, the
// target system and the strings of the first translation. The constructor throws the
// three errors above when the file has no usable block; nothing after it throws.
class TVerInfoRes final
{
public:
    explicit TVerInfoRes(const QString &AFileName);
    // A block already read, with the name of the file it came from.
    TVerInfoRes(const QString &AFileName, const QByteArray &blok);

    QString FileVersion() const;
    QString ProductVersion() const;
    const QStringList &FileFlags() const { return FFileFlags; }
    QString FileOS() const;
    TVerInfoVer VerInfoVer() const { return FVerInfoVer; }
    QString GetPreDefKeyString(TVerInfoType AVerKind) const;
    // Empty when the string table has no such key.
    QString GetUserDefKeyString(const QString &AKey) const;

private:
    // The fixed file information as its thirteen 32-bit fields.
    enum TPoleStalych { pSygnatura, pWersjaStruktury, pFileMS, pFileLS, pProductMS, pProductLS,
                        pFlagsMask, pFlags, pOS, pType, pSubtype, pDateMS, pDateLS, pIle };

    QString Wersja(quint32 ms, quint32 ls) const;

    qint32 Size = 0;
    QByteArray RezBuffer;
    quint32 TransTable = 0;
    std::array<quint32, pIle> FixedFileInfoBuf{};
    QStringList FFileFlags;
    QString FFileName;
    TVerInfoVer FVerInfoVer;
};

struct TUT_WersjaPlikuVer {
    quint16 Major = 0;
    quint16 Minor = 0;
    quint16 Release = 0;
    quint16 Build = 0;
};

struct TUT_WersjaPliku {
    QString Znaczniki;
    QString FileVersion;
    QString OS;
    QString CompanyName;
    QString FileDescription;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    TUT_WersjaPlikuVer Ver;
};

// False, with the record untouched, when the file does not exist; false with the record
// cleared (or filled as far as it got) when its version cannot be read.
bool CzytajWersjePliku(const QString &APlik, TUT_WersjaPliku &AWersja);
// The four-part file version of the program's own executable ("v1.2.3.4" with the
// prefix), or empty when it cannot be read.
QString WersjaProgramu(bool APrefiks, const QString &APlik = QCoreApplication::applicationFilePath());
