// The file-level object: file facts, the choice of reader by content, and the section queries.
#include "reader/img_data.h"

#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "reader/reader_choice.h"
#include "reader/reader_error.h"
#include "reader/exif/walk_reasons.h"

namespace ivel {

namespace {

// ReadByContent leaves this text in place when the reader chosen returns false without setting a
// text of its own.
constexpr const char* kNotExif = "Not an EXIF file";
constexpr const char* kSuccess = "<none>";
constexpr const char* kIllegalConstruction = "Illegal Exif construction";

// The first bytes of the file, read into room; the stream then stands at its start again for the
// reader chosen.
std::string_view ReadHead(std::istream& in, std::array<char, kFileKindHeadBytes>& room) {
    in.read(room.data(), static_cast<std::streamsize>(room.size()));
    const auto got = static_cast<size_t>(in.gcount());
    // A file shorter than the head sets eofbit and failbit, and seekg does nothing while failbit
    // is set, so the state is cleared first.
    in.clear();
    in.seekg(0, std::ios::beg);
    if (!in) throw ReaderError("Cannot read the file again from its start");
    // The view points into the caller's array and covers only the bytes read: a 5-byte file gives
    // a view of 5.
    return {room.data(), got};
}

}  // namespace

TimgData::TimgData(TBuildMode buildMode) : BuildMode(buildMode) { ClearImageData(); }

TimgData::~TimgData() = default;

namespace {

// The room the EXIF bytes keep for the next file's: the EXIF segment of most cameras fits. A
// larger one's room (up to 64 KB for a JPEG: a large preview) is let go.
constexpr size_t kMaxKeptExifBytes = TJpegSegmentRoom::kMaxKeptBytes;
// The entries kept for the next file's XMP leaves: a packet of very many leaves leaves none.
constexpr size_t kMaxKeptXmpEntries = 256;

}  // namespace

void TimgData::ClearImageData() {
    if (ExifBytes.capacity() > kMaxKeptExifBytes) std::string().swap(ExifBytes);
    ExifFound = false;
    if (IptcSegment) segmentRoom_.GiveBack(std::move(*IptcSegment));
    IptcSegment.reset();
    if (CommentSegment) segmentRoom_.GiveBack(std::move(*CommentSegment));
    CommentSegment.reset();
    FileName.clear();
    FileSize = 0;
    ErrorText.clear();
    Warnings.Clear();
    if (ExifInfo) storeRoom_ = ExifInfo->TakeStoreRoom();
    ExifInfo.reset();
    IptcInfo.reset();
    FileKind = TFileKind::Unknown;
    EmbeddedPictures.clear();
    PictureWidth = 0;
    PictureHeight = 0;
    PictureRotation = 0;
    PictureMirror = 0;
    StructureFault.clear();
    if (Xmp.Entries.capacity() > kMaxKeptXmpEntries)
        std::vector<TXmpEntry>().swap(Xmp.Entries);
    else
        Xmp.Entries.clear();
    BigEndian = false;
    BlockOrigin = 1;
    Block.clear();
}

std::unique_ptr<TImageInfo> TimgData::NewExifInfo() {
    // The room is moved out, so a second call before the next ClearImageData starts with empty
    // stores.
    return std::make_unique<TImageInfo>(this, BuildMode, std::move(storeRoom_));
}

bool TimgData::LoadImageFile(const std::string& fileName) {
    ClearImageData();
    std::error_code statError;
    const std::filesystem::path path(fileName);
    // A missing file, a directory or a failed query ends here with FileName and ErrorText still
    // empty, unlike the failures further down.
    if (!std::filesystem::is_regular_file(path, statError)) return false;

    FileName = fileName;
    const auto size = std::filesystem::file_size(path, statError);
    FileSize = statError ? 0 : static_cast<int64_t>(size);

    ErrorText = kNotExif;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            ErrorText = kIllegalConstruction;  // the caller, which named the file, tells why
            return false;
        }
        return ReadByContent(fileName, in);
    } catch (const std::exception& error) {
        return FailedRead(error);
    }
}

bool TimgData::LoadImageBytes(const std::string& fileName, const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    const bool result = LoadImageStream(fileName, in);
    // Set after the load, because LoadImageStream clears every file fact first; a direct caller of
    // that method finds FileSize 0.
    FileSize = static_cast<int64_t>(bytes.size());
    return result;
}

bool TimgData::LoadImageStream(const std::string& fileName, std::istream& in) {
    ClearImageData();
    FileName = fileName;
    ErrorText = kNotExif;
    return ReadByContent(fileName, in);
}

bool TimgData::ReadByContent(const std::string& fileName, std::istream& in) {
    bool result = false;
    try {
        std::array<char, kFileKindHeadBytes> head{};
        FileKind = FileKindOf(ReadHead(in, head));
        switch (ChooseReader(FileKind, fileName)) {
            case TReaderChoice::Jpeg: result = ReadJpegFile(in); break;
            case TReaderChoice::TiffFamily: result = ReadTiffFile(in); break;
            case TReaderChoice::Container: result = ReadContainerFile(in); break;
            case TReaderChoice::None: return false;
        }
    } catch (const std::exception& error) {
        return FailedRead(error);
    }
    if (result) ErrorText = kSuccess;
    return result;
}

bool TimgData::FailedRead(const std::exception& error) {
    // Whatever was gathered before the error stays in the object; only the status and the warnings
    // change.
    ErrorText = kIllegalConstruction;
    AddWarning(StopReason("file", error));
    return false;
}

bool TimgData::HasMetadata() const { return ExifFound || CommentSegment || IptcSegment || ExifInfo != nullptr; }

std::string TimgData::CommentText() const {
    if (!CommentSegment || CommentSegment->size() < 2) return {};
    const std::string& data = *CommentSegment;
    const int64_t declared = TByteReader(data, ByteOrder::BigEndian).U16(0).value_or(0);
    return ClippedBytes(data, 3, declared - 2);
}

}  // namespace ivel
