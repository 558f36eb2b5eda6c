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
constexpr size_t kGuidSize = 32;
constexpr size_t kChunkHeaderSize = kExtendedXmpApp1Signature.size() + kGuidSize + 8;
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
        standard_ = body.substr(kXmpApp1Signature.size());
        standardPosition_ = position;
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
    TChunk chunk;
    chunk.Guid = body.substr(kExtendedXmpApp1Signature.size(), kGuidSize);
    chunk.FullLength = Field32(body, kExtendedXmpApp1Signature.size() + kGuidSize, true);
    chunk.Offset = Field32(body, kExtendedXmpApp1Signature.size() + kGuidSize + 4, true);
    chunk.Data = data;
    chunk.Position = position;
    chunkBytes_ += data.size();
    chunks_.push_back(std::move(chunk));
    return true;
}

void TXmpJpegSegments::KeepReason(std::string reason) {
    if (reasons_.size() < kMaxReasons)
        reasons_.push_back(std::move(reason));
    else
        ++reasonsLeftOut_;
}

TXmpList TXmpJpegSegments::Read() const {
    TXmpList list;
    list.Reasons = reasons_;
    if (reasonsLeftOut_ > 0)
        list.Reasons.push_back(std::to_string(reasonsLeftOut_) + " more reasons about XMP segments left out");
    if (chunksOverBudget_ > 0) {
        list.Reasons.push_back(std::to_string(chunksOverBudget_) + " extended XMP chunks left out: more than " +
                               std::to_string(kMaxChunks) + " chunks or " + std::to_string(limits_.MaxPacketBytes) +
                               " bytes");
    }
    std::string guid;
    if (hasStandard_)
        guid = ParseXmpPacket(standard_, PlaceAt("XMP packet", standardPosition_), list, limits_).ExtendedXmpGuid;
    JoinExtended(guid, list);
    return list;
}

void TXmpJpegSegments::JoinExtended(const std::string& guid, TXmpList& list) const {
    std::vector<const TChunk*> named;
    for (const TChunk& chunk : chunks_) {
        if (!guid.empty() && chunk.Guid == guid) {
            named.push_back(&chunk);
        } else {
            list.Reasons.push_back(ChunkPlace(chunk.Position) + ": left out: its GUID " + chunk.Guid +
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
    std::string joined;
    uint64_t joinedEnd = 0;
    bool gap = false;
    for (const TChunk* chunk : named) {
        const uint64_t offset = chunk->Offset;
        const uint64_t end = offset + chunk->Data.size();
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
            joined += chunk->Data;
            joinedEnd = end;
        }
    }
    const std::string packetPlace = PlaceAt("extended XMP packet", named.front()->Position);
    if (!gap && joinedEnd < fullLength) {
        list.Reasons.push_back(packetPlace + ": bytes " + std::to_string(joinedEnd) + " to " +
                               std::to_string(fullLength) + " are missing");
    }
    ParseXmpPacket(joined, packetPlace, list, limits_);
}

}  // namespace ivel
