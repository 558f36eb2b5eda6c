#pragma once
// What the `meta` box of a HEIF or AVIF file says about the items the reader hands on: the
// primary item, the Exif and XMP items, the primary's thumbnails, the properties of the
// primary and of its thumbnails, and where each of those items lies. Items of the picture
// itself (tiles, alpha, depth) are passed over: their entries are read but not kept.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "reader/containers/iso/iso_boxes.h"

namespace ivel {

struct THeifItem {
    uint32_t Id = 0;
    uint32_t Type = 0;        // 'Exif', 'mime' ...
    std::string ContentType;  // of a 'mime' item
    std::string ContentEncoding;
};

// A run of an item's bytes in the file (an extent in `idat` is given as where it lies in the
// file, too).
struct THeifExtent {
    uint64_t Offset = 0;
    uint64_t Length = 0;
};

struct THeifMeta {
    std::optional<uint32_t> PrimaryId;
    std::vector<THeifItem> MetadataItems;       // the Exif and XMP items, in the order listed
    std::vector<uint32_t> ThumbnailsOfPrimary;  // items whose 'thmb' reference names the primary
    std::vector<uint32_t> DescribingPrimary;    // items whose 'cdsc' reference names the primary
    std::vector<TIsoBox> Properties;            // the 'ipco' boxes; property index 1 is the first
    // The property indices of the primary and of its thumbnails, in the order associated.
    std::map<uint32_t, std::vector<uint32_t>> PropertiesOf;
    // The extents of the items above that 'iloc' locates, in order.
    std::map<uint32_t, std::vector<THeifExtent>> Locations;

    bool IsPrimary(uint32_t id) const { return PrimaryId && *PrimaryId == id; }
    bool IsThumbnail(uint32_t id) const;  // of the primary
    bool Describes(uint32_t id) const;
};

// How many of a kind the reader keeps at most; the rest are passed over with a reason.
inline constexpr size_t kMaxHeifItemsKept = 16;
inline constexpr size_t kMaxHeifExtents = 1024;

// Reads the boxes inside meta. Returns no items when meta's handler is not 'pict'.
THeifMeta ReadHeifMeta(TBoxReader& boxes, const TIsoBox& meta);

// Reads 'iloc' (versions 0 to 2) for the items of heif that it does not locate yet, resolving
// extents in idat (when the file has one) to file offsets.
void ReadHeifLocations(TBoxReader& boxes, const TIsoBox& iloc, const std::optional<TIsoBox>& idat, THeifMeta& heif);

}  // namespace ivel
