// The JPEG section scan and the check of the EXIF (APP1) section's header.
#include <array>
#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "reader/bytes/byte_reader.h"
#include "reader/diagnostics.h"
#include "reader/exif/companion_values.h"
#include "reader/exif/exif_block.h"
#include "reader/img_data.h"
#include "reader/reader_error.h"
#include "reader/bytes/stream_reads.h"

namespace ivel {

namespace {

// Segments are read up to the start of scan, at most this many: each takes at least four
// bytes of the file, so a real file never comes near it.
constexpr int kMaxScannedSegments = 4096;
// The slots segments are recorded in; past them, a segment nothing refers to gives its slot to
// the next one.
constexpr int kRecordedSections = 20;
constexpr uint8_t kFill = 0xFF;

constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kApp1 = 0xE1;
constexpr int kApp13 = 0xED;
constexpr int kComment = 0xFE;

bool ReadByte(std::istream& in, uint8_t& byte) {
    const int c = in.get();
    if (c == std::char_traits<char>::eof()) return false;
    byte = static_cast<uint8_t>(c);
    return true;
}

// Skips any number of fill bytes; the first other byte is the marker code. `at` is the file
// offset of the next byte, and moves past each byte read.
bool ReadMarkerCode(std::istream& in, int& code, int64_t& at) {
    uint8_t byte = kFill;
    while (byte == kFill) {
        if (!ReadByte(in, byte)) return false;
        ++at;
    }
    code = byte;
    return true;
}

// The segment's bytes from its length bytes on; false when the file ends first or the
// declared length cannot even hold the length bytes. The slot is counted either way, so it
// never keeps the bytes of an earlier file: a segment cut short holds what was there.
bool ReadSegment(std::istream& in, int code, tSection& slot) {
    slot.Kind = code;
    slot.Size = 0;
    std::array<char, 2> length{};
    if (!ReadBytes(in, length.data(), length.size())) {
        slot.Data.clear();  // a lone length byte is not kept
        return false;
    }
    const int size = TByteReader({length.data(), length.size()}, ByteOrder::BigEndian).U16(0).value_or(0);
    slot.Size = size;
    const size_t body = size < 2 ? 0 : static_cast<size_t>(size - 2);
    // Over the slot's bytes of the earlier file: the slots of files alike keep sizes alike.
    const bool whole = ReadOver(in, slot.Data, length.size(), body);
    slot.Data[0] = length[0];
    slot.Data[1] = length[1];
    return size >= 2 && whole;
}

// An APP1 segment is EXIF data by its signature: "Exif", 0, then a 0 (or the 0xFF some
// writers put there) before the TIFF header. The data begins with the two length bytes.
bool IsExifSegment(std::string_view data) {
    constexpr std::string_view kExifSignature{"Exif\0", 5};
    constexpr size_t kSignatureEnd = 2 + kExifSignature.size();
    return data.size() > kSignatureEnd && data.substr(2, kExifSignature.size()) == kExifSignature &&
           (data[kSignatureEnd] == '\0' || data[kSignatureEnd] == '\xFF');
}

}  // namespace

bool TimgData::ReadJpegFile(std::istream& in) {
    // An error raised while a segment is examined ends the scan and fails the load; its reason
    // names the segment by where it starts in the file.
    int64_t segmentOffset = 0;
    TXmpJpegSegments xmp;
    bool result = false;
    try {
        result = ScanSections(in, segmentOffset, xmp);
    } catch (const std::exception& error) {
        const bool exif = Sections[static_cast<size_t>(SectionCount)].Kind == kApp1;
        KeepStopReason(AtOffset(exif ? "EXIF segment" : "segment", static_cast<uint64_t>(segmentOffset)), error,
                       "; the segments after it are not read");
    }
    ReadJpegXmp(xmp);
    return result;
}

bool TimgData::ScanSections(std::istream& in, int64_t& segmentOffset, TXmpJpegSegments& xmp) {
    std::array<char, 2> start{};
    if (!ReadBytes(in, start.data(), start.size()) || start[0] != '\xFF' || start[1] != '\xD8') return false;
    SectionCount = 0;
    int64_t at = static_cast<int64_t>(start.size());
    for (int scanned = 0; scanned < kMaxScannedSegments; ++scanned) {
        // Every slot holds a segment referred to (comments, each replacing the one before).
        if (static_cast<size_t>(SectionCount) + 1 >= Sections.size()) {
            AddWarning(AtOffset("segment", static_cast<uint64_t>(at)) +
                       ": every slot holds a segment in use; the rest are not read");
            return HasMetadata();
        }
        int code = 0;
        if (!ReadMarkerCode(in, code, at)) return HasMetadata();
        segmentOffset = at - 2;  // the 0xFF before the marker code
        ++SectionCount;
        tSection& slot = Sections[static_cast<size_t>(SectionCount)];
        const bool whole = ReadSegment(in, code, slot);
        // Before the slot rules: an XMP segment after the EXIF one takes no slot, and a packet
        // cut by the file's end still shows what it holds.
        if (code == kApp1 && slot.Data.size() > 2) xmp.Offer(std::string_view(slot.Data).substr(2), segmentOffset + 1);
        if (!whole) return HasMetadata();
        at += static_cast<int64_t>(slot.Data.size());
        bool result = false;
        if (!ExamineSegment(slot, result)) return result;
        const bool recorded = &slot == &Sections[static_cast<size_t>(SectionCount)];
        const bool referred = &slot == ExifSection || &slot == IptcSection || &slot == CommentSection;
        if (recorded && !referred && SectionCount >= kRecordedSections) --SectionCount;
    }
    AddWarning(AtOffset("segment", static_cast<uint64_t>(at)) + ": more than " + std::to_string(kMaxScannedSegments) +
               " segments before the start of scan; the rest are not read");
    return HasMetadata();
}

bool TimgData::ExamineSegment(tSection& slot, bool& result) {
    switch (slot.Kind) {
        case kEndOfImage:
        case kStartOfScan: result = HasMetadata(); return false;
        case kApp1:
            // XMP, another writer's data, or EXIF after the first: the next segment reuses the slot.
            if (ExifSection != nullptr || !IsExifSegment(slot.Data)) {
                --SectionCount;
                break;
            }
            ExifSection = &slot;
            ExifInfo = NewExifInfo();
            Block = TDataBlock::Viewing(slot.Data);  // the slot is not overwritten before the next load
            // A first directory the walk could not finish ends the scan, its reason kept.
            if (!ReadExifSection()) {
                result = false;
                return false;
            }
            break;
        case kApp13:
            if (IptcSection == nullptr) {
                IptcSection = &slot;
                IptcInfo = std::make_unique<TIPTCdata>(this);
            }
            break;
        case kComment: CommentSection = &slot; break;
        default: break;
    }
    return true;
}

bool TimgData::ReadExifSection() {
    if (!ExifInfo) ExifInfo = NewExifInfo();
    const std::string& data = ExifSection->Data;
    if (data.compare(2, 5, std::string("Exif\0", 5)) != 0) {
        ErrorText = "Incorrect Exif header";
        return true;
    }
    const std::string mark = data.size() >= 10 ? data.substr(8, 2) : std::string();
    if (mark == "II") {
        BigEndian = false;
    } else if (mark == "MM") {
        BigEndian = true;
    } else {
        ErrorText = "Invalid Exif alignment marker";
        return true;
    }
    BlockOrigin = 1;
    return WalkExifBlock(static_cast<int64_t>(ExifSection->Size) - kExifSizeFigureShortfall);
}

bool TimgData::WalkExifBlock(int64_t sizeFigure, std::optional<int64_t> firstDirectory) const {
    ExifInfo->Block = Block;
    ExifInfo->BigEndian = BigEndian;
    ExifInfo->BlockOrigin = BlockOrigin;
    const TBlockReader exif = ExifInfo->ExifBlock();
    // The TIFF header ends with the first directory's offset.
    if (!firstDirectory && exif.LastPosition() < kExifFirstDirectoryOffsetPosition + 3)
        throw ReaderError("Too short for its first-directory offset");
    const TDirectoryWalk walk{exif, kExifTiffHeaderPosition, sizeFigure};
    const int64_t first = firstDirectory ? *firstDirectory : FirstDirectoryPosition(exif);
    if (ExifInfo->ReadDirectory(walk, first, TDirectoryKind::Image)) return false;
    ExifInfo->DeriveFocalLength35();
    JoinCompanionValues(ExifInfo->Tags);
    return true;
}

}  // namespace ivel
