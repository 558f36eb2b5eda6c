#pragma once
// The XMP of a JPEG file lives in APP1 segments: the standard packet in one, and an extended
// packet too large for a segment in chunks of others, named by the standard packet's
// xmpNote:HasExtendedXMP GUID. The JPEG reader offers each APP1 body it meets, in whatever
// order the segments stand; the standard packet is parsed at once, the extended one as its
// chunks come when they come in order, else once the scan is done.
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
    // is not kept. The standard packet is parsed at once, from the body where it lies. A chunk
    // of the extended packet it names that takes up where the ones before it ended is handed
    // to the parser at once, so the packet is never held whole; any other chunk is copied, and
    // handed on when the ones before it have come, or is read with the rest in Read.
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
        bool Fed = false;  // handed to the parser as it came; else its bytes are in Copy
        std::string Copy;
        int64_t Position = 0;

        std::string_view GuidText() const { return {Guid.data(), Guid.size()}; }
    };

    void ParseStandard(std::string_view packet);
    void KeepChunk(std::string_view body, std::string_view data, int64_t position);
    // Whether the chunk is the one the packet handed to the parser goes on with.
    bool GoesOn(const TChunk& chunk) const;
    void Feed(std::string_view data);
    // Hands on the copied chunks that go on, as long as there are any.
    void FeedCopies();
    void JoinExtended(const std::string& guid, TXmpList& list);
    // Parses the chunks joined, in order, size bytes in all.
    void ParseJoined(const std::vector<TChunk*>& joined, size_t size, const std::string& place, TXmpList& list);
    // Keeps a reason of Offer; past kMaxReasons they are only counted.
    void KeepReason(std::string reason);

    TXmpLimits limits_;
    bool hasStandard_ = false;
    TXmpList standard_;  // the standard packet's leaves and reasons
    std::string standardGuid_;
    std::exception_ptr standardError_;
    int64_t standardPosition_ = 0;
    std::vector<TChunk> chunks_;
    // The extended packet as its chunks came in order: its full length, as its first chunk says,
    // and how far it was handed on. Not used (the chunks are all copied) when a chunk came
    // before the standard packet or the packet is in UTF-16.
    std::unique_ptr<TXmpPacketStream> extended_;
    bool copyAll_ = false;
    bool fullLengthKnown_ = false;
    uint32_t fullLength_ = 0;
    uint64_t handedOn_ = 0;
    size_t chunkBytes_ = 0;
    size_t chunksOverBudget_ = 0;
    std::vector<std::string> reasons_;
    size_t reasonsLeftOut_ = 0;
};

}  // namespace ivel
