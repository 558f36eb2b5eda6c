// The choice of reader: the file's content first, its name only where the content is a JPEG or a
// TIFF (or unknown) and the name says the same.
#include "reader/reader_choice.h"

#include <algorithm>
#include <iterator>

#include "reader/containers/iso/cr3_reader.h"
#include "reader/containers/iso/heif_reader.h"
#include "reader/containers/jxl_reader.h"
#include "reader/containers/png_reader.h"
#include "reader/containers/raf_reader.h"
#include "reader/containers/tiff/raw_tiff.h"
#include "reader/containers/webp_reader.h"
#include "reader/text/ascii.h"

namespace ivel {

namespace {

enum class TNameFamily { Jpeg, Tiff, Other };

struct TExtensionRow {
    const char* Extension;
    TNameFamily Family;
};

constexpr TExtensionRow kExtensions[] = {
    {".jpg", TNameFamily::Jpeg}, {".jpeg", TNameFamily::Jpeg}, {".jpe", TNameFamily::Jpeg},
    {".tif", TNameFamily::Tiff}, {".tiff", TNameFamily::Tiff}, {".nef", TNameFamily::Tiff},
};

// The extension with its dot, in lower case: everything from the last dot of the last path part.
std::string LowerExtension(const std::string& fileName) {
    const size_t dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.') return {};
    std::string extension = fileName.substr(dot);
    for (char& c : extension) c = AsciiLower(c);
    return extension;
}

TNameFamily FamilyOf(const std::string& fileName) {
    const std::string extension = LowerExtension(fileName);
    for (const TExtensionRow& row : kExtensions)
        if (extension == row.Extension) return row.Family;
    return TNameFamily::Other;
}

struct TContainerRow {
    TFileKind Kind;
    TContainerReader Read;
};

// TIFF content not named as TIFF (a DNG, CR2, ARW, PEF, SRW, or a TIFF named .jpg) and the raw
// variants with magic numbers of their own are read as raw files: the first directory where the
// header says, and the previews their directories point at.
constexpr TContainerRow kContainers[] = {
    {TFileKind::Tiff, ReadRawTiff}, {TFileKind::Cr2, ReadRawTiff},      {TFileKind::Orf, ReadRawTiff},
    {TFileKind::Rw2, ReadRawTiff},  {TFileKind::Raf, ReadRaf},          {TFileKind::Heif, ReadHeif},
    {TFileKind::Avif, ReadHeif},    {TFileKind::Cr3, ReadCr3},          {TFileKind::Png, ReadPng},
    {TFileKind::WebP, ReadWebP},    {TFileKind::JxlContainer, ReadJxl},
};

}  // namespace

TReaderChoice ChooseReader(TFileKind content, const std::string& fileName) {
    const TNameFamily family = FamilyOf(fileName);
    switch (content) {
        case TFileKind::Jpeg: return TReaderChoice::Jpeg;
        case TFileKind::Tiff:
        case TFileKind::Cr2:
            if (family == TNameFamily::Tiff) return TReaderChoice::TiffFamily;
            break;
        case TFileKind::Unknown:
            if (family == TNameFamily::Jpeg) return TReaderChoice::Jpeg;
            if (family == TNameFamily::Tiff) return TReaderChoice::TiffFamily;
            return TReaderChoice::None;
        default: break;
    }
    return ContainerReaderOf(content) != nullptr ? TReaderChoice::Container : TReaderChoice::None;
}

TContainerReader ContainerReaderOf(TFileKind kind) {
    const auto row = std::find_if(std::begin(kContainers), std::end(kContainers),
                                  [kind](const TContainerRow& candidate) { return candidate.Kind == kind; });
    return row == std::end(kContainers) ? nullptr : row->Read;
}

}  // namespace ivel
