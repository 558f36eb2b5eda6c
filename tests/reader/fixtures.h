#pragma once
// Crafted picture bytes for reader tests: TIFF structures in either byte order, EXIF (APP1),
// COM and APP13 segments and whole JPEG files.
//
// Typical use:
//   TiffBuilder tiff(/*bigEndian=*/false);
//   const int ifd0 = tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, 1)});
//   tiff.AddDirectory({tiff.Rational(0x829A, 1, 60)});        // directory 1: the EXIF directory
//   const std::string jpeg = JpegFile({ExifSegment(tiff.Build())});
//   TimgData img(TBuildMode::RenderAndStore); img.LoadImageBytes("x.jpg", jpeg);
//
// Layout made by TiffBuilder::Build: the 8-byte header (first directory at offset 8), then each
// directory in the order added, each followed by the values of its entries that do not fit in
// four bytes, then the blobs. Sizes never depend on offsets, so a value that must hold its own
// offset (a maker note) can be built once, measured with ValueOffset, then filled in with bytes
// of the same length and built again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/exif/tiff_types.h"

namespace ivel::fixtures {

// The field types kByte .. kDouble are the reader's own (reader/exif/tiff_types.h).

// Integers written in one byte order.
struct NumberWriter {
    bool bigEndian = false;
    std::string U16(uint16_t value) const;
    std::string U32(uint32_t value) const;
    std::string Rational(uint32_t num, uint32_t den) const;
};

// One 12-byte directory entry. `value` holds the value's bytes (already in the file's byte
// order); up to 4 bytes sit in the entry itself (padded with zeros), more are placed after the
// directory and their offset is written in the entry.
struct Entry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    std::string value;
    // When set, written as the entry's last four bytes as it stands and `value` is not placed:
    // for crafted offsets that point anywhere.
    std::optional<uint32_t> offsetField;
    int pointsToDirectory = -1;  // TiffBuilder: the value becomes that directory's offset
    int pointsToBlob = -1;       // TiffBuilder: the value becomes that blob's offset
};

// Entry makers in a given byte order.
struct EntryMaker {
    NumberWriter order;
    Entry Ascii(uint16_t tag, const std::string& text) const;        // appends the terminating zero
    Entry AsciiExact(uint16_t tag, const std::string& bytes) const;  // no zero added
    Entry Bytes(uint16_t tag, const std::vector<uint8_t>& values) const;
    Entry Short(uint16_t tag, const std::vector<uint16_t>& values) const;
    Entry Long(uint16_t tag, const std::vector<uint32_t>& values) const;
    Entry Rational(uint16_t tag, uint32_t num, uint32_t den) const;
    Entry Rationals(uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>>& values) const;
    Entry Undefined(uint16_t tag, const std::string& bytes) const;
    Entry Raw(uint16_t tag, uint16_t type, uint32_t count, const std::string& value) const;
    // An entry whose value/offset field holds `field` as it stands (a crafted offset).
    Entry AtOffset(uint16_t tag, uint16_t type, uint32_t count, uint32_t field) const;
};

// The bytes of one directory as if its first byte lay at offset `selfOffset` (the offsets
// written for outside values count from the same origin): count, entries, link, values.
// `declaredCount` replaces the entry count written (entries themselves are still written).
std::string DirectoryBytes(const NumberWriter& order, const std::vector<Entry>& entries, uint32_t selfOffset,
                           uint32_t nextLink = 0, std::optional<uint16_t> declaredCount = std::nullopt);
// Bytes DirectoryBytes produces for these entries.
uint32_t DirectorySize(const std::vector<Entry>& entries);

class TiffBuilder : public EntryMaker {
public:
    explicit TiffBuilder(bool bigEndian);

    // Returns the directory's index; directory 0 is the first directory (IFD0).
    int AddDirectory(std::vector<Entry> entries);
    // Replaces the entries of a directory (same sizes keep every offset).
    void SetEntries(int directory, std::vector<Entry> entries);
    void SetNextDirectory(int directory, int next);  // the link after the entries
    void SetNextLinkRaw(int directory, uint32_t link);
    void SetDeclaredCount(int directory, uint16_t count);
    void SetFirstDirectoryField(uint32_t offset);  // the header's offset field (default 8)
    // Bytes placed after all directories (a thumbnail, for instance); returns the blob's index.
    int AddBlob(std::string bytes);

    Entry Pointer(uint16_t tag, int directory) const;   // LONG: offset of a directory
    Entry PointerToBlob(uint16_t tag, int blob) const;  // LONG: offset of a blob

    uint32_t DirectoryOffset(int directory) const;
    uint32_t BlobOffset(int blob) const;
    // Offset of an entry's outside value (values of more than 4 bytes).
    uint32_t ValueOffset(int directory, int entry) const;

    std::string Build() const;

private:
    struct Directory {
        std::vector<Entry> entries;
        int next = -1;
        std::optional<uint32_t> nextRaw;
        std::optional<uint16_t> declaredCount;
    };
    std::vector<Directory> directories_;
    std::vector<std::string> blobs_;
    uint32_t firstDirectoryField_ = 8;

    std::vector<Entry> Resolved(const Directory& directory) const;
};

// FF, the marker, two big-endian length bytes (payload + 2), the payload.
std::string Segment(uint8_t marker, const std::string& payload);
// APP1 holding "Exif", 0, 0 and the TIFF bytes.
std::string ExifSegment(const std::string& tiff);
std::string CommentSegment(const std::string& text);
// FF D8, the segments, then FF D9 unless endOfImage is false.
std::string JpegFile(const std::vector<std::string>& segments, bool endOfImage = true);
// A small decodable grey JPEG picture that starts FF D8 FF DB (no APP0 header), as cameras
// embed their previews.
std::string PreviewJpeg(int width, int height);

std::string SampleDir();  // the shared sample files
std::string ReadFileBytes(const std::string& path);

}  // namespace ivel::fixtures
