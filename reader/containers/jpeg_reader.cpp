// The JPEG reader: the segments up to the start of scan, read into strings the last files left.
#include "reader/containers/jpeg_reader.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "reader/bytes/byte_reader.h"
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

// The file read on from where the last read ended: the segments lie one after the other. Each
// read takes a window of the bytes after what it was asked for, from which the next markers and
// small segments are taken without another read.
class TSegmentReader {
public:
    static constexpr uint64_t kWindowBytes = 4096;
    // The first read takes the file's first 16 KB, where most files' segments end.
    static constexpr uint64_t kFirstWindowBytes = 16384;

    explicit TSegmentReader(TByteSource& source) : source_(source) {}

    // The file offset of the next byte.
    uint64_t At() const { return at_; }

    // Whether the file begins with a start of image.
    bool ReadStartOfImage() {
        constexpr std::string_view kStartOfImage{"\xFF\xD8", 2};
        if (!Refill(kFirstWindowBytes) || !Ahead().starts_with(kStartOfImage)) return false;
        Take(kStartOfImage.size());
        return true;
    }

    // Skips any number of fill bytes; the first other byte is the marker code.
    bool ReadMarkerCode(int& code) {
        while (true) {
            if (Ahead().empty() && !Refill()) return false;
            const std::string_view ahead = Ahead();
            const size_t codeAt = ahead.find_first_not_of(static_cast<char>(kFill));
            if (codeAt == std::string_view::npos) {
                Take(ahead.size());
                continue;
            }
            code = static_cast<uint8_t>(ahead[codeAt]);
            Take(codeAt + 1);
            return true;
        }
    }

    // The segment's bytes from its length bytes on, read over what data held; false when the
    // file ends first or the declared length cannot even hold the length bytes. Data then holds
    // what was there (nothing of a lone length byte).
    bool ReadSegment(std::string& data) {
        constexpr size_t kLengthBytes = 2;
        if (Ahead().size() < kLengthBytes) Refill();
        if (Ahead().size() < kLengthBytes) {
            data.clear();
            return false;
        }
        const int size = TByteReader(Ahead(), ByteOrder::BigEndian).U16(0).value_or(0);
        const size_t bytes = size < 2 ? kLengthBytes : static_cast<size_t>(size);
        if (Ahead().size() >= bytes) {
            data.assign(Ahead().substr(0, bytes));
            Take(bytes);
            return size >= 2;
        }
        // A segment larger than the window is read whole into place, with a window after it.
        source_.ReadAt(at_, bytes + kWindowBytes, data);
        const bool whole = data.size() >= bytes;
        window_.assign(data, whole ? bytes : data.size());
        next_ = 0;
        if (whole) data.resize(bytes);
        at_ += data.size();
        return whole;
    }

private:
    // The bytes from at_ on that the last read took with it.
    std::string_view Ahead() const { return std::string_view(window_).substr(next_); }
    // A window from at_ on; false when the file has no byte there.
    bool Refill(uint64_t bytes = kWindowBytes) {
        source_.ReadAt(at_, bytes, window_);
        next_ = 0;
        return !window_.empty();
    }
    // Moves past that many bytes of the window.
    void Take(size_t bytes) {
        next_ += bytes;
        at_ += bytes;
    }

    TByteSource& source_;
    uint64_t at_ = 0;
    std::string window_;
    size_t next_ = 0;  // the byte of window_ at at_
};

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
    TSegmentScan(TByteSource& source, TJpegSegmentRoom& room, TContainerMetadata& result)
        : in_(source), room_(room), result_(result), segment_(room.Take()) {}
    ~TSegmentScan() { room_.GiveBack(std::move(segment_)); }
    TSegmentScan(const TSegmentScan&) = delete;
    TSegmentScan& operator=(const TSegmentScan&) = delete;

    void Run() {
        if (!in_.ReadStartOfImage()) return;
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
        for (int scanned = 0; scanned < kMaxScannedSegments; ++scanned) {
            if (!in_.ReadMarkerCode(code_)) return;
            offset_ = in_.At() - 2;  // the 0xFF before the marker code
            const bool whole = in_.ReadSegment(segment_);
            // A packet cut by the file's end still shows what it holds.
            if (code_ == kApp1 && segment_.size() > 2 && IsXmpSegment(segment_)) {
                OfferXmp();
                if (!whole) return;
                continue;
            }
            if (!whole || code_ == kEndOfImage || code_ == kStartOfScan) return;
            Examine();
        }
        part_->Warnings.Add(AtOffset("segment", in_.At()) + ": more than " + std::to_string(kMaxScannedSegments) +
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

    TSegmentReader in_;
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

TContainerMetadata ReadJpeg(TByteSource& source, TJpegSegmentRoom& room) {
    TContainerMetadata result;
    result.Kind = TFileKind::Jpeg;
    TSegmentScan(source, room, result).Run();
    // Without an EXIF segment there is no walk that could stop early.
    if (result.TiffStreams.empty()) GiveBackXmpBeforeExif(room, result.Jpeg);
    return result;
}

}  // namespace ivel
