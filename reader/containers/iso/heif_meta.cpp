// The boxes inside a HEIF `meta`: handler, primary item, item information, references and
// item properties, read in the order their meanings depend on each other rather than the
// order the file lists them in.
#include "reader/containers/iso/heif_meta.h"

#include <algorithm>

#include "reader/bytes/big_endian_cursor.h"

namespace ivel {

namespace {

constexpr uint32_t kPict = FourCc("pict");
constexpr uint32_t kExif = FourCc("Exif");
constexpr uint32_t kMime = FourCc("mime");
constexpr uint32_t kThumbnailReference = FourCc("thmb");
constexpr uint32_t kDescriptionReference = FourCc("cdsc");
// Compared as a whole string, so a content type written with parameters after it does not count as
// XMP.
constexpr std::string_view kXmpContentType = "application/rdf+xml";
// A full box's version and flags.
constexpr uint64_t kFullBoxHeader = 4;
// Bounds the list kept for an item, since associations may repeat the same index; those beyond it
// are dropped without a warning.
constexpr size_t kMaxPropertiesPerItem = 64;

struct TFullBox {
    uint8_t Version = 0;
    uint32_t Flags = 0;
};

// Takes one byte of version and three of flags. It does not check for a short payload itself:
// callers test cursor.Ok() after the reads that follow.
TFullBox ReadFullBox(TBigEndianCursor& cursor) {
    TFullBox full;
    full.Version = cursor.U8();
    full.Flags = static_cast<uint32_t>(cursor.Uint(3));
    return full;
}

// Puts one size bound on every box this file reads whole, so that a size stated by the file does
// not decide how much is loaded.
bool ReadBox(TBoxReader& boxes, const TIsoBox& box, std::string& payload) {
    return boxes.ReadPayload(box, kMaxMetadataBytes, payload);
}

// An item id: 16 bits in the boxes' first versions, 32 bits in the later ones.
uint32_t ReadItemId(TBigEndianCursor& cursor, bool wide) { return wide ? cursor.U32() : cursor.U16(); }

// Adds id once, up to kMaxHeifItemsKept ids; false when the list is full.
bool AddOnce(std::vector<uint32_t>& ids, uint32_t id) {
    // Looked up before the size is tested, so an id already in a full list is not reported as left
    // out.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
    if (ids.size() >= kMaxHeifItemsKept) return false;
    ids.push_back(id);
    return true;
}

// Its false makes ReadHeifMeta stop before any item is read. A payload too short to hold the
// handler counts as a wrong one.
bool IsPictureHandler(TBoxReader& boxes, const TIsoBox& hdlr) {
    std::string payload;
    if (!ReadBox(boxes, hdlr, payload)) return false;
    TBigEndianCursor cursor(payload);
    cursor.Skip(kFullBoxHeader + 4);  // version, flags and a field always 0
    const uint32_t handler = cursor.U32();
    if (cursor.Ok() && handler == kPict) return true;
    boxes.Warn(BoxPlace(hdlr) + ": the handler is " + FourCcText(handler) + ", not 'pict'; no items are read");
    return false;
}

std::optional<uint32_t> ReadPrimary(TBoxReader& boxes, const TIsoBox& pitm) {
    std::string payload;
    if (!ReadBox(boxes, pitm, payload)) return std::nullopt;
    TBigEndianCursor cursor(payload);
    const TFullBox full = ReadFullBox(cursor);
    // Version 0 has a 16-bit id, any later version a 32-bit one.
    const uint32_t id = ReadItemId(cursor, full.Version != 0);
    if (!cursor.Ok()) {
        boxes.Warn(BoxPlace(pitm) + " not read: cut short");
        return std::nullopt;
    }
    return id;
}

// Decides which items are kept at all. AddMetadataItems relies on it: whatever is not Exif there
// is handled as XMP.
bool IsMetadataItem(const THeifItem& item) {
    return item.Type == kExif || (item.Type == kMime && item.ContentType == kXmpContentType);
}

// One 'infe' of version 2 or 3; none for other versions and for a damaged entry.
std::optional<THeifItem> ReadItemInfoEntry(TBoxReader& boxes, const TIsoBox& infe) {
    std::string payload;
    if (!ReadBox(boxes, infe, payload)) return std::nullopt;
    TBigEndianCursor cursor(payload);
    const TFullBox full = ReadFullBox(cursor);
    // The fields below are laid out as in these versions only. The type lies at byte 8 of the
    // payload in version 2 (4 + 2 + 2) and at byte 10 in version 3, whose id is 4 bytes.
    if (full.Version != 2 && full.Version != 3) {
        boxes.Warn(BoxPlace(infe) + " not read: version " + std::to_string(full.Version));
        return std::nullopt;
    }
    THeifItem item;
    item.Id = ReadItemId(cursor, full.Version == 3);
    cursor.Skip(2);  // protection index
    item.Type = cursor.U32();
    cursor.CString();  // the item's name
    // Tested before the content strings are read, so an entry that ends without a content encoding
    // is still kept.
    if (!cursor.Ok()) {
        boxes.Warn(BoxPlace(infe) + " not read: cut short");
        return std::nullopt;
    }
    if (item.Type == kMime) {
        item.ContentType = cursor.CString();
        item.ContentEncoding = cursor.CString();
    }
    return item;
}

// The version of a full box whose payload is not read whole (its children are boxes).
std::optional<uint8_t> ReadVersion(TBoxReader& boxes, const TIsoBox& box) {
    std::string version;
    // Only the first byte is read, but callers go on to list the children from byte 4 or later, so
    // the whole version and flags must be there.
    if (box.PayloadSize() < kFullBoxHeader) {
        boxes.Warn(BoxPlace(box) + " not read: too short for its own fields");
        return std::nullopt;
    }
    if (!boxes.AppendRange(box.PayloadStart, 1, version, BoxPlace(box))) return std::nullopt;
    return static_cast<uint8_t>(version[0]);
}

void ReadItemInfos(TBoxReader& boxes, const TIsoBox& iinf, THeifMeta& heif) {
    const auto version = ReadVersion(boxes, iinf);
    if (!version) return;
    // The entry count is 16 bits in version 0, 32 bits after; the entries present are read.
    const uint64_t countSize = *version == 0 ? 2 : 4;
    // The children begin after the version, flags and count: at byte 6 in version 0, at byte 8
    // otherwise.
    for (const TIsoBox& infe : boxes.Children(iinf, kFullBoxHeader + countSize)) {
        if (infe.Type != FourCc("infe")) continue;
        const auto item = ReadItemInfoEntry(boxes, infe);
        // Filtered before the limit is tested, so a picture made of hundreds of tile items does
        // not use up the room for Exif and XMP.
        if (!item || !IsMetadataItem(*item)) continue;
        if (heif.MetadataItems.size() >= kMaxHeifItemsKept) {
            boxes.Warn(BoxPlace(infe) + " not read: more than " + std::to_string(kMaxHeifItemsKept) +
                       " Exif and XMP items");
            break;
        }
        heif.MetadataItems.push_back(*item);
    }
}

// One reference box of 'iref': from one item to others. Only references to the primary item
// matter here, so a loop of references is never followed.
void ReadReference(TBoxReader& boxes, const TIsoBox& reference, bool wideIds, THeifMeta& heif) {
    // The reference points from the thumbnail or the describing item to the picture, so the id to
    // keep is `from`, and `to` is merely compared with the primary.
    const bool thumbnail = reference.Type == kThumbnailReference;
    // Without a primary item no reference can matter, so the box is not even loaded.
    if ((!thumbnail && reference.Type != kDescriptionReference) || !heif.PrimaryId) return;
    std::string payload;
    if (!ReadBox(boxes, reference, payload)) return;
    TBigEndianCursor cursor(payload);
    const uint32_t from = ReadItemId(cursor, wideIds);
    const uint16_t count = cursor.U16();
    for (uint16_t i = 0; i < count && cursor.Ok(); ++i) {
        const uint32_t to = ReadItemId(cursor, wideIds);
        // An item that refers to itself is ignored, or the primary could become its own thumbnail.
        // After a failed read the loop condition ends the loop, and ids added before that stay.
        if (!cursor.Ok() || !heif.IsPrimary(to) || from == to) continue;
        auto& ids = thumbnail ? heif.ThumbnailsOfPrimary : heif.DescribingPrimary;
        if (!AddOnce(ids, from))
            boxes.Warn(BoxPlace(reference) + " not read: more than " + std::to_string(kMaxHeifItemsKept) +
                       " items refer to the primary item this way");
    }
    if (!cursor.Ok()) boxes.Warn(BoxPlace(reference) + ": cut short");
}

void ReadReferences(TBoxReader& boxes, const TIsoBox& iref, THeifMeta& heif) {
    const auto version = ReadVersion(boxes, iref);
    if (!version) return;
    // The version of `iref` itself sets the width of the ids in all the reference boxes inside it.
    const bool wideIds = *version != 0;
    for (const TIsoBox& reference : boxes.Children(iref, kFullBoxHeader))
        ReadReference(boxes, reference, wideIds, heif);
}

// Gives the right answer only once PrimaryId and ThumbnailsOfPrimary are filled, which is why
// `pitm` and `iref` are read before `iprp`.
bool WantsProperties(const THeifMeta& heif, uint32_t id) { return heif.IsPrimary(id) || heif.IsThumbnail(id); }

void ReadAssociations(TBoxReader& boxes, const TIsoBox& ipma, THeifMeta& heif) {
    std::string payload;
    if (!ReadBox(boxes, ipma, payload)) return;
    TBigEndianCursor cursor(payload);
    const TFullBox full = ReadFullBox(cursor);
    // Bit 0 of the flags selects 16-bit indices over 8-bit ones. The top bit is masked off either
    // way: 0x8003 and 0x83 both give index 3.
    const bool wideIndices = (full.Flags & 1) != 0;
    const uint32_t count = cursor.U32();
    for (uint32_t i = 0; i < count && cursor.Ok(); ++i) {
        const uint32_t id = ReadItemId(cursor, full.Version != 0);
        const uint8_t associations = cursor.U8();
        const bool wanted = WantsProperties(heif, id);
        // The associations of unwanted items are read too, because the next entry begins where
        // they end.
        for (uint8_t a = 0; a < associations && cursor.Ok(); ++a) {
            // The top bit marks an essential property.
            const uint32_t index = wideIndices ? (cursor.U16() & 0x7FFFU) : (cursor.U8() & 0x7FU);
            if (!wanted || !cursor.Ok()) continue;
            // Creates the list at the first index and appends after that, so several entries or
            // `ipma` boxes naming one item add up in the order read.
            auto& indices = heif.PropertiesOf[id];
            if (indices.size() < kMaxPropertiesPerItem) indices.push_back(index);
        }
    }
    if (!cursor.Ok()) boxes.Warn(BoxPlace(ipma) + ": cut short");
}

void ReadProperties(TBoxReader& boxes, const TIsoBox& iprp, THeifMeta& heif) {
    const auto children = boxes.Children(iprp);
    // All the property boxes are kept, including types the reader does not use, because an
    // association names a property by its position. Dropping one would shift every index after it.
    if (const auto ipco = FindBox(children, FourCc("ipco"))) heif.Properties = boxes.Children(*ipco);
    for (const TIsoBox& box : children)
        if (box.Type == FourCc("ipma")) ReadAssociations(boxes, box, heif);
}

}  // namespace

// Searches a list that AddOnce holds to kMaxHeifItemsKept ids, so a linear search is enough. Until
// `iref` has been read it is false for every id.
bool THeifMeta::IsThumbnail(uint32_t id) const {
    return std::find(ThumbnailsOfPrimary.begin(), ThumbnailsOfPrimary.end(), id) != ThumbnailsOfPrimary.end();
}

bool THeifMeta::Describes(uint32_t id) const {
    return std::find(DescribingPrimary.begin(), DescribingPrimary.end(), id) != DescribingPrimary.end();
}

// Each step filters by what earlier ones stored: references need the primary id, properties need
// the primary and its thumbnails, and locations need the metadata items and the thumbnails. Moving
// a step up would make it drop entries without any warning.
THeifMeta ReadHeifMeta(TBoxReader& boxes, const TIsoBox& meta) {
    THeifMeta heif;
    const auto children = boxes.Children(meta, kFullBoxHeader);
    // Only a handler that is present and wrong stops the reading; a `meta` without `hdlr` is read
    // on.
    if (const auto hdlr = FindBox(children, FourCc("hdlr")); hdlr && !IsPictureHandler(boxes, *hdlr)) return heif;
    if (const auto pitm = FindBox(children, FourCc("pitm")))
        heif.PrimaryId = ReadPrimary(boxes, *pitm);
    else
        boxes.Warn(BoxPlace(meta) + " names no primary item; its thumbnails and properties are not read");
    if (const auto iinf = FindBox(children, FourCc("iinf"))) ReadItemInfos(boxes, *iinf, heif);
    if (const auto iref = FindBox(children, FourCc("iref"))) ReadReferences(boxes, *iref, heif);
    if (const auto iprp = FindBox(children, FourCc("iprp"))) ReadProperties(boxes, *iprp, heif);
    // Comes last because ReadHeifLocations keeps the extents of items already listed in heif and
    // no others. A missing `idat` matters only to items that lie in it.
    if (const auto iloc = FindBox(children, FourCc("iloc")))
        ReadHeifLocations(boxes, *iloc, FindBox(children, FourCc("idat")), heif);
    return heif;
}

}  // namespace ivel
