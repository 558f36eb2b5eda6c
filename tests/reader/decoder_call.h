#pragma once
// A tag decoder called as the walk calls it: on a value of a field type, its bytes in a byte
// order, and the text the walk shows for it without the decoder. The entries the decoder adds
// are kept, for the tests to read.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/directory_entry.h"
#include "reader/exif/render.h"
#include "reader/exif/tag_entry.h"

namespace ivel {

// A value as a walk reads it.
struct TestValue {
    TFieldType Type = {};
    std::string Bytes;
    ByteOrder Order = ByteOrder::LittleEndian;
    TEntryWalk Walk = TEntryWalk::MakerNote;
};

// `number` as `width` bytes in the order.
inline std::string NumberBytes(int64_t number, int width, ByteOrder order) {
    std::string bytes(static_cast<size_t>(width), '\0');
    for (int i = 0; i < width; ++i) {
        const int at = order == ByteOrder::BigEndian ? width - 1 - i : i;
        bytes[static_cast<size_t>(at)] = static_cast<char>((static_cast<uint64_t>(number) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Integers of an integer type.
inline TestValue Numbers(TFieldType type, std::initializer_list<int64_t> numbers,
                         ByteOrder order = ByteOrder::LittleEndian) {
    TestValue value{type, {}, order};
    for (const int64_t number : numbers) value.Bytes += NumberBytes(number, BytesPerFormat(type), order);
    return value;
}

// Fractions of a RATIONAL or SRATIONAL value.
inline TestValue Rationals(std::initializer_list<std::pair<int64_t, int64_t>> fractions, TFieldType type = kRational,
                           ByteOrder order = ByteOrder::LittleEndian) {
    TestValue value{type, {}, order};
    for (const auto& [num, den] : fractions) value.Bytes += NumberBytes(num, 4, order) + NumberBytes(den, 4, order);
    return value;
}

inline TestValue Undefined(std::string bytes, TEntryWalk walk = TEntryWalk::MakerNote) {
    return {kUndefined, std::move(bytes), ByteOrder::LittleEndian, walk};
}

inline TestValue Ascii(std::string text, TEntryWalk walk = TEntryWalk::MakerNote) {
    return {kAscii, std::move(text), ByteOrder::LittleEndian, walk};
}

// The value with its type, bytes and byte order alone, as a decoder that reads numbers sees it.
inline TTagValue ValueOf(const TestValue& test) {
    TTagValue value;
    value.Type = test.Type;
    value.Bytes = test.Bytes;
    value.Order = test.Order;
    return value;
}

struct DecoderCall {
    TAddedEntries added;

    std::string operator()(TagDecoder decoder, const TestValue& test) {
        const bool text = test.Type == kAscii || test.Type == kUtf8 || test.Type == kUndefined;
        const std::string rendered =
            text ? TextValueOf(test.Walk, test.Type, test.Bytes)
                 : RenderValue(test.Bytes, test.Type, "", "", test.Order == ByteOrder::BigEndian);
        const int unit = BytesPerFormat(test.Type);
        TTagValue value;
        value.Type = test.Type;
        value.Count = unit == 0 ? 0 : static_cast<int64_t>(test.Bytes.size()) / unit;
        value.Bytes = test.Bytes;
        value.Order = test.Order;
        value.Rendered = rendered;
        return decoder(value, added);
    }

    // A decoder that works on the value's text alone, given that text.
    std::string operator()(TagDecoder decoder, std::string_view text) {
        TTagValue value;
        value.Rendered = text;
        value.Bytes = text;
        return decoder(value, added);
    }
};

}  // namespace ivel
