#pragma once
// Reads a HEIF or AVIF file's boxes for what it holds besides its picture: the Exif items (as
// TIFF streams, the one describing the primary item first), the XMP items, the primary item's
// thumbnails, and the primary's size, rotation and mirroring.
#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// Never throws; what it gives up on is told in the result's Warnings. Kind is Avif when the
// brands of its ftyp box make it one as FileKindOf tells the kinds apart, otherwise Heif.
TContainerMetadata ReadHeif(TByteSource& file);

}  // namespace ivel
