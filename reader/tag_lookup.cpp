// Display names from key names, the stored entry made from a table row, and the lookups.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "reader/tag_tables.h"

namespace ivel {

std::string SpaceCamelCase(std::string_view name) {
    // Measured first, so that the label is allocated once, at its own size.
    size_t blanks = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (BlankBefore(name, i)) ++blanks;
    }
    std::string label;
    label.reserve(name.size() + blanks);
    for (size_t i = 0; i < name.size(); ++i) {
        if (BlankBefore(name, i)) label += ' ';
        label += name[i];
    }
    return label;
}

std::string LabelOf(const TTagTableRow& row) {
    return !row.Label.empty() ? std::string(row.Label) : SpaceCamelCase(row.Name);
}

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

// Every directory entry looks its tag up in the TIFF/EXIF table, so the table's rows are
// found through an index by tag number, made on first use. The tags of the 250 rows are
// distinct (they ascend), so the row the index gives is the one a search from the first row
// would find.
const TTagTableRow* FindTiffTagRow(uint16_t tagNo) {
    static constexpr uint8_t kNoRow = 0xFF;
    static_assert(kTiffTagRows < kNoRow, "a row number fits a byte");
    static const std::array<uint8_t, 0x10000> rowOfTag = [] {
        std::array<uint8_t, 0x10000> rows{};
        rows.fill(kNoRow);
        const std::span<const TTagTableRow> table = TiffTagTable().first(kTiffTagRows);
        for (size_t i = 0; i < table.size(); ++i) rows[table[i].Tag] = static_cast<uint8_t>(i);
        return rows;
    }();
    const uint8_t row = rowOfTag[tagNo];
    return row == kNoRow ? nullptr : &TiffTagTable()[row];
}

const TTagTableRow* FindGpsTagRow(uint16_t tagNo) {
    const std::span<const TTagTableRow> rows = GpsTagTable();
    if (tagNo < rows.size() && rows[tagNo].Tag == tagNo) return &rows[tagNo];
    return FindRow(rows, tagNo);
}

}  // namespace

const TTagTableRow& FindTagTableRow(uint16_t tagNo, TDirectoryKind kind) {
    const TTagTableRow* row = nullptr;
    if (kind == TDirectoryKind::Image || kind == TDirectoryKind::Thumbnail)
        row = FindTiffTagRow(tagNo);  // the "Unknown" row itself is not searched
    else if (kind == TDirectoryKind::Gps)
        row = FindGpsTagRow(tagNo);
    return row != nullptr ? *row : TiffTagTable()[kTiffTagRows];
}

TTagEntry FindTagRow(uint16_t tagNo, TDirectoryKind kind) { return MakeEntry(FindTagTableRow(tagNo, kind)); }

const TTagTableRow* FindTiffRow(std::string_view name) {
    return FindRowByName(TiffTagTable().first(kTiffTagRows), name);
}

}  // namespace ivel
