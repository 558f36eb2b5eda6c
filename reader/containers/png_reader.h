#pragma once
// What a PNG file holds for the reader: the EXIF of its eXIf chunk and of the "Raw profile type"
// text chunks picture tools write (hex, compressed or not), the XMP packet of its
// "XML:com.adobe.xmp" text chunk, and the picture's size from IHDR.
#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// Walks the chunks from the signature to IEND. The TIFF streams of eXIf chunks come first, then
// those of raw profiles, each in file order. A stream decoded from a text chunk did not stand in
// the file as it is: its FileOffset is where its chunk's data begins.
TContainerMetadata ReadPng(TByteSource& source);

}  // namespace ivel
