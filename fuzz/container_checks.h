#pragma once
// What every container reader's result must keep to, whatever the bytes: checked by the
// container fuzz targets after each read.
#include <cstddef>

#include "reader/container_metadata.h"
#include "reader/exif_payload.h"
#include "reader/iso_boxes.h"

namespace ivel::fuzzing {

// payloadBound: the most bytes a stream or packet may hold (the file's size, unless the
// container inflates its metadata).
inline void CheckContainerResult(const TContainerMetadata& result, size_t fileSize, uint64_t payloadBound) {
    for (const TTiffStream& stream : result.TiffStreams) {
        if (!StartsWithTiffHeader(stream.Bytes) || stream.Bytes.size() > payloadBound) __builtin_trap();
    }
    for (const std::string& packet : result.XmpPackets) {
        if (packet.size() > payloadBound) __builtin_trap();
    }
    for (const TEmbeddedPicture& picture : result.Pictures) {
        if (picture.Offset > fileSize || picture.Length > fileSize - picture.Offset) __builtin_trap();
    }
    if (result.Warnings.size() > TContainerMetadata::kMaxWarnings + 1) __builtin_trap();
}

}  // namespace ivel::fuzzing
