#pragma once
// What a Fujifilm RAF file holds for the reader: its header points at a JPEG picture whose APP1
// segment holds the file's EXIF; that JPEG is also the file's preview.
#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

TContainerMetadata ReadRaf(TByteSource& source);

}  // namespace ivel
