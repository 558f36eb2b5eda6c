// The maker notes of Reconyx's trail cameras: records of fixed little-endian fields. The
// HyperFire's begins with the version 0xF101 and counts in 16-bit words; the HyperFire 2's
// ("RECONYXH2") and the UltraFire's ("RECONYXUF") follow their headers.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "reader/bytes/byte_reader.h"
#include "reader/makers/maker_records.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

namespace {

// The value's units, as many as its count gives and its bytes hold.
TByteReader BytesOf(const TTagValue& value) { return {value.Bytes, value.Order}; }

// Formats into a fixed buffer of 64 bytes. The arguments go through C varargs, so their types must
// match the format exactly, which is why callers widen them to unsigned or unsigned long long
// first.
std::string Printed(const char* format, auto... values) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, values...);
    // snprintf returns the length the full text would need, which can exceed the buffer, so it is
    // capped at 63, the characters kept before the closing zero. A negative result, a failed
    // conversion, gives an empty string. The longest text made here, a time of six 16-bit numbers,
    // needs at most 35 characters.
    return length < 0 ? std::string() : std::string(text, static_cast<size_t>(std::min<int>(length, sizeof text - 1)));
}

std::string DecodeHexWord(const TTagValue& value, TAddedEntries&) {
    const auto word = BytesOf(value).U16(0);
    // Four digits at least, with zeros in front: 0xF101 gives "0xf101". Fewer than two bytes give
    // the default text.
    return word ? Printed("0x%04x", unsigned{*word}) : DefaultText(value);
}

// Version words joined by dots: "3.10.273".
std::string DecodeDottedWords(const TTagValue& value, TAddedEntries&) {
    const TByteReader bytes = BytesOf(value);
    std::string text;
    // Stops at whichever ends first, the bytes or the count, so a count larger than the data reads
    // nothing past the end and an odd last byte is dropped. That test is also what allows the
    // unchecked dereference below. The count is widened before doubling, so the product is formed
    // in 64 bits.
    for (uint64_t at = 0; at + 2 <= bytes.Size() && at < 2 * static_cast<uint64_t>(value.Count); at += 2)
        text += (text.empty() ? "" : ".") + std::to_string(*bytes.U16(at));
    // Empty means that not even one word was there, since any word adds at least one digit.
    return text.empty() ? DefaultText(value) : text;
}

// A major and minor version word and a revision letter: "1.2a".
std::string DecodeVersionWithLetter(const TTagValue& value, TAddedEntries&) {
    const TByteReader bytes = BytesOf(value);
    const auto major = bytes.U16(0);
    const auto minor = bytes.U16(2);
    const auto letter = bytes.U16(4);
    // The three words take six bytes, and a shorter value is shown whole in its default form, not
    // as half a version.
    if (!major || !minor || !letter) return DefaultText(value);
    // The letter fills a whole word. Printable ASCII, 0x20 to 0x7E, is kept and anything else
    // becomes ".", so the words 1, 2 and 0x61 give "1.2a" and a zero third word gives "1.2.".
    const char revision = *letter >= 0x20 && *letter < 0x7F ? static_cast<char>(*letter) : '.';
    return std::to_string(*major) + "." + std::to_string(*minor) + revision;
}

// A firmware date in hexadecimal digits: the year word, then the month and day bytes of the next.
std::string DecodeFirmwareDate(const TTagValue& value, TAddedEntries&) {
    const TByteReader bytes = BytesOf(value);
    const auto year = bytes.U16(0);
    const auto monthDay = bytes.U16(2);
    if (!year || !monthDay) return DefaultText(value);
    // The hexadecimal digits are themselves the decimal date, so they are printed with %x and not
    // converted: 0x2012 and 0x0315 give "2012:03:15". With %u the year would come out as 8210.
    return Printed("%04x:%02x:%02x", unsigned{*year}, unsigned{*monthDay} >> 8, unsigned{*monthDay} & 0xFFu);
}

// The UltraFire's versions: major and minor, year word, month and day in hexadecimal digits, a
// revision letter.
std::string DecodeUltraFireVersion(const TTagValue& value, TAddedEntries&) {
    const TByteReader bytes = BytesOf(value);
    const auto major = bytes.U8(0);
    const auto minor = bytes.U8(1);
    const auto year = bytes.U16(2);
    const auto month = bytes.U8(4);
    const auto day = bytes.U8(5);
    const auto letter = bytes.U8(6);
    // The last read is at byte 6, so all seven bytes the field tables declare must be present.
    if (!major || !minor || !year || !month || !day || !letter) return DefaultText(value);
    const char revision = *letter >= 0x20 && *letter < 0x7F ? static_cast<char>(*letter) : '.';
    // The bytes 0x01 and 0x02, the year word 0x2014, the bytes 0x06 and 0x05 and the letter "B"
    // give "V01.02 2014:06:05 Rev.B". The letter is appended outside the format, straight after
    // the dot.
    return Printed("V%02x.%02x %04x:%02x:%02x Rev.", unsigned{*major}, unsigned{*minor}, unsigned{*year},
                   unsigned{*month}, unsigned{*day}) +
           revision;
}

// The picture's place in its burst, of two units (words or bytes): "2 of 3".
std::string DecodeSequence(const TTagValue& value, TAddedEntries&) {
    const TByteReader bytes = BytesOf(value);
    // The field's declared type decides the unit: the HyperFire tables give kShort and the
    // UltraFire's gives kByte. The second unit starts one width in, so changing the type in a
    // table moves both reads.
    const size_t width = value.Type == kShort ? 2 : 1;
    const auto number = bytes.Unsigned(0, width);
    const auto of = bytes.Unsigned(width, width);
    if (!number || !of) return DefaultText(value);
    return std::to_string(*number) + " of " + std::to_string(*of);
}

// A 32-bit number in two words, the high one first.
std::string DecodeHighLowWords(const TTagValue& value, TAddedEntries&) {
    const TByteReader bytes = BytesOf(value);
    const auto high = bytes.U16(0);
    const auto low = bytes.U16(2);
    if (!high || !low) return DefaultText(value);
    // Words 1 and 2 give 65536 + 2 = "65538". A single little-endian 32-bit read would take the
    // first word as the low half. The high word is widened to uint32_t first, because a uint16_t
    // would be promoted to int and a large value shifted by 16 would overflow it.
    return std::to_string((uint32_t{*high} << 16) | *low);
}

// Writes the EXIF form of a date and time, "YYYY:MM:DD HH:MM:SS". Nothing is checked for range:
// the widths are minimums, so a month of 13 or a year of 65535 is printed as it stands. The casts
// make the arguments fit %llu on platforms where uint64_t is another type.
std::string DateTimeText(uint64_t year, uint64_t month, uint64_t day, uint64_t hour, uint64_t minute, uint64_t second) {
    return Printed("%04llu:%02llu:%02llu %02llu:%02llu:%02llu", static_cast<unsigned long long>(year),
                   static_cast<unsigned long long>(month), static_cast<unsigned long long>(day),
                   static_cast<unsigned long long>(hour), static_cast<unsigned long long>(minute),
                   static_cast<unsigned long long>(second));
}

// Six words: second, minute, hour, then month and day (the HyperFire) or day and month (the
// HyperFire 2), then the year.
std::string SixWordTime(const TTagValue& value, bool monthFirst) {
    const TByteReader bytes = BytesOf(value);
    uint64_t words[6] = {};
    for (size_t i = 0; i < std::size(words); ++i) {
        const auto word = bytes.U16(2 * i);
        // One missing word gives up the whole time, so a short value is never filled up with the
        // zeros the array starts with.
        if (!word) return DefaultText(value);
        words[i] = *word;
    }
    // Only words 3 and 4 trade places between the two cameras. With month first, 30, 15, 8, 3, 21,
    // 2015 gives "2015:03:21 08:15:30"; the day-first camera stores the same moment as 30, 15, 8,
    // 21, 3, 2015.
    const uint64_t month = monthFirst ? words[3] : words[4];
    const uint64_t day = monthFirst ? words[4] : words[3];
    return DateTimeText(words[5], month, day, words[2], words[1], words[0]);
}

// These two wrappers fix the flag, because a field table can name only a function with the plain
// decoder signature.
std::string DecodeMonthFirstTime(const TTagValue& value, TAddedEntries&) { return SixWordTime(value, true); }
std::string DecodeDayFirstTime(const TTagValue& value, TAddedEntries&) { return SixWordTime(value, false); }

// Seven bytes: second, minute, hour, day, month, and the year's word.
std::string DecodeByteTime(const TTagValue& value, TAddedEntries&) {
    const TByteReader bytes = BytesOf(value);
    // The year lies in the last two of the seven bytes, so reading it first proves that bytes 0 to
    // 4 exist as well. The dereferences below rely on this, and a layout with a later field would
    // need its own check.
    const auto year = bytes.U16(5);
    if (!year) return DefaultText(value);
    return DateTimeText(*year, *bytes.U8(4), *bytes.U8(3), *bytes.U8(2), *bytes.U8(1), *bytes.U8(0));
}

// Text in UTF-16 (little-endian) up to its first zero; characters beyond ASCII as "?".
std::string DecodeUtf16Text(const TTagValue& value, TAddedEntries&) {
    // The byte order is forced here, whatever order the value itself carries.
    const TByteReader bytes = BytesOf(value).InOrder(ByteOrder::LittleEndian);
    std::string text;
    for (uint64_t at = 0; at + 2 <= bytes.Size(); at += 2) {
        const uint16_t unit = *bytes.U16(at);
        if (unit == 0) break;
        // Control characters become "?" too, not just those beyond ASCII. The loop goes by 16-bit
        // units, so a character stored as a surrogate pair gives two question marks.
        text += unit >= 0x20 && unit < 0x7F ? static_cast<char>(unit) : '?';
    }
    // Text that begins with a zero, or has no whole unit, stays empty; this decoder has no
    // fallback to the default text.
    return text;
}

std::string DecodeMillivolts(const TTagValue& value, TAddedEntries&) {
    const auto millivolts = BytesOf(value).U16(0);
    // Dividing by 1000.0 makes the value a double, as %.2f requires: 8534 gives "8.53 V".
    return millivolts ? Printed("%.2f V", *millivolts / 1000.0) : DefaultText(value);
}

std::string Degrees(const TTagValue& value, const char* unit) {
    const auto degrees = BytesOf(value).U16(0);
    // The word is read unsigned and then taken as signed, so 0xFFFB gives "-5 F" and not "65531
    // F". No conversion takes place between the scales; the cameras store both readings and the
    // unit is just a label.
    return degrees ? std::to_string(static_cast<int16_t>(*degrees)) + " " + unit : DefaultText(value);
}

std::string DecodeFahrenheit(const TTagValue& value, TAddedEntries&) { return Degrees(value, "F"); }
std::string DecodeCelsius(const TTagValue& value, TAddedEntries&) { return Degrees(value, "C"); }

constexpr std::string_view kMoonPhases =
    "0:New,1:New Crescent,2:First Quarter,3:Waxing Gibbous,4:Full,5:Waning Gibbous,6:Last Quarter,7:Old Crescent";
constexpr std::string_view kWeekdays = "0:Sunday,1:Monday,2:Tuesday,3:Wednesday,4:Thursday,5:Friday,6:Saturday";
// Used by the HyperFire 2 and the UltraFire. The HyperFire's row spells out its own list, which
// has the codes 67 and 69 and lacks 80.
constexpr std::string_view kTriggers = "77:Motion Detection,80:Point and Shoot,84:Time Lapse";
constexpr std::string_view kOffOn = "0:Off,1:On";

// clang-format off
constexpr TRecordField kHyperFireFields[] = {
    {0x00, kShort, 1, {0x0000, "ReconyxNoteVersion", "Maker Note Version", "", "", DecodeHexWord}},
    {0x02, kShort, 3, {0x0002, "ReconyxFirmwareVersion", "Firmware Version", "", "", DecodeDottedWords}},
    {0x08, kShort, 2, {0x0008, "ReconyxFirmwareDate", "Firmware Date", "", "", DecodeFirmwareDate}},
    {0x0C, kByte, 1, {0x000C, "ReconyxTriggerMode", "Trigger Mode", "67:CodeLoc Not Entered,69:External Sensor,77:Motion Detection,84:Time Lapse"}},
    {0x0E, kShort, 2, {0x000E, "ReconyxSequence", "Sequence", "", "", DecodeSequence}},
    {0x12, kShort, 2, {0x0012, "ReconyxEventNumber", "Event Number", "", "", DecodeHighLowWords}},
    {0x16, kShort, 6, {0x0016, "ReconyxDateTime", "Date Time Original", "", "", DecodeMonthFirstTime}},
    {0x24, kShort, 1, {0x0024, "ReconyxMoonPhase", "Moon Phase", kMoonPhases}},
    {0x26, kSShort, 1, {0x0026, "ReconyxTemperatureF", "Ambient Temperature Fahrenheit", "", "", DecodeFahrenheit}},
    {0x28, kSShort, 1, {0x0028, "ReconyxTemperature", "Ambient Temperature", "", "", DecodeCelsius}},
    {0x2A, kUndefined, 30, {0x002A, "ReconyxSerialNumber", "Serial Number", "", "", DecodeUtf16Text}},
    {0x48, kShort, 1, {0x0048, "ReconyxContrast", "Contrast Setting"}},
    {0x4A, kShort, 1, {0x004A, "ReconyxBrightness", "Brightness Setting"}},
    {0x4C, kShort, 1, {0x004C, "ReconyxSharpness", "Sharpness Setting"}},
    {0x4E, kShort, 1, {0x004E, "ReconyxSaturation", "Saturation Setting"}},
    {0x50, kShort, 1, {0x0050, "ReconyxInfraredIlluminator", "Infrared Illuminator", kOffOn}},
    {0x52, kShort, 1, {0x0052, "ReconyxMotionSensitivity", "Motion Sensitivity"}},
    {0x54, kShort, 1, {0x0054, "ReconyxBatteryVoltage", "Battery Voltage", "", "", DecodeMillivolts}},
    {0x56, kAscii, 22, {0x0056, "ReconyxUserLabel", "User Label"}},
};

// A row gives the byte offset, the unit type, the number of units and the tag row, whose tag
// number repeats the offset. Type and count must agree with what the decoder reads: the six words
// at 0x3E take 12 bytes and end where the weekday starts, at 0x4A. The byte at 0x35 belongs to no
// field, because the trigger mode takes one byte and the next field starts on a word.
constexpr TRecordField kHyperFire2Fields[] = {
    {0x10, kShort, 1, {0x0010, "ReconyxFileNumber", "File Number"}},
    {0x12, kShort, 1, {0x0012, "ReconyxDirectoryNumber", "Directory Number"}},
    {0x2A, kShort, 3, {0x002A, "ReconyxFirmwareVersion", "Firmware Version", "", "", DecodeVersionWithLetter}},
    {0x30, kShort, 2, {0x0030, "ReconyxFirmwareDate", "Firmware Date", "", "", DecodeFirmwareDate}},
    {0x34, kByte, 1, {0x0034, "ReconyxTriggerMode", "Trigger Mode", kTriggers}},
    {0x36, kShort, 2, {0x0036, "ReconyxSequence", "Sequence", "", "", DecodeSequence}},
    {0x3A, kShort, 2, {0x003A, "ReconyxEventNumber", "Event Number", "", "", DecodeHighLowWords}},
    {0x3E, kShort, 6, {0x003E, "ReconyxDateTime", "Date Time Original", "", "", DecodeDayFirstTime}},
    {0x4A, kShort, 1, {0x004A, "ReconyxDayOfWeek", "Day Of Week", kWeekdays}},
    {0x4C, kShort, 1, {0x004C, "ReconyxMoonPhase", "Moon Phase", kMoonPhases}},
    {0x4E, kSShort, 1, {0x004E, "ReconyxTemperatureF", "Ambient Temperature Fahrenheit", "", "", DecodeFahrenheit}},
    {0x50, kSShort, 1, {0x0050, "ReconyxTemperature", "Ambient Temperature", "", "", DecodeCelsius}},
    {0x52, kShort, 1, {0x0052, "ReconyxContrast", "Contrast Setting"}},
    {0x54, kShort, 1, {0x0054, "ReconyxBrightness", "Brightness Setting"}},
    {0x56, kShort, 1, {0x0056, "ReconyxSharpness", "Sharpness Setting"}},
    {0x58, kShort, 1, {0x0058, "ReconyxSaturation", "Saturation Setting"}},
    {0x5A, kShort, 1, {0x005A, "ReconyxFlash", "Flash Setting", kOffOn}},
    {0x5C, kShort, 1, {0x005C, "ReconyxAmbientInfrared", "Ambient Infrared"}},
    {0x5E, kShort, 1, {0x005E, "ReconyxAmbientLight", "Ambient Light"}},
    {0x60, kShort, 1, {0x0060, "ReconyxMotionSensitivity", "Motion Sensitivity"}},
    {0x62, kShort, 1, {0x0062, "ReconyxBatteryVoltage", "Battery Voltage"}},
    {0x64, kShort, 1, {0x0064, "ReconyxBatteryVoltageAvg", "Battery Voltage Avg"}},
    {0x66, kShort, 1, {0x0066, "ReconyxBatteryType", "Battery Type"}},
    {0x68, kAscii, 22, {0x0068, "ReconyxUserLabel", "User Label"}},
    {0x7E, kUndefined, 30, {0x007E, "ReconyxSerialNumber", "Serial Number", "", "", DecodeUtf16Text}},
};

// The fields are packed without gaps, each starting where the one before ends: 0x18 + 7 = 0x1F,
// 0x1F + 7 = 0x26, and so on to the user label, which ends before 0x6F. Words may therefore sit at
// odd offsets, as the battery voltage does at 0x49. Unlike on the other two cameras, the event
// number is one 32-bit unit and the serial number is plain ASCII, so neither needs a decoder of
// its own.
constexpr TRecordField kUltraFireFields[] = {
    {0x18, kUndefined, 7, {0x0018, "ReconyxFirmwareVersion", "Firmware Version", "", "", DecodeUltraFireVersion}},
    {0x1F, kUndefined, 7, {0x001F, "ReconyxMicro1Version", "Micro1 Version", "", "", DecodeUltraFireVersion}},
    {0x26, kUndefined, 7, {0x0026, "ReconyxBootLoaderVersion", "Boot Loader Version", "", "", DecodeUltraFireVersion}},
    {0x2D, kUndefined, 7, {0x002D, "ReconyxMicro2Version", "Micro2 Version", "", "", DecodeUltraFireVersion}},
    {0x34, kByte, 1, {0x0034, "ReconyxTriggerMode", "Trigger Mode", kTriggers}},
    {0x35, kByte, 2, {0x0035, "ReconyxSequence", "Sequence", "", "", DecodeSequence}},
    {0x37, kLong, 1, {0x0037, "ReconyxEventNumber", "Event Number"}},
    {0x3B, kUndefined, 7, {0x003B, "ReconyxDateTime", "Date Time Original", "", "", DecodeByteTime}},
    {0x42, kByte, 1, {0x0042, "ReconyxDayOfWeek", "Day Of Week", kWeekdays}},
    {0x43, kByte, 1, {0x0043, "ReconyxMoonPhase", "Moon Phase", kMoonPhases}},
    {0x44, kSShort, 1, {0x0044, "ReconyxTemperatureF", "Ambient Temperature Fahrenheit", "", "", DecodeFahrenheit}},
    {0x46, kSShort, 1, {0x0046, "ReconyxTemperature", "Ambient Temperature", "", "", DecodeCelsius}},
    {0x48, kByte, 1, {0x0048, "ReconyxIllumination", "Illumination", kOffOn}},
    {0x49, kShort, 1, {0x0049, "ReconyxBatteryVoltage", "Battery Voltage", "", "", DecodeMillivolts}},
    {0x4B, kAscii, 15, {0x004B, "ReconyxSerialNumber", "Serial Number"}},
    {0x5A, kAscii, 21, {0x005A, "ReconyxUserLabel", "User Label"}},
};
// clang-format on
static_assert(std::size(kHyperFireFields) + std::size(kHyperFire2Fields) + std::size(kUltraFireFields) ==
              kReconyxRecordFields);

}  // namespace

// Nothing here looks at the version word, so the caller must already know which camera wrote the
// note. The field list is the one thing that sets the three readers apart.
void ReadReconyxHyperFireRecord(TImageInfo& reader, const std::string& note) {
    ReadBinaryRecordInOrder(reader, note, kHyperFireFields, false);
}

// The layouts share offsets with different meanings, so the wrong list would give plausible but
// false values: 0x4A is the weekday here and the brightness setting in a HyperFire note.
void ReadReconyxHyperFire2Record(TImageInfo& reader, const std::string& note) {
    ReadBinaryRecordInOrder(reader, note, kHyperFire2Fields, false);
}

// Takes the note whole, as the other two do, and the offsets in the list are applied by the shared
// record reader.
void ReadReconyxUltraFireRecord(TImageInfo& reader, const std::string& note) {
    ReadBinaryRecordInOrder(reader, note, kUltraFireFields, false);
}

}  // namespace ivel
