// Arbitrary bytes read as a TIFF-family file through the viewer's whole load sequence.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/document_load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    ivel::fuzzing::RunLoadSequence("x.tif", input);
    return 0;
}
