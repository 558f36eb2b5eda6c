// The stored entry made from a table row, and the lookups of rows by tag and by name.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "reader/exif/tag_tables.h"

namespace ivel {

TTagEntry MakeEntry(const TTagTableRow& row) { return TTagEntry(row, std::string(), std::string()); }

TTagEntry::TTagEntry(const TTagTableRow& row, std::string&& text, std::string&& raw)
    : Record(row.Record),
      Tag(row.Tag),
      Name(row.Name),
      Label(row.Label),
      DecodeList(row.DecodeList),
      Text(std::move(text)),
      RawBytes(std::move(raw)),
      FormatPattern(row.FormatPattern),
      Decoder(row.Decoder) {}

const TTagTableRow* FindRowByName(std::span<const TTagTableRow> rows, std::string_view name) {
    for (const TTagTableRow& row : rows) {
        if (SameNameIgnoringCase(row.Name, name)) return &row;
    }
    return nullptr;
}

namespace {

// The rows FindTableRow finds through indexes: the tag rows of the TIFF/EXIF table (its
// "Unknown" row is not searched) and the GPS table.
constexpr std::span<const TTagTableRow> kIndexedTiffRows(kTiffTagTableRows.data(), kTiffTagRows);
constexpr std::span<const TTagTableRow> kIndexedGpsRows(kGpsTagTableRows.data(), kGpsTagRows);

const TTagTableRow* FindTiffTagRow(uint16_t tagNo) {
    const uint16_t row = kTiffRowOfTag[tagNo];
    return row == kNoTiffRow ? nullptr : &kIndexedTiffRows[row];
}

// The GPS table's row numbers are its tag numbers.
const TTagTableRow* FindGpsTagRow(uint16_t tagNo) {
    if (tagNo < kIndexedGpsRows.size() && kIndexedGpsRows[tagNo].Tag == tagNo) return &kIndexedGpsRows[tagNo];
    return FindRow(kIndexedGpsRows, tagNo);
}

bool SameRows(std::span<const TTagTableRow> a, std::span<const TTagTableRow> b) {
    return a.data() == b.data() && a.size() == b.size();
}

}  // namespace

std::span<const TTagTableRow> TableOf(TDirectoryKind kind) {
    switch (kind) {
        case TDirectoryKind::Image:
        case TDirectoryKind::Thumbnail: return kIndexedTiffRows;  // the "Unknown" row is not searched
        case TDirectoryKind::Gps: return kIndexedGpsRows;
    }
    return {};
}

const TTagTableRow* FindTableRow(std::span<const TTagTableRow> table, uint16_t tagNo) {
    // The two tables of the TIFF directories are known by their rows and found through their
    // indexes; a maker table, of a few dozen rows, is searched.
    if (SameRows(table, kIndexedTiffRows)) return FindTiffTagRow(tagNo);
    if (SameRows(table, kIndexedGpsRows)) return FindGpsTagRow(tagNo);
    return FindRow(table, tagNo);
}

const TTagTableRow* FindTiffRow(std::string_view name) {
    return FindRowByName(TiffTagTable().first(kTiffTagRows), name);
}

}  // namespace ivel
