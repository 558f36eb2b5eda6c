#pragma once
// The reader calls the viewer makes for one file, in the viewer's order, with every result
// touched: shared by the fuzz targets and the hostile-file tests so that both drive the
// reader the way the program does.
#include <string>
#include <vector>

#include "reader/img_data.h"
#include "reader/jpeg_image.h"

namespace ivel::fuzzing {

inline const char* const kSummaryNames[] = {
    "Make",
    "Model",
    "DateTime",
    "ExifImageWidth",
    "ExifImageLength",
    "ISOSpeedRatings",
    "FNumber",
    "ExposureTime",
    "ExposureProgram",
    "ExposureMode",
    "Flash",
    "FocalLength",
    "FocalLengthin35mmFilm",
    "MeteringMode",
    "WhiteBalance",
};

// Everything the viewer would show, as lines, so nothing is optimised away.
inline std::vector<std::string> RunViewerReads(TimgData& data) {
    std::vector<std::string> lines;
    TTagEntry entry;
    if (data.HasExifSection() && data.ExifInfo) {
        data.ExifInfo->ResetTagCursor();
        while (data.ExifInfo->NextTag(0, entry)) lines.push_back(TagLineOf(entry));
    }
    if (!data.HasMetadata()) return lines;
    if (data.HasExifSection() && data.ExifInfo && data.ExifInfo->MakerNoteDecoded) {
        data.ExifInfo->ResetTagCursor();
        while (data.ExifInfo->NextTag(1, entry)) lines.push_back(TagLineOf(entry));
    }
    if (data.HasThumbnailData()) {
        data.ExifInfo->ReadThumbnailDirectory();
        lines.push_back("Thumbnail Start = " + std::to_string(data.ExifInfo->ThumbnailStart));
        lines.push_back("Thumbnail Length = " + std::to_string(data.ExifInfo->ThumbnailLength));
        data.ExifInfo->ResetThumbTagCursor();
        while (data.ExifInfo->NextThumbTag(0, entry)) lines.push_back(TagLineOf(entry));
    }
    if (data.CommentSection != nullptr) lines.push_back(data.CommentText());
    if (data.IptcSection != nullptr && data.IptcInfo) {
        for (const TDataSetPair& pair : data.IptcInfo->ListDataSets(data.IptcSection->Data))
            lines.push_back(std::string(pair.Label) + " = " + pair.Value);
    }
    if (data.HasExifSection() && data.ExifInfo) {
        for (const char* name : kSummaryNames) lines.push_back(data.ExifInfo->ValueByName(name));
    }
    return lines;
}

// The file list frame's thumbnail path on the reader the load sequence filled (its thumbnail
// directory read): the embedded JPEG decoded. A thumbnail that does not decode is an ordinary
// outcome.
inline size_t RunThumbnailPath(const TimgData& data) {
    if (!data.HasThumbnailData() || !data.ExifInfo) return 0;
    try {
        const auto image = data.ThumbnailJpegImage();
        return image ? image->Rgb.size() : 0;
    } catch (const JpegDecodeError&) {
        return 0;
    }
}

// Loads the bytes once, as the window does when a file is chosen, and runs both paths on that
// one reader.
inline std::vector<std::string> RunLoadSequence(const std::string& fileName, const std::string& bytes) {
    TimgData data(TBuildMode::RenderAndStore);
    data.BuildMode = TBuildMode::RenderAndStore;
    data.LoadImageBytes(fileName, bytes);
    std::vector<std::string> lines = RunViewerReads(data);
    lines.push_back(data.ErrorText);
    lines.push_back(std::to_string(RunThumbnailPath(data)));
    return lines;
}

}  // namespace ivel::fuzzing
