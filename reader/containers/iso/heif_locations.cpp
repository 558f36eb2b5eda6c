// 'iloc': where the bytes of each item lie, as runs (extents) in the file or in `idat`. Its
// field sizes are given by the file itself; only the items the reader hands on are kept.
#include <algorithm>

#include "reader/bytes/big_endian_cursor.h"
#include "reader/containers/iso/heif_meta.h"

namespace ivel {

namespace {

struct TFieldSizes {
    unsigned Offset = 0;
    unsigned Length = 0;
    unsigned BaseOffset = 0;
    unsigned Index = 0;
};

bool IsFieldSize(unsigned size) { return size == 0 || size == 4 || size == 8; }

// One item's entry as the file gives it.
struct TLocationEntry {
    uint32_t Id = 0;
    unsigned ConstructionMethod = 0;  // 0: file offsets, 1: offsets in 'idat'
    uint16_t DataReference = 0;       // 0: this file
    uint64_t BaseOffset = 0;
    uint16_t ExtentCount = 0;
    bool Wanted = false;               // an item the reader hands on: its extents are kept
    std::vector<THeifExtent> Extents;  // as the entry gives them: from its base offset
};

bool IsWanted(const THeifMeta& heif, uint32_t id) {
    if (heif.Locations.contains(id)) return false;  // the first entry of an item counts
    return std::any_of(heif.MetadataItems.begin(), heif.MetadataItems.end(),
                       [id](const THeifItem& item) { return item.Id == id; }) ||
           heif.IsThumbnail(id);
}

TLocationEntry ReadEntry(TBigEndianCursor& cursor, uint8_t version, const TFieldSizes& sizes, const THeifMeta& heif) {
    TLocationEntry entry;
    entry.Id = version < 2 ? cursor.U16() : cursor.U32();
    entry.Wanted = IsWanted(heif, entry.Id);
    if (version >= 1) entry.ConstructionMethod = cursor.U16() & 0x0FU;
    entry.DataReference = cursor.U16();
    entry.BaseOffset = cursor.Uint(sizes.BaseOffset);
    entry.ExtentCount = cursor.U16();
    for (uint16_t e = 0; e < entry.ExtentCount && cursor.Ok(); ++e) {
        cursor.Skip(sizes.Index);
        THeifExtent extent;
        extent.Offset = cursor.Uint(sizes.Offset);
        extent.Length = cursor.Uint(sizes.Length);
        if (entry.Wanted && entry.Extents.size() < kMaxHeifExtents) entry.Extents.push_back(extent);
    }
    return entry;
}

// The extents of an entry as file offsets; false with a reason when they cannot be placed.
bool Resolve(TBoxReader& boxes, const TLocationEntry& entry, const std::optional<TIsoBox>& idat,
             std::vector<THeifExtent>& out) {
    const std::string item = "item " + std::to_string(entry.Id);
    if (entry.DataReference != 0) {
        boxes.Warn(item + " not read: its data lies in another file");
        return false;
    }
    if (entry.ConstructionMethod > 1) {
        boxes.Warn(item + " not read: it is built from other items (construction method " +
                   std::to_string(entry.ConstructionMethod) + ")");
        return false;
    }
    if (entry.ExtentCount > kMaxHeifExtents) {
        boxes.Warn(item + " not read: more than " + std::to_string(kMaxHeifExtents) + " extents");
        return false;
    }
    const bool inIdat = entry.ConstructionMethod == 1;
    if (inIdat && !idat) {
        boxes.Warn(item + " not read: it lies in an 'idat' box the file lacks");
        return false;
    }
    // Offsets count from the start of the file or of idat's payload; a length of 0 runs to
    // the end of either.
    const uint64_t origin = inIdat ? idat->PayloadStart : 0;
    const uint64_t room = inIdat ? idat->PayloadSize() : boxes.FileSize();
    for (const THeifExtent& raw : entry.Extents) {
        const uint64_t offset = entry.BaseOffset + raw.Offset;
        if (offset < raw.Offset || offset > room) {
            boxes.Warn(item + " not read: an extent starts past the end of " +
                       (inIdat ? BoxPlace(*idat) : std::string("the file")));
            return false;
        }
        uint64_t length = raw.Length == 0 ? room - offset : raw.Length;
        if (inIdat && length > room - offset) {
            boxes.Warn(item + ": an extent runs past the end of " + BoxPlace(*idat) + "; read as far as it goes");
            length = room - offset;
        }
        out.push_back({origin + offset, length});
    }
    return true;
}

}  // namespace

void ReadHeifLocations(TBoxReader& boxes, const TIsoBox& iloc, const std::optional<TIsoBox>& idat, THeifMeta& heif) {
    std::string payload;
    if (!boxes.ReadPayload(iloc, kMaxMetadataBytes, payload)) return;
    TBigEndianCursor cursor(payload);
    const uint8_t version = cursor.U8();
    cursor.Skip(3);  // flags
    TFieldSizes sizes;
    const uint8_t offsetAndLength = cursor.U8();
    const uint8_t baseAndIndex = cursor.U8();
    sizes.Offset = offsetAndLength >> 4U;
    sizes.Length = offsetAndLength & 0x0FU;
    sizes.BaseOffset = baseAndIndex >> 4U;
    sizes.Index = version >= 1 ? baseAndIndex & 0x0FU : 0;
    if (version > 2) {
        boxes.Warn(BoxPlace(iloc) + " not read: version " + std::to_string(version));
        return;
    }
    if (!IsFieldSize(sizes.Offset) || !IsFieldSize(sizes.Length) || !IsFieldSize(sizes.BaseOffset) ||
        !IsFieldSize(sizes.Index)) {
        boxes.Warn(BoxPlace(iloc) + " not read: field sizes other than 0, 4 and 8 bytes");
        return;
    }
    const uint32_t count = version < 2 ? cursor.U16() : cursor.U32();
    for (uint32_t i = 0; i < count && cursor.Ok(); ++i) {
        const uint64_t entryStart = cursor.Position();
        const TLocationEntry entry = ReadEntry(cursor, version, sizes, heif);
        if (!cursor.Ok()) {
            boxes.Warn(BoxPlace(iloc) + ": cut short in the entry at byte " + std::to_string(entryStart) +
                       " of its payload");
            break;
        }
        if (!entry.Wanted) continue;
        std::vector<THeifExtent> extents;
        if (Resolve(boxes, entry, idat, extents)) heif.Locations[entry.Id] = std::move(extents);
    }
}

}  // namespace ivel
