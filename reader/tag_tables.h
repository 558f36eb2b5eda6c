#pragma once
// The TIFF/EXIF and GPS tag tables and the lookups by number and by name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "reader/tag_entry.h"
#include "reader/tag_table_row.h"
#include "reader/tiff_types.h"

namespace ivel {

inline constexpr std::size_t kTiffTagRows = 252;  // followed by the final "Unknown" row
inline constexpr std::size_t kGpsTagRows = 31;

// The rows of the two tables, constant data there before any code runs (TiffTagTable and
// GpsTagTable view them).
extern const std::array<TTagTableRow, kTiffTagRows + 1> kTiffTagTableRows;
extern const std::array<TTagTableRow, kGpsTagRows> kGpsTagTableRows;
// For each tag number, the number of its row among the 250 tag rows of the TIFF/EXIF table;
// kNoTiffRow for a tag the table does not know. Every directory entry is looked up here.
inline constexpr uint8_t kNoTiffRow = 0xFF;
extern const std::array<uint8_t, 0x10000> kTiffRowOfTag;

// 251 rows: 250 tags, then "Unknown" with Tag 0.
std::span<const TTagTableRow> TiffTagTable();
// 31 rows.
std::span<const TTagTableRow> GpsTagTable();

// The rows a TIFF directory's entries are named by: the 250 tag rows of the TIFF/EXIF table for
// image and thumbnail directories, the GPS table for the GPS directory; none for another kind.
std::span<const TTagTableRow> TableOf(TDirectoryKind kind);
// The row an entry is named by: the first row of the table with the tag; null when there is
// none (the entry is then shown as "Unknown" and not kept). Every directory walk, the
// maker-note walk included, looks its entries up here.
const TTagTableRow* FindTableRow(std::span<const TTagTableRow> table, uint16_t tagNo);
// The first of the 250 tag rows of the TIFF/EXIF table with this name, ignoring case; null when none.
const TTagTableRow* FindTiffRow(std::string_view name);

}  // namespace ivel
