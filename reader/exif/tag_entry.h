#pragma once
// The tag entry the walks store and the viewer reads; tables hold TTagTableRow rows (tag_table_row.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bytes/byte_reader.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

struct TTagEntry;

// A value as the walk read it, for a tag's decoder: its field type, its count, its bytes as the
// file holds them and their byte order, and the text it shows without a decoder (its decode
// list and format pattern applied), made once by the walk.
struct TTagValue {
    TFieldType Type = {};
    int64_t Count = 0;  // as the entry gives it (a damaged one may give fewer bytes)
    std::string_view Bytes;
    ByteOrder Order = ByteOrder::LittleEndian;
    std::string_view Rendered;
    // The entries the walk kept before this one, and the camera's model: a few makers encode one
    // value with others (Nikon's lens data is enciphered with the body's serial number and
    // shutter count). Null and empty where a value stands alone.
    const std::vector<TTagEntry>* Earlier = nullptr;
    std::string_view CameraModel;
};

// The text a value shows without a decoder: what a decoder shows for a value of a kind it
// cannot read, and what the few decoders of text values start from.
inline std::string DefaultText(const TTagValue& value) { return std::string(value.Rendered); }

// An entry a decoder adds besides the value's own text (a Canon settings array's settings),
// which the walk keeps after it. The name is a text of static storage (a decoder table's).
struct TAddedEntry {
    std::string_view Name;
    std::string Value;
    TFieldType Type = {};
};
using TAddedEntries = std::vector<TAddedEntry>;

// A tag's special decoder: takes the value and returns the text to display, adding to `added`
// the entries it makes of its own.
using TagDecoder = std::string (*)(const TTagValue& value, TAddedEntries& added);

struct TTagTableRow;

// Name, Label, DecodeList and FormatPattern are the texts of the table row the entry was made
// from (or other texts of static storage): they are viewed, never copied, so that storing an
// entry costs no more than its value. Text and RawBytes are the entry's own.
struct TTagEntry {
    TTagEntry() = default;
    // An entry of a table row (its tag, table texts and decoder) that takes over its text and
    // raw bytes. Every member is set once: clearing a new entry first, then filling it in,
    // took more time than all the rest of keeping it.
    TTagEntry(const TTagTableRow& row, std::string&& text, std::string&& raw);

    uint32_t Group = 0;         // 0: image/EXIF/GPS/interop/thumbnail and derived; 1: maker note
    TFieldType ValueType = {};  // TIFF field type 1..12
    uint16_t Record = 0;        // IPTC record number (IPTC table only)
    uint16_t Tag = 0;
    std::string_view Name;
    std::string_view Label;
    std::string_view DecodeList;
    std::string Text;
    std::string RawBytes;
    int32_t ValuePos = 0;
    std::string_view FormatPattern;
    int32_t RawSize = 0;
    TagDecoder Decoder = nullptr;
};

// What one stored entry is charged against the stores' budget besides its table texts: the
// size an entry had when the budget was set, kept so that the budget ends where it always did.
inline constexpr int64_t kStoredEntryCharge = 232;

// The entry as a line of a list: its label, " = ", its text.
std::string TagLineOf(const TTagEntry& entry);
// The same line, appended to out.
void AppendTagLine(std::string& out, const TTagEntry& entry);

// Bytes per value unit of TIFF field types 0..12; any other type has 0.
int BytesPerFormat(TFieldType type);

}  // namespace ivel
