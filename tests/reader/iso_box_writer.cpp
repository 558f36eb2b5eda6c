/*
 * Builds box-structured files in memory as strings and offers a stream that only pretends to be
 * huge. Everything is put together from the inside out: big-endian numbers form payloads, a box
 * function puts the size and type in front, and the result becomes the payload of the next box.
 * For HEIF the item data is first cut and placed, then the metadata is written with the resulting
 * offsets, which takes two passes because the offsets depend on the size of the metadata itself.
 * The sparse stream makes its bytes on demand from a few pieces and counts what it hands out.
 */
#include "iso_box_writer.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <utility>

#include "fixtures.h"

namespace ivel::fixtures {

namespace {

// value in `size` big-endian bytes (0 writes nothing).
std::string BeUint(uint64_t value, unsigned size) {
    std::string bytes(size, '\0');
    // Fills from the last byte to the first: 0x1234 in two bytes puts 0x34 at index 1, then 0x12
    // at index 0. A value too large for the size loses its high bytes without notice. The size
    // must not exceed 8, or the shift would reach the width of the type.
    for (unsigned i = 0; i < size; ++i) bytes[size - 1 - i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A narrow id keeps only its low 16 bits, so ids above 65535 need the wide form.
std::string Id(uint32_t id, bool wide) { return wide ? Be32(id) : Be16(static_cast<uint16_t>(id)); }

// The item pointer refers into spec.items, so the spec must outlive the placed items and its item
// list must not change meanwhile.
struct PlacedItem {
    const HeifItemSpec* item = nullptr;
    std::vector<std::pair<uint64_t, uint64_t>> extents;  // offset in 'mdat' or 'idat' payload, length
};

// Cuts each item's data into its extents: 'mdat' pieces in the reverse order, so that joining
// them in the order listed is what puts them right.
std::vector<PlacedItem> PlaceItems(const HeifSpec& spec, std::string& mdat, std::string& idat) {
    std::vector<PlacedItem> placed;
    for (const HeifItemSpec& item : spec.items) {
        PlacedItem p{&item, {}};
        // An extent count of 0 is taken as 1, which also keeps the division below valid and makes
        // sure there is a first extent for Iloc to read.
        const size_t count = std::max(1U, item.extents);
        std::vector<std::string> pieces;
        for (size_t i = 0; i < count; ++i) {
            // Multiplying before dividing makes neighbouring pieces meet exactly: 10 bytes in 3
            // pieces are cut at 0, 3, 6 and 10, giving 3, 3 and 4 bytes. With more pieces than
            // bytes, some are empty.
            const size_t from = item.data.size() * i / count;
            const size_t to = item.data.size() * (i + 1) / count;
            pieces.push_back(item.data.substr(from, to - from));
        }
        p.extents.resize(count);
        if (item.construction == 1) {
            for (size_t i = 0; i < count; ++i) {
                p.extents[i] = {idat.size(), pieces[i].size()};
                idat += pieces[i];
            }
        } else {
            // Counts down with an unsigned index, testing before the decrement. The 10 bytes above
            // land in an empty 'mdat' as the last piece at 0, the middle one at 4 and the first at
            // 7, while extents[i] still lists them in data order.
            for (size_t i = count; i-- > 0;) {
                p.extents[i] = {mdat.size(), pieces[i].size()};
                mdat += pieces[i];
            }
        }
        placed.push_back(std::move(p));
    }
    return placed;
}

std::string Iloc(const HeifSpec& spec, const std::vector<PlacedItem>& placed, uint64_t mdatPayloadStart) {
    const uint8_t version = spec.ilocVersion;
    std::string body;
    // Two field sizes share a byte, four bits each: 4 and 4 give 0x44.
    body += static_cast<char>((spec.offsetSize << 4) | spec.lengthSize);
    // The index size exists from version 1 on; in version 0 these four bits stay zero and no index
    // is written per extent.
    body += static_cast<char>((spec.baseOffsetSize << 4) | (version >= 1 ? spec.indexSize : 0));
    body += version < 2 ? Be16(static_cast<uint16_t>(placed.size())) : Be32(static_cast<uint32_t>(placed.size()));
    for (const PlacedItem& p : placed) {
        body += version < 2 ? Be16(static_cast<uint16_t>(p.item->id)) : Be32(p.item->id);
        if (version >= 1) body += Be16(static_cast<uint16_t>(p.item->construction));
        body += Be16(0);  // this file
        // Offsets of construction 1 count from the start of the 'idat' payload, the others from
        // the start of the file.
        const uint64_t origin = p.item->construction == 1 ? 0 : mdatPayloadStart;
        // Without offset fields, the base offset carries the (single) extent's place.
        const uint64_t base =
            spec.baseOffsetSize == 0 ? 0 : origin + (spec.offsetSize == 0 ? p.extents.front().first : 0);
        body += BeUint(base, spec.baseOffsetSize);
        body += Be16(static_cast<uint16_t>(p.extents.size()));
        for (const auto& [offset, length] : p.extents) {
            body += BeUint(1, version >= 1 ? spec.indexSize : 0);
            // The base is taken off again so that base plus offset is the true place. For an
            // extent at 20 in an 'mdat' payload starting at 500: without a base field the offset
            // is 520; with one, the base is 500 and the offset 20; with no offset field, the base
            // is 520 and nothing is written here.
            body += BeUint(origin + offset - base, spec.offsetSize);
            body += BeUint(length, spec.lengthSize);
        }
    }
    return FullBox("iloc", version, 0, body);
}

std::string Meta(const HeifSpec& spec, const std::vector<PlacedItem>& placed, const std::string& idat,
                 uint64_t mdatPayloadStart) {
    const bool wide = spec.wideIds;
    // Four zero bytes, the handler type, twelve reserved bytes and an empty, NUL-terminated name.
    std::string children = FullBox("hdlr", 0, 0, Be32(0) + spec.handler + std::string(12, '\0') + '\0');
    if (spec.primary) children += FullBox("pitm", wide ? 1 : 0, 0, Id(*spec.primary, wide));
    std::string entries =
        wide ? Be32(static_cast<uint32_t>(spec.items.size())) : Be16(static_cast<uint16_t>(spec.items.size()));
    for (const HeifItemSpec& item : spec.items) {
        // The width of the id follows the 'infe' version, not wideIds: version 3 has 32-bit ids.
        // The type must be four characters long, as no length is written for it; the NUL after it
        // is the empty item name.
        std::string infe = Id(item.id, spec.infeVersion == 3) + Be16(0) + item.type + '\0';
        if (item.type == "mime") infe += item.contentType + '\0';
        entries += FullBox("infe", spec.infeVersion, 0, infe);
    }
    children += FullBox("iinf", wide ? 1 : 0, 0, entries);
    children += Iloc(spec, placed, mdatPayloadStart);
    if (!spec.references.empty()) {
        std::string references;
        for (const HeifReference& reference : spec.references) {
            std::string body = Id(reference.from, wide) + Be16(static_cast<uint16_t>(reference.to.size()));
            for (const uint32_t to : reference.to) body += Id(to, wide);
            references += Box(reference.type, body);
        }
        children += FullBox("iref", wide ? 1 : 0, 0, references);
    }
    if (!spec.properties.empty() || !spec.associations.empty()) {
        std::string ipco;
        for (const std::string& property : spec.properties) ipco += property;
        std::string ipma = Be32(static_cast<uint32_t>(spec.associations.size()));
        for (const auto& [id, indices] : spec.associations) {
            // The count is a single byte, so one item can have at most 255 associations.
            ipma += Id(id, wide) + static_cast<char>(indices.size());
            // Indices go out as given. The top bit of an entry is the essential flag, so a narrow
            // one has 7 bits for the index, and a caller who wants the flag sets it in the value.
            for (const uint16_t index : indices)
                ipma += spec.wideIndices ? Be16(index) : std::string(1, static_cast<char>(index));
        }
        children += Box("iprp", Box("ipco", ipco) + FullBox("ipma", wide ? 1 : 0, spec.wideIndices ? 1 : 0, ipma));
    }
    // Present only when some item placed data there, which PlaceItems has already settled.
    if (!idat.empty()) children += Box("idat", idat);
    return FullBox("meta", 0, 0, children);
}

}  // namespace

TContainerMetadata ReadContainer(TContainerMetadata (*reader)(TByteSource&), const std::string& bytes) {
    std::istringstream in(bytes);
    TByteSource file(in);
    return reader(file);
}

bool AnyWarningHas(const TContainerMetadata& result, const std::string& part) {
    return std::any_of(result.Warnings.begin(), result.Warnings.end(),
                       [&part](const std::string& warning) { return warning.find(part) != std::string::npos; });
}

std::string Be16(uint16_t value) { return BeUint(value, 2); }
std::string Be32(uint32_t value) { return BeUint(value, 4); }
std::string Be64(uint64_t value) { return BeUint(value, 8); }

// The size covers the 8 header bytes: "free" with payload "abc" starts with 11. Payload and header
// together must fit in 32 bits.
std::string Box(std::string_view type, std::string_view payload) {
    return Be32(static_cast<uint32_t>(payload.size() + 8)) + std::string(type) + std::string(payload);
}

// Version and flags take four bytes at the front of the payload, so the whole box is 12 bytes
// longer than the payload given. Only the low 24 bits of flags are written.
std::string FullBox(std::string_view type, uint8_t version, uint32_t flags, std::string_view payload) {
    return Box(type, std::string(1, static_cast<char>(version)) + BeUint(flags, 3) + std::string(payload));
}

// The header is 16 bytes (the marker size 1, the type, the 64-bit size), and the size counts all
// of them.
std::string LargeBox(std::string_view type, std::string_view payload) {
    return Be32(1) + std::string(type) + Be64(payload.size() + 16) + std::string(payload);
}

// Anything appended after this box becomes part of it, so it has to come last.
std::string BoxToEnd(std::string_view type, std::string_view payload) {
    return Be32(0) + std::string(type) + std::string(payload);
}

std::string UuidBox(const std::array<uint8_t, 16>& uuid, std::string_view payload) {
    return Box("uuid", std::string(uuid.begin(), uuid.end()) + std::string(payload));
}

std::string SmallTiff(const std::string& make, const std::string& model) {
    TiffBuilder tiff(/*bigEndian=*/false);
    tiff.AddDirectory({tiff.Ascii(0x010F, make), tiff.Ascii(0x0110, model)});
    return tiff.Build();
}

// The offset counts from behind its own four bytes to the TIFF header; 6 steps over "Exif" and its
// two NUL bytes.
std::string ExifItemPayload(const std::string& tiff) { return Be32(6) + std::string("Exif\0\0", 6) + tiff; }

std::string Ispe(uint32_t width, uint32_t height) { return FullBox("ispe", 0, 0, Be32(width) + Be32(height)); }
std::string Irot(uint8_t quarterTurns) { return Box("irot", std::string(1, static_cast<char>(quarterTurns))); }
std::string Imir(uint8_t axis) { return Box("imir", std::string(1, static_cast<char>(axis))); }

namespace {

constexpr std::array<uint8_t, 16> kCanonUuid = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                                0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};
constexpr std::array<uint8_t, 16> kPreviewUuid = {0xea, 0xf4, 0x2b, 0x5e, 0x1c, 0x98, 0x4b, 0x88,
                                                  0xb9, 0xfb, 0xb7, 0xdc, 0x40, 0x6e, 0x4d, 0x16};
constexpr std::array<uint8_t, 16> kXmpUuid = {0xbe, 0x7a, 0xcf, 0xcb, 0x97, 0xa9, 0x42, 0xe8,
                                              0x9c, 0x71, 0x99, 0x94, 0x91, 0xe3, 0xaf, 0xac};

std::string Cr3Preview(uint16_t width, uint16_t height, const std::string& jpeg) {
    const std::string prvw = Box("PRVW", Be32(0) + Be16(1) + Be16(width) + Be16(height) + Be16(1) +
                                             Be32(static_cast<uint32_t>(jpeg.size())) + jpeg);
    return UuidBox(kPreviewUuid, Be64(1) + prvw);
}

}  // namespace

// declared is kept apart from jpeg.size() so that the field can disagree with the bytes that
// follow.
std::string Cr3Thumbnail(uint16_t width, uint16_t height, const std::string& jpeg, uint32_t declared) {
    return FullBox("THMB", 0, 0, Be16(width) + Be16(height) + Be32(declared) + Be16(1) + Be16(0) + jpeg);
}

// The thumbnail box comes ready made from the caller; an empty string leaves it out.
std::string Cr3File(const Cr3Parts& p, const std::string& thumbnailBox) {
    const std::string canon =
        UuidBox(kCanonUuid, Box("CNCV", "CanonCR3_001") + Box("CMT2", p.exif) + Box("CMT1", p.ifd0) +
                                Box("CMT3", p.makerNote) + Box("CMT4", p.gps) + thumbnailBox);
    return Box("ftyp", std::string("crx ") + Be32(1) + "crx isom") + Box("moov", canon + Box("mvhd", "")) +
           UuidBox(kXmpUuid, p.xmp) + Cr3Preview(32, 16, p.preview) + Box("mdat", "raw sensor data");
}

HeifParts HeifFileParts(const HeifSpec& spec, uint64_t mdatPayloadStart) {
    HeifParts parts;
    parts.ftyp = Box("ftyp", spec.majorBrand + Be32(0) + spec.majorBrand + "mif1" + spec.compatibleBrands);
    std::string idat;
    // Must run before Meta: it fills the 'idat' bytes and the extents that Meta writes down.
    const std::vector<PlacedItem> placed = PlaceItems(spec, parts.mdatPayload, idat);
    parts.meta = Meta(spec, placed, idat, mdatPayloadStart);
    return parts;
}

std::string HeifFile(const HeifSpec& spec) {
    // Offsets change no sizes: the parts are measured first, then written with them.
    const HeifParts measured = HeifFileParts(spec, 0);
    // The start of the 'mdat' box itself; the 8 added below step over its header to the payload.
    // With the default brands 'ftyp' is 24 bytes, so with the metadata placed last the payload
    // starts at 32.
    const uint64_t mdatStart = measured.ftyp.size() + (spec.metaAfterMdat ? 0 : measured.meta.size());
    const HeifParts parts = HeifFileParts(spec, mdatStart + 8);
    const std::string mdat = Box("mdat", parts.mdatPayload);
    return spec.metaAfterMdat ? parts.ftyp + mdat + parts.meta : parts.ftyp + parts.meta + mdat;
}

std::string JxlFile(const std::vector<std::string>& boxes) {
    // The length is given because the literal begins with NUL bytes.
    std::string file("\0\0\0\x0CJXL \r\n\x87\n", 12);
    file += Box("ftyp", std::string("jxl ") + Be32(0) + "jxl ");
    for (const std::string& box : boxes) file += box;
    return file;
}

SparseStreamBuf::SparseStreamBuf(uint64_t size, std::map<uint64_t, std::string> pieces)
    : size_(size), pieces_(std::move(pieces)) {}

// Called when the buffer is used up. It builds the next window of up to 4096 bytes, zeros first
// and then the pieces that overlap it; afterwards position_ is the end of the window, not the
// place of the reader.
SparseStreamBuf::int_type SparseStreamBuf::underflow() {
    if (position_ >= size_) return traits_type::eof();
    const uint64_t count = std::min<uint64_t>(buffer_.size(), size_ - position_);
    std::fill(buffer_.begin(), buffer_.end(), '\0');
    for (const auto& [at, bytes] : pieces_) {
        const uint64_t from = std::max(at, position_);
        const uint64_t to = std::min(at + bytes.size(), position_ + count);
        // A piece at 5000 of 10 bytes, in the window from 4096, is copied to index 904. A piece
        // crossing a window border is copied in parts, one per window. Where pieces overlap, the
        // one with the higher start wins, as the map is walked in ascending order.
        if (from < to) std::memcpy(buffer_.data() + (from - position_), bytes.data() + (from - at), to - from);
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    position_ += count;
    bytesRead_ += count;
    // The conversion keeps a byte of 0xFF from being taken for the end of the stream.
    return traits_type::to_int_type(buffer_[0]);
}

SparseStreamBuf::pos_type SparseStreamBuf::seekoff(off_type offset, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which) {
    // Takes the unread part of the buffer off position_: after one full window with 10 bytes
    // consumed, 4096 - 4086 = 10. Merely asking for the position also goes through seekpos and
    // drops the buffer, so the next read fills it anew and those bytes are counted again.
    const auto current = static_cast<off_type>(position_) - (egptr() - gptr());
    const off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? current : off_type(size_);
    return seekpos(pos_type(base + offset), which);
}

SparseStreamBuf::pos_type SparseStreamBuf::seekpos(pos_type position, std::ios_base::openmode) {
    const auto target = static_cast<off_type>(position);
    // A target equal to the size is allowed, and the next read then reports the end. A refused
    // seek leaves position and buffer as they were.
    if (target < 0 || static_cast<uint64_t>(target) > size_) return pos_type(off_type(-1));
    position_ = static_cast<uint64_t>(target);
    // Empties the buffer so that the next read calls underflow; otherwise bytes from the old place
    // would still be handed out.
    setg(buffer_.data(), buffer_.data(), buffer_.data());
    return position;
}

}  // namespace ivel::fixtures
