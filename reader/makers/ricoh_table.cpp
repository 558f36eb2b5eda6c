// Ricoh maker notes of the cameras Ricoh made itself.
#include <iterator>

#include "reader/makers/common_decoders.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

// The older Ricoh notes ("Ricoh\0\0\0", "RICOH\0\0\0"): a directory after the header, offsets
// from the EXIF data's TIFF header.
std::span<const TTagTableRow> RicohTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0001, "MakerNoteType", "Maker Note Type"},
        {0x0002, "FirmwareVersion", "Firmware Version"},
        {0x0005, "SerialNumber", "Serial Number", "", "", DecodeFieldText},
    };
    // clang-format on
    static_assert(std::size(rows) == kRicohTagTableRows);
    return rows;
}

}  // namespace ivel
