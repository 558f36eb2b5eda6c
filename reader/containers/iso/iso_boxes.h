#pragma once
// The boxes of an ISO base media file (HEIF, AVIF, CR3) and of the JPEG XL container: each a
// size, a four-character type and a payload, some holding more boxes. Box headers are read
// where they lie in the file; a payload is read into memory only when asked for, and never a
// picture's data (`mdat` is stepped over by its size).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// A four-character code as the file stores it, first character in the high byte.
constexpr uint32_t FourCc(std::string_view text) {
    uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i) code = (code << 8) | (i < text.size() ? static_cast<uint8_t>(text[i]) : 0U);
    return code;
}

// "'meta'": the code as FourCcText of reader/diagnostics.h words it.
std::string FourCcText(uint32_t code);

struct TIsoBox {
    uint32_t Type = 0;
    std::array<uint8_t, 16> Uuid{};  // a 'uuid' box's own type
    uint64_t Start = 0;              // file offset of its first byte
    uint64_t PayloadStart = 0;       // after the size, the type, a 64-bit size and a uuid
    uint64_t End = 0;                // one past its last byte, never past its parent's end
    int Depth = 0;                   // 0 for a box at the top of the file

    uint64_t PayloadSize() const { return End - PayloadStart; }
};

// "box 'iloc' at offset 1234", the way every reason names a box.
std::string BoxPlace(const TIsoBox& box);

// The first box of a type among boxes (a copy: the list may be a temporary).
std::optional<TIsoBox> FindBox(const std::vector<TIsoBox>& boxes, uint32_t type);

// Reads the boxes of one file within budgets: a depth, a count of boxes and a count of bytes
// read into memory (payloads and what is inflated from them). Whatever it gives up leaves a
// reason in the result's Warnings.
class TBoxReader {
public:
    static constexpr int kMaxDepth = 12;
    static constexpr size_t kMaxBoxes = 65536;
    static constexpr uint64_t kMaxBytes = kMaxMetadataBytesPerFile;

    TBoxReader(TByteSource& file, TContainerMetadata& result) : file_(file), result_(result) {}

    uint64_t FileSize() const { return file_.Size(); }

    std::vector<TIsoBox> TopLevel();
    // The boxes in parent's payload from skip bytes on (past a full box's version and flags,
    // for instance). A box that runs past the payload's end is cut there and ends the list; a
    // damaged header ends it before the box.
    std::vector<TIsoBox> Children(const TIsoBox& parent, uint64_t skip = 0);

    // The payload from skip bytes on; false (with a reason) when it is longer than limit or
    // the reads' budget is spent.
    bool ReadPayload(const TIsoBox& box, uint64_t limit, std::string& out, uint64_t skip = 0);
    // Appends length bytes from offset; false (with a reason naming what) when they are not
    // all in the file or the budget is spent.
    bool AppendRange(uint64_t offset, uint64_t length, std::string& out, const std::string& what);
    // Counts bytes made in memory from the file (inflated data) against the budget.
    bool TakeBytes(uint64_t count, const std::string& what);
    // What is left of the budget.
    uint64_t BytesLeft() const { return bytesLeft_; }

    void Warn(std::string reason) { result_.AddWarning(std::move(reason)); }

private:
    TByteSource& file_;
    TContainerMetadata& result_;
    size_t boxesLeft_ = kMaxBoxes;
    uint64_t bytesLeft_ = kMaxBytes;
    bool boxBudgetTold_ = false;

    std::vector<TIsoBox> BoxesIn(uint64_t begin, uint64_t end, int depth, const std::string& where);
    // Reads the header at offset into box; false (with a reason) when it cannot hold a box.
    bool ReadHeader(uint64_t offset, uint64_t end, const std::string& where, TIsoBox& box);
};

}  // namespace ivel
