// The record Casio's QV cameras wrote into an APP1 segment of its own, "QVCI" at its start,
// instead of EXIF data: fixed fields counted from the "Q", the numbers big-endian.
#include <cctype>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"
#include "reader/makers/maker_records.h"
#include "reader/makers/maker_tables.h"
#include "reader/makers/maker_value_text.h"

namespace ivel {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The text of a field up to its first zero byte, without the blanks around it.
std::string TextUpToZero(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    while (!bytes.empty() && bytes.front() == ' ') bytes.remove_prefix(1);
    while (!bytes.empty() && bytes.back() == ' ') bytes.remove_suffix(1);
    std::string text(bytes);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = '.';
    return text;
}

// Where a run of digits ends, from `at` on.
size_t DigitsEnd(std::string_view text, size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// The colon that ends the first three numbers each followed by a colon ("1998:10:24:"), npos
// when the text has none.
size_t DateEnd(std::string_view text) {
    for (size_t start = 0; start < text.size(); ++start) {
        size_t at = start;
        int numbers = 0;
        while (numbers < 3) {
            const size_t end = DigitsEnd(text, at);
            if (end == at || end >= text.size() || text[end] != ':') break;
            at = end + 1;
            ++numbers;
        }
        if (numbers == 3) return at - 1;
    }
    return std::string_view::npos;
}

// The camera writes its clock as "1998.10.24.12.08.57": shown as "1998:10:24 12:08:57".
std::string DecodeQvciDateTime(const TTagValue& value, TAddedEntries&) {
    const std::optional<std::string_view> bytes = BlockBytes(value);
    if (!bytes) return DefaultText(value);
    std::string text = TextUpToZero(*bytes);
    for (char& c : text)
        if (c == '.') c = ':';
    if (const size_t end = DateEnd(text); end != std::string::npos) text[end] = ' ';
    return text;
}

std::string DecodeQvciText(const TTagValue& value, TAddedEntries&) {
    const std::optional<std::string_view> bytes = BlockBytes(value);
    return bytes ? TextUpToZero(*bytes) : DefaultText(value);
}

// clang-format off
constexpr TRecordField kFields[] = {
    {0x2C, kByte, 1, {0x002C, "CasioQuality", "Quality", "1:Economy,2:Normal,3:Fine,4:Super Fine"}},
    {0x4D, kAscii, 20, {0x004D, "CasioDateTimeOriginal", "Date Time Original", "", "", DecodeQvciDateTime}},
    {0x62, kAscii, 7, {0x0062, "CasioModelType", "Model Type", "", "", DecodeQvciText}},
    {0x72, kAscii, 9, {0x0072, "CasioManufactureIndex", "Manufacture Index", "", "", DecodeQvciText}},
    {0x7C, kAscii, 9, {0x007C, "CasioManufactureCode", "Manufacture Code", "", "", DecodeQvciText}},
};
// clang-format on
static_assert(std::size(kFields) == kCasioQvciRecordFields);

}  // namespace

void ReadCasioQvciRecord(TImageInfo& reader, const std::string& record) {
    ReadBinaryRecordInOrder(reader, record, kFields, true);
}

}  // namespace ivel
