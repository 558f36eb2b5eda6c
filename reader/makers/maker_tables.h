#pragma once
// The maker-note tag tables: constant rows of the one table-row type, searched first to last.
#include <cstddef>
#include <span>

#include "reader/tag_table_row.h"

namespace ivel {

inline constexpr std::size_t kNikonTagTable1Rows = 11;
inline constexpr std::size_t kNikonTagTable2Rows = 46;
inline constexpr std::size_t kOlympusTagTableRows = 33;
inline constexpr std::size_t kCasioTagTable1Rows = 26;
inline constexpr std::size_t kCasioTagTable2Rows = 45;
inline constexpr std::size_t kFujifilmTagTableRows = 31;
inline constexpr std::size_t kCanonTagTableRows = 23;
inline constexpr std::size_t kSeikoTagTableRows = 12;
inline constexpr std::size_t kSanyoTagTableRows = 6;
inline constexpr std::size_t kMinoltaTagTableRows = 2;
inline constexpr std::size_t kSonyTagTableRows = 29;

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
std::span<const TTagTableRow> SonyTagTable();

}  // namespace ivel
