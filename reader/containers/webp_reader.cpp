// The WebP chunk walk: a header per chunk, the data read only for the chunks that say something
// to the reader; an odd-sized chunk is followed by a pad byte.
#include "reader/containers/webp_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "reader/bytes/byte_fields.h"
#include "reader/containers/container_reasons.h"
#include "reader/containers/tiff/tiff_header.h"

namespace ivel {

namespace {

using namespace std::string_view_literals;

constexpr uint64_t kRiffHeaderBytes = 12;  // "RIFF", size, "WEBP"
constexpr uint64_t kRiffSizeCounted = 8;   // the size counts what follows "RIFF" and itself
constexpr uint64_t kChunkHeaderBytes = 8;  // type and little-endian size
// Animations hold a chunk per frame; a walk past this many gives up.
constexpr size_t kMaxChunks = 100000;
constexpr uint64_t kMaxMetadataChunkBytes = kMaxMetadataBytes;
// The frame headers hold the size within their first bytes.
constexpr uint64_t kFrameHeadBytes = 30;

struct TChunk {
    std::string Type;
    uint64_t Offset = 0;
    uint64_t Length = 0;
    uint64_t DataOffset() const { return Offset + kChunkHeaderBytes; }
    std::string Place() const { return AtOffset("WebP chunk " + FourCcText(Type), Offset); }
};

class TWebPWalk {
public:
    TWebPWalk(TByteSource& source, TContainerMetadata& metadata) : source_(source), metadata_(metadata) {}

    void Run();

private:
    using TChunkReader = void (TWebPWalk::*)(const TChunk&);
    struct TChunkRow {
        std::string_view Type;
        TChunkReader Read;
    };
    static const TChunkRow kChunkRows[];

    void ReadExtendedHeader(const TChunk& chunk);
    void ReadLossyFrame(const TChunk& chunk);
    void ReadLosslessFrame(const TChunk& chunk);
    void ReadExif(const TChunk& chunk);
    void ReadXmp(const TChunk& chunk);

    std::string ReadData(const TChunk& chunk, uint64_t count);
    bool WithinBound(const TChunk& chunk);
    void TakeSize(uint64_t width, uint64_t height, bool fromCanvas);

    TByteSource& source_;
    TContainerMetadata& metadata_;
    bool sizeFromCanvas_ = false;
};

const TWebPWalk::TChunkRow TWebPWalk::kChunkRows[] = {
    {"VP8X"sv, &TWebPWalk::ReadExtendedHeader},
    {"VP8 "sv, &TWebPWalk::ReadLossyFrame},
    {"VP8L"sv, &TWebPWalk::ReadLosslessFrame},
    {"EXIF"sv, &TWebPWalk::ReadExif},
    {"XMP "sv, &TWebPWalk::ReadXmp},
};

void TWebPWalk::Run() {
    std::string bytes;
    if (!source_.ReadAt(0, kRiffHeaderBytes, bytes) || !BytesAre(bytes, 0, "RIFF"sv) || !BytesAre(bytes, 8, "WEBP"sv)) {
        KeepReason(metadata_, "RIFF header", "the file does not begin with a WebP one");
        return;
    }
    const uint64_t end = std::min<uint64_t>(source_.Size(), kRiffSizeCounted + Field32(bytes, 4, false));
    uint64_t offset = kRiffHeaderBytes;
    for (size_t chunks = 0; offset < end; ++chunks) {
        if (chunks == kMaxChunks) {
            KeepStructureFault(metadata_, AtOffset("WebP chunk", offset),
                               "more than " + std::to_string(kMaxChunks) + " chunks; the rest is not read");
            break;
        }
        TChunk chunk;
        chunk.Offset = offset;
        if (end - offset < kChunkHeaderBytes || !source_.ReadAt(offset, kChunkHeaderBytes, bytes)) {
            KeepReason(metadata_, AtOffset("WebP chunk", offset), "the file ends inside the chunk's header");
            break;
        }
        chunk.Type = bytes.substr(0, 4);
        chunk.Length = Field32(bytes, 4, false);
        if (chunk.Length > end - chunk.DataOffset()) {
            KeepStructureFault(metadata_, chunk.Place(),
                               "the chunk declares " + std::to_string(chunk.Length) + " bytes, " +
                                   std::to_string(end - chunk.DataOffset()) + " are left in the file");
            break;
        }
        for (const TChunkRow& row : kChunkRows)
            if (row.Type == chunk.Type) (this->*row.Read)(chunk);
        offset = chunk.DataOffset() + chunk.Length + (chunk.Length & 1);
    }
}

std::string TWebPWalk::ReadData(const TChunk& chunk, uint64_t count) {
    std::string data;
    source_.ReadAt(chunk.DataOffset(), std::min(count, chunk.Length), data);  // the walk checked it lies in the file
    return data;
}

void TWebPWalk::TakeSize(uint64_t width, uint64_t height, bool fromCanvas) {
    if (sizeFromCanvas_ || (!fromCanvas && metadata_.Width != 0)) return;
    sizeFromCanvas_ = fromCanvas;
    metadata_.Width = static_cast<int32_t>(width);  // at most 2^24 by the fields' widths
    metadata_.Height = static_cast<int32_t>(height);
}

// VP8X: flags (1 byte), 3 reserved bytes, canvas width - 1 and height - 1 (24 bits each).
void TWebPWalk::ReadExtendedHeader(const TChunk& chunk) {
    const std::string data = ReadData(chunk, 10);
    if (data.size() < 10) return;
    TakeSize(UnsignedField(data, 4, 3, false) + 1, UnsignedField(data, 7, 3, false) + 1, true);
}

// VP8: a 3-byte frame tag, the start code 9D 01 2A, then width and height in 14 bits each.
void TWebPWalk::ReadLossyFrame(const TChunk& chunk) {
    const std::string data = ReadData(chunk, kFrameHeadBytes);
    if (data.size() < 10 || !BytesAre(data, 3, "\x9D\x01\x2A"sv)) return;
    TakeSize(Field16(data, 6, false) & 0x3FFF, Field16(data, 8, false) & 0x3FFF, false);
}

// VP8L: the signature byte 2F, then width - 1 and height - 1 in 14 bits each, low bits first.
void TWebPWalk::ReadLosslessFrame(const TChunk& chunk) {
    const std::string data = ReadData(chunk, kFrameHeadBytes);
    if (data.size() < 5 || static_cast<uint8_t>(data[0]) != 0x2F) return;
    const uint32_t bits = Field32(data, 1, false);
    TakeSize((bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1, false);
}

// Metadata chunks are read whole, up to a bound.
bool TWebPWalk::WithinBound(const TChunk& chunk) {
    if (chunk.Length <= kMaxMetadataChunkBytes) return true;
    KeepReason(metadata_, chunk.Place(),
               "the chunk holds more than " + std::to_string(kMaxMetadataChunkBytes) + " bytes; it is not read");
    return false;
}

void TWebPWalk::ReadExif(const TChunk& chunk) {
    if (!WithinBound(chunk)) return;
    std::optional<TTiffStream> stream = TiffStreamOf(ReadData(chunk, chunk.Length), chunk.DataOffset());
    if (stream)
        metadata_.TiffStreams.push_back(std::move(*stream));
    else
        KeepReason(metadata_, chunk.Place(), "the EXIF data holds no TIFF header");
}

void TWebPWalk::ReadXmp(const TChunk& chunk) {
    if (WithinBound(chunk)) metadata_.XmpPackets.push_back(ReadData(chunk, chunk.Length));
}

}  // namespace

TContainerMetadata ReadWebP(TByteSource& source) {
    TContainerMetadata metadata;
    metadata.Kind = TFileKind::WebP;
    TWebPWalk(source, metadata).Run();
    return metadata;
}

}  // namespace ivel
