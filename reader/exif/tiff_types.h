#pragma once
// The numbers the reader passes around, by name: TIFF field types, directory kinds, build modes.
#include <cstdint>

namespace ivel {

// The field type of a directory entry, as the file gives it. A file may give any number: the
// type holds every 16-bit value, and those not named here have no size (BytesPerFormat).
enum TFieldType : uint16_t {
    kByte = 1,
    kAscii = 2,
    kShort = 3,
    kLong = 4,
    kRational = 5,
    kSByte = 6,
    kUndefined = 7,
    kSShort = 8,
    kSLong = 9,
    kSRational = 10,
    kFloat = 11,
    kDouble = 12,
    kUtf8 = 129,  // text in UTF-8, up to its first zero byte or its count
};

// The kind of directory a walk reads: it picks the tag table and the store of the entries.
enum class TDirectoryKind : int32_t {
    Image = 1,      // image, EXIF, interoperability or sub-directory: TIFF/EXIF table, main store
    Gps = 2,        // GPS table, main store
    Thumbnail = 4,  // TIFF/EXIF table, thumbnail store
};

// What the walks do with the entries they read. Any other value renders and stores nothing.
enum class TBuildMode : int32_t {
    RenderOnly = 2,
    StoreOnly = 4,  // only maker-note entries and entries added by name are stored
    RenderAndStore = 255,
};

constexpr bool RendersValues(TBuildMode mode) {
    return mode == TBuildMode::RenderOnly || mode == TBuildMode::RenderAndStore;
}

constexpr bool StoresEntries(TBuildMode mode) {
    return mode == TBuildMode::StoreOnly || mode == TBuildMode::RenderAndStore;
}

}  // namespace ivel
