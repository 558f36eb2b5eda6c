#pragma once
// The one way the reader reads bytes held in memory: a view of bytes and the order its numbers
// are written in, read at 0-based offsets. A read that does not lie wholly inside the bytes
// gives no value (std::nullopt), whatever the offset and the count a file put there; a
// sub-range is a reader of its own over the part that lies inside.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ivel {

enum class ByteOrder : uint8_t { LittleEndian, BigEndian };

constexpr ByteOrder ByteOrderOf(bool bigEndian) { return bigEndian ? ByteOrder::BigEndian : ByteOrder::LittleEndian; }

class TByteReader {
public:
    constexpr TByteReader() = default;
    constexpr TByteReader(std::string_view bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

    constexpr std::string_view Bytes() const { return bytes_; }
    constexpr uint64_t Size() const { return bytes_.size(); }
    constexpr ByteOrder Order() const { return order_; }
    constexpr bool IsBigEndian() const { return order_ == ByteOrder::BigEndian; }

    // count bytes from at all lie inside.
    constexpr bool Holds(uint64_t at, uint64_t count) const { return at <= Size() && count <= Size() - at; }

    // An unsigned number of width bytes (1 to 8) at `at`, in the reader's byte order.
    constexpr std::optional<uint64_t> Unsigned(uint64_t at, size_t width) const {
        if (width == 0 || width > 8 || !Holds(at, width)) return std::nullopt;
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) {
            const uint64_t from = IsBigEndian() ? at + i : at + width - 1 - i;
            value = value << 8 | static_cast<uint8_t>(bytes_[static_cast<size_t>(from)]);
        }
        return value;
    }
    constexpr std::optional<uint8_t> U8(uint64_t at) const { return Narrow<uint8_t>(Unsigned(at, 1)); }
    constexpr std::optional<uint16_t> U16(uint64_t at) const { return Narrow<uint16_t>(Unsigned(at, 2)); }
    constexpr std::optional<uint32_t> U32(uint64_t at) const { return Narrow<uint32_t>(Unsigned(at, 4)); }

    // The count bytes from at, when they all lie inside.
    constexpr std::optional<std::string_view> Span(uint64_t at, uint64_t count) const {
        if (!Holds(at, count)) return std::nullopt;
        return bytes_.substr(static_cast<size_t>(at), static_cast<size_t>(count));
    }
    // Those of the count bytes from at that lie inside (none when at lies past the end).
    constexpr std::string_view Clipped(uint64_t at, uint64_t count) const {
        if (at >= Size()) return {};
        return bytes_.substr(static_cast<size_t>(at), static_cast<size_t>(count < Size() - at ? count : Size() - at));
    }
    // A reader over the part of the count bytes from at that lies inside, in the same order.
    constexpr TByteReader Sub(uint64_t at, uint64_t count) const { return {Clipped(at, count), order_}; }
    // The same bytes read in another order.
    constexpr TByteReader InOrder(ByteOrder order) const { return {bytes_, order}; }

private:
    template <typename T>
    static constexpr std::optional<T> Narrow(std::optional<uint64_t> value) {
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    }

    std::string_view bytes_;
    ByteOrder order_ = ByteOrder::LittleEndian;
};

}  // namespace ivel
