// The segment walk over an embedded JPEG, one segment header read at a time.
#include "reader/containers/embedded_jpeg.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "reader/bytes/byte_fields.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/xmp/xmp_jpeg.h"

namespace ivel {

namespace {

using namespace std::string_view_literals;

// Walks the markers of a JPEG lying inside a larger file, stepping over segments by their lengths
// until the frame header gives the picture's size. ScanEmbeddedJpeg drives the walk: ReadMarker
// advances the position they share, and ReadFrameHeader and TakeApp1 fill the result from the
// payloads. A malformed marker or length ends the walk and keeps what was found before it.
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF"sv;
constexpr size_t kMaxSegments = 64;
constexpr size_t kMaxFillBytes = 64;
constexpr uint8_t kFill = 0xFF;
constexpr uint8_t kApp1 = 0xE1;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint64_t kMarkerBytes = 2;
constexpr uint64_t kLengthBytes = 2;
constexpr uint64_t kFrameFieldsBytes = 5;  // sample precision, height, width

// Markers with no length and no payload: TEM and the restart markers.
bool StandsAlone(uint8_t code) { return code == 0x01 || (code >= 0xD0 && code <= 0xD7); }

// SOF0 .. SOF15 but DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Meaningful only for codes IsFrameHeader accepts: of those, C3, C7, CB and CF have both low bits
// set.
bool IsLosslessFrame(uint8_t code) { return (code & 0x03) == 0x03; }

void TakeApp1(TEmbeddedJpeg& jpeg, const std::string& payload, uint64_t payloadOffset) {
    if (payload.starts_with(kExifPrefix)) {
        // A later EXIF segment is dropped, while XMP packets are all kept in file order.
        if (!jpeg.Exif)
            jpeg.Exif = TiffStreamOf(payload.substr(kExifPrefix.size()), payloadOffset + kExifPrefix.size());
    } else if (payload.starts_with(kXmpApp1Signature)) {
        jpeg.XmpPackets.push_back(payload.substr(kXmpApp1Signature.size()));
    }
}

// The marker code at `at`, after any fill bytes; nothing when the bytes there are no marker.
std::optional<uint8_t> ReadMarker(TByteSource& source, uint64_t& at, uint64_t end) {
    std::string bytes;
    for (size_t fills = 0; fills < kMaxFillBytes; ++fills) {
        if (at + kMarkerBytes > end || !source.ReadAt(at, kMarkerBytes, bytes) ||
            static_cast<uint8_t>(bytes[0]) != kFill)
            return std::nullopt;
        const auto code = static_cast<uint8_t>(bytes[1]);
        if (code != kFill) {
            at += kMarkerBytes;
            return code;
        }
        // Step one byte, not two, since the second FF may itself open the marker. With FF FF E1 at
        // 100, the second read at 101 finds E1 and leaves the position at 103, on the length
        // field.
        ++at;
    }
    return std::nullopt;
}

// Takes the frame header's size unless it is cut short.
void ReadFrameHeader(TByteSource& source, uint8_t code, uint64_t payloadOffset, uint64_t payloadLength,
                     TEmbeddedJpeg& jpeg) {
    std::string bytes;
    if (payloadLength < kFrameFieldsBytes || !source.ReadAt(payloadOffset, kFrameFieldsBytes, bytes)) return;
    jpeg.Lossless = IsLosslessFrame(code);
    // Byte 0 is the precision, so 08 04 38 07 80 gives height 1080 and width 1920.
    jpeg.Height = Field16(bytes, 1, true);
    jpeg.Width = Field16(bytes, 3, true);
}

}  // namespace

TEmbeddedPicture PictureOf(const TEmbeddedJpeg& jpeg, uint64_t offset, uint64_t length, TEmbeddedPicture::TUse use) {
    TEmbeddedPicture picture;
    picture.Use = use;
    picture.Coding = TEmbeddedPicture::TCoding::Jpeg;
    picture.Offset = offset;
    picture.Length = length;
    picture.Width = jpeg.Width;
    picture.Height = jpeg.Height;
    return picture;
}

TEmbeddedJpeg ScanEmbeddedJpeg(TByteSource& source, uint64_t offset, uint64_t length, TJpegScan scan) {
    TEmbeddedJpeg jpeg;
    if (offset >= source.Size()) return jpeg;
    // Clipping the length before adding it keeps a huge length from wrapping the sum.
    const uint64_t end = offset + std::min(length, source.Size() - offset);
    std::string bytes;
    source.ReadAt(offset, std::min<uint64_t>(kJpegStart.size(), end - offset), bytes);
    jpeg.StartsAsJpeg = bytes == kJpegStart;
    if (!jpeg.StartsAsJpeg) return jpeg;

    // Only two of the three bytes compared are skipped, because the third, FF, opens the first
    // marker.
    uint64_t at = offset + kMarkerBytes;
    for (size_t segments = 0; segments < kMaxSegments; ++segments) {
        const std::optional<uint8_t> code = ReadMarker(source, at, end);
        if (!code || *code == kEndOfImage || *code == kStartOfScan) break;
        if (StandsAlone(*code)) continue;
        if (at + kLengthBytes > end || !source.ReadAt(at, kLengthBytes, bytes)) break;
        const uint64_t segmentLength = Field16(bytes, 0, true);
        // The length counts its own two bytes, so less than 2 is malformed. The check above keeps
        // the position within the end, so the subtraction cannot wrap.
        if (segmentLength < kLengthBytes || segmentLength > end - at) break;
        const uint64_t payloadOffset = at + kLengthBytes;
        const uint64_t payloadLength = segmentLength - kLengthBytes;
        if (IsFrameHeader(*code)) {
            ReadFrameHeader(source, *code, payloadOffset, payloadLength, jpeg);
            break;
        }
        if (*code == kApp1 && scan == TJpegScan::WithMetadata && source.ReadAt(payloadOffset, payloadLength, bytes))
            TakeApp1(jpeg, bytes, payloadOffset);
        // The position still stands on the length field, so adding the whole length lands on the
        // next marker.
        at += segmentLength;
    }
    return jpeg;
}

}  // namespace ivel
