// Reading directories and their numeric values from a file.
#include "reader/containers/tiff/tiff_file_directory.h"

#include <algorithm>

#include "reader/bytes/byte_fields.h"
#include "reader/exif/tag_entry.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

namespace {

constexpr uint64_t kCountBytes = 2;
constexpr uint64_t kEntryBytes = 12;
constexpr uint64_t kLinkBytes = 4;
constexpr uint64_t kFieldBytes = 4;
// ValueBytes sizes this type itself as 4 bytes instead of asking BytesPerFormat, and NumbersOf
// reads it like a LONG.
constexpr uint16_t kIfdType = 13;

}  // namespace

const TFileEntry* TFileDirectory::Find(uint16_t tag) const {
    // Entries are searched in file order with no assumption that they are sorted, so the first of
    // duplicate tags wins. The pointer returned points into Entries and lasts only as long as that
    // vector is unchanged.
    const auto entry = std::find_if(Entries.begin(), Entries.end(), [&](const TFileEntry& e) { return e.Tag == tag; });
    return entry == Entries.end() ? nullptr : &*entry;
}

std::optional<TFileDirectory> ReadFileDirectory(TByteSource& source, const TTiffFrame& frame, uint64_t offset,
                                                std::string& problem) {
    const uint64_t size = source.Size();
    // The order of the tests matters: each subtraction is unsigned and relies on the test before
    // it not to wrap. With Base 0 and size 100, offset 99 leaves 1 byte, too few for the count,
    // and is refused.
    if (frame.Base > size || offset > size - frame.Base || size - frame.Base - offset < kCountBytes) {
        problem = "the directory lies past the end of the file";
        return std::nullopt;
    }
    TFileDirectory directory;
    directory.Offset = frame.Base + offset;
    std::string bytes;
    source.ReadAt(directory.Offset, kCountBytes, bytes);
    const uint32_t count = Field16(bytes, 0, frame.BigEndian);
    if (count > kMaxFileDirectoryEntries) {
        problem = "the directory claims " + std::to_string(count) + " entries";
        return std::nullopt;
    }
    const uint64_t entriesAt = directory.Offset + kCountBytes;
    const uint64_t entriesBytes = count * kEntryBytes;
    // The check above left room for the count, so entriesAt is at most size and the subtraction
    // cannot wrap. Only the entries must fit; the link is not counted.
    if (entriesBytes > size - entriesAt) {
        problem = "the directory's " + std::to_string(count) + " entries run past the end of the file";
        return std::nullopt;
    }
    source.ReadAt(entriesAt, entriesBytes + kLinkBytes, bytes);  // the link may be cut off by the file's end
    directory.Entries.reserve(count);
    for (uint64_t at = 0; at < entriesBytes; at += kEntryBytes) {
        TFileEntry entry;
        entry.Tag = Field16(bytes, at, frame.BigEndian);
        entry.Type = static_cast<TFieldType>(Field16(bytes, at + 2, frame.BigEndian));
        entry.Count = Field32(bytes, at + 4, frame.BigEndian);
        entry.Field = Field32(bytes, at + 8, frame.BigEndian);
        // Already a position in the file with Base included, unlike Field, which counts from Base.
        entry.FieldOffset = entriesAt + at + 8;
        directory.Entries.push_back(entry);
    }
    directory.NextLink = Field32(bytes, entriesBytes, frame.BigEndian);
    // Measured by the bytes actually read. Three entries in a directory at 8 start at 10 and take
    // 36 bytes, so End is 50 with the link and 46 without it.
    directory.End = entriesAt + bytes.size();
    return directory;
}

uint64_t ValueBytes(const TFileEntry& entry) {
    const uint64_t unit = entry.Type == kIfdType ? 4 : static_cast<uint64_t>(BytesPerFormat(entry.Type));
    // The product is taken in 64 bits, so a huge Count cannot wrap to a small size and pass for a
    // value held in the entry.
    return unit * entry.Count;
}

uint64_t ValueOffset(const TTiffFrame& frame, const TFileEntry& entry) {
    // Two SHORTs take 4 bytes and lie in the entry; three take 6 and lie at Base + Field. The
    // result is not checked against the file's size.
    return ValueBytes(entry) <= kFieldBytes ? entry.FieldOffset : frame.Base + entry.Field;
}

std::vector<uint32_t> NumbersOf(TByteSource& source, const TTiffFrame& frame, const TFileEntry& entry,
                                size_t maxCount) {
    uint64_t unit = 0;
    switch (static_cast<uint16_t>(entry.Type)) {
        case kByte: unit = 1; break;
        case kShort: unit = 2; break;
        case kLong:
        case kIfdType: unit = 4; break;
        default: return {};
    }
    // The cap limits only what is read. ValueOffset still goes by the full Count, so the first of
    // three SHORTs is fetched from where all three lie.
    const uint64_t count = std::min<uint64_t>(entry.Count, maxCount);
    std::string bytes;
    if (!source.ReadAt(ValueOffset(frame, entry), count * unit, bytes)) return {};
    std::vector<uint32_t> numbers;
    numbers.reserve(count);
    for (uint64_t at = 0; at < bytes.size(); at += unit)
        numbers.push_back(static_cast<uint32_t>(UnsignedField(bytes, at, unit, frame.BigEndian)));
    return numbers;
}

uint32_t FirstNumberOf(TByteSource& source, const TTiffFrame& frame, const TFileEntry* entry) {
    // Accepts the null that Find returns for a missing tag. A result of 0 therefore does not tell
    // a missing tag from a stored 0.
    if (entry == nullptr) return 0;
    const std::vector<uint32_t> numbers = NumbersOf(source, frame, *entry, 1);
    return numbers.empty() ? 0 : numbers.front();
}

}  // namespace ivel
