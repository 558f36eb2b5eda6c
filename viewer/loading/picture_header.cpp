#include "viewer/loading/picture_header.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"

namespace ivel {

namespace {

// Up to count bytes from offset; fewer at the end.
using TReadAt = std::function<std::string(qint64 offset, qint64 count)>;

TReadAt ReaderOf(const TFileSource& file, const TFilePart& part) {
    const qint64 end = part.Length < 0 ? file.Size() : std::min(file.Size(), part.Offset + part.Length);
    return [&file, start = part.Offset, end](qint64 offset, qint64 count) {
        std::string bytes(static_cast<size_t>(std::max<qint64>(0, std::min(count, end - start - offset))), '\0');
        bytes.resize(static_cast<size_t>(file.ReadAt(start + offset, bytes.data(), static_cast<qint64>(bytes.size()))));
        return bytes;
    };
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// Metadata segments come before the frame header: a file that is not at it after this many
// bytes is not read on, as the JPEG decoder does not read on either.
constexpr qint64 kJpegHeaderSearchLimit = 64LL * 1024 * 1024;
constexpr qint64 kJpegPiece = 4096;

// The frame headers libjpeg-turbo decodes: baseline, extended and progressive, with Huffman or
// arithmetic coding. Lossless and hierarchical frames are not pictures it reads.
bool IsDecodedFrame(uint8_t marker) {
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}
bool IsOtherFrame(uint8_t marker) {
    return marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC &&
           !IsDecodedFrame(marker);
}
// Markers that stand alone, without a length: TEM and the restart markers.
bool StandsAlone(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The markers from the start of image to the frame header, as the decoder finds them: bytes
// that are not a marker are stepped over, as are fill bytes before one.
QSize ScanForFrame(const TReadAt& read, const QString& fileName) {
    const std::string start = read(0, 2);
    if (start.size() < 2 || static_cast<uint8_t>(start[0]) != 0xFF || static_cast<uint8_t>(start[1]) != 0xD8)
        FailToShow(fileName, TLoadProblem::NotAPicture);
    qint64 at = 2;
    std::string piece;
    qint64 pieceAt = at;
    auto byteAt = [&](qint64 offset) -> std::optional<uint8_t> {
        if (offset < pieceAt || offset >= pieceAt + static_cast<qint64>(piece.size())) {
            pieceAt = offset;
            piece = read(offset, kJpegPiece);
            if (piece.empty()) return std::nullopt;
        }
        return static_cast<uint8_t>(piece[static_cast<size_t>(offset - pieceAt)]);
    };
    while (at < kJpegHeaderSearchLimit) {
        std::optional<uint8_t> byte = byteAt(at++);
        if (!byte) FailToShow(fileName, TLoadProblem::FileEnded);
        if (*byte != 0xFF) continue;
        while ((byte = byteAt(at)) && *byte == 0xFF) ++at;
        if (!byte) FailToShow(fileName, TLoadProblem::FileEnded);
        const uint8_t marker = *byte;
        ++at;
        if (marker == 0x00 || StandsAlone(marker)) continue;
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || IsOtherFrame(marker))
            FailToShow(fileName, TLoadProblem::NotAPicture);  // no frame header before the data
        const std::string head = read(at, IsDecodedFrame(marker) ? 7 : 2);
        if (head.size() < (IsDecodedFrame(marker) ? 7U : 2U)) FailToShow(fileName, TLoadProblem::FileEnded);
        const uint32_t length = BigEndian(head, 0, 2);
        if (length < 2) FailToShow(fileName, TLoadProblem::NotAPicture);
        if (IsDecodedFrame(marker)) {
            const QSize size(static_cast<int>(BigEndian(head, 5, 2)), static_cast<int>(BigEndian(head, 3, 2)));
            if (size.isEmpty()) FailToShow(fileName, TLoadProblem::NotAPicture);
            return size;
        }
        at += length;
    }
    FailToShow(fileName, TLoadProblem::NotAPicture);
}

// Bits from the first byte's lowest on, as JPEG XL writes its headers.
class TBitReader {
public:
    explicit TBitReader(std::string_view bytes) : bytes_(bytes) {}
    uint32_t Bits(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++position_) {
            const size_t byte = position_ / 8;
            if (byte >= bytes_.size()) {
                ended_ = true;
                return 0;
            }
            value |= static_cast<uint32_t>((static_cast<uint8_t>(bytes_[byte]) >> (position_ % 8)) & 1U) << i;
        }
        return value;
    }
    bool Ended() const { return ended_; }

private:
    std::string_view bytes_;
    size_t position_ = 0;
    bool ended_ = false;
};

// A side of the size header: 1 + a value of 9, 13, 18 or 30 bits, as two bits choose.
uint32_t JxlSide(TBitReader& bits) {
    constexpr std::array<int, 4> kWidths = {9, 13, 18, 30};
    return 1 + bits.Bits(kWidths[bits.Bits(2)]);
}

QSize JxlCodestreamSize(std::string_view codestream, const QString& fileName) {
    if (codestream.size() < 2 || static_cast<uint8_t>(codestream[0]) != 0xFF ||
        static_cast<uint8_t>(codestream[1]) != 0x0A)
        FailToShow(fileName, TLoadProblem::NotAPicture);
    TBitReader bits(codestream.substr(2));
    const bool small = bits.Bits(1) != 0;
    const uint64_t height = small ? (bits.Bits(5) + 1) * 8 : JxlSide(bits);
    // The width as a ratio of the height, or written out (ratio 0).
    constexpr std::array<std::array<uint64_t, 2>, 8> kRatios = {
        {{0, 1}, {1, 1}, {12, 10}, {4, 3}, {3, 2}, {16, 9}, {5, 4}, {2, 1}}};
    const uint32_t ratio = bits.Bits(3);
    const uint64_t width =
        ratio != 0 ? height * kRatios[ratio][0] / kRatios[ratio][1] : (small ? (bits.Bits(5) + 1) * 8 : JxlSide(bits));
    if (bits.Ended()) FailToShow(fileName, TLoadProblem::FileEnded);
    if (width > INT32_MAX || height > INT32_MAX) FailToShow(fileName, TLoadProblem::NotAPicture);
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// The size header lies in the codestream's first bytes.
constexpr qint64 kJxlHeadBytes = 16;
constexpr std::string_view kJxlSignatureBox("\0\0\0\x0CJXL \r\n\x87\n", 12);
// The boxes before the codestream's first: as many as the reader's walk reads of a file.
constexpr int kJxlBoxesSearched = 65536;

QSize JxlContainerSize(const TFileSource& file) {
    qint64 at = static_cast<qint64>(kJxlSignatureBox.size());
    for (int boxes = 0; boxes < kJxlBoxesSearched; ++boxes) {
        std::string head(16, '\0');
        head.resize(static_cast<size_t>(file.ReadAt(at, head.data(), 16)));
        if (head.size() < 8)
            FailToShow(file.Path(), head.empty() ? TLoadProblem::NotAPicture : TLoadProblem::FileEnded);
        uint64_t size = BigEndian(head, 0, 4);
        const std::string_view type = std::string_view(head).substr(4, 4);
        qint64 payload = at + 8;
        if (size == 1) {
            if (head.size() < 16) FailToShow(file.Path(), TLoadProblem::FileEnded);
            size = static_cast<uint64_t>(BigEndian(head, 8, 4)) << 32 | BigEndian(head, 12, 4);
            payload += 8;
        }
        if (type == "jxlc" || type == "jxlp") {
            if (type == "jxlp") payload += 4;  // the part's index
            std::string codestream(kJxlHeadBytes, '\0');
            codestream.resize(static_cast<size_t>(file.ReadAt(payload, codestream.data(), kJxlHeadBytes)));
            return JxlCodestreamSize(codestream, file.Path());
        }
        if (size == 0 || size < static_cast<uint64_t>(payload - at)) FailToShow(file.Path(), TLoadProblem::NotAPicture);
        if (size > static_cast<uint64_t>(file.Size() - at)) FailToShow(file.Path(), TLoadProblem::FileEnded);
        at += static_cast<qint64>(size);
    }
    FailToShow(file.Path(), TLoadProblem::NotAPicture);
}

}  // namespace

QSize JpegFrameSize(const TFileSource& file, const TFilePart& part) {
    return ScanForFrame(ReaderOf(file, part), file.Path());
}

QSize JpegFrameSize(std::string_view bytes, const QString& fileName) {
    return ScanForFrame(
        [bytes](qint64 offset, qint64 count) {
            const auto from = static_cast<size_t>(std::min<qint64>(offset, static_cast<qint64>(bytes.size())));
            return std::string(bytes.substr(from, static_cast<size_t>(count)));
        },
        fileName);
}

// "BM", then at 14 the information header: its size, then the width and the height, 16-bit
// in the oldest header (12 bytes), 32-bit and signed in the others (a negative height is a
// picture stored top row first).
QSize BmpSize(const TFileSource& file) {
    std::string head(26, '\0');
    head.resize(static_cast<size_t>(file.ReadAt(0, head.data(), 26)));
    if (head.size() < 2 || head.substr(0, 2) != "BM") FailToShow(file.Path(), TLoadProblem::NotAPicture);
    if (head.size() < 26) FailToShow(file.Path(), TLoadProblem::NotAPicture);
    const uint32_t headerSize = LittleEndian(head, 14, 4);
    QSize size;
    if (headerSize == 12) {
        size = QSize(static_cast<int>(LittleEndian(head, 18, 2)), static_cast<int>(LittleEndian(head, 20, 2)));
    } else if (headerSize >= 40) {
        const auto width = static_cast<int32_t>(LittleEndian(head, 18, 4));
        const auto height = static_cast<int32_t>(LittleEndian(head, 22, 4));
        if (width > 0 && height != INT32_MIN) size = QSize(width, height < 0 ? -height : height);
    }
    if (size.isEmpty()) FailToShow(file.Path(), TLoadProblem::NotAPicture);
    return size;
}

QSize StoredSizeOf(const TFileSource& file, const TPictureSource& source) {
    if (source.Size.isValid() && !source.Size.isEmpty()) return source.Size;
    switch (source.Coding) {
        case TPictureCoding::ThumbnailBytes:
            try {
                return JpegFrameSize(
                    std::string_view(source.Bytes.constData(), static_cast<size_t>(source.Bytes.size())), file.Path());
            } catch (const TCannotShow&) {
                FailToShow(file.Path(), TLoadProblem::DamagedThumbnail);
            }
        case TPictureCoding::JpegFile: return JpegFrameSize(file);
        case TPictureCoding::JpegPart: return JpegFrameSize(file, {source.Offset, source.Length});
        case TPictureCoding::JxlFile: return JxlSize(file);
        case TPictureCoding::QtReader: return source.Format == "bmp" ? BmpSize(file) : QSize();
        case TPictureCoding::HeifItem: return QSize();
    }
    return QSize();
}

QSize JxlSize(const TFileSource& file) {
    std::string head(kJxlSignatureBox.size(), '\0');
    head.resize(static_cast<size_t>(file.ReadAt(0, head.data(), static_cast<qint64>(head.size()))));
    if (head == kJxlSignatureBox) return JxlContainerSize(file);
    std::string codestream(kJxlHeadBytes, '\0');
    codestream.resize(static_cast<size_t>(file.ReadAt(0, codestream.data(), kJxlHeadBytes)));
    return JxlCodestreamSize(codestream, file.Path());
}

}  // namespace ivel
