#pragma once
// Crafted ISO base media and JPEG XL files for the container readers' tests: boxes of every
// header form, whole HEIF files from a description of their items, and a byte source over
// "files" larger than memory.
//
// Typical use:
//   HeifSpec heif;
//   heif.items = {{1, "hvc1", "", "pixels"}, {2, "Exif", "", ExifItemPayload(tiff)}};
//   heif.references = {{"cdsc", 2, {1}}};
//   const std::string file = HeifFile(heif);
#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "fixtures.h"
#include "reader/containers/container_metadata.h"

namespace ivel::fixtures {

// A container reader run over bytes in memory.
TContainerMetadata ReadContainer(TContainerMetadata (*reader)(TByteSource&), const std::string& bytes);
// Some warning of the result holds part.
bool AnyWarningHas(const TContainerMetadata& result, const std::string& part);

std::string Be16(uint16_t value);
std::string Be32(uint32_t value);
std::string Be64(uint64_t value);

// A box with a 32-bit size.
std::string Box(std::string_view type, std::string_view payload);
// A box with a version and flags before its payload.
std::string FullBox(std::string_view type, uint8_t version, uint32_t flags, std::string_view payload);
// A box whose size is given in 64 bits (size field 1).
std::string LargeBox(std::string_view type, std::string_view payload);
// A box whose size field is 0: it runs to the end of its parent.
std::string BoxToEnd(std::string_view type, std::string_view payload);
std::string UuidBox(const std::array<uint8_t, 16>& uuid, std::string_view payload);

// A small TIFF structure: IFD0 with Make and Model, in little-endian order.
std::string SmallTiff(const std::string& make, const std::string& model);
// An Exif item or box payload: the 4-byte offset, "Exif\0\0", the TIFF bytes.
std::string ExifItemPayload(const std::string& tiff);

// Item properties.
std::string Ispe(uint32_t width, uint32_t height);
std::string Irot(uint8_t quarterTurns);
std::string Imir(uint8_t axis);

struct HeifItemSpec {
    uint32_t id = 0;
    std::string type;         // "Exif", "mime", "hvc1" ...
    std::string contentType;  // of a "mime" item
    std::string data;
    unsigned construction = 0;  // 0: in 'mdat', 1: in 'idat'
    // The data is cut into this many extents, stored in 'mdat' in the reverse order.
    unsigned extents = 1;
};

struct HeifReference {
    std::string type;  // "thmb", "cdsc" ...
    uint32_t from = 0;
    std::vector<uint32_t> to;
};

struct HeifSpec {
    std::string majorBrand = "heic";
    std::string compatibleBrands;  // besides the major brand and mif1
    std::optional<uint32_t> primary = 1;
    std::string handler = "pict";
    std::vector<HeifItemSpec> items;
    std::vector<HeifReference> references;
    std::vector<std::string> properties;  // the 'ipco' boxes
    std::vector<std::pair<uint32_t, std::vector<uint16_t>>> associations;
    uint8_t infeVersion = 2;
    uint8_t ilocVersion = 1;
    // iloc's field sizes in bytes; with a base offset size, base offsets carry the data's
    // place and extent offsets count from it.
    unsigned offsetSize = 4;
    unsigned lengthSize = 4;
    unsigned baseOffsetSize = 0;
    unsigned indexSize = 0;
    bool wideIds = false;      // 32-bit ids: pitm, iinf, iref and ipma of version 1
    bool wideIndices = false;  // 15-bit property indices in ipma (its flag 1)
    bool metaAfterMdat = false;
};

std::string HeifFile(const HeifSpec& spec);

// The parts of the same file apart, offsets written for an 'mdat' payload starting at
// mdatPayloadStart: for files laid out some other way.
struct HeifParts {
    std::string ftyp;
    std::string meta;
    std::string mdatPayload;
};
HeifParts HeifFileParts(const HeifSpec& spec, uint64_t mdatPayloadStart);

// CR3 files: a THMB box holding a JPEG (declared is the length its fields give), and a whole file
// of the parts below: the Canon box in 'moov' (CMT2 before CMT1, then CMT3, CMT4 and the
// thumbnail box given), the XMP box, the preview box and 'mdat'.
std::string Cr3Thumbnail(uint16_t width, uint16_t height, const std::string& jpeg, uint32_t declared);

struct Cr3Parts {
    std::string ifd0 = SmallTiff("Canon", "Canon EOS R6");
    std::string exif = SmallTiff("exif", "directory");
    std::string makerNote = SmallTiff("maker", "note");
    std::string gps = SmallTiff("gps", "directory");
    std::string thumbnail = PreviewJpeg(16, 8);
    std::string preview = PreviewJpeg(32, 16);
    std::string xmp = "<x:xmpmeta/>";
};

std::string Cr3File(const Cr3Parts& p, const std::string& thumbnailBox);

// A JPEG XL container: the signature box, 'ftyp' 'jxl ', then the boxes given.
std::string JxlFile(const std::vector<std::string>& boxes);

// Bytes at a few places of a stream of any size, zeros elsewhere: a file of gigabytes that
// takes no memory. Counts the bytes handed out, so a test sees what was read.
class SparseStreamBuf : public std::streambuf {
public:
    SparseStreamBuf(uint64_t size, std::map<uint64_t, std::string> pieces);
    uint64_t BytesRead() const { return bytesRead_; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    uint64_t size_;
    std::map<uint64_t, std::string> pieces_;
    uint64_t position_ = 0;
    uint64_t bytesRead_ = 0;
    std::array<char, 4096> buffer_{};
};

}  // namespace ivel::fixtures
