#pragma once
// What every container reader promises whatever the bytes: shared by the container fuzz targets,
// which trap when a promise is broken.
#include <cstddef>
#include <sstream>
#include <string>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"
#include "reader/containers/container_reasons.h"
#include "reader/containers/tiff/tiff_header.h"

namespace ivel::fuzzing {

// Every TIFF stream begins with its header, every picture lies in the file and begins as a JPEG,
// and nothing kept is larger than the bounds allow.
inline void CheckContainer(const TContainerMetadata& metadata, const std::string& file) {
    for (const TTiffStream& stream : metadata.TiffStreams)
        if (TiffHeaderAt(stream.Bytes) != 0) __builtin_trap();
    for (const TEmbeddedPicture& picture : metadata.Pictures) {
        if (picture.Offset > file.size() || picture.Length > file.size() - picture.Offset) __builtin_trap();
        if (file.compare(picture.Offset, 3, "\xFF\xD8\xFF") != 0) __builtin_trap();
    }
    for (const std::string& packet : metadata.XmpPackets)
        if (packet.size() > kMaxMetadataBytes) __builtin_trap();
    if (metadata.Warnings.size() > TContainerMetadata::kMaxWarnings + 1) __builtin_trap();
    if (metadata.Width < 0 || metadata.Height < 0) __builtin_trap();
}

// Runs a container reader over the fuzzer's bytes and checks what it returns.
template <typename Reader>
void ReadAndCheck(Reader reader, const std::string& file) {
    std::istringstream in(file);
    TByteSource source(in);
    CheckContainer(reader(source), file);
}

// The same promises for the box-based containers, whose pictures may be HEIF items (not JPEG)
// and whose metadata may be inflated: payloadBound is the most bytes a stream or packet may hold
// (the file's size, unless the container inflates its metadata).
inline void CheckContainerResult(const TContainerMetadata& result, size_t fileSize, uint64_t payloadBound) {
    for (const TTiffStream& stream : result.TiffStreams) {
        if (!ParseTiffHeader(stream.Bytes) || stream.Bytes.size() > payloadBound) __builtin_trap();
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
