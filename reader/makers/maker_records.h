#pragma once
// Maker notes that are a record rather than a directory: of fixed fields, each with its place
// in the note, its field type and count, and the row that names and decodes it; or of text
// fields, each a two-letter code and its value up to a semicolon ("Rv0207;Rg76;").
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "reader/exif/tag_table_row.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

class TImageInfo;

struct TRecordField {
    uint16_t Offset;  // the field's first byte in the note
    TFieldType Type;
    uint16_t Count;
    TTagTableRow Row;  // Name, Label, DecodeList, FormatPattern and Decoder of the field
};

// Each field that lies wholly inside the note, rendered in the reader's byte order as a
// directory entry's value would be, added to the reader as a named maker entry; a field the
// note is too short for is left out. A named entry's name is its label, which is looked up by
// name like any other: labels are best kept apart from the EXIF tags' names.
void ReadBinaryRecord(TImageInfo& reader, const std::string& note, std::span<const TRecordField> fields);
// The same for a record of a byte order of its own, whatever the EXIF data's.
void ReadBinaryRecordInOrder(TImageInfo& reader, const std::string& note, std::span<const TRecordField> fields,
                             bool bigEndian);

struct TTextField {
    std::string_view Code;
    TTagTableRow Row;  // Name, Label and Decoder of the field
};

// Each field of the text whose code has a row, its value given to the row's decoder (as an
// ASCII value's text would be, without quotes) and added as a named maker entry; codes without
// a row are left out.
void ReadTextRecord(TImageInfo& reader, const std::string& note, std::span<const TTextField> fields);

}  // namespace ivel
