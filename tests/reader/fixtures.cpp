/*
 * Builds TIFF and JPEG bytes in memory for tests and reads sample files from disk. The entry
 * makers turn values into Entry records, TiffBuilder collects them in directories, and Build works
 * out the offsets and writes header, directories and blobs in one byte order; the segment
 * functions then wrap such bytes into a JPEG. Offsets are computed from sizes on demand, not
 * stored, so an entry may point to a directory or blob added later. This holds only while the size
 * functions and DirectoryBytes place values by the same rules, so change them together.
 */
#include "fixtures.h"

#include <turbojpeg.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ivel::fixtures {

namespace {

constexpr uint32_t kEntryBytes = 12;

// Bytes a value takes up after its directory: none when it fits in the entry or a crafted offset
// replaces it, otherwise its length rounded up to even, so 5 bytes take 6.
uint32_t OutsideSize(const Entry& entry) {
    if (entry.offsetField || entry.value.size() <= 4) return 0;
    return static_cast<uint32_t>(entry.value.size() + entry.value.size() % 2);  // word-aligned
}

}  // namespace

std::string NumberWriter::U16(uint16_t value) const {
    const char hi = static_cast<char>(value >> 8), lo = static_cast<char>(value & 0xFF);
    return bigEndian ? std::string{hi, lo} : std::string{lo, hi};
}

std::string NumberWriter::U32(uint32_t value) const {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        const char byte = static_cast<char>((value >> (8 * (3 - i))) & 0xFF);
        // `byte` runs from the most significant down, so little-endian order fills the string from
        // its end: 8 becomes 08 00 00 00.
        bytes[bigEndian ? i : 3 - i] = byte;
    }
    return bytes;
}

std::string NumberWriter::Rational(uint32_t num, uint32_t den) const { return U32(num) + U32(den); }

// Count, type and value are not checked against each other, so a test can make an entry that
// contradicts itself.
Entry EntryMaker::Raw(uint16_t tag, uint16_t type, uint32_t count, const std::string& value) const {
    Entry entry;
    entry.tag = tag;
    entry.type = type;
    entry.count = count;
    entry.value = value;
    return entry;
}

Entry EntryMaker::Ascii(uint16_t tag, const std::string& text) const {
    // The zero is part of the count: "Canon" gives count 6 and is therefore placed outside the
    // entry.
    return AsciiExact(tag, text + std::string(1, '\0'));
}

Entry EntryMaker::AsciiExact(uint16_t tag, const std::string& bytes) const {
    return Raw(tag, kAscii, static_cast<uint32_t>(bytes.size()), bytes);
}

Entry EntryMaker::Bytes(uint16_t tag, const std::vector<uint8_t>& values) const {
    return Raw(tag, kByte, static_cast<uint32_t>(values.size()), std::string(values.begin(), values.end()));
}

Entry EntryMaker::Short(uint16_t tag, const std::vector<uint16_t>& values) const {
    std::string bytes;
    for (uint16_t v : values) bytes += order.U16(v);
    // The count is in values, not bytes. Two shorts fill the entry's four bytes; a third makes six
    // and moves them all outside.
    return Raw(tag, kShort, static_cast<uint32_t>(values.size()), bytes);
}

Entry EntryMaker::Long(uint16_t tag, const std::vector<uint32_t>& values) const {
    std::string bytes;
    for (uint32_t v : values) bytes += order.U32(v);
    return Raw(tag, kLong, static_cast<uint32_t>(values.size()), bytes);
}

Entry EntryMaker::Rational(uint16_t tag, uint32_t num, uint32_t den) const {
    return Raw(tag, kRational, 1, order.Rational(num, den));
}

Entry EntryMaker::Rationals(uint16_t tag, const std::vector<std::pair<uint32_t, uint32_t>>& values) const {
    std::string bytes;
    for (const auto& [num, den] : values) bytes += order.Rational(num, den);
    return Raw(tag, kRational, static_cast<uint32_t>(values.size()), bytes);
}

Entry EntryMaker::Undefined(uint16_t tag, const std::string& bytes) const {
    return Raw(tag, kUndefined, static_cast<uint32_t>(bytes.size()), bytes);
}

Entry EntryMaker::AtOffset(uint16_t tag, uint16_t type, uint32_t count, uint32_t field) const {
    Entry entry = Raw(tag, type, count, {});
    entry.offsetField = field;
    return entry;
}

uint32_t DirectorySize(const std::vector<Entry>& entries) {
    // Entry count, entries, next link, then the outside values: a lone "Canon" entry gives 2 + 12
    // + 4 + 6 = 24.
    uint32_t size = 2 + kEntryBytes * static_cast<uint32_t>(entries.size()) + 4;
    for (const Entry& entry : entries) size += OutsideSize(entry);
    return size;
}

std::string DirectoryBytes(const NumberWriter& order, const std::vector<Entry>& entries, uint32_t selfOffset,
                           uint32_t nextLink, std::optional<uint16_t> declaredCount) {
    std::string head = order.U16(declaredCount.value_or(static_cast<uint16_t>(entries.size())));
    std::string values;
    // Outside values start right after the link: at selfOffset 8 with two entries, 8 + 2 + 24 + 4
    // = 38. The real number of entries is used, so a false declared count doesn't move anything.
    uint32_t valueOffset = selfOffset + 2 + kEntryBytes * static_cast<uint32_t>(entries.size()) + 4;
    for (const Entry& entry : entries) {
        head += order.U16(entry.tag) + order.U16(entry.type) + order.U32(entry.count);
        if (entry.offsetField) {
            head += order.U32(*entry.offsetField);
        } else if (entry.value.size() <= 4) {
            // Short values are left-justified in both byte orders: a big-endian SHORT 1 becomes 00
            // 01 00 00.
            head += entry.value + std::string(4 - entry.value.size(), '\0');
        } else {
            head += order.U32(valueOffset);
            std::string placed = entry.value;
            // The padding must match OutsideSize, or later offsets drift. The entry's count still
            // leaves it out.
            if (placed.size() % 2) placed += '\0';
            values += placed;
            valueOffset += static_cast<uint32_t>(placed.size());
        }
    }
    return head + order.U32(nextLink) + values;
}

// `order` is inherited from EntryMaker, so entries made through the builder share its byte order.
TiffBuilder::TiffBuilder(bool bigEndian) { order.bigEndian = bigEndian; }

int TiffBuilder::AddDirectory(std::vector<Entry> entries) {
    Directory directory;
    directory.entries = std::move(entries);
    directories_.push_back(std::move(directory));
    return static_cast<int>(directories_.size()) - 1;
}

void TiffBuilder::SetEntries(int directory, std::vector<Entry> entries) {
    directories_.at(directory).entries = std::move(entries);
}

void TiffBuilder::SetNextDirectory(int directory, int next) { directories_.at(directory).next = next; }
void TiffBuilder::SetNextLinkRaw(int directory, uint32_t link) { directories_.at(directory).nextRaw = link; }
void TiffBuilder::SetDeclaredCount(int directory, uint16_t count) { directories_.at(directory).declaredCount = count; }
void TiffBuilder::SetFirstDirectoryField(uint32_t offset) { firstDirectoryField_ = offset; }

int TiffBuilder::AddBlob(std::string bytes) {
    blobs_.push_back(std::move(bytes));
    return static_cast<int>(blobs_.size()) - 1;
}

Entry TiffBuilder::Pointer(uint16_t tag, int directory) const {
    // The four zero bytes hold the place of the offset. They already have its final size, so
    // filling it in moves nothing.
    Entry entry = Raw(tag, kLong, 1, order.U32(0));
    entry.pointsToDirectory = directory;
    return entry;
}

Entry TiffBuilder::PointerToBlob(uint16_t tag, int blob) const {
    Entry entry = Raw(tag, kLong, 1, order.U32(0));
    entry.pointsToBlob = blob;
    return entry;
}

uint32_t TiffBuilder::DirectoryOffset(int directory) const {
    // Starts past the 8-byte header. An index equal to the number of directories is valid and
    // gives the end of them all, where BlobOffset begins.
    uint32_t offset = 8;
    for (int i = 0; i < directory; ++i) offset += DirectorySize(directories_.at(i).entries);
    return offset;
}

uint32_t TiffBuilder::BlobOffset(int blob) const {
    uint32_t offset = DirectoryOffset(static_cast<int>(directories_.size()));
    // Blobs are not padded, so one of odd length puts the next at an odd offset.
    for (int i = 0; i < blob; ++i) offset += static_cast<uint32_t>(blobs_.at(i).size());
    return offset;
}

uint32_t TiffBuilder::ValueOffset(int directory, int entry) const {
    const std::vector<Entry>& entries = directories_.at(directory).entries;
    uint32_t offset = DirectoryOffset(directory) + 2 + kEntryBytes * static_cast<uint32_t>(entries.size()) + 4;
    for (int i = 0; i < entry; ++i) offset += OutsideSize(entries.at(i));
    return offset;
}

std::vector<Entry> TiffBuilder::Resolved(const Directory& directory) const {
    // Works on a copy, so Build leaves the stored entries alone and can be run again after
    // SetEntries.
    std::vector<Entry> entries = directory.entries;
    for (Entry& entry : entries) {
        if (entry.pointsToDirectory >= 0) entry.value = order.U32(DirectoryOffset(entry.pointsToDirectory));
        if (entry.pointsToBlob >= 0) entry.value = order.U32(BlobOffset(entry.pointsToBlob));
    }
    return entries;
}

std::string TiffBuilder::Build() const {
    std::string bytes = order.bigEndian ? std::string("MM") : std::string("II");
    // Changing the first-directory field affects the header only; the directories are still laid
    // out from offset 8.
    bytes += order.U16(42) + order.U32(firstDirectoryField_);
    for (size_t i = 0; i < directories_.size(); ++i) {
        const Directory& directory = directories_[i];
        uint32_t link = directory.next >= 0 ? DirectoryOffset(directory.next) : 0;
        // A raw link wins over SetNextDirectory. With neither, the link is 0, which ends the
        // chain.
        if (directory.nextRaw) link = *directory.nextRaw;
        bytes += DirectoryBytes(order, Resolved(directory), DirectoryOffset(static_cast<int>(i)), link,
                                directory.declaredCount);
    }
    for (const std::string& blob : blobs_) bytes += blob;
    return bytes;
}

std::string Segment(uint8_t marker, const std::string& payload) {
    // The length counts its own two bytes, so the payload can be at most 65533 bytes.
    const size_t length = payload.size() + 2;
    if (length > 0xFFFF) throw std::length_error("segment too long");
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           payload;
}

// The explicit length 6 keeps both zeros, which a plain C string would lose.
std::string ExifSegment(const std::string& tiff) { return Segment(0xE1, std::string("Exif\0\0", 6) + tiff); }

std::string CommentSegment(const std::string& text) { return Segment(0xFE, text); }

std::string JpegFile(const std::vector<std::string>& segments, bool endOfImage) {
    std::string bytes = "\xFF\xD8";
    for (const std::string& segment : segments) bytes += segment;
    if (endOfImage) bytes += "\xFF\xD9";
    return bytes;
}

std::string PreviewJpeg(int width, int height) {
    tjhandle handle = tjInitCompress();
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height, 0);
    // Values wrap at 256 (pixel 37 gives 259, stored as 3), so the picture isn't uniform.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    // With a null buffer TurboJPEG allocates the output itself, hence tjFree below.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(handle, pixels.data(), width, 0, height, TJPF_GRAY, &jpeg, &size, TJSAMP_GRAY, 75, 0);
    // The bytes are copied before the buffer is freed, and a failure becomes an empty string, so
    // the throw comes after both releases.
    std::string bytes = rc == 0 ? std::string(reinterpret_cast<char*>(jpeg), size) : std::string();
    tjFree(jpeg);
    tjDestroy(handle);
    if (bytes.size() < 4) throw std::runtime_error("could not make a preview");
    // Drop any APP0..APP15 header after the start of image.
    while (bytes.size() > 6 && static_cast<uint8_t>(bytes[3]) >= 0xE0 && static_cast<uint8_t>(bytes[3]) <= 0xEF) {
        // The length includes its own two bytes but not the marker's: a length of 16 removes 18
        // bytes, starting after FF D8.
        const size_t length = static_cast<uint8_t>(bytes[4]) * 256 + static_cast<uint8_t>(bytes[5]);
        bytes.erase(2, length + 2);
    }
    return bytes;
}

std::string SampleDir() { return IVEL_SAMPLES_DIR; }

std::string ReadFileBytes(const std::string& path) {
    // Binary mode prevents newline translation. A file that can't be opened gives an empty string,
    // not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace ivel::fixtures
