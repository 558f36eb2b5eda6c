#pragma once
// The kinds of file the reader knows, told apart by their first bytes rather than their names.
#include <cstddef>
#include <string_view>

namespace ivel {

enum class TFileKind {
    Unknown,
    Jpeg,           // FF D8
    Tiff,           // "II*\0" or "MM\0*": TIFF, and the raw files built on it (DNG, NEF, ARW, PEF, SRW)
    Cr2,            // TIFF with "CR" at byte 8
    Orf,            // "IIRO", "MMOR", "IIRS"
    Rw2,            // "IIU\0"
    Raf,            // "FUJIFILMCCD-RAW"
    Heif,           // ISO base media with a HEIF brand (heic, heix, mif1, msf1 ...)
    Avif,           // ISO base media with an AVIF brand
    Cr3,            // ISO base media with the brand "crx "
    Png,            // 89 "PNG" 0D 0A 1A 0A
    WebP,           // "RIFF" size "WEBP"
    JxlContainer,   // the JPEG XL container (boxes; may hold metadata)
    JxlCodestream,  // a bare JPEG XL codestream (FF 0A): no metadata
    Bmp,            // "BM"
};

// How many first bytes FileKindOf needs to tell every kind apart.
inline constexpr size_t kFileKindHeadBytes = 64;

// The kind of a file from its first bytes (up to kFileKindHeadBytes; fewer when the file is
// shorter). Unknown when none matches.
TFileKind FileKindOf(std::string_view head);

// The kind's short name as people know it ("JPEG", "HEIF", "JPEG XL"), for reasons and listings.
std::string_view FileKindName(TFileKind kind);

}  // namespace ivel
