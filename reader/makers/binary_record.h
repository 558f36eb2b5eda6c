#pragma once
// Maker notes that are a record of fixed fields rather than a directory: each field has its
// place in the note, its field type and count, and the row that names and decodes it.
#include <cstdint>
#include <span>
#include <string>

#include "reader/tag_table_row.h"
#include "reader/tiff_types.h"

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
// note is too short for is left out.
void ReadBinaryRecord(TImageInfo& reader, const std::string& note, std::span<const TRecordField> fields);

}  // namespace ivel
