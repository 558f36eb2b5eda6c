#pragma once
// The JPEG reader: the segments up to the start of scan, as a TContainerMetadata. The first APP1
// segment with the EXIF signature is its TIFF stream, kept whole from its two length bytes on;
// the first APP13, the last comment, the XMP segments and Casio's APP1 record are kept on their
// side of it.
#include <string>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// The strings the segments of the last files were read into, handed to the next file's scan so
// that its segments are read over them: no new allocation and no zero fill for segments of the
// sizes the last files had. A string of a large segment is let go rather than kept.
class TJpegSegmentRoom {
public:
    // A string holding whatever bytes it last held, or a new one.
    std::string Take();
    void GiveBack(std::string&& bytes);
    // Gives back the bytes of every segment the metadata holds.
    void GiveBack(TContainerMetadata& metadata);

    // The room a string keeps at most: the EXIF segment of most cameras fits; a larger one (up
    // to 64 KB: an XMP packet, a large preview) is let go.
    static constexpr size_t kMaxKeptBytes = size_t{16} << 10;
    static constexpr size_t kMaxKeptStrings = 8;

private:
    std::vector<std::string> spare_;
};

// Reads the segments from the file's start: a file that does not begin with FF D8 yields
// nothing. At most 4096 segments are read, up to the start of scan or the end of the image.
TContainerMetadata ReadJpeg(TByteSource& source, TJpegSegmentRoom& room);

}  // namespace ivel
