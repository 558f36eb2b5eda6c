// The items of a HEIF file's `meta` turned into what the reader hands on.
#include "reader/containers/iso/heif_reader.h"

#include <algorithm>

#include "reader/bytes/big_endian_cursor.h"
#include "reader/bytes/block_reader.h"
#include "reader/containers/exif_payload.h"
#include "reader/containers/iso/heif_meta.h"
#include "reader/containers/iso/iso_boxes.h"
#include "reader/file_kind.h"

namespace ivel {

namespace {

constexpr uint32_t kExif = FourCc("Exif");
// Far more than the properties in use need: `ispe` is read for 12 bytes, `irot` and `imir` for one
// each.
constexpr uint64_t kMaxPropertyBytes = 64;

// AVIF or HEIF as the file's kind tells them apart from the brands of its ftyp box (the box's
// first bytes, as a file's first bytes are read for its kind).
TFileKind KindOfBrands(TBoxReader& boxes, const TIsoBox& ftyp) {
    std::string head;
    // Counted from the box's start, header included, because FileKindOf expects the bytes as they
    // would open a file. If they cannot be read, or name any other kind, the answer stays Heif.
    const uint64_t length = std::min<uint64_t>(ftyp.End - ftyp.Start, kFileKindHeadBytes);
    if (!boxes.AppendRange(ftyp.Start, length, head, BoxPlace(ftyp))) return TFileKind::Heif;
    return FileKindOf(head) == TFileKind::Avif ? TFileKind::Avif : TFileKind::Heif;
}

// An item's bytes, its extents joined. An extent past the end of the file is cut there with a
// reason: what comes before it may still be read. Extents may repeat the same bytes, so the
// whole is bounded by the file's size as well as by the bound of any metadata.
bool ReadItem(TBoxReader& boxes, const std::vector<THeifExtent>& extents, const std::string& what, std::string& out) {
    // AppendRange adds to the string, so it must start empty.
    out.clear();
    const uint64_t bound = std::min(kMaxMetadataBytes, boxes.FileSize());
    uint64_t total = 0;
    for (const THeifExtent& extent : extents) {
        // An offset at or past the end gives a room of 0; subtracting there would wrap to a huge
        // number.
        const uint64_t room = extent.Offset < boxes.FileSize() ? boxes.FileSize() - extent.Offset : 0;
        const uint64_t length = std::min(extent.Length, room);
        // total never exceeds bound, so this subtraction cannot wrap, while total + length might.
        // With a bound of 1000 and 900 bytes read, an extent of 200 is refused because only 100
        // are left.
        if (length > bound - total) {
            boxes.Warn(what + " not read: longer than " + std::to_string(bound) + " bytes");
            return false;
        }
        // On failure out may hold the extents read so far; callers use it only when the result is
        // true.
        if (length > 0 && !boxes.AppendRange(extent.Offset, length, out, what)) return false;
        total += length;
        if (length < extent.Length) {
            boxes.Warn(what + " runs past the end of the file; read as far as it goes");
            // Later extents are left out, since joining them after a gap would move their bytes to
            // wrong positions in the item.
            break;
        }
    }
    return true;
}

// Where byte `index` of an item's joined extents lies in the file.
uint64_t FileOffsetOf(const std::vector<THeifExtent>& extents, uint64_t index) {
    // Takes off the length of each extent passed. With extents of 10 bytes at 1000 and 20 bytes at
    // 5000, index 12 becomes 2 in the second and gives 5002. The stated lengths agree with what
    // ReadItem joined, because it cuts only the last extent it reads.
    for (const THeifExtent& extent : extents) {
        if (index < extent.Length) return extent.Offset + index;
        index -= extent.Length;
    }
    // An index past the last byte gives the place where the last extent ends: 5020 for the extents
    // above.
    return extents.empty() ? 0 : extents.back().Offset + extents.back().Length;
}

std::string ItemName(const THeifItem& item) {
    return std::string(item.Type == kExif ? "Exif" : "XMP") + " item " + std::to_string(item.Id);
}

void AddExifItem(TBoxReader& boxes, const THeifItem& item, const std::vector<THeifExtent>& extents,
                 TContainerMetadata& result) {
    std::string payload;
    if (!ReadItem(boxes, extents, ItemName(item), payload)) return;
    // The TIFF header may lie some way into the payload, and the payload may be spread over
    // several extents, so its place in the file is looked up rather than added to a single start.
    AddExifPayloadStream(
        payload, ItemName(item), [&extents](size_t at) { return FileOffsetOf(extents, at); }, result);
}

void AddXmpItem(TBoxReader& boxes, const THeifItem& item, const std::vector<THeifExtent>& extents,
                TContainerMetadata& result) {
    // Nothing here decodes content, and encoded bytes handed on as a packet would not be XML.
    if (!item.ContentEncoding.empty()) {
        boxes.Warn(ItemName(item) + " not read: its content is encoded (" + item.ContentEncoding + ")");
        return;
    }
    std::string packet;
    if (ReadItem(boxes, extents, ItemName(item), packet)) result.XmpPackets.push_back(std::move(packet));
}

void AddMetadataItems(TBoxReader& boxes, const THeifMeta& heif, TContainerMetadata& result) {
    // A copy, because heif is const and the items are put in another order. Those that describe
    // the primary item come first, and each group keeps its listed order: of items 5, 6 and 7,
    // where only 7 describes it, the order becomes 7, 5, 6.
    std::vector<THeifItem> items = heif.MetadataItems;
    std::stable_partition(items.begin(), items.end(),
                          [&heif](const THeifItem& item) { return heif.Describes(item.Id); });
    for (const THeifItem& item : items) {
        const auto location = heif.Locations.find(item.Id);
        // This also happens when `iloc` has an entry that ReadHeifLocations could not resolve, so
        // the item may have an earlier warning giving the cause.
        if (location == heif.Locations.end()) {
            boxes.Warn(ItemName(item) + " not read: 'iloc' does not locate it");
            continue;
        }
        if (item.Type == kExif)
            AddExifItem(boxes, item, location->second, result);
        else
            AddXmpItem(boxes, item, location->second, result);
    }
}

// Zeros stand for properties the item does not have. Rotation is in degrees; Mirror is 0 for none,
// otherwise the axis value of `imir` plus one.
struct TItemProperties {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Rotation = 0;
    int32_t Mirror = 0;
};

// Reads one property box into properties when it is one the reader uses.
void ReadProperty(TBoxReader& boxes, const TIsoBox& property, TItemProperties& properties) {
    const uint32_t type = property.Type;
    // Other property types are left unread, as `ipco` may hold some far larger than the bound
    // below.
    if (type != FourCc("ispe") && type != FourCc("irot") && type != FourCc("imir")) return;
    std::string payload;
    if (!boxes.ReadPayload(property, kMaxPropertyBytes, payload)) return;
    TBigEndianCursor cursor(payload);
    if (type == FourCc("ispe")) {
        cursor.Skip(4);  // version and flags
        const uint32_t width = cursor.U32();
        const uint32_t height = cursor.U32();
        // Both fields are read before either is stored, so a short box leaves the size as it was.
        if (!cursor.Ok()) return boxes.Warn(BoxPlace(property) + " not read: cut short");
        properties.Width = ClampToInt32(width);
        properties.Height = ClampToInt32(height);
    } else if (type == FourCc("irot")) {
        const uint8_t angle = cursor.U8();
        // Only the low two bits count: 3 gives 270 degrees.
        if (cursor.Ok()) properties.Rotation = (angle & 3) * 90;  // anticlockwise, in quarter turns
    } else {
        const uint8_t axis = cursor.U8();
        // One is added so that axis 0 differs from no mirroring at all: axis 0 gives 1, axis 1
        // gives 2.
        if (cursor.Ok()) properties.Mirror = (axis & 1) + 1;  // 0: vertical axis, 1: horizontal
    }
}

// Applies the item's properties in the order associated; when two of the same type are present,
// the later one overwrites the earlier. An item without associations gets all zeros.
TItemProperties ReadItemProperties(TBoxReader& boxes, const THeifMeta& heif, uint32_t id) {
    TItemProperties properties;
    const auto associated = heif.PropertiesOf.find(id);
    if (associated == heif.PropertiesOf.end()) return properties;
    for (const uint32_t index : associated->second) {
        if (index == 0) continue;  // no property
        if (index > heif.Properties.size()) {
            boxes.Warn("property " + std::to_string(index) + " of item " + std::to_string(id) + " is not in 'ipco'");
            continue;
        }
        // Indices count from 1, so index 3 is Properties[2]. The checks above keep the subtraction
        // from wrapping and the access within the list.
        ReadProperty(boxes, heif.Properties[index - 1], properties);
    }
    return properties;
}

// Places the thumbnails without reading their data. Unlike a metadata item, which is cut at the
// end of the file, a thumbnail running past it is left out whole.
void AddThumbnails(TBoxReader& boxes, const THeifMeta& heif, TContainerMetadata& result) {
    for (const uint32_t id : heif.ThumbnailsOfPrimary) {
        const std::string what = "thumbnail item " + std::to_string(id);
        const auto location = heif.Locations.find(id);
        if (location == heif.Locations.end() || location->second.empty()) {
            boxes.Warn(what + " not read: 'iloc' does not locate it");
            continue;
        }
        uint64_t length = 0;
        // The same pass adds up the length and checks the extents. It stops at the first bad one,
        // so length is complete only when inFile is true.
        const bool inFile = std::all_of(location->second.begin(), location->second.end(), [&](const THeifExtent& e) {
            length += e.Length;
            // The offset is tested first so that the subtraction cannot wrap.
            return e.Offset <= boxes.FileSize() && e.Length <= boxes.FileSize() - e.Offset;
        });
        if (!inFile) {
            boxes.Warn(what + " not read: its data runs past the end of the file");
            continue;
        }
        const TItemProperties properties = ReadItemProperties(boxes, heif, id);
        TEmbeddedPicture picture;
        picture.Use = TEmbeddedPicture::TUse::Thumbnail;
        picture.Coding = TEmbeddedPicture::TCoding::HeifItem;
        // The data is coded as a HEIF item, so the id goes along to tell which item of the file it
        // is.
        picture.ItemId = id;
        picture.Offset = location->second.front().Offset;
        picture.Length = length;
        picture.Width = properties.Width;
        picture.Height = properties.Height;
        result.Pictures.push_back(picture);
    }
}

}  // namespace

// Boxes are read first and items turned into results after, since both the metadata items and the
// thumbnails depend on the finished THeifMeta. A file without `ftyp` keeps the kind Heif.
TContainerMetadata ReadHeif(TByteSource& file) {
    TContainerMetadata result;
    result.Kind = TFileKind::Heif;
    TBoxReader boxes(file, result);
    const auto top = boxes.TopLevel();
    if (const auto ftyp = FindBox(top, FourCc("ftyp"))) result.Kind = KindOfBrands(boxes, *ftyp);
    const auto meta = FindBox(top, FourCc("meta"));
    if (!meta) {
        boxes.Warn("no 'meta' box at the top of the file: it holds no items to read");
        return result;
    }
    const THeifMeta heif = ReadHeifMeta(boxes, *meta);
    AddMetadataItems(boxes, heif, result);
    AddThumbnails(boxes, heif, result);
    // Without a primary item the size, rotation and mirroring keep their defaults, while the Exif
    // and XMP items above are handed on all the same.
    if (heif.PrimaryId) {
        const TItemProperties primary = ReadItemProperties(boxes, heif, *heif.PrimaryId);
        result.Width = primary.Width;
        result.Height = primary.Height;
        result.Rotation = primary.Rotation;
        result.Mirror = primary.Mirror;
    }
    return result;
}

}  // namespace ivel
