// The standard and extended XMP packets of a JPEG file, collected from its APP1 segments.
#include "reader/xmp/xmp_jpeg.h"

#include <algorithm>
#include <utility>

#include "reader/bytes/byte_fields.h"
#include "reader/exif/walk_reasons.h"
#include "reader/xmp/xmp_parser.h"

namespace ivel {

namespace {

// GUID (32 characters), full length and offset (big-endian, 4 bytes each) after the signature.
constexpr size_t kGuidAt = kExtendedXmpApp1Signature.size();
constexpr size_t kChunkHeaderSize = kGuidAt + 32 + 8;
// A packet of the largest size read needs some 260 chunks of the largest segments.
constexpr size_t kMaxChunks = 1024;

std::string ChunkPlace(int64_t position) { return PlaceAt("extended XMP chunk", position); }

}  // namespace

bool TXmpJpegSegments::Offer(std::string_view body, int64_t position) {
    if (body.starts_with(kXmpApp1Signature)) {
        if (hasStandard_) {
            KeepReason(PlaceAt("XMP packet", position) + ": left out: the first XMP packet of the file is read");
            return true;
        }
        hasStandard_ = true;
        standardPosition_ = position;
        ParseStandard(body.substr(kXmpApp1Signature.size()));
        return true;
    }
    if (!body.starts_with(kExtendedXmpApp1Signature)) return false;
    if (body.size() < kChunkHeaderSize) {
        KeepReason(ChunkPlace(position) + ": left out: " + std::to_string(body.size()) +
                   " bytes cannot hold its header");
        return true;
    }
    const std::string_view data = body.substr(kChunkHeaderSize);
    if (chunks_.size() >= kMaxChunks || data.size() > limits_.MaxPacketBytes - chunkBytes_) {
        ++chunksOverBudget_;
        return true;
    }
    KeepChunk(body, data, position);
    return true;
}

// The body is gone after Offer, so the packet is parsed while it is there; an error (memory)
// is kept for Read, where every error of a file's XMP is met.
void TXmpJpegSegments::ParseStandard(std::string_view packet) {
    try {
        standardGuid_ =
            ParseXmpPacket(packet, PlaceAt("XMP packet", standardPosition_), standard_, limits_).ExtendedXmpGuid;
    } catch (...) {
        standardError_ = std::current_exception();
    }
}

// The chunks of a file come, as a rule, in order and of one GUID: each is then handed to the
// parser as it comes. The full length is that of the first chunk at offset 0, and a chunk goes
// on when it takes up where the bytes handed on end, has that full length and stays within it:
// the chunks Read joins, in the same order. A chunk of UTF-16 (whose padding is cut in whole
// characters) or that came before the standard packet has every chunk copied.
void TXmpJpegSegments::KeepChunk(std::string_view body, std::string_view data, int64_t position) {
    TChunk chunk;
    std::copy_n(body.begin() + static_cast<std::ptrdiff_t>(kGuidAt), kGuidSize, chunk.Guid.begin());
    chunk.FullLength = Field32(body, kGuidAt + kGuidSize, true);
    chunk.Offset = Field32(body, kGuidAt + kGuidSize + 4, true);
    chunk.Size = data.size();
    chunk.Position = position;
    if (!hasStandard_) copyAll_ = true;
    const bool named = !standardGuid_.empty() && chunk.GuidText() == standardGuid_;
    if (named && !fullLengthKnown_ && chunk.Offset == 0) {
        fullLengthKnown_ = true;
        fullLength_ = chunk.FullLength;
        if (data.size() < 2 || data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF") || data[0] == '\0' ||
            data[1] == '\0')
            copyAll_ = true;
    }
    chunk.Fed = !copyAll_ && named && GoesOn(chunk);
    if (chunk.Fed)
        Feed(data);
    else
        chunk.Copy = data;
    chunkBytes_ += data.size();
    chunks_.push_back(std::move(chunk));
    if (chunks_.back().Fed) FeedCopies();
}

bool TXmpJpegSegments::GoesOn(const TChunk& chunk) const {
    return fullLengthKnown_ && chunk.FullLength == fullLength_ && chunk.Offset == handedOn_ &&
           handedOn_ + chunk.Size <= fullLength_;
}

void TXmpJpegSegments::Feed(std::string_view data) {
    if (!extended_)
        extended_ = std::make_unique<TXmpPacketStream>(std::min<size_t>(fullLength_, limits_.MaxPacketBytes), limits_);
    extended_->Add(data);
    handedOn_ += data.size();
}

// The first to have come of the copied chunks that go on, again and again.
void TXmpJpegSegments::FeedCopies() {
    for (bool fed = true; fed;) {
        fed = false;
        for (TChunk& chunk : chunks_) {
            if (chunk.Fed || chunk.GuidText() != standardGuid_ || !GoesOn(chunk)) continue;
            chunk.Fed = true;
            Feed(chunk.Copy);
            chunk.Copy = std::string();
            fed = true;
            break;
        }
    }
}

void TXmpJpegSegments::KeepReason(std::string reason) {
    if (reasons_.size() < kMaxReasons)
        reasons_.push_back(std::move(reason));
    else
        ++reasonsLeftOut_;
}

TXmpList TXmpJpegSegments::Read() {
    if (standardError_) std::rethrow_exception(standardError_);
    TXmpList list = std::move(standard_);
    std::vector<std::string> standardReasons = std::move(list.Reasons);
    list.Reasons = std::move(reasons_);
    if (reasonsLeftOut_ > 0)
        list.Reasons.push_back(std::to_string(reasonsLeftOut_) + " more reasons about XMP segments left out");
    if (chunksOverBudget_ > 0) {
        list.Reasons.push_back(std::to_string(chunksOverBudget_) + " extended XMP chunks left out: more than " +
                               std::to_string(kMaxChunks) + " chunks or " + std::to_string(limits_.MaxPacketBytes) +
                               " bytes");
    }
    for (std::string& reason : standardReasons) list.Reasons.push_back(std::move(reason));
    JoinExtended(standardGuid_, list);
    return list;
}

void TXmpJpegSegments::JoinExtended(const std::string& guid, TXmpList& list) {
    std::vector<TChunk*> named;
    for (TChunk& chunk : chunks_) {
        if (!guid.empty() && chunk.GuidText() == guid) {
            named.push_back(&chunk);
        } else {
            list.Reasons.push_back(ChunkPlace(chunk.Position) + ": left out: its GUID " +
                                   std::string(chunk.GuidText()) +
                                   (guid.empty() ? " is named by no XMP packet" : " is not " + guid));
        }
    }
    if (named.empty()) {
        if (!guid.empty())
            list.Reasons.push_back(PlaceAt("XMP packet", standardPosition_) + ": its extended packet " + guid +
                                   " is not in the file");
        return;
    }
    // Chunks may stand in any order; each must take up where the ones before it ended.
    std::stable_sort(named.begin(), named.end(),
                     [](const TChunk* a, const TChunk* b) { return a->Offset < b->Offset; });
    const uint64_t fullLength = named.front()->FullLength;
    std::vector<TChunk*> joined;
    uint64_t joinedEnd = 0;
    bool gap = false;
    for (TChunk* chunk : named) {
        const uint64_t offset = chunk->Offset;
        const uint64_t end = offset + chunk->Size;
        const std::string place = ChunkPlace(chunk->Position);
        const std::string itsBytes = ": left out: its bytes " + std::to_string(offset) + " to " + std::to_string(end);
        if (chunk->FullLength != fullLength) {
            list.Reasons.push_back(place + ": left out: its full length " + std::to_string(chunk->FullLength) +
                                   " is not " + std::to_string(fullLength));
        } else if (end > fullLength) {
            list.Reasons.push_back(place + itsBytes + " pass the full length " + std::to_string(fullLength));
        } else if (offset < joinedEnd) {
            list.Reasons.push_back(place + itsBytes + " overlap the bytes before " + std::to_string(joinedEnd));
        } else if (offset > joinedEnd) {
            list.Reasons.push_back(place + ": left out with the chunks after it: bytes " + std::to_string(joinedEnd) +
                                   " to " + std::to_string(offset) + " before it are missing");
            gap = true;
            break;
        } else {
            joined.push_back(chunk);
            joinedEnd = end;
        }
    }
    const std::string packetPlace = PlaceAt("extended XMP packet", named.front()->Position);
    if (!gap && joinedEnd < fullLength) {
        list.Reasons.push_back(packetPlace + ": bytes " + std::to_string(joinedEnd) + " to " +
                               std::to_string(fullLength) + " are missing");
    }
    if (!joined.empty()) ParseJoined(joined, static_cast<size_t>(joinedEnd), packetPlace, list);
}

// The chunks joined were handed to the parser as they came, or else were all copied: the packet
// is then put together in a buffer of its own and parsed from there.
void TXmpJpegSegments::ParseJoined(const std::vector<TChunk*>& joined, size_t size, const std::string& place,
                                   TXmpList& list) {
    if (extended_) {
        extended_->Finish(place, list);
        return;
    }
    TXmpPacketBuffer buffer(limits_);
    if (buffer.Reserve(size)) {
        for (TChunk* chunk : joined) {
            buffer.Append(chunk->Copy);
            chunk->Copy = std::string();
        }
        buffer.Parse(place, list);
        return;
    }
    std::string packet;
    packet.reserve(size);
    for (const TChunk* chunk : joined) packet += chunk->Copy;
    ParseXmpPacket(packet, place, list, limits_);
}

}  // namespace ivel
