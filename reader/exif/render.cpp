// Value bytes to display text, and the small text routines the decoders share.
#include "reader/exif/render.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#include "reader/bytes/byte_words.h"
#include "reader/reader_error.h"
#include "reader/exif/tag_entry.h"
#include "reader/text/text_format.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

namespace {

bool IsIntegerType(TFieldType type) {
    return type == kByte || type == kShort || type == kLong || type == kSByte || type == kSShort || type == kSLong;
}

bool IsRationalType(TFieldType type) { return type == kRational || type == kSRational; }

bool IsFloatType(TFieldType type) { return type == kFloat || type == kDouble; }

// Unsigned arithmetic keeps exactly the low 32 bits, which is the point: no sign
// extension, and more than four bytes leave only the four least significant ones.
int32_t IntegerOfAnyLength(std::string_view bytes, bool bigEndian) {
    uint32_t accumulator = 0;
    auto add = [&accumulator](char byte) { accumulator = accumulator * 256u + static_cast<unsigned char>(byte); };
    if (bigEndian)
        std::for_each(bytes.begin(), bytes.end(), add);
    else
        std::for_each(bytes.rbegin(), bytes.rend(), add);
    return static_cast<int32_t>(accumulator);
}

// BytesToInt, made part of the renderers that read a value per element: values of the three
// integer widths are read at once, not a byte at a time.
[[gnu::always_inline]] inline int32_t IntegerOf(std::string_view bytes, bool bigEndian) {
    const auto octet = [&bytes](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
    switch (bytes.size()) {
        case 1: return static_cast<int32_t>(octet(0));
        case 2: return static_cast<int32_t>(bigEndian ? octet(0) << 8 | octet(1) : octet(1) << 8 | octet(0));
        case 4:
            return static_cast<int32_t>(bigEndian ? octet(0) << 24 | octet(1) << 16 | octet(2) << 8 | octet(3)
                                                  : octet(3) << 24 | octet(2) << 16 | octet(1) << 8 | octet(0));
        default: return IntegerOfAnyLength(bytes, bigEndian);
    }
}

// A value of the type as a number: BYTE, SHORT, LONG and RATIONAL parts unsigned, SBYTE,
// SSHORT, SLONG and SRATIONAL parts signed (two's complement of their own width). Bytes of
// another width than the type's (a whole array read as one number) are read unsigned.
int64_t TypedIntegerOf(std::string_view bytes, TFieldType type, bool bigEndian) {
    const auto bits = static_cast<uint32_t>(IntegerOf(bytes, bigEndian));
    if (type == kSLong || type == kSRational) return static_cast<int32_t>(bits);
    if (type == kSShort && bytes.size() == 2) return static_cast<int16_t>(static_cast<uint16_t>(bits));
    if (type == kSByte && bytes.size() == 1) return static_cast<int8_t>(static_cast<uint8_t>(bits));
    return bits;
}

// An IEEE single (four bytes) or double (eight) in its shortest decimal text: "-0.1", "12.5".
void AppendFloat(std::string& result, std::string_view element, bool bigEndian) {
    uint64_t bits = 0;
    for (size_t i = 0; i < element.size(); ++i) {
        const size_t from = bigEndian ? i : element.size() - 1 - i;
        bits = bits << 8 | static_cast<unsigned char>(element[from]);
    }
    std::array<char, 32> digits{};
    const std::to_chars_result written =
        element.size() == sizeof(float)
            ? std::to_chars(digits.data(), digits.data() + digits.size(),
                            std::bit_cast<float>(static_cast<uint32_t>(bits)))
            : std::to_chars(digits.data(), digits.data() + digits.size(), std::bit_cast<double>(bits));
    result.append(digits.data(), static_cast<size_t>(written.ptr - digits.data()));
}

// Appends one value's text to the value's text so far (which ends in the separator when this
// is not the first value): the elements are read where they lie, and written straight on.
void AppendElement(std::string& result, std::string_view element, TFieldType type, std::string_view decodeList,
                   bool bigEndian) {
    if (IsIntegerType(type)) {
        std::array<char, 16> digits{};
        const char* end =
            std::to_chars(digits.data(), digits.data() + digits.size(), TypedIntegerOf(element, type, bigEndian)).ptr;
        const std::string_view number(digits.data(), static_cast<size_t>(end - digits.data()));
        // A number's text has nothing to trim; a number the list does not name is shown as itself.
        const std::string_view named = decodeList.empty() ? std::string_view() : ListTextOfTrimmed(decodeList, number);
        result += named.empty() ? number : named;
        return;
    }
    if (IsRationalType(type)) {
        AppendRational(result, TypedIntegerOf(element.substr(0, 4), type, bigEndian),
                       TypedIntegerOf(element.substr(4, 4), type, bigEndian));
        // The list is matched against everything rendered so far, this value included; the
        // text found lies in the list, so appending it cannot disturb what is matched.
        if (!decodeList.empty()) result += DecodeListText(decodeList, result);
        return;
    }
    if (IsFloatType(type)) {
        AppendFloat(result, element, bigEndian);
        return;
    }
    result += '?';  // ASCII and UNDEFINED are rendered by the directory walks themselves
}

// The values' text, one after the other with ", " between them, written onto the end of
// result until it holds `enough` bytes.
void AppendValues(std::string& result, std::string_view raw, size_t unit, TFieldType type, std::string_view decodeList,
                  bool bigEndian, size_t enough, size_t maxValues) {
    const size_t count = std::min(raw.size() / unit, maxValues);
    // Room for a few bytes a value, or for what is enough, at once: a text that outgrows
    // its room is moved each time.
    constexpr size_t kRoomPerValue = 6;
    const size_t room = count * kRoomPerValue;
    if (count > 2) result.reserve(enough == std::string::npos ? room : std::min(room, enough + 16));
    for (size_t k = 0; k < count && result.size() < enough; ++k) {
        if (!result.empty()) result += ", ";
        AppendElement(result, raw.substr(k * unit, unit), type, decodeList, bigEndian);
    }
}

// Whether "%s" occurs in the pattern. Patterns are a few bytes long: a search call would
// cost more than looking at each byte.
bool HasTextConversion(std::string_view pattern) {
    for (size_t i = 1; i < pattern.size(); ++i)
        if (pattern[i] == 's' && pattern[i - 1] == '%') return true;
    return false;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 32; }

// Four bytes of a text as one number, as byte_words::Load takes eight.
uint32_t LoadHalfWord(const char* bytes) {
    uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The position of the first `wanted` byte from `from` on, or the text's size when there is
// none. The texts searched are lists of short items, too short for a search call to pay, and
// too long to go through a byte at a time: they are gone through eight bytes at a time.
// It is made part of its caller, as a call costs as much as a short search.
[[gnu::always_inline]] inline size_t FindByte(std::string_view text, size_t from, char wanted) {
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t pattern = byte_words::kOnes * static_cast<unsigned char>(wanted);
        for (; from <= text.size() && text.size() - from >= sizeof(uint64_t); from += sizeof(uint64_t)) {
            // Zero bytes of the word are the wanted ones; the lowest mark is the first of them.
            const uint64_t marks = byte_words::ZeroByteMarks(byte_words::Load(text.data() + from) ^ pattern);
            if (marks != 0) return from + static_cast<size_t>(std::countr_zero(marks)) / 8;
        }
    }
    while (from < text.size() && text[from] != wanted) ++from;
    return from;
}

}  // namespace

int32_t BytesToInt(std::string_view bytes, bool bigEndian) { return IntegerOf(bytes, bigEndian); }

std::string RenderValue(const std::string& raw, TFieldType type, std::string_view decodeList,
                        std::string_view formatPattern, bool bigEndian, size_t enough, size_t maxValues) {
    // One text is made and returned in every case, so that it is made where the caller keeps it.
    std::string result;
    const int bytesPerValue = BytesPerFormat(type);
    if (bytesPerValue == 0) {
        result += '0';
    } else if (formatPattern.empty()) {
        AppendValues(result, raw, static_cast<size_t>(bytesPerValue), type, decodeList, bigEndian, enough, maxValues);
    } else if (HasTextConversion(formatPattern)) {
        // A pattern is applied to the whole text, so the text is not cut short.
        std::string values;
        AppendValues(values, raw, static_cast<size_t>(bytesPerValue), type, decodeList, bigEndian, std::string::npos,
                     maxValues);
        AppendFormatted(result, formatPattern, {std::string_view(values)});
    } else {
        // A pattern without "%s" shows the value as a number, never the values' text.
        AppendFormatted(result, formatPattern, {NumericValue(raw, type, bigEndian)});
    }
    return result;
}

double NumericValue(const std::string& raw, TFieldType type, bool bigEndian) {
    if (IsIntegerType(type)) return static_cast<double>(TypedIntegerOf(raw, type, bigEndian));
    if (IsRationalType(type)) {
        const std::string_view bytes(raw);
        const int64_t den = TypedIntegerOf(bytes.substr(std::min<size_t>(4, bytes.size()), 4), type, bigEndian);
        if (den == 0) return 0.0;
        return static_cast<double>(TypedIntegerOf(bytes.substr(0, 4), type, bigEndian)) / static_cast<double>(den);
    }
    // FLOAT and DOUBLE render as a placeholder; their numeric reading is 0 like the rest.
    return 0.0;
}

std::string MatchDecodeList(std::string_view list, const std::string& valueText) {
    return std::string(DecodeListText(list, valueText));
}

std::string_view DecodeListText(std::string_view list, std::string_view valueText) {
    return ListTextOfTrimmed(list, TrimmedView(valueText));
}

std::string_view ListTextOfTrimmed(std::string_view list, std::string_view value) {
    // The list is searched as if it stood between two commas (",list,") for ",value:", so
    // that the first and last items match like the others; the text is what follows up to
    // the next comma. Such a match can only begin where an item does, so only item starts
    // are tried (the value itself may hold commas: a rational array's text does).
    const size_t size = list.size();
    const auto itemMatches = [&](size_t itemStart) {
        const size_t colon = itemStart + value.size();
        if (colon >= size || list[colon] != ':') return false;
        for (size_t i = 0; i < value.size(); ++i)
            if (list[itemStart + i] != value[i]) return false;
        return true;
    };
    for (size_t itemStart = 0;;) {
        if (itemMatches(itemStart)) {
            const size_t textStart = itemStart + value.size() + 1;
            return list.substr(textStart, FindByte(list, textStart, ',') - textStart);
        }
        const size_t comma = FindByte(list, itemStart, ',');
        if (comma == size) return {};
        itemStart = comma + 1;
    }
}

void AppendRational(std::string& out, int64_t num, int64_t den) {
    // Both numbers and the slash are put together first and appended at once.
    constexpr size_t kMostDigits = 20;  // "-9223372036854775808"
    std::array<char, 2 * kMostDigits + 1> text{};
    char* const slash = std::to_chars(text.data(), text.data() + kMostDigits, num).ptr;
    *slash = '/';
    char* const end = std::to_chars(slash + 1, text.data() + text.size(), den).ptr;
    out.append(text.data(), static_cast<size_t>(end - text.data()));
}

double ParseFraction(const std::string& text) { return FractionValue(text); }

double FractionValue(std::string_view text) {
    std::string_view fraction = TrimmedView(text);
    int64_t whole = 0;
    // Any part that is not an integer makes the whole text read as 0.
    const size_t blank = fraction.find(' ');
    if (blank != std::string_view::npos) {
        if (!ReadInteger64(fraction.substr(0, blank), whole)) return 0.0;
        fraction = fraction.substr(blank + 1);
    }
    const size_t slash = fraction.find('/');
    if (slash == std::string_view::npos) return 0.0;
    int64_t num = 0;
    int64_t den = 0;
    if (!ReadInteger64(fraction.substr(0, slash), num) || !ReadInteger64(fraction.substr(slash + 1), den)) return 0.0;
    if (den == 0) return 0.0;
    // The parts of an unsigned 32-bit rational fit 64 bits, and so does their product; a
    // crafted text beyond that wraps around instead of being undefined.
    const uint64_t numerator = static_cast<uint64_t>(whole) * static_cast<uint64_t>(den) + static_cast<uint64_t>(num);
    return static_cast<double>(static_cast<int64_t>(numerator)) / static_cast<double>(den);
}

std::string Quoted(std::string_view bytes) {
    std::string text;
    // Its room is made at once, and nothing is written twice.
    text.reserve(bytes.size() + 2);
    text.push_back('"');
    text.append(bytes);
    text.push_back('"');
    return text;
}

std::string QuotedUpToZero(std::string_view bytes) { return Quoted(bytes.substr(0, bytes.find('\0'))); }

std::string PrintableText(std::string text) {
    MakePrintable(text);
    return text;
}

void MakePrintable(std::string& text) {
    if (text.size() > kPrintableLength) text.resize(kPrintableLength);
    MaskControlBytes(text);
}

void MaskControlBytes(std::string& text) {
    // Control bytes are rare: eight bytes are tested at once, and only a text that holds one
    // is gone through byte by byte. Words are taken so that together they cover the text, the
    // last one reaching back over bytes already tested; a text of four to seven bytes is
    // tested as its first and last four.
    const char* const bytes = text.data();
    const size_t size = text.size();
    bool hasControl = false;
    if (size >= sizeof(uint64_t)) {
        for (size_t at = 0; at < size && !hasControl; at += sizeof(uint64_t))
            hasControl =
                byte_words::HasByteBelow(byte_words::Load(bytes + std::min(at, size - sizeof(uint64_t))), 0x20);
    } else if (size >= sizeof(uint32_t)) {
        hasControl = byte_words::HasByteBelow(
            uint64_t{LoadHalfWord(bytes)} << 32 | LoadHalfWord(bytes + size - sizeof(uint32_t)), 0x20);
    } else {
        hasControl = std::any_of(text.begin(), text.end(), IsControl);
    }
    if (hasControl) std::replace_if(text.begin(), text.end(), IsControl, '.');
}

std::string_view TrimmedView(std::string_view text) {
    const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t first = 0;
    size_t last = text.size();
    while (first < last && trimmed(text[first])) ++first;
    while (last > first && trimmed(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string TrimText(const std::string& text) { return std::string(TrimmedView(text)); }

int32_t TextToInt(const std::string& text) {
    int32_t value = 0;
    if (!ReadInteger(text, value)) throw ReaderError("'" + text + "' is not a valid integer value");
    return value;
}

bool ReadInteger(std::string_view text, int32_t& value) {
    int64_t wide = 0;
    if (!ReadInteger64(text, wide) || wide < std::numeric_limits<int32_t>::min() ||
        wide > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(wide);
    return true;
}

bool ReadInteger64(std::string_view text, int64_t& value) {
    // Up to 18 digits: every 32-bit number, signed or not, with room to spare.
    constexpr int kMostDigits = 18;
    const std::string_view trimmed = TrimmedView(text);
    size_t pos = 0;
    bool negative = false;
    if (pos < trimmed.size() && (trimmed[pos] == '-' || trimmed[pos] == '+')) {
        negative = trimmed[pos] == '-';
        ++pos;
    }
    if (pos == trimmed.size()) return false;
    while (pos + 1 < trimmed.size() && trimmed[pos] == '0') ++pos;  // zeros in front count for nothing
    if (trimmed.size() - pos > kMostDigits) return false;
    int64_t magnitude = 0;
    for (; pos < trimmed.size(); ++pos) {
        const char c = trimmed[pos];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace ivel
