#pragma once
// Reads a Canon CR3 file's boxes for its metadata: the TIFF streams of the Canon box in `moov`
// (IFD0, the EXIF directory, the Canon maker note and GPS, each a TIFF structure of its own),
// its thumbnail and preview JPEGs and its XMP packet.
#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// Never throws; what it gives up on is told in the result's Warnings. The streams come in the
// order IFD0, EXIF, maker note, GPS, each with its role.
TContainerMetadata ReadCr3(TByteSource& file);

}  // namespace ivel
