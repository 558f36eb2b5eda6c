// Ricoh maker notes of the cameras Ricoh made itself: a directory, or in the earliest a text of
// coded fields.
#include <iterator>
#include <string>

#include "reader/makers/common_decoders.h"
#include "reader/makers/maker_records.h"
#include "reader/makers/maker_tables.h"
#include "reader/makers/ricoh_decoders.h"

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

// The earliest cameras' text ("Rv0207;Rg76;Bg60;Gg42;..."): the fields whose meaning is known.
void ReadRicohTextRecord(TImageInfo& reader, const std::string& note) {
    // clang-format off
    static constexpr TTextField fields[] = {
        {"Rv", {0, "FirmwareVersion", "Firmware Version", "", "", DecodeRicohTextVersion}},
        {"Rg", {0, "RedGain", "Red Gain"}},
        {"Gg", {0, "GreenGain", "Green Gain"}},
        {"Bg", {0, "BlueGain", "Blue Gain"}},
    };
    // clang-format on
    static_assert(std::size(fields) == kRicohTextFields);
    ReadTextRecord(reader, note, fields);
}

}  // namespace ivel
