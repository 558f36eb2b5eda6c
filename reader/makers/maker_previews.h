#pragma once
// Previews that raw makers point at from inside their maker notes, for the makers where that is
// cheap: Nikon (the preview directory of a type-3 note), Olympus and OM System (the camera
// settings directory's preview start and length), Pentax (the note's own preview start and
// length).
#include <cstdint>
#include <string>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"
#include "reader/containers/tiff/tiff_file_directory.h"

namespace ivel {

struct TMakerPreview {
    std::string Place;    // the directory that points at it, for reasons
    uint64_t Offset = 0;  // in the file
    uint64_t Length = 0;
};

// The previews a maker note (at noteOffset in the file, noteLength bytes) points at. fileFrame is
// the TIFF structure holding the note (some makers count from its header). Why a pointer could
// not be followed is kept in reasons.Warnings.
std::vector<TMakerPreview> MakerPreviews(TByteSource& source, const TTiffFrame& fileFrame, uint64_t noteOffset,
                                         uint64_t noteLength, TContainerMetadata& reasons);

}  // namespace ivel
