// Arbitrary bytes through the viewer's whole load sequence under a name that says nothing, so
// that their content alone chooses the reader: a JPEG, a raw TIFF, HEIF/AVIF, CR3, PNG, WebP,
// JPEG XL or RAF, each container's EXIF then walked as a JPEG's is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/document_load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    ivel::fuzzing::RunLoadSequence("photo", input);
    return 0;
}
