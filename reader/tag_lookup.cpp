// Display names from key names, and the lookups of the TIFF/EXIF and GPS tables.
#include <algorithm>

#include "reader/tag_tables.h"

namespace ivel {

namespace {

bool IsCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

// ASCII-only lower-casing: table names are ASCII, and bytes above 127 of a file's text
// must compare as they are, whatever the locale.
std::string AsciiLower(const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered) {
        if (IsCapital(c))
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

}  // namespace

std::vector<TTagEntry> ToTagEntries(std::span<const TTagTableRow> rows)
{
    std::vector<TTagEntry> entries;
    entries.reserve(rows.size());
    for (const TTagTableRow& row : rows) {
        TTagEntry entry;
        entry.Tag = row.Tag;
        entry.Name = row.Name;
        entry.Label = row.Label;
        entry.DecodeList = row.DecodeList;
        entry.FormatPattern = row.FormatPattern;
        entry.Decoder = row.Decoder;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void FillEmptyLabels(std::vector<TTagEntry>& table)
{
    for (TTagEntry& entry : table) {
        if (entry.Label.empty())
            entry.Label = SpaceCamelCase(entry.Name);
    }
}

std::string SpaceCamelCase(const std::string& name)
{
    if (name.empty())
        return {};
    std::string label(1, name[0]);
    bool previousWasCapital = true;
    for (size_t i = 1; i < name.size(); ++i) {
        const char c = name[i];
        if (IsCapital(c)) {
            if (!previousWasCapital)
                label += ' ';
            previousWasCapital = true;
        } else {
            previousWasCapital = false;
        }
        label += c;
    }
    return label;
}

void PrepareLabels()
{
    // The tables fill their labels when first built; touching both is all it takes.
    TiffTagTable();
    GpsTagTable();
}

TTagEntry FindTagRow(uint16_t tagNo, TDirectoryKind kind)
{
    const std::vector<TTagEntry>& tiff = TiffTagTable();
    const TTagEntry& unknown = tiff[kTiffTagRows];
    if (kind == TDirectoryKind::Image || kind == TDirectoryKind::Thumbnail) {
        const auto end = tiff.begin() + kTiffTagRows;
        const auto found = std::find_if(tiff.begin(), end,
                                        [tagNo](const TTagEntry& row) { return row.Tag == tagNo; });
        return found != end ? *found : unknown;
    }
    if (kind == TDirectoryKind::Gps) {
        const std::vector<TTagEntry>& gps = GpsTagTable();
        const auto found = std::find_if(gps.begin(), gps.end(),
                                        [tagNo](const TTagEntry& row) { return row.Tag == tagNo; });
        return found != gps.end() ? *found : unknown;
    }
    return unknown;
}

int FindTiffRow(const std::string& name)
{
    const std::string wanted = AsciiLower(name);
    const std::vector<TTagEntry>& tiff = TiffTagTable();
    for (int i = 0; i < kTiffTagRows; ++i) {
        if (AsciiLower(tiff[static_cast<size_t>(i)].Name) == wanted)
            return i;
    }
    return -1;
}

}  // namespace ivel
