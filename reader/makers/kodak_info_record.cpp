// The maker notes of Kodak's DC, DX and CX cameras that begin with "KDK": a record of fixed
// fields from byte 8, big-endian after "KDK INFO", little-endian after the other "KDK" header.
#include <cstdint>
#include <iterator>
#include <string>

#include "reader/bytes/byte_reader.h"
#include "reader/makers/common_decoders.h"
#include "reader/makers/maker_records.h"
#include "reader/makers/maker_tables.h"
#include "reader/text/value_texts.h"

namespace ivel {

namespace {

// Reads the two "KDK" kinds of Kodak note through one shared field table. Each entry function cuts
// off the 8 header bytes, then passes the rest, the table and a byte-order flag to the common
// record reader, which is given decoders for fields that need more than a number or a value list.
// The offsets in the table therefore count from the end of the header: KodakQuality at 0x09 is
// byte 17 of the note.
constexpr size_t kRecordStart = 8;

// A month and a day byte: "03:07".
std::string DecodeKodakMonthDay(const TTagValue& value, TAddedEntries&) {
    // Month and day are fetched as two single bytes, so the byte order of the record cannot swap
    // them.
    const TByteReader bytes(value.Bytes, value.Order);
    const auto month = bytes.U8(0);
    const auto day = bytes.U8(1);
    // This asks whether both bytes exist, not whether they are nonzero: a zero month is still
    // shown as "00", while a value shorter than two bytes falls back to its default text.
    if (!month || !day) return DefaultText(value);
    // std::to_string does not pad, so 7 gets a leading zero and becomes "07", while 12 stays "12".
    const auto twoDigits = [](unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(*month) + ":" + twoDigits(*day);
}

// An exposure compensation in thousandths of a step, signed.
std::string DecodeKodakCompensation(const TTagValue& value, TAddedEntries&) {
    const auto thousandths = TByteReader(value.Bytes, value.Order).U16(0);
    if (!thousandths) return DefaultText(value);
    // The 16 bits are read unsigned, so the cast restores the sign: 65203 (0xFEB3) becomes -333
    // and then -0.333. Dividing by 1000.0 rather than 1000 keeps the fraction.
    return ExposureBiasText(static_cast<int16_t>(*thousandths) / 1000.0);
}

// clang-format off
constexpr TRecordField kFields[] = {
    {0x00, kAscii, 8, {0x0000, "KodakModel", "Kodak Model", "", "", DecodeFieldText}},
    {0x09, kByte, 1, {0x0009, "KodakQuality", "Quality", "1:Fine,2:Normal"}},
    {0x0A, kByte, 1, {0x000A, "BurstMode", "Burst Mode", "0:Off,1:On"}},
    {0x0C, kShort, 1, {0x000C, "KodakImageWidth", "Kodak Image Width"}},
    {0x0E, kShort, 1, {0x000E, "KodakImageHeight", "Kodak Image Height"}},
    {0x10, kShort, 1, {0x0010, "YearCreated", "Year Created"}},
    {0x12, kByte, 2, {0x0012, "MonthDayCreated", "Month Day Created", "", "", DecodeKodakMonthDay}},
    {0x14, kUndefined, 4, {0x0014, "TimeCreated", "Time Created", "", "", DecodeTimeBytes}},
    {0x1B, kByte, 1, {0x001B, "ShutterMode", "Shutter Mode", "0:Auto,8:Aperture Priority,32:Manual"}},
    {0x1C, kByte, 1, {0x001C, "KodakMeteringMode", "Metering Mode", "0:Multi-segment,1:Center-weighted average,2:Spot"}},
    {0x1D, kByte, 1, {0x001D, "SequenceNumber", "Sequence Number"}},
    {0x1E, kShort, 1, {0x001E, "KodakFNumber", "F Number", "", "", DecodeFNumberHundredths}},
    {0x20, kLong, 1, {0x0020, "KodakExposureTime", "Exposure Time", "", "", DecodeExposureHundredThousandths}},
    {0x24, kSShort, 1, {0x0024, "KodakExposureCompensation", "Exposure Compensation", "", "", DecodeKodakCompensation}},
    {0x38, kByte, 1, {0x0038, "KodakFocusMode", "Focus Mode", "0:Normal,2:Macro"}},
    {0x40, kByte, 1, {0x0040, "KodakWhiteBalance", "White Balance", "0:Auto,1:Flash,2:Tungsten,3:Daylight"}},
    {0x5C, kByte, 1, {0x005C, "KodakFlashMode", "Flash Mode", "0:Auto,1:Fill Flash,2:Off,3:Red-Eye,16:Fill Flash,32:Off,64:Red-Eye"}},
    {0x5D, kByte, 1, {0x005D, "FlashFired", "Flash Fired", "0:No,1:Yes"}},
    {0x5E, kShort, 1, {0x005E, "ISOSetting", "ISO Setting", "0:Auto"}},
    {0x60, kShort, 1, {0x0060, "KodakISO", "ISO"}},
    {0x62, kShort, 1, {0x0062, "TotalZoom", "Total Zoom", "", "", DecodeHundredths}},
    {0x64, kShort, 1, {0x0064, "DateTimeStamp", "Date Time Stamp", "0:Off"}},
    {0x66, kShort, 1, {0x0066, "KodakColorMode", "Color Mode", "1:B&W,2:Sepia,3:B&W Yellow Filter,4:B&W Red Filter,32:Saturated Color,64:Neutral Color,256:Saturated Color,512:Neutral Color,8192:B&W,16384:Sepia"}},
    {0x68, kShort, 1, {0x0068, "KodakDigitalZoom", "Digital Zoom", "", "", DecodeHundredths}},
    {0x6B, kSByte, 1, {0x006B, "KodakSharpness", "Sharpness Setting"}},
};
// clang-format on
static_assert(std::size(kFields) == kKodakInfoRecordFields);

// The size test keeps substr from throwing on a note shorter than the header; a note of 8 bytes or
// fewer gives an empty record.
std::string RecordOf(const std::string& note) { return note.size() > kRecordStart ? note.substr(kRecordStart) : ""; }

}  // namespace

void ReadKodakInfoRecord(TImageInfo& reader, const std::string& note) {
    // The last argument selects big-endian reading, so the bytes 01 90 in a kShort field mean 400.
    ReadBinaryRecordInOrder(reader, RecordOf(note), kFields, true);
}

void ReadKodakLittleEndianInfoRecord(TImageInfo& reader, const std::string& note) {
    // Only the flag differs from the big-endian reader, so a change to kFields affects both kinds
    // of note. Here the bytes 90 01 mean 400.
    ReadBinaryRecordInOrder(reader, RecordOf(note), kFields, false);
}

}  // namespace ivel
