#pragma once
// A data block with positions and its byte order, as the directory walks are given it: a value,
// read and never changed by them. The block's first byte stands at position Origin: 1 for a
// JPEG's EXIF section and a TIFF file's block, 9 for a container's TIFF stream, whose header
// thus stands where it stands in an EXIF section. Every read is bounds-checked through
// TByteReader, and one outside the block throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "reader/bytes/byte_reader.h"
#include "reader/bytes/data_block.h"

namespace ivel {

class TBlockReader {
public:
    TBlockReader() = default;
    TBlockReader(TDataBlock block, bool bigEndian, int64_t origin = 1)
        : BigEndian(bigEndian), Block(std::move(block)), Origin(origin) {}

    bool BigEndian = false;
    TDataBlock Block;
    int64_t Origin = 1;

    // The position of the block's last byte.
    int64_t LastPosition() const { return Origin - 1 + static_cast<int64_t>(Block.size()); }

    // Throw ReaderError when any byte of the read lies outside Block. Inline: every entry of
    // every directory is read through them.
    // The number at pos; none when any of its bytes lies outside the block.
    std::optional<uint16_t> U16At(int64_t pos) const {
        return pos < Origin ? std::nullopt : Reader().U16(static_cast<uint64_t>(pos - Origin));
    }
    std::optional<uint32_t> U32At(int64_t pos) const {
        return pos < Origin ? std::nullopt : Reader().U32(static_cast<uint64_t>(pos - Origin));
    }
    // Why a read of that many bytes at pos gave no number: the one wording of it.
    static std::string ReadOutsideText(int bytes, int64_t pos);

    uint16_t Get16(int64_t pos) const {
        const auto value = U16At(pos);
        if (!value) ThrowReadOutside(2, pos);
        return *value;
    }
    int32_t Get32(int64_t pos) const {
        const auto value = U32At(pos);
        if (!value) ThrowReadOutside(4, pos);
        return static_cast<int32_t>(*value);
    }
    // The bytes from position pos, count of them, as far as they lie inside the block.
    std::string Clipped(int64_t pos, int64_t count) const;
    // The block and its byte order as a reader of 0-based offsets.
    TByteReader Reader() const { return {std::string_view(Block.str()), ByteOrderOf(BigEndian)}; }

private:
    [[noreturn]] static void ThrowReadOutside(int bytes, int64_t pos);
};

// The bytes of data from 1-based position pos, count of them, limited to those that lie
// inside data (none when count is not positive). Positions and counts come from files, so
// nothing here trusts them.
std::string ClippedBytes(const std::string& data, int64_t pos, int64_t count);

// A number read from a file rounded to the nearest integer, halves to the even neighbour,
// and held inside the 32-bit range (NaN gives 0).
int32_t RoundToInt32(double value);

// A 64-bit figure computed from file values, held inside the 32-bit range.
int32_t ClampToInt32(int64_t value);

}  // namespace ivel
