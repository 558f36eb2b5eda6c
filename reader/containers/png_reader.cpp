// The PNG chunk walk: every chunk's header is read, only the chunks that may hold metadata are
// read further; the CRCs are not checked.
#include "reader/containers/png_reader.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/bytes/byte_fields.h"
#include "reader/containers/container_reasons.h"
#include "reader/bytes/inflate.h"
#include "reader/containers/raw_profile.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/xmp/xmp_jpeg.h"
#include "reader/text/ascii.h"

namespace ivel {

namespace {

using namespace std::string_view_literals;

// Walks a PNG's chunks in file order and gathers its picture size, EXIF streams and XMP packets.
// Run checks that each chunk lies in the file and hands it to the reader kChunkRows names for its
// type. The three text readers only find where the fields end; they meet in ReadText, which picks
// texts by keyword, reads and inflates them, and passes raw profiles on to TakeRawProfile. Data
// read and inflated draws on one budget for the whole file, while the short heads read to find the
// fields do not.
constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr uint64_t kChunkHeaderBytes = 8;  // length and type; the data and a 4-byte CRC follow
constexpr uint64_t kChunkCrcBytes = 4;
// Pictures split their data into many IDAT chunks; a walk past this many gives up.
constexpr size_t kMaxChunks = 100000;
// The bytes read and inflated for metadata over the whole file, and for one chunk.
constexpr uint64_t kMetadataBudget = kMaxMetadataBytesPerFile;
constexpr uint64_t kMaxMetadataChunkBytes = kMaxMetadataBytes;
// A text chunk's keyword has 1 to 79 bytes and a zero after it; its head holds the fields before
// the text (an iTXt's language tag and translated keyword too, unless they are unusually long).
constexpr uint64_t kTextHeadBytes = 1024;

// The sides are cast to int32_t, where anything larger would come out negative.
constexpr uint32_t kLargestSide = std::numeric_limits<int32_t>::max();

constexpr std::string_view kXmpKeyword = "XML:com.adobe.xmp"sv;
constexpr std::string_view kRawProfileKeyword = "Raw profile type "sv;

struct TChunk {
    std::string Type;
    uint64_t Offset = 0;  // of its length field
    // Held in 64 bits although the file's field has 32, so that adding it to an offset does not
    // wrap.
    uint64_t Length = 0;
    uint64_t DataOffset() const { return Offset + kChunkHeaderBytes; }
    std::string Place() const { return AtOffset("PNG chunk " + FourCcText(Type), Offset); }
};

class TPngWalk {
public:
    TPngWalk(TByteSource& source, TContainerMetadata& metadata) : source_(source), metadata_(metadata) {}

    void Run();

private:
    using TChunkReader = void (TPngWalk::*)(const TChunk&);
    // One chunk type and the method that reads it. A type without a row is stepped over by its
    // length.
    struct TChunkRow {
        std::string_view Type;
        TChunkReader Read;
    };
    static const TChunkRow kChunkRows[];

    // A text chunk split into its fields: what tEXt, zTXt and iTXt share.
    struct TText {
        std::string Keyword;
        bool Compressed = false;
        uint64_t TextAt = 0;  // where the text starts in the chunk's data
    };

    void ReadHeader(const TChunk& chunk);
    void ReadExif(const TChunk& chunk);
    void ReadLatinText(const TChunk& chunk);
    void ReadCompressedText(const TChunk& chunk);
    void ReadInternationalText(const TChunk& chunk);

    // An empty text means that the fields could not be told apart, which is reported here for all
    // three kinds.
    void ReadText(const TChunk& chunk, const std::optional<TText>& text);
    void TakeRawProfile(const TChunk& chunk, const std::string& text);
    void TakeTiffStream(const TChunk& chunk, const std::string& bytes, bool fromProfile);

    std::optional<std::string> ReadData(const TChunk& chunk, uint64_t from, uint64_t count);
    std::string ReadHead(const TChunk& chunk);
    void Keep(const TChunk& chunk, const std::string& problem) { KeepReason(metadata_, chunk.Place(), problem); }

    TByteSource& source_;
    TContainerMetadata& metadata_;
    // EXIF streams from raw profiles, held back until the walk ends so that those of eXIf chunks
    // come first.
    std::vector<TTiffStream> profileStreams_;
    uint64_t budgetLeft_ = kMetadataBudget;
    bool sawHeader_ = false;
};

const TPngWalk::TChunkRow TPngWalk::kChunkRows[] = {
    {"IHDR"sv, &TPngWalk::ReadHeader},
    {"eXIf"sv, &TPngWalk::ReadExif},
    {"tEXt"sv, &TPngWalk::ReadLatinText},
    {"zTXt"sv, &TPngWalk::ReadCompressedText},
    {"iTXt"sv, &TPngWalk::ReadInternationalText},
};

void TPngWalk::Run() {
    std::string bytes;
    if (!source_.ReadAt(0, kSignature.size(), bytes) || bytes != kSignature) {
        KeepReason(metadata_, "PNG signature", "the file does not begin with one");
        return;
    }
    const uint64_t size = source_.Size();
    uint64_t offset = kSignature.size();
    // The offset may land past the end when the last chunk's CRC is cut off; the walk then simply
    // ends.
    for (size_t chunks = 0; offset < size; ++chunks) {
        if (chunks == kMaxChunks) {
            KeepStructureFault(metadata_, AtOffset("PNG chunk", offset),
                               "more than " + std::to_string(kMaxChunks) + " chunks; the rest is not read");
            break;
        }
        TChunk chunk;
        chunk.Offset = offset;
        if (!source_.ReadAt(offset, kChunkHeaderBytes, bytes)) {
            KeepReason(metadata_, AtOffset("PNG chunk", offset), "the file ends inside the chunk's header");
            break;
        }
        chunk.Length = Field32(bytes, 0, true);
        chunk.Type = bytes.substr(4, 4);
        // The header was just read, so the data offset is within the file and the subtraction
        // cannot wrap. In a file of 100 bytes, a chunk at 60 has its data at 68 and may declare at
        // most 32. The CRC is not counted, so a chunk that lacks only that is still read.
        if (chunk.Length > size - chunk.DataOffset()) {
            KeepStructureFault(metadata_, chunk.Place(),
                               "the chunk declares " + std::to_string(chunk.Length) + " bytes, " +
                                   std::to_string(size - chunk.DataOffset()) + " are left in the file");
            break;
        }
        for (const TChunkRow& row : kChunkRows)
            if (row.Type == chunk.Type) (this->*row.Read)(chunk);
        if (chunk.Type == "IEND"sv) break;
        // A 13-byte chunk at offset 8 has its data at 16, and the next chunk starts at 16 + 13 + 4
        // = 33.
        offset = chunk.DataOffset() + chunk.Length + kChunkCrcBytes;
    }
    // Each break above comes through here, so profiles found before a damaged chunk are still
    // handed over.
    for (TTiffStream& stream : profileStreams_) metadata_.TiffStreams.push_back(std::move(stream));
}

// Bytes of a chunk's data, counted against the file's metadata budget.
std::optional<std::string> TPngWalk::ReadData(const TChunk& chunk, uint64_t from, uint64_t count) {
    // Cuts count to what follows from, so callers may pass the chunk's whole length: of 100 bytes
    // from 20 on, 80 are read. A from past the end gives 0 instead of wrapping.
    count = std::min(count, chunk.Length - std::min(from, chunk.Length));
    if (count > kMaxMetadataChunkBytes) {
        Keep(chunk, "the chunk holds more than " + std::to_string(kMaxMetadataChunkBytes) + " bytes; it is not read");
        return std::nullopt;
    }
    // A refused chunk costs nothing, so a smaller one after it can still be read.
    if (count > budgetLeft_) {
        Keep(chunk, "the file's metadata passes " + std::to_string(kMetadataBudget) + " bytes; the chunk is not read");
        return std::nullopt;
    }
    budgetLeft_ -= count;
    std::string data;
    source_.ReadAt(chunk.DataOffset() + from, count, data);  // the walk checked the chunk lies in the file
    return data;
}

// Reads at most the first 1024 bytes and leaves the budget alone. ReadText later reads the text
// itself from the file again, starting at TextAt.
std::string TPngWalk::ReadHead(const TChunk& chunk) {
    std::string head;
    source_.ReadAt(chunk.DataOffset(), std::min(chunk.Length, kTextHeadBytes), head);
    return head;
}

void TPngWalk::ReadHeader(const TChunk& chunk) {
    const std::string head = ReadHead(chunk);
    // The first header with both sides counts. One too short to hold them does not set the flag,
    // so a later one may still be taken.
    if (sawHeader_ || head.size() < 8) return;
    sawHeader_ = true;
    const uint32_t width = Field32(head, 0, true);
    const uint32_t height = Field32(head, 4, true);
    // Both sides are stored or neither: one side out of range leaves the width and the height as
    // they were.
    if (width <= kLargestSide && height <= kLargestSide) {
        metadata_.Width = static_cast<int32_t>(width);
        metadata_.Height = static_cast<int32_t>(height);
    }
}

void TPngWalk::ReadExif(const TChunk& chunk) {
    std::optional<std::string> data = ReadData(chunk, 0, chunk.Length);
    if (data) TakeTiffStream(chunk, *data, false);
}

void TPngWalk::TakeTiffStream(const TChunk& chunk, const std::string& bytes, bool fromProfile) {
    std::optional<TTiffStream> stream = TiffStreamOf(bytes, chunk.DataOffset());
    if (!stream) {
        Keep(chunk, "the EXIF data holds no TIFF header");
        return;
    }
    // A profile's bytes were decoded from text, so a position inside them is no position in the
    // file; the stream is placed at the start of the chunk's data instead.
    if (fromProfile) {
        stream->FileOffset = chunk.DataOffset();
        profileStreams_.push_back(std::move(*stream));
    } else {
        metadata_.TiffStreams.push_back(std::move(*stream));
    }
}

// tEXt: keyword, 0, text.
void TPngWalk::ReadLatinText(const TChunk& chunk) {
    // With the keyword "Raw profile type exif" the zero is at 21 and the text starts at 22. A head
    // without a zero gives no text at all.
    const std::string head = ReadHead(chunk);
    const size_t end = head.find('\0');
    ReadText(chunk,
             end == std::string::npos ? std::nullopt : std::optional<TText>({head.substr(0, end), false, end + 1}));
}

// zTXt: keyword, 0, compression method (0), compressed text.
void TPngWalk::ReadCompressedText(const TChunk& chunk) {
    const std::string head = ReadHead(chunk);
    const size_t end = head.find('\0');
    // The method byte after the zero must be there too, which keeps end + 2 within the chunk's
    // data.
    const bool whole = end != std::string::npos && end + 1 < head.size();
    ReadText(chunk, whole ? std::optional<TText>({head.substr(0, end), true, end + 2}) : std::nullopt);
}

// iTXt: keyword, 0, compressed flag, compression method, language, 0, translated keyword, 0, text.
void TPngWalk::ReadInternationalText(const TChunk& chunk) {
    const std::string head = ReadHead(chunk);
    const size_t keywordEnd = head.find('\0');
    // The search starts past the flag and the method, since either may be zero and would pass for
    // the end of the language. For "XML:com.adobe.xmp" the zero is at 17, the flag at 18, the
    // method at 19 and the language starts at 20; with both names empty, their zeros are at 20 and
    // 21 and the text starts at 22.
    const size_t languageEnd = keywordEnd == std::string::npos ? keywordEnd : head.find('\0', keywordEnd + 3);
    const size_t translatedEnd = languageEnd == std::string::npos ? languageEnd : head.find('\0', languageEnd + 1);
    // A zero missing at any step is carried along as npos, so this one test covers all three.
    if (translatedEnd == std::string::npos) {
        ReadText(chunk, std::nullopt);
        return;
    }
    ReadText(chunk, TText{head.substr(0, keywordEnd), head[keywordEnd + 1] != 0, translatedEnd + 1});
}

void TPngWalk::ReadText(const TChunk& chunk, const std::optional<TText>& text) {
    if (!text) {
        Keep(chunk, "the text chunk's fields do not end where they should");
        return;
    }
    const bool isXmp = text->Keyword == kXmpKeyword;
    const bool isProfile = text->Keyword.starts_with(kRawProfileKeyword);
    // Titles, comments and other texts leave here before their data is read, so they cost no
    // budget.
    if (!isXmp && !isProfile) return;
    std::optional<std::string> data = ReadData(chunk, text->TextAt, chunk.Length);
    if (!data) return;
    if (text->Compressed) {
        // The compressed bytes are already paid for by ReadData, so the bound is what remains
        // after them.
        TInflated inflated = InflateBounded(*data, std::min(kMaxInflatedBytes, budgetLeft_));
        if (!inflated.Problem.empty()) {
            Keep(chunk, "text \"" + text->Keyword + "\": " + inflated.Problem);
            return;
        }
        // The inflated size is charged on top of the compressed one: 1000 bytes that inflate to
        // 5000 cost 6000 in all.
        budgetLeft_ -= inflated.Bytes.size();
        data = std::move(inflated.Bytes);
    }
    if (isXmp)
        metadata_.XmpPackets.push_back(std::move(*data));
    else
        TakeRawProfile(chunk, *data);
}

// The profiles that hold metadata: EXIF (with or without "Exif\0\0"), a whole APP1 payload (EXIF
// or XMP) and XMP. Tools write the name in either case.
void TPngWalk::TakeRawProfile(const TChunk& chunk, const std::string& text) {
    TRawProfile profile = DecodeRawProfile(text, kMaxInflatedBytes);
    const bool exif = SameAsciiIgnoringCase(profile.Name, "exif"sv);
    const bool app1 = SameAsciiIgnoringCase(profile.Name, "APP1"sv);
    const bool xmp = SameAsciiIgnoringCase(profile.Name, "xmp"sv);
    // Comes before the problem is looked at, so a damaged profile of another kind leaves no
    // warning.
    if (!exif && !app1 && !xmp) return;
    // A problem does not end the reading: whatever bytes were decoded are still used below.
    if (!profile.Problem.empty()) Keep(chunk, "raw profile \"" + profile.Name + "\": " + profile.Problem);
    if (profile.Bytes.empty()) return;
    // An APP1 profile is told apart by its first bytes: with the XMP signature, what follows it is
    // the packet; without it, the bytes are tried as EXIF, and TakeTiffStream reports them if they
    // hold no TIFF header.
    if (xmp)
        metadata_.XmpPackets.push_back(std::move(profile.Bytes));
    else if (app1 && profile.Bytes.starts_with(kXmpApp1Signature))
        metadata_.XmpPackets.push_back(profile.Bytes.substr(kXmpApp1Signature.size()));
    else
        TakeTiffStream(chunk, profile.Bytes, true);
}

}  // namespace

// The walk fills metadata through a reference, so what it gathered before stopping early is still
// returned. Kind is Png even when the signature is missing; only the warning tells of that.
TContainerMetadata ReadPng(TByteSource& source) {
    TContainerMetadata metadata;
    metadata.Kind = TFileKind::Png;
    TPngWalk(source, metadata).Run();
    return metadata;
}

}  // namespace ivel
