#pragma once
// The XMP of a JPEG file lives in APP1 segments: the standard packet in one, and an extended
// packet too large for a segment in chunks of others, named by the standard packet's
// xmpNote:HasExtendedXMP GUID. The section scan offers each APP1 body it meets, in whatever
// order the segments stand, and the packets are read once the scan is done.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/xmp/xmp_list.h"
#include "reader/xmp/xmp_parser.h"

namespace ivel {

// The signatures that begin the APP1 bodies, each with its terminating zero byte.
inline constexpr std::string_view kXmpApp1Signature{"http://ns.adobe.com/xap/1.0/\0", 29};
inline constexpr std::string_view kExtendedXmpApp1Signature{"http://ns.adobe.com/xmp/extension/\0", 35};

class TXmpJpegSegments {
public:
    explicit TXmpJpegSegments(const TXmpLimits& limits = {}) : limits_(limits) {}

    // Takes an APP1 segment's body (the bytes after its two length bytes) found at position
    // (1-based in the file, as the reasons give places); the body need not outlive the call.
    // True when it is an XMP segment, taken for Read; false for any other APP1 (EXIF), which
    // is not kept. The standard packet is parsed at once, from the body where it lies; the
    // chunks of an extended packet are written one after another straight into the input
    // buffer of the parser that reads them, so that the packet they make is held once.
    bool Offer(std::string_view body, int64_t position);

    // Whether any XMP segment was offered.
    bool Empty() const { return !hasStandard_ && chunks_.empty() && reasons_.empty(); }

    // The leaves of the standard packet, then those of the extended packet joined from the
    // chunks whose GUID the standard packet names (its xmpNote:HasExtendedXMP line stays
    // listed), with the reasons for what was left out: a second standard packet, chunks of
    // another GUID, chunks that overlap, pass the full length or follow a gap. Once.
    // Rethrows an error (memory) met while the standard packet was parsed.
    TXmpList Read();

    // Reasons Offer keeps at most; a file of many thousand segments gets these and a count.
    static constexpr size_t kMaxReasons = 100;

private:
    static constexpr size_t kGuidSize = 32;
    struct TChunk {
        std::array<char, kGuidSize> Guid{};
        uint32_t FullLength = 0;
        uint32_t Offset = 0;
        size_t Size = 0;
        // Where its bytes are in the packet buffer, in the order the chunks came; npos when
        // they did not fit there and are in Copy.
        size_t At = 0;
        std::string Copy;
        int64_t Position = 0;

        std::string_view GuidText() const { return {Guid.data(), Guid.size()}; }
    };

    void ParseStandard(std::string_view packet);
    void KeepChunk(std::string_view body, std::string_view data, int64_t position);
    void JoinExtended(const std::string& guid, TXmpList& list);
    // Parses the chunks joined, in order, size bytes in all.
    void ParseJoined(const std::vector<const TChunk*>& joined, size_t size, const std::string& place, TXmpList& list);
    // Keeps a reason of Offer; past kMaxReasons they are only counted.
    void KeepReason(std::string reason);

    TXmpLimits limits_;
    bool hasStandard_ = false;
    TXmpList standard_;  // the standard packet's leaves and reasons
    std::string standardGuid_;
    std::exception_ptr standardError_;
    int64_t standardPosition_ = 0;
    std::vector<TChunk> chunks_;
    std::unique_ptr<TXmpPacketBuffer> extended_;  // the chunks' bytes, in the parser's buffer
    size_t chunkBytes_ = 0;
    size_t chunksOverBudget_ = 0;
    std::vector<std::string> reasons_;
    size_t reasonsLeftOut_ = 0;
};

}  // namespace ivel
