// TIFF-family files (".tif", ".tiff", ".nef"): the header area read as one EXIF block.
#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <string>

#include "reader/exif/companion_values.h"
#include "reader/img_data.h"
#include "reader/bytes/stream_reads.h"

namespace ivel {

namespace {

constexpr std::streamsize kTiffBlockBytes = 256000;
// The block starts at file offset 8, so a file offset o lies at block position o - 7.
constexpr int64_t kTiffBase = -7;
constexpr int64_t kFirstDirectoryPosition = 1;

std::string ReadUpTo(std::istream& in, size_t count) {
    std::string bytes;
    ReadOver(in, bytes, 0, count);
    return bytes;
}

}  // namespace

bool TimgData::ReadTiffFile(std::istream& in) {
    bool result = false;
    try {
        const std::string mark = ReadUpTo(in, 2);
        if (mark != "II" && mark != "MM") return false;
        // The magic number and the first-directory offset: the first directory is taken at offset 8.
        if (ReadUpTo(in, 6).size() != 6) return false;

        tSection& section = Sections[1];
        // Over the slot's bytes of the earlier file, as the JPEG scan reads its segments: a
        // folder of such files is read one by one. A shorter file gives a shorter block.
        ReadOver(in, section.Data, 0, static_cast<size_t>(kTiffBlockBytes));
        section.Kind = 0;
        section.Size = 0;
        SectionCount = 1;
        ExifSection = &section;

        ExifInfo = NewExifInfo();
        ExifInfo->IsTiffFile = true;
        Block = TDataBlock::Viewing(section.Data);  // the slot is not overwritten before the next load
        ExifInfo->Block = Block;
        ExifInfo->BigEndian = mark == "MM";
        const TBlockReader exif = ExifInfo->ExifBlock();
        // A walk that stops early has kept its reason; the load then fails.
        if (!ExifInfo->ReadDirectory(TDirectoryWalk{exif, kTiffBase, kTiffBlockBytes}, kFirstDirectoryPosition,
                                     TDirectoryKind::Image)) {
            ExifInfo->DeriveFocalLength35();
            JoinCompanionValues(ExifInfo->Tags);
            result = true;
        }
    } catch (const std::exception& error) {
        KeepStopReason("TIFF data", error);
    }
    ReadTiffXmp(in);
    return result;
}

}  // namespace ivel
