// A binary property list is a header, its objects, a table of their offsets and a 32-byte
// trailer that says how wide the offsets and object references are, how many objects there
// are, which is the top one and where the offset table lies. Only what the top dictionary
// needs is read: its keys (ASCII strings) and its integer values.
#include "reader/makers/binary_plist.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bytes/byte_fields.h"

namespace ivel {
namespace {

constexpr std::string_view kMagic = "bplist00";
constexpr size_t kTrailerSize = 32;
// A dictionary of more entries is not a record a camera writes.
constexpr uint64_t kMostEntries = 256;

struct Trailer {
    size_t offsetSize = 0;
    size_t refSize = 0;
    uint64_t objects = 0;
    uint64_t top = 0;
    uint64_t tableAt = 0;
};

std::optional<Trailer> ReadTrailer(std::string_view bytes) {
    if (bytes.size() < kMagic.size() + kTrailerSize || !bytes.starts_with(kMagic)) return std::nullopt;
    const size_t at = bytes.size() - kTrailerSize;
    Trailer t{static_cast<uint8_t>(bytes[at + 6]), static_cast<uint8_t>(bytes[at + 7]),
              UnsignedField(bytes, at + 8, 8, true), UnsignedField(bytes, at + 16, 8, true),
              UnsignedField(bytes, at + 24, 8, true)};
    const bool widthsSound = t.offsetSize >= 1 && t.offsetSize <= 8 && t.refSize >= 1 && t.refSize <= 8;
    // The table must lie before the trailer: checked without a product that could overflow.
    if (!widthsSound || t.top >= t.objects || t.tableAt > at || t.objects > (at - t.tableAt) / t.offsetSize)
        return std::nullopt;
    return t;
}

// Where object `index` starts; none when it lies outside the objects' bytes.
std::optional<size_t> ObjectAt(std::string_view bytes, const Trailer& t, uint64_t index) {
    if (index >= t.objects) return std::nullopt;
    const uint64_t at = UnsignedField(bytes, static_cast<size_t>(t.tableAt + index * t.offsetSize), t.offsetSize, true);
    if (at < kMagic.size() || at >= t.tableAt) return std::nullopt;
    return static_cast<size_t>(at);
}

std::optional<std::string> AsciiAt(std::string_view bytes, size_t at) {
    const auto marker = static_cast<uint8_t>(bytes[at]);
    const size_t length = marker & 0x0F;
    if ((marker & 0xF0) != 0x50 || length == 0x0F || length > bytes.size() - at - 1) return std::nullopt;
    return std::string(bytes.substr(at + 1, length));
}

std::optional<int64_t> IntegerAt(std::string_view bytes, size_t at) {
    const auto marker = static_cast<uint8_t>(bytes[at]);
    const size_t width = size_t{1} << (marker & 0x0F);
    if ((marker & 0xF0) != 0x10 || width > 8 || width > bytes.size() - at - 1) return std::nullopt;
    return static_cast<int64_t>(UnsignedField(bytes, at + 1, width, true));
}

}  // namespace

std::optional<std::vector<TPlistInteger>> PlistTopIntegers(std::string_view bytes) {
    const std::optional<Trailer> trailer = ReadTrailer(bytes);
    if (!trailer) return std::nullopt;
    const std::optional<size_t> top = ObjectAt(bytes, *trailer, trailer->top);
    if (!top || (static_cast<uint8_t>(bytes[*top]) & 0xF0) != 0xD0) return std::nullopt;
    const uint64_t entries = static_cast<uint8_t>(bytes[*top]) & 0x0F;
    if (entries == 0x0F || entries > kMostEntries) return std::nullopt;
    const size_t refs = *top + 1;
    if (2 * entries * trailer->refSize > bytes.size() - refs) return std::nullopt;

    std::vector<TPlistInteger> integers;
    for (uint64_t i = 0; i < entries; ++i) {
        const uint64_t keyRef =
            UnsignedField(bytes, static_cast<size_t>(refs + i * trailer->refSize), trailer->refSize, true);
        const uint64_t valueRef =
            UnsignedField(bytes, static_cast<size_t>(refs + (entries + i) * trailer->refSize), trailer->refSize, true);
        const std::optional<size_t> keyAt = ObjectAt(bytes, *trailer, keyRef);
        const std::optional<size_t> valueAt = ObjectAt(bytes, *trailer, valueRef);
        if (!keyAt || !valueAt) return std::nullopt;
        std::optional<std::string> key = AsciiAt(bytes, *keyAt);
        if (!key) return std::nullopt;
        if (const std::optional<int64_t> value = IntegerAt(bytes, *valueAt))
            integers.push_back({std::move(*key), *value});
    }
    return integers;
}

}  // namespace ivel
