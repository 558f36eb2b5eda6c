#pragma once
// The maker-note tag tables: constant rows of the one table-row type, searched first to last.
#include <cstddef>
#include <span>
#include <string>

#include "reader/exif/tag_table_row.h"

namespace ivel {

class TImageInfo;

inline constexpr std::size_t kNikonTagTable1Rows = 11;
inline constexpr std::size_t kNikonTagTable2Rows = 52;
inline constexpr std::size_t kOlympusTagTableRows = 33;
inline constexpr std::size_t kCasioTagTable1Rows = 26;
inline constexpr std::size_t kCasioTagTable2Rows = 45;
inline constexpr std::size_t kFujifilmTagTableRows = 31;
inline constexpr std::size_t kCanonTagTableRows = 23;
inline constexpr std::size_t kSeikoTagTableRows = 12;
inline constexpr std::size_t kSanyoTagTableRows = 26;
inline constexpr std::size_t kMinoltaTagTableRows = 20;
inline constexpr std::size_t kOlympusEquipmentTableRows = 25;
inline constexpr std::size_t kOlympusCameraSettingsTableRows = 61;
inline constexpr std::size_t kOlympusImageProcessingTableRows = 26;
inline constexpr std::size_t kOlympusFocusInfoTableRows = 18;
inline constexpr std::size_t kAppleTagTableRows = 33;
inline constexpr std::size_t kPanasonicTagTableRows = 55;
inline constexpr std::size_t kPentaxTagTableRows = 59;
inline constexpr std::size_t kRicohTagTableRows = 3;
inline constexpr std::size_t kSamsungTagTableRows = 27;
inline constexpr std::size_t kDjiTagTableRows = 10;
inline constexpr std::size_t kSigmaTagTableRows = 23;
inline constexpr std::size_t kLeicaM8TagTableRows = 8;
inline constexpr std::size_t kLeicaMTagTableRows = 2;
inline constexpr std::size_t kLeicaM10TagTableRows = 4;
inline constexpr std::size_t kLeicaCompactTagTableRows = 6;
inline constexpr std::size_t kKodakRecordFields = 7;
inline constexpr std::size_t kKodakInfoRecordFields = 25;
inline constexpr std::size_t kReconyxRecordFields = 60;
inline constexpr std::size_t kCasioQvciRecordFields = 5;
inline constexpr std::size_t kRicohTextFields = 4;
inline constexpr std::size_t kSonyTagTableRows = 29;
inline constexpr std::size_t kSonyEricssonTagTableRows = 3;
inline constexpr std::size_t kGeTagTableRows = 3;

std::span<const TTagTableRow> NikonTagTable1();
std::span<const TTagTableRow> NikonTagTable2();
std::span<const TTagTableRow> OlympusTagTable();
std::span<const TTagTableRow> CasioTagTable1();
std::span<const TTagTableRow> CasioTagTable2();
std::span<const TTagTableRow> FujifilmTagTable();
std::span<const TTagTableRow> CanonTagTable();
std::span<const TTagTableRow> SeikoTagTable();
std::span<const TTagTableRow> SanyoTagTable();
std::span<const TTagTableRow> MinoltaTagTable();
// The newer Olympus and OM System notes' sub-directories.
std::span<const TTagTableRow> OlympusEquipmentTable();
std::span<const TTagTableRow> OlympusCameraSettingsTable();
std::span<const TTagTableRow> OlympusImageProcessingTable();
std::span<const TTagTableRow> OlympusFocusInfoTable();
std::span<const TTagTableRow> AppleTagTable();
std::span<const TTagTableRow> PanasonicTagTable();
std::span<const TTagTableRow> PentaxTagTable();
std::span<const TTagTableRow> RicohTagTable();
std::span<const TTagTableRow> SamsungTagTable();
std::span<const TTagTableRow> DjiTagTable();
std::span<const TTagTableRow> SigmaTagTable();
// Leica's own cameras: the M8, the M from the M (Typ 240) on, the M10 on, the compact X, T and Q.
std::span<const TTagTableRow> LeicaM8TagTable();
std::span<const TTagTableRow> LeicaMTagTable();
std::span<const TTagTableRow> LeicaM10TagTable();
std::span<const TTagTableRow> LeicaCompactTagTable();
// Notes that are a record rather than a directory, read into the reader's maker entries.
void ReadKodakRecord(TImageInfo& reader, const std::string& note);
// The DC, DX and CX cameras' "KDK INFO" (big-endian) and other "KDK" (little-endian) records.
void ReadKodakInfoRecord(TImageInfo& reader, const std::string& note);
void ReadKodakLittleEndianInfoRecord(TImageInfo& reader, const std::string& note);
// Reconyx's trail cameras: the HyperFire's, the HyperFire 2's and the UltraFire's records.
void ReadReconyxHyperFireRecord(TImageInfo& reader, const std::string& note);
void ReadReconyxHyperFire2Record(TImageInfo& reader, const std::string& note);
void ReadReconyxUltraFireRecord(TImageInfo& reader, const std::string& note);
// Canon's camera information block (0x000D): the facts known for the body, as named entries.
void ReadCanonCameraInfo(TImageInfo& reader, std::string_view block);
void ReadRicohTextRecord(TImageInfo& reader, const std::string& note);
// The record of Casio's QV cameras, an APP1 segment of a JPEG that has no EXIF data: its bytes
// from "QVCI" on.
void ReadCasioQvciRecord(TImageInfo& reader, const std::string& record);
std::span<const TTagTableRow> SonyTagTable();
// Sony Ericsson's phones.
std::span<const TTagTableRow> SonyEricssonTagTable();
// General Imaging's GE cameras.
std::span<const TTagTableRow> GeTagTable();

}  // namespace ivel
