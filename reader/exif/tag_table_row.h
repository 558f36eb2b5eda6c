#pragma once
// The one row type of every tag table, its lookups, and the stored entry made from a row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"
#include "reader/text/ascii.h"

namespace ivel {

// A compiled table row, written to read like the documented tables. An empty Label stands
// for the label derived from the Name (WithDerivedLabels); Record is used by the IPTC table only.
struct TTagTableRow {
    uint16_t Tag = 0;
    std::string_view Name{};
    std::string_view Label{};
    std::string_view DecodeList{};
    std::string_view FormatPattern{};
    TagDecoder Decoder = nullptr;
    uint16_t Record = 0;
};

// Where a label derived from a Name has a blank: before a capital whose previous character is
// not one ("ExifVersion" gives "Exif Version", "ISOSpeedRatings" "ISOSpeed Ratings").
constexpr bool BlankBefore(std::string_view name, size_t i) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    return i > 0 && capital(name[i]) && !capital(name[i - 1]);
}

// Bytes the derived labels of `rows` take, each with its terminating zero.
constexpr size_t DerivedLabelBytes(std::span<const TTagTableRow> rows) {
    size_t bytes = 0;
    for (const TTagTableRow& row : rows) {
        if (!row.Label.empty()) continue;
        const std::string_view name = row.Name;
        for (size_t i = 0; i < name.size(); ++i) bytes += BlankBefore(name, i) ? 2 : 1;
        ++bytes;
    }
    return bytes;
}

// The labels derived from the Names of the rows without a label of their own, one after the
// other, each ending in a zero: made when the program is compiled, so that no entry ever
// builds its label again.
template <size_t Bytes>
constexpr std::array<char, Bytes> DerivedLabelText(std::span<const TTagTableRow> rows) {
    std::array<char, Bytes> text{};
    size_t at = 0;
    for (const TTagTableRow& row : rows) {
        if (!row.Label.empty()) continue;
        const std::string_view name = row.Name;
        for (size_t i = 0; i < name.size(); ++i) {
            if (BlankBefore(name, i)) text[at++] = ' ';
            text[at++] = name[i];
        }
        text[at++] = '\0';
    }
    return text;
}

// The rows as written, each row without a label of its own pointing at its derived label in
// `labels` (made by DerivedLabelText from the same rows).
template <size_t Rows, size_t Bytes>
constexpr std::array<TTagTableRow, Rows> WithDerivedLabels(const TTagTableRow (&rows)[Rows],
                                                           const std::array<char, Bytes>& labels) {
    std::array<TTagTableRow, Rows> labelled{};
    size_t at = 0;
    for (size_t r = 0; r < Rows; ++r) {
        labelled[r] = rows[r];
        if (!rows[r].Label.empty()) continue;
        size_t end = at;
        while (labels[end] != '\0') ++end;
        labelled[r].Label = std::string_view(labels.data() + at, end - at);
        at = end + 1;
    }
    return labelled;
}

// Whether the rows' keys (the member `key` of each) rise strictly from first to last, as they
// must in a table that is looked up by halving.
template <typename Row, typename Key>
constexpr bool KeysAscend(std::span<const Row> rows, Key Row::*key) {
    for (size_t i = 1; i < rows.size(); ++i)
        if (!(rows[i - 1].*key < rows[i].*key)) return false;
    return true;
}

// The first row of `rows` with this tag (and record); null when there is none.
constexpr const TTagTableRow* FindRow(std::span<const TTagTableRow> rows, uint16_t tag, uint16_t record = 0) {
    for (const TTagTableRow& row : rows) {
        if (row.Tag == tag && row.Record == record) return &row;
    }
    return nullptr;
}

// Whether two names are the same, ASCII letters compared ignoring case (bytes above 127 of a
// file's text compare as they are, whatever the locale). Inline: the lookups by name call it
// for entry after entry, and most names differ in length or are spelt alike.
inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return SameAsciiIgnoringCase(a, b); }

// The first row of `rows` whose Name equals `name`, ASCII letters compared ignoring case;
// null when there is none.
const TTagTableRow* FindRowByName(std::span<const TTagTableRow> rows, std::string_view name);

// A stored entry viewing the row's texts, with its decoder, tag and record; the value members
// start empty. Every row of the reader's tables has its label (see WithDerivedLabels).
TTagEntry MakeEntry(const TTagTableRow& row);

}  // namespace ivel
