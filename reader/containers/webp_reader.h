#pragma once
// What a WebP file holds for the reader: the EXIF of its "EXIF" chunk, the XMP packet of its
// "XMP " chunk and the picture's size (the VP8X canvas, else the first VP8 or VP8L frame).
#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// Walks the RIFF chunks after "WEBP" up to the RIFF's declared end or the file's, whichever comes
// first; chunks of any other type are skipped wherever they stand.
TContainerMetadata ReadWebP(TByteSource& source);

}  // namespace ivel
