#pragma once
// What a JPEG's segments give the reader besides its EXIF segment, as the JPEG reader keeps them.
// A walk of the EXIF segment that stops early ends the file's reading at that segment, so they
// are kept by the side of it they stand on, and what follows it is taken only when the walk
// finished.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/diagnostics.h"
#include "reader/xmp/xmp_jpeg.h"

namespace ivel {

// A JPEG segment kept for the reader: its bytes from its two length bytes on, and where its
// marker's 0xFF stands in the file.
struct TJpegSegment {
    std::string Data;
    uint64_t FileOffset = 0;
};

// What a JPEG's segments give on one side of its EXIF segment.
struct TJpegSegmentPart {
    // The first APP13 segment (Photoshop resources: the IPTC data sets, an XMP packet); none
    // in the part after the EXIF segment when the part before it has one.
    std::optional<TJpegSegment> Resources;
    std::optional<TJpegSegment> Comment;  // the last COM segment
    // The first APP1 segment holding Casio's "QVCI" record (its QV cameras wrote no EXIF data);
    // none in the part after the EXIF segment when the part before it has one.
    std::optional<TJpegSegment> CasioRecord;
    TDiagnostics Warnings;
    bool EndedByError = false;  // an error ended the scan in this part (its reason is in Warnings)
};

struct TJpegSegments {
    TJpegSegmentPart UpToExif;  // all of them, without an EXIF segment
    TJpegSegmentPart AfterExif;
    // Every XMP segment (standard or extended), offered as the reader met it.
    TXmpJpegSegments Xmp;
    // The XMP segments before the EXIF segment, kept for a file whose EXIF walk stops early: its
    // XMP is theirs alone. Past kMaxXmpBeforeExifBytes no more are kept, and XmpBeforeExifCut says so.
    std::vector<TJpegSegment> XmpBeforeExif;
    bool XmpBeforeExifCut = false;
    static constexpr uint64_t kMaxXmpBeforeExifBytes = uint64_t{64} << 20;
};

}  // namespace ivel
