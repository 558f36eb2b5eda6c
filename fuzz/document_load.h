#pragma once
// A file's bytes through the load sequence the window and ivel-dump run (ViewerDocument), with
// every list, the summary and the thumbnail's picture touched: what the fuzz targets and the
// hostile-file tests drive, so both reach the reader exactly the way the program does.
#include <sstream>
#include <string>
#include <vector>

#include "reader/img_data.h"
#include "reader/jpeg_image.h"
#include "viewer/core/viewer_document.h"

namespace ivel::fuzzing {

// Loads the bytes into the document (which may have shown another file before), as the window
// loads a file it has opened.
inline void LoadBytes(ViewerDocument& document, const std::string& fileName, const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    document.LoadOpenedFile(fileName, in);
}

// Everything the document shows, as lines: each tab's lines in the order shown, then the
// summary's values. Reading a list sorts it.
inline std::vector<std::string> ShownLines(const ViewerDocument& document) {
    std::vector<std::string> lines;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const SortedTextList& list = document.TabLines(tab);
        for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list[i].Line());
    }
    for (const std::string& value : document.Summary()) lines.push_back(value);
    return lines;
}

// The file list frame's thumbnail path on the reader the load filled: the embedded picture
// decoded. A thumbnail that does not decode is an ordinary outcome.
inline size_t DecodeThumbnail(const TimgData& data) {
    if (!data.HasThumbnailData() || !data.ExifInfo) return 0;
    try {
        const auto image = data.ThumbnailJpegImage();
        return image ? image->Rgb.size() : 0;
    } catch (const JpegDecodeError&) {
        return 0;
    }
}

// Loads the bytes once into a fresh document, as the window does when a file is chosen, and
// runs both paths on it: the lines shown, then the status text and the thumbnail's size.
inline std::vector<std::string> RunLoadSequence(const std::string& fileName, const std::string& bytes) {
    ViewerDocument document;
    LoadBytes(document, fileName, bytes);
    std::vector<std::string> lines = ShownLines(document);
    lines.push_back(document.StatusText());
    lines.push_back(std::to_string(DecodeThumbnail(document.ViewerImgData)));
    return lines;
}

}  // namespace ivel::fuzzing
