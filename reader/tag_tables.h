#pragma once
// The TIFF/EXIF and GPS tag tables and the lookups by number and by name.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "reader/tag_entry.h"
#include "reader/tag_table_row.h"
#include "reader/tiff_types.h"

namespace ivel {

inline constexpr std::size_t kTiffTagRows = 250;  // followed by the final "Unknown" row
inline constexpr std::size_t kGpsTagRows = 31;

// 251 rows: 250 tags, then "Unknown" with Tag 0.
std::span<const TTagTableRow> TiffTagTable();
// 31 rows.
std::span<const TTagTableRow> GpsTagTable();

// Image and thumbnail directories: TIFF/EXIF table; GPS directory: GPS table. A tag the table
// does not know, or a directory of another kind, gets the "Unknown" row.
TTagEntry FindTagRow(uint16_t tagNo, TDirectoryKind kind);
// The same row itself, for a caller that makes its entry only once it knows it keeps one.
const TTagTableRow& FindTagTableRow(uint16_t tagNo, TDirectoryKind kind);
// The first of the 250 tag rows of the TIFF/EXIF table with this name, ignoring case; null when none.
const TTagTableRow* FindTiffRow(std::string_view name);

}  // namespace ivel
