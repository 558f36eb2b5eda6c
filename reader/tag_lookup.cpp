// Display names from key names, the stored entry made from a table row, and the lookups.
#include "reader/tag_tables.h"

namespace ivel {

namespace {

constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// ASCII-only: table names are ASCII, and bytes above 127 of a file's text must compare as
// they are, whatever the locale.
constexpr char AsciiLower(char c) { return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// Where SpaceCamelCase puts a blank: before a capital whose previous character is not one.
constexpr bool BlankBefore(std::string_view name, size_t i) {
    return i > 0 && IsCapital(name[i]) && !IsCapital(name[i - 1]);
}

}  // namespace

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
    return *row.Label != '\0' ? std::string(row.Label) : SpaceCamelCase(row.Name);
}

TTagEntry MakeEntry(const TTagTableRow& row) {
    TTagEntry entry;
    entry.Record = row.Record;
    entry.Tag = row.Tag;
    entry.Name = row.Name;
    entry.Label = LabelOf(row);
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

TTagEntry FindTagRow(uint16_t tagNo, TDirectoryKind kind) {
    const std::span<const TTagTableRow> tiff = TiffTagTable();
    const TTagTableRow* row = nullptr;
    if (kind == TDirectoryKind::Image || kind == TDirectoryKind::Thumbnail)
        row = FindRow(tiff.first(kTiffTagRows), tagNo);  // the "Unknown" row itself is not searched
    else if (kind == TDirectoryKind::Gps)
        row = FindRow(GpsTagTable(), tagNo);
    return MakeEntry(row != nullptr ? *row : tiff[kTiffTagRows]);
}

const TTagTableRow* FindTiffRow(std::string_view name) {
    return FindRowByName(TiffTagTable().first(kTiffTagRows), name);
}

}  // namespace ivel
