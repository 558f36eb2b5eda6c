// The boxes of a CR3 file that hold metadata, told apart by their uuids and types.
#include "reader/containers/iso/cr3_reader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "reader/bytes/byte_fields.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/containers/iso/iso_boxes.h"

namespace ivel {

namespace {

using TUuid = std::array<uint8_t, 16>;
// The box in `moov` holding the TIFF streams and the thumbnail.
constexpr TUuid kCanonUuid = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                              0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};
// This uuid and the next are looked for among the top-level boxes, while kCanonUuid is looked for
// inside `moov`.
constexpr TUuid kPreviewUuid = {0xea, 0xf4, 0x2b, 0x5e, 0x1c, 0x98, 0x4b, 0x88,
                                0xb9, 0xfb, 0xb7, 0xdc, 0x40, 0x6e, 0x4d, 0x16};
constexpr TUuid kXmpUuid = {0xbe, 0x7a, 0xcf, 0xcb, 0x97, 0xa9, 0x42, 0xe8,
                            0x9c, 0x71, 0x99, 0x94, 0x91, 0xe3, 0xaf, 0xac};
// In the preview box, fields of unknown meaning come before the boxes.
constexpr uint64_t kPreviewBoxSkip = 8;

// Pairs a box type with the role its stream gets. The role has to travel with the stream, since
// all of these boxes hold the same kind of TIFF structure and the bytes alone do not say which
// directory they begin with.
struct TTiffBox {
    uint32_t Type;
    TTiffStream::TRole Role;
};
// In the order the streams are to be walked.
constexpr TTiffBox kTiffBoxes[] = {
    {FourCc("CMT1"), TTiffStream::TRole::Whole},
    {FourCc("CMT2"), TTiffStream::TRole::ExifDirectory},
    {FourCc("CMT3"), TTiffStream::TRole::CanonMakerNote},
    {FourCc("CMT4"), TTiffStream::TRole::GpsDirectory},
};

// A box holding a JPEG after fixed fields: where in its payload the fields and the JPEG are.
struct TJpegBox {
    uint32_t Type;
    TEmbeddedPicture::TUse Use;
    // These offsets count from the start of the payload. AddJpeg loads just JpegAt + 2 bytes, so
    // every field must end within them.
    size_t WidthAt;
    size_t HeightAt;
    size_t LengthAt;  // a 32-bit byte count of the JPEG
    size_t JpegAt;
};
// The thumbnail has its width at byte 4 and its length at byte 8, the preview at 6 and 12; in both
// the JPEG begins at byte 16.
constexpr TJpegBox kThumbnailBox = {FourCc("THMB"), TEmbeddedPicture::TUse::Thumbnail, 4, 6, 8, 16};
constexpr TJpegBox kPreviewBox = {FourCc("PRVW"), TEmbeddedPicture::TUse::Preview, 6, 8, 12, 16};

// Both the type and the uuid must match. The box is returned as a copy because callers pass the
// temporary list that Children returns, and a pointer into it would dangle.
std::optional<TIsoBox> FindUuid(const std::vector<TIsoBox>& boxes, const TUuid& uuid) {
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&uuid](const TIsoBox& box) {
        return box.Type == FourCc("uuid") && box.Uuid == uuid;
    });
    if (found == boxes.end()) return std::nullopt;
    return *found;
}

void AddTiffStreams(TBoxReader& boxes, const std::vector<TIsoBox>& canonBoxes, TContainerMetadata& result) {
    // Walking the table rather than the boxes gives the streams the table's order, whatever order
    // the file has them in. A type the file lacks is passed over without a warning.
    for (const TTiffBox& kind : kTiffBoxes) {
        const auto box = FindBox(canonBoxes, kind.Type);
        if (!box) continue;
        TTiffStream stream;
        if (!boxes.ReadPayload(*box, kMaxMetadataBytes, stream.Bytes)) continue;
        // A stream that fails here is dropped alone; the loop goes on to the next type.
        if (!ParseTiffHeader(stream.Bytes)) {
            boxes.Warn(BoxPlace(*box) + " not read: it does not begin with a TIFF header");
            continue;
        }
        stream.Role = kind.Role;
        // The header was just found at the first byte of the payload, so offsets inside the stream
        // count from this place in the file.
        stream.FileOffset = box->PayloadStart;
        result.TiffStreams.push_back(std::move(stream));
    }
}

// Places the JPEG of a thumbnail or preview box without reading it.
void AddJpeg(TBoxReader& boxes, const TIsoBox& box, const TJpegBox& layout, TContainerMetadata& result) {
    // The 2 bytes are the JPEG's start marker: with JpegAt at 16, a payload under 18 bytes is
    // refused. This also keeps the subtraction for room below from wrapping.
    if (box.PayloadSize() < layout.JpegAt + 2) {
        boxes.Warn(BoxPlace(box) + " not read: too short to hold a JPEG");
        return;
    }
    std::string head;
    if (!boxes.AppendRange(box.PayloadStart, layout.JpegAt + 2, head, BoxPlace(box))) return;
    if (!BytesAre(head, layout.JpegAt, "\xFF\xD8")) {
        boxes.Warn(BoxPlace(box) + " not read: no JPEG where its fields end");
        return;
    }
    // The length comes from the file, so it is held to what the box has left. In a payload of 1016
    // bytes room is 1000, and a stated length of 1200 becomes 1000.
    uint64_t length = UnsignedField(head, layout.LengthAt, 4, true);
    const uint64_t room = box.PayloadSize() - layout.JpegAt;
    if (length > room) {
        boxes.Warn(BoxPlace(box) + ": its JPEG runs past the box's end; cut there");
        length = room;
    }
    TEmbeddedPicture picture;
    picture.Use = layout.Use;
    picture.Coding = TEmbeddedPicture::TCoding::Jpeg;
    picture.Offset = box.PayloadStart + layout.JpegAt;
    picture.Length = length;
    picture.Width = static_cast<int32_t>(UnsignedField(head, layout.WidthAt, 2, true));
    picture.Height = static_cast<int32_t>(UnsignedField(head, layout.HeightAt, 2, true));
    result.Pictures.push_back(picture);
}

// Finds the Canon box among the children of `moov` and hands its own children to AddTiffStreams,
// then to AddJpeg for the thumbnail. A missing thumbnail is not reported.
void ReadCanonBox(TBoxReader& boxes, const TIsoBox& moov, TContainerMetadata& result) {
    const auto canon = FindUuid(boxes.Children(moov), kCanonUuid);
    if (!canon) {
        boxes.Warn(BoxPlace(moov) + " holds no Canon metadata box");
        return;
    }
    const auto canonBoxes = boxes.Children(*canon);
    AddTiffStreams(boxes, canonBoxes, result);
    if (const auto thumbnail = FindBox(canonBoxes, kThumbnailBox.Type))
        AddJpeg(boxes, *thumbnail, kThumbnailBox, result);
}

}  // namespace

// Works from one list of top-level boxes. The preview and the XMP packet are searched for there on
// their own, so a file without `moov` can still yield them.
TContainerMetadata ReadCr3(TByteSource& file) {
    TContainerMetadata result;
    result.Kind = TFileKind::Cr3;
    TBoxReader boxes(file, result);
    const auto top = boxes.TopLevel();
    if (const auto moov = FindBox(top, FourCc("moov")))
        ReadCanonBox(boxes, *moov, result);
    else
        boxes.Warn("no 'moov' box at the top of the file: its metadata is not read");
    if (const auto preview = FindUuid(top, kPreviewUuid)) {
        // Children must start past the leading fields, or those bytes would be taken for a box
        // header.
        if (const auto prvw = FindBox(boxes.Children(*preview, kPreviewBoxSkip), kPreviewBox.Type))
            AddJpeg(boxes, *prvw, kPreviewBox, result);
    }
    if (const auto xmp = FindUuid(top, kXmpUuid)) {
        std::string packet;
        if (boxes.ReadPayload(*xmp, kMaxMetadataBytes, packet)) result.XmpPackets.push_back(std::move(packet));
    }
    return result;
}

}  // namespace ivel
