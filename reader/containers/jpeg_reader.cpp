// The JPEG reader: the segments up to the start of scan, read into strings the last files left.
#include "reader/containers/jpeg_reader.h"

#include <array>
#include <cstdint>
#include <exception>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "reader/bytes/byte_reader.h"
#include "reader/bytes/stream_reads.h"
#include "reader/diagnostics.h"
#include "reader/exif/walk_reasons.h"
#include "reader/xmp/xmp_jpeg.h"

namespace ivel {

namespace {

// Segments are read up to the start of scan, at most this many: each takes at least four
// bytes of the file, so a real file never comes near it.
constexpr int kMaxScannedSegments = 4096;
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

// The segment's bytes from its length bytes on, read over what data held; false when the file
// ends first or the declared length cannot even hold the length bytes. Data then holds what
// was there (nothing of a lone length byte).
bool ReadSegment(std::istream& in, std::string& data) {
    std::array<char, 2> length{};
    if (!ReadBytes(in, length.data(), length.size())) {
        data.clear();
        return false;
    }
    const int size = TByteReader({length.data(), length.size()}, ByteOrder::BigEndian).U16(0).value_or(0);
    const size_t body = size < 2 ? 0 : static_cast<size_t>(size - 2);
    const bool whole = ReadOver(in, data, length.size(), body);
    data[0] = length[0];
    data[1] = length[1];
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

bool IsXmpSegment(std::string_view data) {
    const std::string_view body = data.substr(2);
    return body.starts_with(kXmpApp1Signature) || body.starts_with(kExtendedXmpApp1Signature);
}

// An APP1 segment holding the record Casio's QV cameras wrote.
bool IsCasioRecordSegment(std::string_view data) { return data.substr(2).starts_with("QVCI"); }

// One scan of the segments: the segment being read and the part of the file it belongs to.
class TSegmentScan {
public:
    TSegmentScan(std::istream& in, TJpegSegmentRoom& room, TContainerMetadata& result)
        : in_(in), room_(room), result_(result), segment_(room.Take()) {}
    ~TSegmentScan() { room_.GiveBack(std::move(segment_)); }
    TSegmentScan(const TSegmentScan&) = delete;
    TSegmentScan& operator=(const TSegmentScan&) = delete;

    void Run() {
        std::array<char, 2> start{};
        if (!ReadBytes(in_, start.data(), start.size()) || start[0] != '\xFF' || start[1] != '\xD8') return;
        try {
            ReadSegments();
        } catch (const std::exception& error) {
            // Memory running out: the segments after this one are not read.
            part_->Warnings.Add(StopReason(AtOffset(code_ == kApp1 ? "EXIF segment" : "segment", offset_), error)
                                    .append("; the segments after it are not read"));
            part_->EndedByError = true;
        }
    }

private:
    void ReadSegments() {
        int64_t at = 2;
        for (int scanned = 0; scanned < kMaxScannedSegments; ++scanned) {
            if (!ReadMarkerCode(in_, code_, at)) return;
            offset_ = static_cast<uint64_t>(at - 2);  // the 0xFF before the marker code
            const bool whole = ReadSegment(in_, segment_);
            at += static_cast<int64_t>(segment_.size());
            // A packet cut by the file's end still shows what it holds.
            if (code_ == kApp1 && segment_.size() > 2 && IsXmpSegment(segment_)) {
                OfferXmp();
                if (!whole) return;
                continue;
            }
            if (!whole || code_ == kEndOfImage || code_ == kStartOfScan) return;
            Examine();
        }
        part_->Warnings.Add(AtOffset("segment", static_cast<uint64_t>(at)) + ": more than " +
                            std::to_string(kMaxScannedSegments) +
                            " segments before the start of scan; the rest are not read");
    }

    void Examine() {
        switch (code_) {
            case kApp1:
                if (IsCasioRecordSegment(segment_)) {
                    if (!jpeg_.UpToExif.CasioRecord && !jpeg_.AfterExif.CasioRecord)
                        part_->CasioRecord = TJpegSegment{Kept(), offset_};
                    return;
                }
                // EXIF after the first, another writer's data: not kept.
                if (!result_.TiffStreams.empty() || !IsExifSegment(segment_)) return;
                result_.TiffStreams.push_back(
                    {.Framing = TTiffStream::TFraming::JpegExifSegment, .Bytes = Kept(), .FileOffset = offset_});
                part_ = &jpeg_.AfterExif;
                return;
            case kApp13:
                if (!jpeg_.UpToExif.Resources && !jpeg_.AfterExif.Resources)
                    part_->Resources = TJpegSegment{Kept(), offset_};
                return;
            case kComment:
                // Each comment replaces the one before it, whose bytes the next segment is read over.
                if (part_->Comment) {
                    std::swap(part_->Comment->Data, segment_);
                    part_->Comment->FileOffset = offset_;
                } else {
                    part_->Comment = TJpegSegment{Kept(), offset_};
                }
                return;
            default: return;
        }
    }

    // Offered at once, so that the gathering reads a packet where it lies and writes an extended
    // packet's chunks once; kept besides only while no EXIF segment has come.
    void OfferXmp() {
        jpeg_.Xmp.Offer(std::string_view(segment_).substr(2), static_cast<int64_t>(offset_) + 1);
        if (part_ != &jpeg_.UpToExif) return;
        if (segment_.size() > TJpegSegments::kMaxXmpBeforeExifBytes - xmpBeforeExifBytes_) {
            jpeg_.XmpBeforeExifCut = true;
            return;
        }
        xmpBeforeExifBytes_ += segment_.size();
        jpeg_.XmpBeforeExif.push_back({Kept(), offset_});
    }

    // The segment just read, kept; the next one is read into another string.
    std::string Kept() { return std::exchange(segment_, room_.Take()); }

    std::istream& in_;
    TJpegSegmentRoom& room_;
    TContainerMetadata& result_;
    TJpegSegments& jpeg_ = result_.Jpeg;
    TJpegSegmentPart* part_ = &jpeg_.UpToExif;
    std::string segment_;
    int code_ = 0;
    uint64_t offset_ = 0;
    uint64_t xmpBeforeExifBytes_ = 0;
};

void GiveBackPart(TJpegSegmentRoom& room, TJpegSegmentPart& part) {
    if (part.Resources) room.GiveBack(std::move(part.Resources->Data));
    if (part.Comment) room.GiveBack(std::move(part.Comment->Data));
    if (part.CasioRecord) room.GiveBack(std::move(part.CasioRecord->Data));
}

void GiveBackXmpBeforeExif(TJpegSegmentRoom& room, TJpegSegments& jpeg) {
    for (TJpegSegment& segment : jpeg.XmpBeforeExif) room.GiveBack(std::move(segment.Data));
    jpeg.XmpBeforeExif.clear();
}

}  // namespace

std::string TJpegSegmentRoom::Take() {
    if (spare_.empty()) return {};
    std::string bytes = std::move(spare_.back());
    spare_.pop_back();
    return bytes;
}

void TJpegSegmentRoom::GiveBack(std::string&& bytes) {
    // A string whose bytes fit in itself (or a moved-from one) holds no room worth keeping.
    const bool roomOfItsOwn = bytes.capacity() > std::string().capacity();
    if (!roomOfItsOwn || bytes.capacity() > kMaxKeptBytes || spare_.size() >= kMaxKeptStrings) return;
    spare_.push_back(std::move(bytes));
}

void TJpegSegmentRoom::GiveBack(TContainerMetadata& metadata) {
    for (TTiffStream& stream : metadata.TiffStreams) GiveBack(std::move(stream.Bytes));
    GiveBackPart(*this, metadata.Jpeg.UpToExif);
    GiveBackPart(*this, metadata.Jpeg.AfterExif);
    GiveBackXmpBeforeExif(*this, metadata.Jpeg);
}

TContainerMetadata ReadJpeg(std::istream& in, TJpegSegmentRoom& room) {
    TContainerMetadata result;
    result.Kind = TFileKind::Jpeg;
    TSegmentScan(in, room, result).Run();
    // Without an EXIF segment there is no walk that could stop early.
    if (result.TiffStreams.empty()) GiveBackXmpBeforeExif(room, result.Jpeg);
    return result;
}

}  // namespace ivel
