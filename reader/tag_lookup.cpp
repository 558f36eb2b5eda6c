// Display names from key names, the stored entry made from a table row, and the lookups.
#include <algorithm>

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

TTagEntry MakeEntry(const TTagTableRow& row) {
    TTagEntry entry;
    entry.Record = row.Record;
    entry.Tag = row.Tag;
    entry.Name = row.Name;
    entry.Label = row.Label;
    entry.DecodeList = row.DecodeList;
    entry.FormatPattern = row.FormatPattern;
    entry.Decoder = row.Decoder;
    return entry;
}

const TTagTableRow* FindRowByName(std::span<const TTagTableRow> rows, std::string_view name) {
    for (const TTagTableRow& row : rows) {
        if (SameNameIgnoringCase(row.Name, name)) return &row;
    }
    return nullptr;
}

namespace {

// The TIFF/EXIF rows are in ascending order of their (distinct) tags and the GPS rows are
// numbered by their tags, so a lookup need not search them from the first row: it finds the
// row the search from the first row would find.
const TTagTableRow* FindTiffTagRow(uint16_t tagNo) {
    const std::span<const TTagTableRow> rows = TiffTagTable().first(kTiffTagRows);
    const auto at = std::lower_bound(rows.begin(), rows.end(), tagNo,
                                     [](const TTagTableRow& row, uint16_t tag) { return row.Tag < tag; });
    return at != rows.end() && at->Tag == tagNo ? &*at : nullptr;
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
