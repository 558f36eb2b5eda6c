// The kind of a file from its first bytes: a table of magic numbers, the TIFF headers (raw
// variants included) and the brands of an ISO base media file's ftyp box.
#include "reader/file_kind.h"

#include <algorithm>

#include "reader/bytes/byte_fields.h"
#include "reader/containers/tiff/tiff_header.h"

namespace ivel {

namespace {

using namespace std::string_view_literals;

struct TMagic {
    size_t At = 0;
    std::string_view Bytes;
};

// A kind is recognised when both magics stand where they say (an empty second one always does).
struct TKindRow {
    TMagic First;
    TMagic Second;
    TFileKind Kind;
};

constexpr TKindRow kKindRows[] = {
    {{0, "\xFF\xD8"sv}, {}, TFileKind::Jpeg},
    {{0, "\x89PNG\r\n\x1A\n"sv}, {}, TFileKind::Png},
    {{0, "RIFF"sv}, {8, "WEBP"sv}, TFileKind::WebP},
    {{0, "\0\0\0\x0CJXL \r\n\x87\n"sv}, {}, TFileKind::JxlContainer},
    {{0, "\xFF\x0A"sv}, {}, TFileKind::JxlCodestream},
    {{0, "FUJIFILMCCD-RAW"sv}, {}, TFileKind::Raf},
    {{0, "BM"sv}, {}, TFileKind::Bmp},
};

// ISO base media: the ftyp box that opens the file names a major brand and compatible brands.
constexpr std::string_view kFileTypeBox = "ftyp"sv;
constexpr size_t kBoxTypeAt = 4;
constexpr size_t kMajorBrandAt = 8;
constexpr size_t kCompatibleBrandsAt = 16;
constexpr size_t kBrandBytes = 4;

// Brands that name a kind. Canon's "crx " wins wherever it stands (a CR3 also lists HEIF
// brands). Otherwise a specific major brand decides; then the first specific compatible brand in
// this table's order (AVIF before HEIF: an AVIF may list HEIF brands, not the other way round);
// the generic HEIF structure brands (mif1, msf1) decide only when no specific brand is there.
struct TBrandRow {
    std::string_view Brand;
    TFileKind Kind;
    bool Generic;
};

constexpr TBrandRow kBrandRows[] = {
    {"crx "sv, TFileKind::Cr3, false},  {"avif"sv, TFileKind::Avif, false}, {"avis"sv, TFileKind::Avif, false},
    {"heic"sv, TFileKind::Heif, false}, {"heix"sv, TFileKind::Heif, false}, {"heim"sv, TFileKind::Heif, false},
    {"heis"sv, TFileKind::Heif, false}, {"hevc"sv, TFileKind::Heif, false}, {"hevx"sv, TFileKind::Heif, false},
    {"mif1"sv, TFileKind::Heif, true},  {"msf1"sv, TFileKind::Heif, true},
};

const TBrandRow* BrandRowOf(std::string_view brand) {
    const auto row = std::find_if(std::begin(kBrandRows), std::end(kBrandRows),
                                  [&](const TBrandRow& candidate) { return candidate.Brand == brand; });
    return row == std::end(kBrandRows) ? nullptr : row;
}

TFileKind IsoBaseMediaKindOf(std::string_view head) {
    if (!BytesAre(head, kBoxTypeAt, kFileTypeBox) || head.size() < kCompatibleBrandsAt) return TFileKind::Unknown;
    const size_t boxSize = Field32(head, 0, true);
    if (boxSize < kCompatibleBrandsAt) return TFileKind::Unknown;
    const std::string_view major = head.substr(kMajorBrandAt, kBrandBytes);
    std::string_view compatible =
        head.substr(kCompatibleBrandsAt, std::min(head.size(), boxSize) - kCompatibleBrandsAt);
    compatible = compatible.substr(0, compatible.size() - compatible.size() % kBrandBytes);
    const auto lists = [&](std::string_view brand) {
        if (major == brand) return true;
        for (size_t at = 0; at < compatible.size(); at += kBrandBytes)
            if (compatible.substr(at, kBrandBytes) == brand) return true;
        return false;
    };

    if (lists("crx "sv)) return TFileKind::Cr3;
    const TBrandRow* majorRow = BrandRowOf(major);
    if (majorRow != nullptr && !majorRow->Generic) return majorRow->Kind;
    for (const TBrandRow& row : kBrandRows)
        if (!row.Generic && lists(row.Brand)) return row.Kind;
    for (const TBrandRow& row : kBrandRows)
        if (row.Generic && lists(row.Brand)) return row.Kind;
    return TFileKind::Unknown;
}

struct TKindName {
    TFileKind Kind;
    std::string_view Name;
};

constexpr TKindName kKindNames[] = {
    {TFileKind::Unknown, "unknown"sv},
    {TFileKind::Jpeg, "JPEG"sv},
    {TFileKind::Tiff, "TIFF"sv},
    {TFileKind::Cr2, "CR2"sv},
    {TFileKind::Orf, "ORF"sv},
    {TFileKind::Rw2, "RW2"sv},
    {TFileKind::Raf, "RAF"sv},
    {TFileKind::Heif, "HEIF"sv},
    {TFileKind::Avif, "AVIF"sv},
    {TFileKind::Cr3, "CR3"sv},
    {TFileKind::Png, "PNG"sv},
    {TFileKind::WebP, "WebP"sv},
    {TFileKind::JxlContainer, "JPEG XL"sv},
    {TFileKind::JxlCodestream, "JPEG XL codestream"sv},
    {TFileKind::Bmp, "BMP"sv},
};

}  // namespace

std::string_view FileKindName(TFileKind kind) {
    for (const TKindName& row : kKindNames)
        if (row.Kind == kind) return row.Name;
    return "unknown"sv;
}

TFileKind FileKindOf(std::string_view head) {
    head = head.substr(0, std::min(head.size(), kFileKindHeadBytes));
    if (const TFileKind tiff = TiffKindOf(head); tiff != TFileKind::Unknown) return tiff;
    if (const TFileKind iso = IsoBaseMediaKindOf(head); iso != TFileKind::Unknown) return iso;
    for (const TKindRow& row : kKindRows) {
        if (BytesAre(head, row.First.At, row.First.Bytes) && BytesAre(head, row.Second.At, row.Second.Bytes))
            return row.Kind;
    }
    return TFileKind::Unknown;
}

}  // namespace ivel
