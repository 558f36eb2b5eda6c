#pragma once
// The TIFF/EXIF and GPS tag tables and the lookups by number and by name.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reader/tag_entry.h"
#include "reader/tiff_types.h"

namespace ivel {

inline constexpr int kTiffTagRows = 250;  // followed by the final "Unknown" row
inline constexpr int kGpsTagRows = 31;

// A compiled table row, written to read like the documented tables; the run-time members
// of TTagEntry start empty.
struct TTagTableRow {
    uint16_t Tag = 0;
    const char* Name = "";
    const char* Label = "";
    const char* DecodeList = "";
    const char* FormatPattern = "";
    TagDecoder Decoder = nullptr;
};

std::vector<TTagEntry> ToTagEntries(std::span<const TTagTableRow> rows);
// Sets every empty Label to SpaceCamelCase(Name).
void FillEmptyLabels(std::vector<TTagEntry>& table);

// 251 rows (250 tags, then "Unknown" with Tag 0); labels prepared on first use.
const std::vector<TTagEntry>& TiffTagTable();
// 31 rows; labels prepared on first use.
const std::vector<TTagEntry>& GpsTagTable();

// Fills every empty Label of both tables from its Name, once per run.
void PrepareLabels();
std::string SpaceCamelCase(const std::string& name);

// Image and thumbnail directories: TIFF/EXIF table; GPS directory: GPS table; otherwise "Unknown".
TTagEntry FindTagRow(uint16_t tagNo, TDirectoryKind kind);
// Index among the first 250 rows of the TIFF/EXIF table, names compared ignoring case; -1 when none.
int FindTiffRow(const std::string& name);

}  // namespace ivel
