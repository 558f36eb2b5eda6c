#pragma once
// Reads a JPEG XL file for its metadata: in the container, the `Exif` box (as a TIFF stream),
// the `xml ` box (XMP) and `brob` boxes holding either, Brotli-compressed. The codestream is
// not read; a bare codestream holds no metadata.
#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// Never throws; what it gives up on is told in the result's Warnings. Kind is JxlContainer,
// JxlCodestream (nothing else filled, no reason) or Unknown for a file that is neither.
TContainerMetadata ReadJxl(TByteSource& file);

}  // namespace ivel
