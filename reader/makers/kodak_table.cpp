// Kodak maker notes of the DC240, DC280, DC3400 and DC5000: a record of fixed fields.
#include <iterator>
#include <string>

#include "reader/makers/common_decoders.h"
#include "reader/makers/maker_records.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

// Reads a Kodak record by describing its fields in a static table and passing that table to the
// common record reader. The note goes in whole, so an offset such as 0x0C counts from its first
// byte, with no header cut off. Decoders turn the scaled numbers into text: an exposure time of
// 400 is 0.004 seconds, or "1/250".
void ReadKodakRecord(TImageInfo& reader, const std::string& note) {
    // clang-format off
    static constexpr TRecordField fields[] = {
        {0x0C, kUndefined, 4, {0x000C, "DateCreated", "Date Created", "", "", DecodeDateBytes}},
        {0x10, kUndefined, 4, {0x0010, "TimeCreated", "Time Created", "", "", DecodeTimeBytes}},
        {0x1E, kShort, 1, {0x001E, "OpticalZoom", "Optical Zoom", "", "", DecodeHundredths}},
        {0x37, kSByte, 1, {0x0037, "SharpnessSetting", "Sharpness Setting", "0:Normal"}},
        {0x38, kLong, 1, {0x0038, "ExposureTime", "Exposure Time", "", "", DecodeExposureHundredThousandths}},
        {0x3C, kShort, 1, {0x003C, "FNumber", "F Number", "", "", DecodeFNumberHundredths}},
        {0x4E, kShort, 1, {0x004E, "ISO", "ISO"}},
    };
    // clang-format on
    static_assert(std::size(fields) == kKodakRecordFields);
    ReadBinaryRecord(reader, note, fields);
}

}  // namespace ivel
