#pragma once
// Directories of a TIFF structure read straight from a file, a few bytes at a time: what the raw
// file reader needs to find previews and to measure how far the metadata reaches, without
// taking the whole file in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

// One TIFF structure in a file: where its header stands (its offsets count from there) and its
// byte order. A raw file is one; a maker note with a header of its own is another.
struct TTiffFrame {
    uint64_t Base = 0;
    bool BigEndian = false;
};

struct TFileEntry {
    uint16_t Tag = 0;
    TFieldType Type = {};
    uint32_t Count = 0;
    uint32_t Field = 0;        // the value/offset field, as a number
    uint64_t FieldOffset = 0;  // where that field stands in the file
};

struct TFileDirectory {
    uint64_t Offset = 0;  // where its entry count stands in the file
    std::vector<TFileEntry> Entries;
    uint32_t NextLink = 0;
    uint64_t End = 0;  // just past its link (or its last entry, when the file ends there)

    const TFileEntry* Find(uint16_t tag) const;
};

// Entries beyond this many make a directory a misreading rather than a directory.
inline constexpr uint32_t kMaxFileDirectoryEntries = 1000;

// The directory at offset (counted from frame.Base); nothing, with problem set, when it cannot
// be read.
std::optional<TFileDirectory> ReadFileDirectory(TByteSource& source, const TTiffFrame& frame, uint64_t offset,
                                                std::string& problem);

// Bytes of an entry's value: count times the size of its type (the IFD type 13 counts 4 bytes);
// 0 for a type without a size.
uint64_t ValueBytes(const TFileEntry& entry);

// Where an entry's value lies in the file: in the entry itself when it fits in four bytes, else
// at the offset its field gives.
uint64_t ValueOffset(const TTiffFrame& frame, const TFileEntry& entry);

// An entry's values as unsigned numbers (types BYTE, SHORT, LONG and IFD), at most maxCount of
// them; none for any other type or when the value lies outside the file.
std::vector<uint32_t> NumbersOf(TByteSource& source, const TTiffFrame& frame, const TFileEntry& entry, size_t maxCount);

// The first value of an entry as a number; 0 when it has none.
uint32_t FirstNumberOf(TByteSource& source, const TTiffFrame& frame, const TFileEntry* entry);

}  // namespace ivel
