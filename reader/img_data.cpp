// The file-level object: file facts, the choice of reader by extension, and the section queries.
#include "reader/img_data.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "reader/walk_reasons.h"

namespace ivel {

namespace {

constexpr const char* kNotExif = "Not an EXIF file";
constexpr const char* kSuccess = "<none>";
constexpr const char* kIllegalConstruction = "Illegal Exif construction";

enum class FileFamily { Jpeg, Tiff, Other };

struct ExtensionRow {
    const char* extension;
    FileFamily family;
};

constexpr ExtensionRow kExtensions[] = {
    {".jpg", FileFamily::Jpeg}, {".jpeg", FileFamily::Jpeg}, {".jpe", FileFamily::Jpeg},
    {".tif", FileFamily::Tiff}, {".tiff", FileFamily::Tiff}, {".nef", FileFamily::Tiff},
};

// The extension with its dot, in lower case: everything from the last dot of the last path part.
std::string LowerExtension(const std::string& fileName) {
    const size_t dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.') return {};
    std::string extension = fileName.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

FileFamily FamilyOf(const std::string& fileName) {
    const std::string extension = LowerExtension(fileName);
    for (const ExtensionRow& row : kExtensions)
        if (extension == row.extension) return row.family;
    return FileFamily::Other;
}

}  // namespace

TimgData::TimgData(TBuildMode buildMode) : BuildMode(buildMode) { ClearImageData(); }

TimgData::~TimgData() = default;

void TimgData::ClearImageData() {
    SectionCount = 0;
    ExifSection = nullptr;
    IptcSection = nullptr;
    CommentSection = nullptr;
    FileName.clear();
    FileSize = 0;
    ErrorText.clear();
    Warnings.clear();
    if (ExifInfo) storeRoom_ = ExifInfo->TakeStoreRoom();
    ExifInfo.reset();
    IptcInfo.reset();
    FileKind = TFileKind::Unknown;
    EmbeddedPictures.clear();
    PictureWidth = 0;
    PictureHeight = 0;
    PictureRotation = 0;
    PictureMirror = 0;
    Xmp.Entries.clear();
    Xmp.Reasons.clear();
    BigEndian = false;
    Block.clear();
}

std::unique_ptr<TImageInfo> TimgData::NewExifInfo() {
    return std::make_unique<TImageInfo>(this, BuildMode, std::move(storeRoom_));
}

bool TimgData::LoadImageFile(const std::string& fileName) {
    ClearImageData();
    std::error_code statError;
    const std::filesystem::path path(fileName);
    if (!std::filesystem::is_regular_file(path, statError)) return false;

    FileName = fileName;
    const auto size = std::filesystem::file_size(path, statError);
    FileSize = statError ? 0 : static_cast<int64_t>(size);

    ErrorText = kNotExif;
    if (FamilyOf(fileName) == FileFamily::Other) return false;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            ErrorText = kIllegalConstruction;  // the caller, which named the file, tells why
            return false;
        }
        return ReadByExtension(fileName, in);
    } catch (const std::exception& error) {
        return FailedRead(error);
    }
}

bool TimgData::LoadImageBytes(const std::string& fileName, const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    const bool result = LoadImageStream(fileName, in);
    FileSize = static_cast<int64_t>(bytes.size());
    return result;
}

bool TimgData::LoadImageStream(const std::string& fileName, std::istream& in) {
    ClearImageData();
    FileName = fileName;
    ErrorText = kNotExif;
    return ReadByExtension(fileName, in);
}

bool TimgData::ReadByExtension(const std::string& fileName, std::istream& in) {
    bool result = false;
    try {
        switch (FamilyOf(fileName)) {
            case FileFamily::Jpeg: result = ReadJpegFile(in); break;
            case FileFamily::Tiff: result = ReadTiffFile(in); break;
            case FileFamily::Other: return false;
        }
    } catch (const std::exception& error) {
        return FailedRead(error);
    }
    if (result) ErrorText = kSuccess;
    return result;
}

bool TimgData::FailedRead(const std::exception& error) {
    ErrorText = kIllegalConstruction;
    AddWarning(StopReason("file", error));
    return false;
}

bool TimgData::HasExifSection() const { return ExifSection != nullptr; }

bool TimgData::HasMetadata() const {
    return ExifSection != nullptr || CommentSection != nullptr || IptcSection != nullptr;
}

std::string TimgData::CommentText() const {
    if (CommentSection == nullptr || CommentSection->Data.size() < 2) return {};
    const std::string& data = CommentSection->Data;
    const int64_t declared = static_cast<uint8_t>(data[0]) * 256 + static_cast<uint8_t>(data[1]);
    return ClippedBytes(data, 3, declared - 2);
}

}  // namespace ivel
