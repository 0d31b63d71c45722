/*
 * Turns a file's version block into numbers, flags and texts. TVerInfoRes checks and decodes the
 * fixed part once, in its constructor, and keeps the block, from which the strings are looked up
 * at each call. CzytajWersjePliku copies all of this into a plain record and turns the exceptions
 * into false; WersjaProgramu takes just the file version from that record.
 */
#include "VerInfo.h"

#include "TBlokWersji.h"
#include "ZasobWersji.h"

#include <QFileInfo>
#include <QtEndian>

namespace {
const QString cBrakWersji = QStringLiteral("Niedostępna informacja o wersji.");

// Indexed by TVerInfoType, so the order here must follow the enumeration exactly.
const char *const cKlucze[] = {"CompanyName",     "FileDescription", "FileVersion", "InternalName",
                               "LegalCopyright",  "LegalTrademarks", "OriginalFilename",
                               "ProductName",     "ProductVersion",  "Comments"};

// An empty result of Czytaj, whatever its cause, becomes ENoVerInfoError here, before the
// delegated constructor starts.
QByteArray blokZPliku(const QString &plik)
{
    const QByteArray blok = ZasobWersji::Czytaj(plik);
    if (blok.isEmpty())
        throw ENoVerInfoError(cBrakWersji);
    return blok;
}
} // namespace

TVerInfoRes::TVerInfoRes(const QString &AFileName)
    : TVerInfoRes(AFileName, blokZPliku(AFileName))
{
}

TVerInfoRes::TVerInfoRes(const QString &AFileName, const QByteArray &blok)
    : Size(qint32(blok.size())), RezBuffer(blok), FFileName(AFileName)
{
    if (Size <= 0)
        throw ENoVerInfoError(cBrakWersji);
    // The translation is needed first: its language and code page form the name of the string
    // table that later look-ups go through.
    const std::optional<QByteArray> tlumaczenie = ZasobWersji::Wartosc(RezBuffer, QStringLiteral("\\VarFileInfo\\Translation"));
    if (!tlumaczenie || tlumaczenie->size() < 4)
        throw EVerInfoError(QStringLiteral("Brak informacji o wersji językowej."));
    // The low half is the language and the high half the code page, as in 0x04E20415 for 0x0415
    // and 0x04E2. Further translations in the value are ignored.
    TransTable = qFromLittleEndian<quint32>(tlumaczenie->constData());
    const std::optional<QByteArray> stale = ZasobWersji::Wartosc(RezBuffer, QStringLiteral("\\"));
    // The path "\" names the root itself, whose value must hold all thirteen numbers, 52 bytes; a
    // longer value is accepted and its rest left unread.
    if (!stale || stale->size() < qsizetype(sizeof(quint32) * pIle))
        throw eNoFixeVerInfo(QStringLiteral("Brak informacji \"Fixed File Info\""));
    for (int i = 0; i < pIle; ++i)
        FixedFileInfoBuf[i] = qFromLittleEndian<quint32>(stale->constData() + i * 4);

    // A flag counts only when the mask declares it valid. With mask 0x3F and flags 0x03 both low
    // bits stay set, and the list becomes "Pre-release", "Wersja testowa": the order is the
    // table's, not that of the bits.
    const quint32 f = FixedFileInfoBuf[pFlags] & FixedFileInfoBuf[pFlagsMask];
    const std::pair<quint32, const char *> znaczniki[] = {
        {0x02, "Pre-release"}, {0x08, "Wersja prywatna"}, {0x20, "Wersja specjalna"}, {0x01, "Wersja testowa"}};
    for (const auto &[bit, opis] : znaczniki)
        if (f & bit)
            FFileFlags.append(QString::fromUtf8(opis));
    const quint32 ms = FixedFileInfoBuf[pFileMS];
    const quint32 ls = FixedFileInfoBuf[pFileLS];
    // Each 32-bit number carries two parts, the more significant in its high half: 0x00010002 and
    // 0x00030004 give 1, 2, 3, 4.
    FVerInfoVer = {quint16(ms >> 16), quint16(ms), quint16(ls >> 16), quint16(ls)};
}

QString TVerInfoRes::Wersja(quint32 ms, quint32 ls) const
{
    return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFF).arg(ls >> 16).arg(ls & 0xFFFF);
}

QString TVerInfoRes::FileVersion() const
{
    return Wersja(FixedFileInfoBuf[pFileMS], FixedFileInfoBuf[pFileLS]);
}

QString TVerInfoRes::ProductVersion() const
{
    return Wersja(FixedFileInfoBuf[pProductMS], FixedFileInfoBuf[pProductLS]);
}

QString TVerInfoRes::FileOS() const
{
    // The value is matched as a whole, not bit by bit, so each supported combination has a case of
    // its own. Others, including the 0 that TBlokWersji writes by default, give the unknown
    // platform's text.
    switch (FixedFileInfoBuf[pOS]) {
    case 0x00000001: return QStringLiteral("Przeznaczony dla 16-bitowych Windows");
    case 0x00000002: return QStringLiteral("Przeznaczony dla 16-bit Protected Mode");
    case 0x00000003: return QStringLiteral("Przeznaczony dla 32-bit Protected Mode");
    case 0x00000004: return QStringLiteral("Przeznaczony dla 32-bitowych Windows");
    case 0x00010000: return QStringLiteral("Przeznaczony dla MS-DOS");
    case 0x00010001: return QStringLiteral("Aplikacja DOSowa 16-bitowych Windows");
    case 0x00010004: return QStringLiteral("Aplikacja DOSowa Win32 API");
    case 0x00020000: return QStringLiteral("Przeznaczony dla 16-bitowego OS/2");
    case 0x00020002: return QStringLiteral("Przeznaczona dla 16-bit Protected Mode na 16-bitowym OS/2");
    case 0x00030000: return QStringLiteral("Przeznaczony dla 32-bitowego OS/2");
    case 0x00030003: return QStringLiteral("Przeznaczona dla 32-bit Protected Mode na 32-bitowym OS/2");
    case 0x00040000: return QStringLiteral("Przeznaczony dla Windows NT");
    case 0x00040004: return QStringLiteral("Przeznaczona dla Win32 API w Windows NT");
    default: return QStringLiteral("Nieznana platforma systemowa");
    }
}

QString TVerInfoRes::GetPreDefKeyString(TVerInfoType AVerKind) const
{
    return GetUserDefKeyString(QString::fromLatin1(cKlucze[AVerKind]));
}

QString TVerInfoRes::GetUserDefKeyString(const QString &AKey) const
{
    // The halves of TransTable are swapped back into language, then code page, so the name comes
    // from the same function that the builder uses. Wartosc cuts the path at the first null, so
    // the one added at the end does no harm. A backslash in the key would split it into two path
    // steps.
    const QString sciezka = QStringLiteral("\\StringFileInfo\\%1\\%2")
                                .arg(TBlokWersji::NazwaTablicy(quint16(TransTable), quint16(TransTable >> 16)), AKey)
                            + QChar(0);
    const std::optional<QByteArray> v = ZasobWersji::Wartosc(RezBuffer, sciezka);
    if (!v)
        return {};
    // The value's size is in bytes and a UTF-16 unit takes two, hence the division.
    const QString tekst = QString::fromUtf16(reinterpret_cast<const char16_t *>(v->constData()), v->size() / 2);
    // Only the text before the first null is kept, which also drops the terminator stored with the
    // value.
    return tekst.section(QChar(0), 0, 0);
}

bool CzytajWersjePliku(const QString &APlik, TUT_WersjaPliku &AWersja)
{
    // This check must come before the record is reset, because a missing file leaves the caller's
    // record as it was.
    if (!QFileInfo(APlik).isFile())
        return false;
    AWersja = TUT_WersjaPliku();
    try {
        const TVerInfoRes v(APlik);
        AWersja.Znaczniki = v.FileFlags().join(QStringLiteral(", "));
        AWersja.OS = v.FileOS();
        AWersja.FileVersion = v.FileVersion();
        AWersja.ProductVersion = v.ProductVersion();
        AWersja.CompanyName = v.GetPreDefKeyString(viCompanyName);
        AWersja.FileDescription = v.GetPreDefKeyString(viFileDescription);
        AWersja.InternalName = v.GetPreDefKeyString(viInternalName);
        AWersja.LegalCopyright = v.GetPreDefKeyString(viLegalCopyright);
        AWersja.LegalTrademarks = v.GetPreDefKeyString(viLegalTrademarks);
        AWersja.OriginalFilename = v.GetPreDefKeyString(viOriginalFilename);
        AWersja.ProductName = v.GetPreDefKeyString(viProductName);
        AWersja.Comments = v.GetPreDefKeyString(viComments);
        const TVerInfoVer ver = v.VerInfoVer();
        // These are the same four numbers that FileVersion shows as text, copied into the record's
        // own type.
        AWersja.Ver = {ver.wMajor, ver.wMinor, ver.wRelease, ver.wBuild};
    } catch (const std::exception &) {
        // The three error classes share no base but std::runtime_error, so catching std::exception
        // covers them all.
        return false;
    }
    return true;
}

QString WersjaProgramu(bool APrefiks, const QString &APlik)
{
    TUT_WersjaPliku w;
    if (!CzytajWersjePliku(APlik, w))
        return {};
    // The version comes from the fixed numbers, not from the "FileVersion" string. An unreadable
    // one returned empty above, so the prefix never stands alone.
    return APrefiks ? QStringLiteral("v%1").arg(w.FileVersion) : w.FileVersion;
}
