// TIFF headers, the raw makers' variants among them, and where one starts in a container's bytes.
#include "reader/containers/tiff/tiff_header.h"

#include "reader/bytes/byte_fields.h"

namespace ivel {

namespace {

using namespace std::string_view_literals;

struct TTiffMagic {
    std::string_view Bytes;
    bool BigEndian;
    TFileKind Kind;
};

// The sv suffix keeps the NUL bytes in the magics. Built from a plain literal, a view would end at
// the first NUL, and "MM\0*" would match on "MM" alone.
constexpr TTiffMagic kTiffMagics[] = {
    {"II*\0"sv, false, TFileKind::Tiff}, {"MM\0*"sv, true, TFileKind::Tiff}, {"IIRO"sv, false, TFileKind::Orf},
    {"IIRS"sv, false, TFileKind::Orf},   {"MMOR"sv, true, TFileKind::Orf},   {"IIU\0"sv, false, TFileKind::Rw2},
};

constexpr std::string_view kCanonRawMark = "CR"sv;
constexpr size_t kCanonRawMarkAt = 8;

}  // namespace

std::optional<TTiffHeader> ParseTiffHeader(std::string_view bytes) {
    if (bytes.size() < kTiffHeaderBytes) return std::nullopt;
    for (const TTiffMagic& magic : kTiffMagics) {
        if (!BytesAre(bytes, 0, magic.Bytes)) continue;
        // The directory offset is read in the byte order the magic has just settled: after
        // "II*\0", the bytes 08 00 00 00 give 8. It is not checked against the length of bytes.
        return TTiffHeader{magic.BigEndian, Field32(bytes, 4, magic.BigEndian), magic.Kind};
    }
    return std::nullopt;
}

TFileKind TiffKindOf(std::string_view head) {
    const std::optional<TTiffHeader> header = ParseTiffHeader(head);
    if (!header) return TFileKind::Unknown;
    // Only TIFF's own magic can become Cr2; the makers' magics keep their kind. The mark ends at
    // byte 10, so head must reach past the 8-byte header for it to be seen.
    if (header->Kind == TFileKind::Tiff && BytesAre(head, kCanonRawMarkAt, kCanonRawMark)) return TFileKind::Cr2;
    return header->Kind;
}

size_t TiffHeaderAt(std::string_view bytes) {
    if (ParseTiffHeader(bytes)) return 0;
    // The prefix is compared first because substr throws when asked to start past the end.
    if (BytesAre(bytes, 0, kExifPrefix) && ParseTiffHeader(bytes.substr(kExifPrefix.size()))) return kExifPrefix.size();
    return std::string::npos;
}

std::optional<TTiffStream> TiffStreamOf(const std::string& bytes, uint64_t fileOffset) {
    const size_t headerAt = TiffHeaderAt(bytes);
    if (headerAt == std::string::npos) return std::nullopt;
    TTiffStream stream;
    stream.Bytes = bytes.substr(headerAt);
    // Moved along with the trimmed bytes: with the prefix present and fileOffset 100, the stream
    // starts at 106.
    stream.FileOffset = fileOffset + headerAt;
    return stream;
}

}  // namespace ivel
