#pragma once
// The XMP of a JPEG file lives in APP1 segments: the standard packet in one, and an extended
// packet too large for a segment in chunks of others, named by the standard packet's
// xmpNote:HasExtendedXMP GUID. The section scan offers each APP1 body it meets, in whatever
// order the segments stand, and the packets are read once the scan is done.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/xmp/xmp_list.h"

namespace ivel {

// The signatures that begin the APP1 bodies, each with its terminating zero byte.
inline constexpr std::string_view kXmpApp1Signature{"http://ns.adobe.com/xap/1.0/\0", 29};
inline constexpr std::string_view kExtendedXmpApp1Signature{"http://ns.adobe.com/xmp/extension/\0", 35};

class TXmpJpegSegments {
public:
    explicit TXmpJpegSegments(const TXmpLimits& limits = {}) : limits_(limits) {}

    // Takes an APP1 segment's body (the bytes after its two length bytes) found at position
    // (1-based in the file, as the reasons give places). True when it is an XMP segment, kept
    // for Read; false for any other APP1 (EXIF), which is not kept.
    bool Offer(std::string_view body, int64_t position);

    // Whether any XMP segment was offered.
    bool Empty() const { return !hasStandard_ && chunks_.empty() && reasons_.empty(); }

    // The leaves of the standard packet, then those of the extended packet joined from the
    // chunks whose GUID the standard packet names (its xmpNote:HasExtendedXMP line stays
    // listed), with the reasons for what was left out: a second standard packet, chunks of
    // another GUID, chunks that overlap, pass the full length or follow a gap.
    TXmpList Read() const;

    // Reasons Offer keeps at most; a file of many thousand segments gets these and a count.
    static constexpr size_t kMaxReasons = 100;

private:
    struct TChunk {
        std::string Guid;
        uint32_t FullLength = 0;
        uint32_t Offset = 0;
        std::string Data;
        int64_t Position = 0;
    };

    void JoinExtended(const std::string& guid, TXmpList& list) const;
    // Keeps a reason of Offer; past kMaxReasons they are only counted.
    void KeepReason(std::string reason);

    TXmpLimits limits_;
    bool hasStandard_ = false;
    std::string standard_;
    int64_t standardPosition_ = 0;
    std::vector<TChunk> chunks_;
    size_t chunkBytes_ = 0;
    size_t chunksOverBudget_ = 0;
    std::vector<std::string> reasons_;
    size_t reasonsLeftOut_ = 0;
};

}  // namespace ivel
