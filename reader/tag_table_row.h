#pragma once
// The one row type of every tag table, its lookups, and the stored entry made from a row.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "reader/tag_entry.h"

namespace ivel {

// A compiled table row, written to read like the documented tables. An empty Label stands
// for the label derived from the Name (SpaceCamelCase); Record is used by the IPTC table only.
struct TTagTableRow {
    uint16_t Tag = 0;
    const char* Name = "";
    const char* Label = "";
    const char* DecodeList = "";
    const char* FormatPattern = "";
    TagDecoder Decoder = nullptr;
    uint16_t Record = 0;
};

// The first row of `rows` with this tag (and record); null when there is none.
constexpr const TTagTableRow* FindRow(std::span<const TTagTableRow> rows, uint16_t tag, uint16_t record = 0) {
    for (const TTagTableRow& row : rows) {
        if (row.Tag == tag && row.Record == record) return &row;
    }
    return nullptr;
}

// The first row of `rows` whose Name equals `name`, ASCII letters compared ignoring case;
// null when there is none.
const TTagTableRow* FindRowByName(std::span<const TTagTableRow> rows, std::string_view name);

// The row's label: its own, or the one derived from its Name when it has none.
std::string LabelOf(const TTagTableRow& row);

// A stored entry with the row's texts, decoder, tag and record; the value members start empty.
TTagEntry MakeEntry(const TTagTableRow& row);

// A blank before each capital that follows a non-capital: "ExifVersion" becomes "Exif Version".
std::string SpaceCamelCase(std::string_view name);

}  // namespace ivel
