// The RAF header ("FUJIFILMCCD-RAW ", versions, camera) and the JPEG it points at.
#include "reader/containers/raf_reader.h"

#include <string>
#include <string_view>
#include <utility>

#include "reader/bytes/byte_fields.h"
#include "reader/containers/container_reasons.h"
#include "reader/containers/embedded_jpeg.h"

namespace ivel {

namespace {

using namespace std::string_view_literals;

// The match stops after these fifteen characters; the space that follows them in the header is not
// compared.
constexpr std::string_view kMagic = "FUJIFILMCCD-RAW"sv;
// Big-endian offset and length of the JPEG picture.
constexpr size_t kJpegOffsetAt = 84;
constexpr size_t kJpegLengthAt = 88;
// The header is read just far enough to hold the JPEG's length: 88 + 4 = 92.
constexpr size_t kHeaderBytes = 92;

}  // namespace

TContainerMetadata ReadRaf(TByteSource& source) {
    TContainerMetadata metadata;
    metadata.Kind = TFileKind::Raf;
    std::string header;
    if (!source.ReadAt(0, kHeaderBytes, header) || !BytesAre(header, 0, kMagic)) {
        KeepReason(metadata, "RAF header", "the file does not begin with a whole one");
        return metadata;
    }
    const uint64_t offset = Field32(header, kJpegOffsetAt, true);
    const uint64_t length = Field32(header, kJpegLengthAt, true);
    const std::string place = AtOffset("RAF JPEG", offset);
    // Subtracting rather than adding keeps the test from wrapping, and the first half keeps the
    // subtraction from going below zero. In a file of 1000 bytes, offset 900 with length 200 is
    // refused, since 200 > 100.
    if (offset > source.Size() || length > source.Size() - offset) {
        KeepReason(metadata, place, std::to_string(length) + " bytes run past the end of the file");
        return metadata;
    }
    TEmbeddedJpeg jpeg = ScanEmbeddedJpeg(source, offset, length, TJpegScan::WithMetadata);
    if (!jpeg.StartsAsJpeg) {
        KeepReason(metadata, place, "the bytes there are not a JPEG picture");
        return metadata;
    }
    // Missing EXIF is noted but does not end the read: the packets and the picture are still
    // taken.
    if (jpeg.Exif)
        metadata.TiffStreams.push_back(std::move(*jpeg.Exif));
    else
        KeepReason(metadata, place, "the JPEG holds no EXIF");
    metadata.XmpPackets = std::move(jpeg.XmpPackets);
    // Exif and XmpPackets have been moved from by now, so PictureOf must not need their contents.
    metadata.Pictures.push_back(PictureOf(jpeg, offset, length, TEmbeddedPicture::TUse::Preview));
    return metadata;
}

}  // namespace ivel
